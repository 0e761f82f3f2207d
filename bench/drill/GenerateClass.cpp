// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a class's records as the program writes them, for the report
// benchmark: CHILDREN children, each with RUNS runs of ANSWERS answers, one
// file per run, in one folder per machine as a teacher collects them.
// Usage: bench_generate_class FOLDER [CHILDREN RUNS ANSWERS]
#include <QDir>
#include <QFile>
#include <QTimeZone>

#include <cstdio>
#include <cstdlib>

#include "ActivityLogFile.h"
#include "AnswerCheck.h"
#include "Fact.h"
#include "Questions.h"
#include "Record.h"

int main(int argc, char *argv[]) {
  if (argc != 2 && argc != 5) {
    std::fprintf(stderr, "usage: %s FOLDER [CHILDREN RUNS ANSWERS]\n", argv[0]);
    return 2;
  }
  const QString folder = QFile::decodeName(argv[1]);
  // With FOLDER alone, the defaults are 30 children, 200 runs and 60 answers; atoi gives 0 for a
  // non-number, which writes nothing.
  const int children = argc == 5 ? std::atoi(argv[2]) : 30;
  const int runs = argc == 5 ? std::atoi(argv[3]) : 200;
  const int answers = argc == 5 ? std::atoi(argv[4]) : 60;
  const char *names[] = {"Núria", "Joan", "Aina", "Pau", "Laia", "Marc"};

  QuestionRandom random;
  random.Seed(20261217);
  // Expected answers are worked out once per question text.
  QHash<QString, QString> expected;
  qint64 rows = 0;
  for (int child = 0; child < children; ++child) {
    const QString name =
        QStringLiteral("%1 %2").arg(QString::fromUtf8(names[child % 6])).arg(child + 1);
    // Machines cycle through 25 two-digit names, so child 0 and child 25 both write into aula-01.
    const QString machine = QStringLiteral("aula-%1").arg(child % 25 + 1, 2, 10, QLatin1Char('0'));
    const QString machineFolder = folder + QLatin1Char('/') + machine;
    if (!QDir().mkpath(machineFolder)) {
      std::fprintf(stderr, "cannot make %s\n", qPrintable(machineFolder));
      return 1;
    }
    for (int run = 0; run < runs; ++run) {
      // Two runs a day, 9:00 for even runs and 12:00 for odd ones, at minute child % 60, in a
      // fixed UTC+1 zone: run 5 of child 3 is on 16 September at 12:03.
      QDateTime time(QDate(2026, 9, 14).addDays(run / 2), QTime(9 + run % 2 * 3, child % 60),
                     QTimeZone(3600));
      QFile file(machineFolder + QLatin1Char('/') +
                 ActivityLogFileName(time, 0, RunNameTail(name, machine), QStringLiteral(".csv")));
      if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
        return 1;
      }
      // One exercise per run, so every row of a file shares its mode.
      const Exercise &exercise = Exercises[std::size_t(random.Random(int(Exercises.size())))];
      QByteArray text = RecordHeader().toUtf8() + "\r\n";
      for (int i = 0; i < answers; ++i) {
        RecordRow row;
        row.question = QuestionText(exercise.mode, random);
        auto found = expected.find(row.question);
        if (found == expected.end())
          found = expected.insert(row.question, ExpectedAnswer(row.question));
        const int draw = random.Random(10);
        // Draws below 7 are right, 7 and 8 wrong, the rest given up.
        row.verdict = draw < 7 ? Verdict::Right : draw < 9 ? Verdict::Wrong : Verdict::GaveUp;
        // A right answer is the cached expected text, a wrong one a drawn number, and a given-up
        // one stays empty.
        row.answer = row.verdict == Verdict::Right   ? *found
                     : row.verdict == Verdict::Wrong ? QString::number(random.Random(100))
                                                     : QString();
        row.seconds = 0.5 + random.Random(150) / 10.0;
        // The clock moves on by 2 seconds plus the whole seconds of the answer, so 7.3 seconds
        // puts the next row 9 seconds later.
        time = time.addSecs(2 + qint64(row.seconds));
        row.time = time;
        row.child = name;
        row.machine = machine;
        row.mode = QString::fromLatin1(exercise.name);
        row.fact = FactKeyOf(row.question);
        text += RecordLine(row).toUtf8() + "\r\n";
        ++rows;
      }
      // The whole file is built in memory with CRLF line ends and written in one call.
      file.write(text);
    }
  }
  std::printf("%lld rows in %d files\n", static_cast<long long>(rows), children * runs);
  return 0;
}
