// SPDX-License-Identifier: GPL-3.0-or-later
// A menu caption as the user reads it: without the "&" that marks the letter
// choosing the item from the keyboard ("&&" stands for one "&").
#pragma once

#include <QChar>
#include <QString>

inline QString ShownCaption(const QString &caption) {
  QString shown;
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
      ++i;
    shown += caption[i];
  }
  return shown;
}

// The letter that chooses the item, in lower case; a null character when the
// caption marks none.
inline QChar MnemonicOf(const QString &caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&'))
      continue;
    if (caption[i + 1] != QLatin1Char('&'))
      return caption[i + 1].toLower();
    ++i;
  }
  return QChar();
}
