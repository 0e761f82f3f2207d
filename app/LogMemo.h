// SPDX-License-Identifier: GPL-3.0-or-later
// The activity log's text: its lines, each followed by "\n" (so an empty
// line is "\n" and an empty log is ""). Kept as one plain text rather than in
// the hidden memo's document, which spends some 300 bytes of structure on
// every line of a long session while the line itself is some 30 characters.
#pragma once

#include <QString>
#include <QStringList>

void AppendLogLine(QString &log, const QString &line);

// The lines as a text field would give them back: a line break of any kind
// within a line ends it there.
QStringList LogLinesOf(const QString &log);
