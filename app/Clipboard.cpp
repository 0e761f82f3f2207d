// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void CopyTextToClipboard(const QString &text) {
  // Cut first, so a NUL past the 255th character never matters.
  QString copied = text.left(255);
  // A NUL ends the copy early: "ab\0cd" becomes "ab".
  const qsizetype nul = copied.indexOf(QChar(0));
  if (nul >= 0)
    copied.truncate(nul);
  if (QClipboard *clipboard = QGuiApplication::clipboard())
    clipboard->setText(copied);
}
