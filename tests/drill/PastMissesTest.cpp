// SPDX-License-Identifier: GPL-3.0-or-later
// Earlier runs' records turned into the facts the rehearsal brings back:
// whose rows, which verdicts, in which order, and which files of the folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "Exercises.h"
#include "PastMisses.h"
#include "Record.h"

#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

const QString Anna = QStringLiteral("Anna");

// One row of a case; the minute is its time's, on one morning.
struct CaseRow {
  const char *child;
  const char *mode;
  Verdict verdict;
  int minute;
  const char *question;
};

RecordRow RowOf(const CaseRow &given) {
  RecordRow row;
  row.time = QDateTime(QDate(2026, 12, 17), QTime(10, given.minute, 0), QTimeZone(3600));
  row.child = QString::fromUtf8(given.child);
  row.machine = QStringLiteral("aula-3");
  row.mode = QString::fromLatin1(given.mode);
  row.question = QString::fromUtf8(given.question);
  row.fact = row.question;
  row.verdict = given.verdict;
  row.answer = given.verdict == Verdict::GaveUp ? QString() : QStringLiteral("1");
  row.seconds = 3;
  return row;
}

// "TM1X 7 x 8" per miss.
std::vector<std::string> Texts(const std::vector<PastMiss> &misses) {
  std::vector<std::string> texts;
  for (const PastMiss &miss : misses)
    texts.push_back(std::string(ExerciseOf(miss.mode).name) + ' ' + miss.question.toStdString());
  return texts;
}

struct MissCase {
  const char *name;
  std::vector<CaseRow> rows;
  std::vector<std::string> misses;
};

class PastMissesTable : public testing::TestWithParam<MissCase> {};

TEST_P(PastMissesTable, KeepsTheChildsMissesOldestFirst) {
  std::vector<RecordRow> rows;
  for (const CaseRow &given : GetParam().rows)
    rows.push_back(RowOf(given));
  EXPECT_EQ(Texts(PastMissesOf(rows, Anna)), GetParam().misses);
}

constexpr Verdict R = Verdict::Right, W = Verdict::Wrong, G = Verdict::GaveUp;

INSTANTIATE_TEST_SUITE_P(
    Rows, PastMissesTable,
    testing::Values(MissCase{"OtherChildsRowsLeftOut",
                             {{"Anna", "TM1X", W, 1, "7 x 8"},
                              {"Pau", "TM1X", W, 2, "6 x 9"},
                              {"anna", "TM1X", W, 3, "4 x 7"}},
                             {"TM1X 7 x 8"}},
                    MissCase{"RightAnswersLeftOut",
                             {{"Anna", "TM1X", R, 1, "7 x 8"}, {"Anna", "TS1X", R, 2, "5 + 6"}},
                             {}},
                    MissCase{"GiveUpsCount",
                             {{"Anna", "TD1X", G, 1, "56 / 8"}, {"Anna", "ME1X", W, 2, "(-4) . 3"}},
                             {"TD1X 56 / 8", "ME1X (-4) . 3"}},
                    // A later run's file may sort first by name (another machine's clock,
                    // a run started in the same second): the times decide.
                    MissCase{"OrderedByTime",
                             {{"Anna", "TM1X", W, 9, "9 x 9"},
                              {"Anna", "TM1X", W, 2, "3 x 4"},
                              {"Anna", "TM1X", G, 2, "6 x 7"},
                              {"Anna", "TM1X", W, 5, "7 x 8"}},
                             {"TM1X 3 x 4", "TM1X 6 x 7", "TM1X 7 x 8", "TM1X 9 x 9"}},
                    // A later version's exercise, which this one cannot ask.
                    MissCase{
                        "UnknownModeSkipped",
                        {{"Anna", "TP1X", W, 1, "7 ^ 2"}, {"Anna", "SE2X", W, 2, "(+12) - (-40)"}},
                        {"SE2X (+12) - (-40)"}}),
    [](const testing::TestParamInfo<MissCase> &info) { return std::string(info.param.name); });

