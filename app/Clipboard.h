// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Puts at most the first 255 characters of text on the clipboard as plain
// text, replacing what it held; a NUL ends the text early.
void CopyTextToClipboard(const QString &text);
