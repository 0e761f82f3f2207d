// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "Cp1252.h"

namespace {

constexpr std::size_t kBufferSize = 255;

void SetClipboardText(const QString &text) {
  if (QClipboard *clipboard = QGuiApplication::clipboard())
    clipboard->setText(text);
}

} // namespace

QString HandOffText(const QString &text) {
  // The limit is in the code page's bytes, one per character, so it is cut
  // there: a character outside it is one '?' and never half a character.
  std::string bytes = ToCp1252(text);
  if (bytes.size() > kBufferSize)
    bytes.resize(kBufferSize);
  const std::size_t nul = bytes.find('\0');
  if (nul != std::string::npos)
    bytes.resize(nul);
  return FromCp1252(bytes);
}

void CopyTextToClipboard(const QString &text) {
  SetClipboardText(HandOffText(text));
}

void CopyAllTextToClipboard(const QString &text) {
  SetClipboardText(text);
}
