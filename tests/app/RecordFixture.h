// SPDX-License-Identifier: GPL-3.0-or-later
// Small sets of records written the way the drill writes them, for the
// progress window's tests.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>
#include <QTimeZone>

#include <initializer_list>

#include "Exercises.h"
#include "Fact.h"
#include "Record.h"
#include "Summary.h"

struct FixtureAnswer {
  const char *child;
  const char *day; // 2026-03-02
  ExerciseMode mode;
  const char *question;
  Verdict verdict;
  double seconds = 2;
};

inline QByteArray RecordFileText(std::initializer_list<FixtureAnswer> answers) {
  QByteArray text = RecordHeader().toUtf8() + "\r\n";
  int second = 0;
  for (const FixtureAnswer &answer : answers) {
    RecordRow row;
    // Each row's time is ten o'clock plus the answer's index in seconds, at a fixed UTC+1 offset,
    // so the third answer reads 10:00:02 and rows stay in order.
    row.time = QDateTime(QDate::fromString(QLatin1String(answer.day), Qt::ISODate),
                         QTime(10, 0).addSecs(second++), QTimeZone(3600));
    row.child = QString::fromUtf8(answer.child);
    row.machine = QStringLiteral("aula-3");
    row.mode = QLatin1String(ExerciseOf(answer.mode).name);
    row.question = QString::fromUtf8(answer.question);
    row.fact = FactKeyOf(row.question);
    // Right and wrong rows alike hold "56"; only the verdict tells them apart, and a given-up row
    // has an empty answer.
    row.answer = answer.verdict == Verdict::GaveUp ? QString() : QStringLiteral("56");
    row.verdict = answer.verdict;
    row.seconds = answer.seconds;
    text += RecordLine(row).toUtf8() + "\r\n";
  }
  return text;
}

// Finish runs after the single Feed, and the parser's bad lines add to any the records already
// count.
inline void AddRecords(ClassRecords &records, const QByteArray &text) {
  RecordParser parser(records);
  parser.Feed(text);
  parser.Finish();
  records.badLines += parser.BadLines();
}

inline bool WriteFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  // This is true only when the file opened and every byte went in; an existing file is
  // overwritten.
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
