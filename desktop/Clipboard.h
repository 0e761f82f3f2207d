// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Puts at most the first 255 characters of text on the clipboard as plain
// single-byte text (Windows-1252), replacing what it held; a NUL ends the
// text early. A clipboard that cannot be reached is not reported.
void CopyTextToClipboard(const QString &text);

// The text CopyTextToClipboard hands over, decoded back from the code page:
// the voice speaks exactly this.
QString HandOffText(const QString &text);

// Puts the whole text on the clipboard as plain text, with no length limit.
void CopyAllTextToClipboard(const QString &text);
