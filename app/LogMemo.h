// SPDX-License-Identifier: GPL-3.0-or-later
// The activity log's memo: a multi-line text field that is never shown and
// only ever appended to.
#pragma once

class QPlainTextEdit;

// Makes the memo keep its lines for a long session without an undo history
// and without laying them out for a screen they never reach.
void KeepLinesOnly(QPlainTextEdit *memo);
