// SPDX-License-Identifier: GPL-3.0-or-later
// Lines of the activity log a teacher copies out. The outcome lines are
// seven tab-separated columns: question, typed answer, mark ("C", "I" or
// "NC"), "P:", question count, "C:", correct count.
#pragma once

#include <QString>
#include <QStringList>

// The typed answer is kept as typed, "+" signs and spaces included, but for
// what would make it a formula or a new column once the log is pasted into a
// spreadsheet: a tab is a space there, and an answer such as "=1+1" or "@A1"
// that is not a plain whole number gets an apostrophe in front.
QString RightAnswerLine(const QString &question, const QString &typed, int questionCount,
                        int correctCount);
QString WrongAnswerLine(const QString &question, const QString &typed, int questionCount,
                        int correctCount);
// Written after the next question has been made, so it carries that one.
QString GiveUpLine(const QString &question, int questionCount, int correctCount);

// What every copy of the log leaves behind it: an empty line, the time of
// day, an empty line.
QStringList CopyStampLines(const QString &timeOfDay);

// The log as it goes to the clipboard: every line ends with CR LF, the last
// one too.
QString LogClipboardText(const QStringList &lines);
