// SPDX-License-Identifier: GPL-3.0-or-later
// What may stand in the one-line answer field.
#pragma once

#include <QString>

// True for the characters that end a line: LF, CR, U+2028 and U+2029.
bool IsLineBreak(QChar c);

// The field's text once an insertion (typed, pasted, dropped or set) that
// ended at *cursor has been made one line: a line break in the inserted part
// ends it there, so the rest of that insertion is dropped, as a one-line edit
// field of the desktop takes only the first line of a pasted text; the text
// after the cursor stays. Control characters (C0, DEL, C1) and the line and
// paragraph separators never stay. *cursor moves with the characters before
// it. Text with none of these comes back unchanged.
QString OneLineAnswer(const QString &text, int *cursor);