TEST(PastMisses, QuestionNotKeptComesBackAsItsFact) {
  RecordRow row = RowOf({"Anna", "TM1X", W, 1, ""});
  row.fact = QStringLiteral("7 x 8");
  EXPECT_EQ(Texts(PastMissesOf({row}, Anna)), std::vector<std::string>{"TM1X 7 x 8"});
}

// The folder as the program leaves it: runs' records and logs, this run's
// own record, and whatever else may be there.
class PastMissesFolder : public testing::Test {
protected:
  void Write(const QString &name, const QByteArray &text) {
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray Record(const std::vector<CaseRow> &cases) {
    QByteArray text = RecordHeader().toUtf8() + "\r\n";
    for (const CaseRow &given : cases)
      text += RecordLine(RowOf(given)).toUtf8() + "\r\n";
    return text;
  }
  QTemporaryDir dir_;
};

TEST_F(PastMissesFolder, ReadsEarlierRunsOfTheFolderItselfOnly) {
  ASSERT_TRUE(dir_.isValid());
  Write(QStringLiteral("2026-12-17_10-00-00_Anna_aula-3.csv"),
        Record({{"Anna", "TM1X", W, 1, "7 x 8"}, {"Anna", "TM1X", R, 2, "6 x 9"}}));
  Write(QStringLiteral("2026-12-17_10-00-00_Anna_aula-3.txt"), "7 x 8 = 54\r\n");
  Write(QStringLiteral("2026-12-17_10-10-00_Pau_aula-3.csv"),
        Record({{"Pau", "TM1X", W, 11, "6 x 9"}}));
  Write(QStringLiteral("2026-12-17_10-20-00_Anna_aula-3.csv"),
        Record({{"Anna", "TS1X", G, 21, "5 + 6"}}));
  // This run's own record, and a spreadsheet that is not a record.
  Write(QStringLiteral("2026-12-17_10-30-00_Anna_aula-3.csv"),
        Record({{"Anna", "TM1X", W, 31, "4 x 7"}}));
  Write(QStringLiteral("notes.csv"), "name,mark\r\nAnna,7 x 8\r\n");
  ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("class")));
  Write(QStringLiteral("class/2026-12-16_10-00-00_Anna_aula-1.csv"),
        Record({{"Anna", "TM1X", W, 0, "3 x 3"}}));

  EXPECT_EQ(Texts(ReadPastMisses(dir_.path(), Anna,
                                 QStringLiteral("2026-12-17_10-30-00_Anna_aula-3.csv"))),
            (std::vector<std::string>{"TM1X 7 x 8", "TS1X 5 + 6"}));
  EXPECT_TRUE(ReadPastMisses(dir_.filePath(QStringLiteral("missing")), Anna).empty());
}

TEST_F(PastMissesFolder, PassesOverPipesAndDevicesNamedLikeRecords) {
  ASSERT_TRUE(dir_.isValid());
  Write(QStringLiteral("2026-12-17_10-00-00_Anna_aula-3.csv"),
        Record({{"Anna", "TM1X", W, 1, "7 x 8"}}));
  // A pipe, a link to one, and a link to a device that never ends.
  const QByteArray pipe = QFile::encodeName(dir_.filePath(QStringLiteral("x.csv")));
  const QByteArray linkedPipe = QFile::encodeName(dir_.filePath(QStringLiteral("pipe")));
  ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
  ASSERT_EQ(::mkfifo(linkedPipe.constData(), 0600), 0);
  ASSERT_TRUE(
      QFile::link(dir_.filePath(QStringLiteral("pipe")), dir_.filePath(QStringLiteral("y.csv"))));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir_.filePath(QStringLiteral("z.csv"))));

  // Read on a thread of its own, so that a read held up fails the test
  // instead of holding up the run; the thread is then left behind.
  auto done = std::make_shared<std::promise<std::vector<PastMiss>>>();
  std::future<std::vector<PastMiss>> misses = done->get_future();
  std::thread([done, folder = dir_.path()] {
    done->set_value(ReadPastMisses(folder, Anna));
  }).detach();
  ASSERT_EQ(misses.wait_for(std::chrono::seconds(30)), std::future_status::ready)
      << "the read is held up by a pipe or a device";
  EXPECT_EQ(Texts(misses.get()), std::vector<std::string>{"TM1X 7 x 8"});
}

} // namespace
