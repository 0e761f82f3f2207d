// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActivityLog.h"

#include "CsvField.h"

namespace {

const QChar kTab = u'\t';

// The four count columns every outcome line ends with; a question count of 12 and a correct count
// of 9 give "P:\t12\tC:\t9".
QString Counts(int questionCount, int correctCount) {
  return QStringLiteral("P:") + kTab + QString::number(questionCount) + kTab +
         QStringLiteral("C:") + kTab + QString::number(correctCount);
}

} // namespace

QString RightAnswerLine(const QString &question, const QString &typed, int questionCount,
                        int correctCount) {
  // The typed answer goes through TabSeparatedCell so it stays in its own column; "7 x 8" answered
  // "56" gives "7 x 8 = \t56\tC\t" and then the counts.
  return question + QStringLiteral(" = ") + kTab + TabSeparatedCell(typed) + kTab +
         QStringLiteral("C") + kTab + Counts(questionCount, correctCount);
}

QString WrongAnswerLine(const QString &question, const QString &typed, int questionCount,
                        int correctCount) {
  // Differs from a right line only in " =| " after the question and the mark "I".
  return question + QStringLiteral(" =| ") + kTab + TabSeparatedCell(typed) + kTab +
         QStringLiteral("I") + kTab + Counts(questionCount, correctCount);
}

QString GiveUpLine(const QString &question, int questionCount, int correctCount) {
  // No typed answer here: the two tabs leave that column empty, so "NC" still lands in the third
  // column.
  return question + kTab + kTab + QStringLiteral("NC") + kTab + Counts(questionCount, correctCount);
}

QStringList CopyStampLines(const QString &timeOfDay) {
  return {QString(), timeOfDay, QString()};
}

QString LogClipboardText(const QStringList &lines) {
  QString text;
  // The CR LF goes after every line, the last included, so an empty list gives an empty text.
  for (const QString &line : lines)
    text += line + QStringLiteral("\r\n");
  return text;
}
