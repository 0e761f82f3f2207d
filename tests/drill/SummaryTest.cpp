// SPDX-License-Identifier: GPL-3.0-or-later
// A class's summary from its records: counts and medians per child, exercise
// and fact, the tables' grids, days and weeks, the filter, the export, and a
// folder read that passes over everything that is not a record.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include "Record.h"
#include "Summary.h"

#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Failures show a tally's counts, not its bytes.
void PrintTo(const Tally &tally, std::ostream *out) {
  *out << "{asked " << tally.asked << ", right " << tally.right << ", wrong " << tally.wrong
       << ", gave up " << tally.gaveUp << ", median " << tally.medianSeconds << " s, fluent "
       << tally.fluent << "}";
}

namespace {

// One answer to write into a test record; day is the day of the month it falls on, and a row that
// leaves it out lands on day 17.
struct Answer {
  const char *child;
  const char *mode;
  const char *question;
  Verdict verdict;
  double seconds;
  int day = 17; // of December 2026
};

// Builds a record file's bytes the way the program writes them: the header, then one CRLF-ended
// line per answer, each at 10:00 on its day with a fixed one-hour offset, machine "aula-1" and
// answer "1".
QByteArray RecordText(const std::vector<Answer> &answers) {
  QByteArray text = RecordHeader().toUtf8() + "\r\n";
  for (const Answer &a : answers) {
    RecordRow row;
    row.time = QDateTime(QDate(2026, 12, a.day), QTime(10, 0), QTimeZone(3600));
    row.child = QString::fromUtf8(a.child);
    row.machine = QStringLiteral("aula-1");
    row.mode = QString::fromLatin1(a.mode);
    row.question = QString::fromUtf8(a.question);
    // As written by the program; the summary must not trust it blindly.
    row.fact = row.question;
    row.answer = QStringLiteral("1");
    row.verdict = a.verdict;
    row.seconds = a.seconds;
    text += RecordLine(row).toUtf8() + "\r\n";
  }
  return text;
}

// Parses the text with a single Feed followed by Finish, then adds the parser's bad-line count to
// records.badLines, so a bad row shows up in the records as it would after a folder read.
ClassRecords Read(const std::vector<Answer> &answers) {
  ClassRecords records;
  RecordParser parser(records);
  parser.Feed(RecordText(answers));
  parser.Finish();
  records.badLines += parser.BadLines();
  return records;
}

// One-letter verdicts keep each row of the tables below on a single line.
constexpr Verdict R = Verdict::Right, W = Verdict::Wrong, G = Verdict::GaveUp;

// Eleven answers from "Anna", "anna" and "Biel", all on day 17 except Anna's 8 x 7 (day 18),
// Biel's 12 - 5 (day 20) and Anna's ME1X and TD1X answers (day 21); later tests pick rows by
// index.
const std::vector<Answer> Class = {
    {"Anna", "TM1X", "7 x 8", W, 4.0},      {"Anna", "TM1X", "7 x 8", R, 2.0},
    {"Anna", "TM1X", "7 x 8", R, 3.0},      {"Anna", "TM1X", "8 x 7", G, 9.0, 18},
    {"Anna", "ME1X", "(-4) . 3", R, 1.0},   {"Anna", "ME1X", "(-4) x 3", W, 2.0, 21},
    {"Anna", "TD1X", "42 / 7", R, 1.5, 21}, {"anna", "TS1X", "2 + 3", R, 1.0},
    {"Biel", "TR1X", "12 - 5", W, 6.0, 20}, {"Biel", "TM1X", "10 x 3", R, 1.0},
    {"Biel", "TM1X", "2 x 3", R, 1.1},
};

// The children come back as "Anna", "anna", "Biel", so names are compared case-sensitively: the
// lowercase spelling is a child of its own.
TEST(Summary, CountsEachChildModeAndFact) {
  const Summary summary(Read(Class));
  EXPECT_EQ(summary.Children(), (QStringList{"Anna", "anna", "Biel"}));
  EXPECT_EQ(summary.FirstDay(), QDate(2026, 12, 17));
  EXPECT_EQ(summary.LastDay(), QDate(2026, 12, 21));

  // Three answers: the median is the middle one.
  EXPECT_EQ(summary.FactTallyOf("Anna", ExerciseMode::TM1X, "7 x 8"), (Tally{3, 2, 1, 0, 3.0, 2}));
  // Factor order is part of the fact.
  EXPECT_EQ(summary.FactTallyOf("Anna", ExerciseMode::TM1X, "8 x 7"), (Tally{1, 0, 0, 1, 9.0}));
  // Both signs of multiplication are one fact, found by either; two answers:
  // halfway between them.
  const Tally signedFact{2, 1, 1, 0, 1.5, 1};
  // Either written form looks up the same tally: one right in 1.0 s and one wrong in 2.0 s give a
  // median of 1.5 and one fluent answer.
  EXPECT_EQ(summary.FactTallyOf("Anna", ExerciseMode::ME1X, "(-4) x 3"), signedFact);
  EXPECT_EQ(summary.FactTallyOf("Anna", ExerciseMode::ME1X, "(-4) . 3"), signedFact);
  EXPECT_EQ(summary.ModeTally("Anna", ExerciseMode::ME1X), signedFact);
  // Anna's four TM1X answers take 4, 2, 3 and 9 seconds; sorted that is 2, 3, 4, 9, and the median
  // is (3 + 4) / 2 = 3.5.
  EXPECT_EQ(summary.ModeTally("Anna", ExerciseMode::TM1X), (Tally{4, 2, 1, 1, 3.5, 2}));
  // Biel's two right answers in 1.0 s and 1.1 s give a median of 1.05, and both count as fluent.
  EXPECT_EQ(summary.ModeTally("Biel", ExerciseMode::TM1X), (Tally{2, 2, 0, 0, 1.05, 2}));
  // The only 2 + 3 answer belongs to "anna", so Anna's tally for it is empty.
  EXPECT_EQ(summary.FactTallyOf("Anna", ExerciseMode::TS1X, "2 + 3"), Tally{});
}

// A child who left a question for a day: its seconds count in full.
TEST(Summary, KeepsLongSeconds) {
  // Sorted, the seconds are 1, 86400 and 9999999.9, so the median is the middle value, 86400, and
  // the largest value is neither capped nor dropped.
  const Summary summary(Read({{"Anna", "TM1X", "7 x 8", W, 86400.0},
                              {"Anna", "TM1X", "7 x 8", R, 1.0},
                              {"Anna", "TM1X", "7 x 8", R, 9999999.9}}));
  EXPECT_EQ(summary.FactTallyOf("Anna", ExerciseMode::TM1X, "7 x 8").medianSeconds, 86400.0);
  EXPECT_EQ(summary.ModeTally("Anna", ExerciseMode::TM1X).medianSeconds, 86400.0);
}

TEST(Summary, ExportsOneRowPerFactInAFixedOrder) {
  const Summary summary(Read(Class));
  // Children come in the order Children() gives. Within a child, TR1X rows come before TM1X, TM1X
  // before TD1X, and TD1X before ME1X. Facts are in number order, so 2 x 3 precedes 10 x 3
  // although text order would swap them. The signed fact is written in its x form.
  EXPECT_EQ(summary.ExportCsv().toStdString(),
            "child,mode,fact,asked,right,wrong,gave_up,median_seconds,fluent\r\n"
            "Anna,TM1X,7 x 8,3,2,1,0,3.0,2\r\n"
            "Anna,TM1X,8 x 7,1,0,0,1,9.0,0\r\n"
            "Anna,TD1X,42 / 7,1,1,0,0,1.5,1\r\n"
            "Anna,ME1X,(-4) x 3,2,1,1,0,1.5,1\r\n"
            "anna,TS1X,2 + 3,1,1,0,0,1.0,1\r\n"
            "Biel,TR1X,12 - 5,1,0,1,0,6.0,0\r\n"
            "Biel,TM1X,2 x 3,1,1,0,0,1.1,1\r\n"
            "Biel,TM1X,10 x 3,1,1,0,0,1.0,1\r\n");
  // Halfway between two tenths, and names a spreadsheet must take as text.
  const Summary odd(
      Read({{"=Anna, \"A\"", "TM1X", "2 x 3", R, 1.1}, {"=Anna, \"A\"", "TM1X", "2 x 3", R, 1.2}}));
  // A median exactly halfway between two tenths is written with two decimals (1.15). The name gets
  // a leading apostrophe, its quotes are doubled, and the whole field is quoted because it holds a
  // comma.
  EXPECT_EQ(odd.ExportCsv().toStdString(),
            "child,mode,fact,asked,right,wrong,gave_up,median_seconds,fluent\r\n"
            "\"'=Anna, \"\"A\"\"\",TM1X,2 x 3,2,2,0,0,1.15,2\r\n");
}

TEST(Summary, FiltersByChildAndDays) {
  const ClassRecords records = Read(Class);
  // The filter's three fields are child, first day and last day, and an empty field sets no limit.
  const Summary anna(records, {"Anna", {}, {}});
  EXPECT_EQ(anna.Children(), QStringList{"Anna"});
  // Anna has four facts: 7 x 8, 8 x 7, 42 / 7, and the signed fact counted once for both of its
  // forms; the 2 + 3 answer is anna's.
  EXPECT_EQ(anna.Facts().size(), 4u);
  EXPECT_EQ(anna.ModeTally("Anna", ExerciseMode::TM1X), (Tally{4, 2, 1, 1, 3.5, 2}));
  EXPECT_EQ(anna.ModeTally("Biel", ExerciseMode::TM1X), Tally{});

  // Both ends of the range count: Biel's answer on day 20 is kept, and so is Anna's 8 x 7 on day
  // 18. FirstDay then follows the filtered answers, not the whole record.
  const Summary days(records, {{}, QDate(2026, 12, 18), QDate(2026, 12, 20)});
  EXPECT_EQ(days.Children(), (QStringList{"Anna", "Biel"}));
  EXPECT_EQ(days.ModeTally("Anna", ExerciseMode::TM1X), (Tally{1, 0, 0, 1, 9.0}));
  EXPECT_EQ(days.FactTallyOf("Anna", ExerciseMode::TM1X, "7 x 8"), Tally{});
  EXPECT_EQ(days.FirstDay(), QDate(2026, 12, 18));

  // With only a first day given, just Anna's answers from day 21 remain.
  const Summary fromOnly(records, {{}, QDate(2026, 12, 21), {}});
  EXPECT_EQ(fromOnly.Children(), QStringList{"Anna"});
  // An unknown child leaves an empty summary: no children, no facts, an invalid first day, and an
  // export that is only the header.
  const Summary nobody(records, {"Carla", {}, {}});
  EXPECT_TRUE(nobody.Children().isEmpty());
  EXPECT_TRUE(nobody.Facts().empty());
  EXPECT_FALSE(nobody.FirstDay().isValid());
  EXPECT_EQ(nobody.ExportCsv(),
            "child,mode,fact,asked,right,wrong,gave_up,median_seconds,fluent\r\n");
}

// A PeriodTally holds a period's start, the answers asked and the answers right. Anna has 4 asked
// and 3 right on day 17, 1 and 0 on day 18, and 2 and 1 on day 21. Each week is keyed by the
// Monday that starts it.
TEST(Summary, CountsDaysAndWeeks) {
  const Summary summary(Read(Class));
  // 17 December 2026 is a Thursday; the 21st the Monday after.
  EXPECT_EQ(summary.PerDay("Anna"), (std::vector<PeriodTally>{{QDate(2026, 12, 17), 4, 3},
                                                              {QDate(2026, 12, 18), 1, 0},
                                                              {QDate(2026, 12, 21), 2, 1}}));
  EXPECT_EQ(summary.PerWeek("Anna"),
            (std::vector<PeriodTally>{{QDate(2026, 12, 14), 5, 3}, {QDate(2026, 12, 21), 2, 1}}));
  // For the whole class, the first week holds Anna's 5, anna's 1, Biel's 2 on day 17 and Biel's 1
  // on day 20, which makes 9 asked. Of these, 3 + 1 + 2 + 0 = 6 are right.
  EXPECT_EQ(summary.PerWeek(),
            (std::vector<PeriodTally>{{QDate(2026, 12, 14), 9, 6}, {QDate(2026, 12, 21), 2, 1}}));
  EXPECT_TRUE(summary.PerDay("Carla").empty());
}

// Rows with the same asked and right counts show the fluent count deciding the standing: 4 asked,
// 3 right is Fluent with 3 fluent and RightButSlow with 2. With one more answer given up, 5 asked,
// 3 right is only Sometimes.
TEST(Summary, StandingOfAFact) {
  struct Case {
    Tally tally;
    Standing standing;
  };
  // Tallies: asked, right, wrong, gave up, median, fluent.
  for (const Case &c :
       {Case{{0, 0, 0, 0, 0, 0}, Standing::NeverAsked}, Case{{1, 1, 0, 0, 1, 1}, Standing::Fluent},
        Case{{1, 1, 0, 0, 9, 0}, Standing::RightButSlow},
        Case{{4, 3, 1, 0, 1, 3}, Standing::Fluent},
        Case{{4, 3, 1, 0, 1, 2}, Standing::RightButSlow},
        Case{{4, 4, 0, 0, 1, 3}, Standing::Fluent}, Case{{5, 3, 1, 1, 1, 3}, Standing::Sometimes},
        Case{{2, 1, 1, 0, 1, 1}, Standing::Sometimes},
        Case{{3, 1, 0, 2, 1, 1}, Standing::MostlyMissed},
        Case{{1, 0, 0, 1, 1, 0}, Standing::MostlyMissed}})
    EXPECT_EQ(StandingOf(c.tally), c.standing) << c.tally.asked << " asked, " << c.tally.right
                                               << " right, " << c.tally.fluent << " fluent";
}

// Right within the fluency time, the time itself included; wrong and given
// up answers are never fluent however quick.
TEST(Summary, FluentAnswers) {
  struct Case {
    const char *name;
    Verdict verdict;
    double seconds;
    int fluencyTenths;
    int fluent;
  };
  for (const Case &c :
       {Case{"right in 2.9 s", R, 2.9, 30, 1}, Case{"right in 3.0 s", R, 3.0, 30, 1},
        Case{"right in 3.1 s", R, 3.1, 30, 0}, Case{"right in 0 s", R, 0.0, 30, 1},
        Case{"wrong in 1 s", W, 1.0, 30, 0}, Case{"given up in 1 s", G, 1.0, 30, 0},
        Case{"right in 2.9 s, time 2.5", R, 2.9, 25, 0},
        Case{"right in 9 s, time 10", R, 9.0, 100, 1}}) {
    // fluencyTenths is in tenths of a second, so 30 means 3.0 s; the other filter fields stay at
    // their defaults, which set no limit.
    SummaryFilter filter;
    filter.fluencyTenths = c.fluencyTenths;
    const Summary summary(Read({{"Anna", "TM1X", "7 x 8", c.verdict, c.seconds}}), filter);
    const Tally tally = summary.FactTallyOf("Anna", ExerciseMode::TM1X, "7 x 8");
    EXPECT_EQ(tally.fluent, c.fluent) << c.name;
    EXPECT_EQ(summary.ModeTally("Anna", ExerciseMode::TM1X).fluent, c.fluent) << c.name;
    // The fluent count is the last field of the export's only row, so the export is checked
    // against the same number.
    EXPECT_TRUE(summary.ExportCsv().endsWith("," + QByteArray::number(c.fluent) + "\r\n"))
        << c.name;
  }
}

// The report reads a fact written as its key from its bytes alone; it must
// give the order the summary's own reading gives, and take no other text
// for a key.
TEST(KeyFactOrder, AgreesWithTheSummarysReading) {
  // Each text here is already a fact written as its key. FactOrderOf must return it unchanged, and
  // KeyFactOrder must give the same order number. The cases include signed numbers, three terms,
  // and four digits, which is the widest size shown to pass since "10000 + 1" is refused.
  for (const char *key : {"7 + 3", "0 x 0", "(-4) x 3", "12 - 5", "(-12) x (-45)", "9999 / 1",
                          "(-9999) - (-9999)", "1 + 2 + 3", "(-1) x 2 / (-3)", "8 / 2"}) {
    const std::optional<std::uint64_t> quick = KeyFactOrder(key);
    const FactOrder slow = FactOrderOf(key);
    ASSERT_TRUE(quick) << key;
    EXPECT_EQ(*quick, slow.order) << key;
    EXPECT_EQ(slow.key, QString::fromLatin1(key)) << key;
  }
  // Forms of facts that are not their keys, and texts that are no facts.
  for (const char *other :
       {"4 . 3",  "(+2) - 7", "(-0) x 3", "07 x 8",  "7 x 08",        "10000 + 1", "1 +2",
        "1  + 2", "(-4 x 3",  "(-4)x3",   "1 ^ 2",   "1 + 2 + 3 + 4", "7",         "",
        "7 + ",   " 7 + 3",   "7 + 3 ",   "(-) x 3", "=1+1",          "x + y"})
    EXPECT_FALSE(KeyFactOrder(other)) << other;
}

// ParseFluencyTime accepts a point or a comma, surrounding spaces, at most one decimal and values
// from 0.1 to 60 s. FluencyTimeText writes the value back with a point and without a trailing .0.
TEST(Fluency, TimeAsTheSettingsFileKeepsIt) {
  struct Case {
    const char *text;
    std::optional<int> tenths;
    const char *written; // the program's own form
  };
  for (const Case &c :
       {Case{"3", 30, "3"}, Case{"2.5", 25, "2.5"}, Case{"2,5", 25, "2.5"}, Case{" 4 ", 40, "4"},
        Case{"0.1", 1, "0.1"}, Case{"60", 600, "60"}, Case{"3.0", 30, "3"},
        Case{"0", std::nullopt, ""}, Case{"61", std::nullopt, ""}, Case{"2.55", std::nullopt, ""},
        Case{"-3", std::nullopt, ""}, Case{"3s", std::nullopt, ""}, Case{"", std::nullopt, ""},
        Case{".5", std::nullopt, ""}, Case{"3.", std::nullopt, ""},
        Case{"999", std::nullopt, ""}}) {
    EXPECT_EQ(ParseFluencyTime(c.text), c.tenths) << c.text;
    if (c.tenths) {
      EXPECT_EQ(FluencyTimeText(*c.tenths), QByteArray(c.written)) << c.text;
    }
  }
}

// Row and column index a table's 10 by 10 grid.
struct CellCase {
  ExerciseMode table;
  int row, column;
  const char *fact; // "" when no question reaches the cell
};

class GridCells : public testing::TestWithParam<CellCase> {};

TEST_P(GridCells, MapsFactsToCellsBothWays) {
  const CellCase &c = GetParam();
  EXPECT_EQ(GridCellFact(c.table, c.row, c.column).toStdString(), c.fact);
  // Only a cell that some question reaches is checked in reverse, through GridCellOf back to the
  // same row and column.
  if (*c.fact) {
    EXPECT_EQ(GridCellOf(c.table, QString::fromLatin1(c.fact)), std::pair(c.row, c.column));
  }
}

// TR1X row 3 and column 4 give 7 - 4: the minuend is row + column and the subtrahend is the
// column. TD1X row 3 and column 4 give 12 / 4: the dividend is row × column and the divisor is the
// column. Column 0 in TD1X, any ME1X cell, and indices outside 0 to 9 give no fact.
INSTANTIATE_TEST_SUITE_P(
    Tables, GridCells,
    testing::Values(
        CellCase{ExerciseMode::TS1X, 3, 4, "3 + 4"}, CellCase{ExerciseMode::TS1X, 9, 9, "9 + 9"},
        CellCase{ExerciseMode::TR1X, 3, 4, "7 - 4"}, CellCase{ExerciseMode::TR1X, 0, 9, "9 - 9"},
        CellCase{ExerciseMode::TM1X, 7, 8, "7 x 8"}, CellCase{ExerciseMode::TM1X, 0, 0, "0 x 0"},
        CellCase{ExerciseMode::TD1X, 3, 4, "12 / 4"}, CellCase{ExerciseMode::TD1X, 0, 1, "0 / 1"},
        CellCase{ExerciseMode::TD1X, 9, 9, "81 / 9"}, CellCase{ExerciseMode::TD1X, 5, 0, ""},
        CellCase{ExerciseMode::ME1X, 1, 1, ""}, CellCase{ExerciseMode::TM1X, 10, 0, ""},
        CellCase{ExerciseMode::TM1X, 0, -1, ""}));

// Each of these fails for its table: a wrong operator, a term or result outside the grid (10 + 1,
// 19 - 9, the quotient 10 in 90 / 9), a negative difference, signed numbers, three terms, an
// inexact quotient, or 0 / 0.
TEST(GridCellOf, RefusesFactsOfAnotherKind) {
  for (const auto &[table, fact] :
       std::vector<std::pair<ExerciseMode, const char *>>{{ExerciseMode::TS1X, "7 x 8"},
                                                          {ExerciseMode::TS1X, "10 + 1"},
                                                          {ExerciseMode::TR1X, "5 - 7"},
                                                          {ExerciseMode::TR1X, "19 - 9"},
                                                          {ExerciseMode::TM1X, "(-4) x 3"},
                                                          {ExerciseMode::TM1X, "2 x 3 x 4"},
                                                          {ExerciseMode::TD1X, "7 / 2"},
                                                          {ExerciseMode::TD1X, "0 / 0"},
                                                          {ExerciseMode::TD1X, "90 / 9"},
                                                          {ExerciseMode::TM1X, "not a fact"}})
    EXPECT_FALSE(GridCellOf(table, QString::fromLatin1(fact))) << fact;
}

// The grid is indexed [row][column], so 7 x 8 and 8 x 7 sit in separate cells, and their 4 answers
// add up to the mode tally. By the rules above, 42 / 7 sits at row 6, column 7, and 12 - 5 at row
// 7, column 5.
TEST(Summary, FillsATablesGrid) {
  const Summary summary(Read(Class));
  const Grid grid = summary.TableGrid("Anna", ExerciseMode::TM1X);
  EXPECT_EQ(grid[7][8], (Tally{3, 2, 1, 0, 3.0, 2}));
  EXPECT_EQ(grid[8][7], (Tally{1, 0, 0, 1, 9.0}));
  int asked = 0;
  for (const auto &row : grid)
    for (const Tally &cell : row)
      asked += cell.asked;
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(summary.TableGrid("Anna", ExerciseMode::TD1X)[6][7].asked, 1);
  EXPECT_EQ(summary.TableGrid("Biel", ExerciseMode::TR1X)[7][5].wrong, 1);
  EXPECT_EQ(summary.TableGrid("Biel", ExerciseMode::TM1X)[2][3].right, 1);
  EXPECT_EQ(summary.TableGrid("Carla", ExerciseMode::TM1X)[2][3].asked, 0);
  EXPECT_EQ(summary.TableGrid("Anna", ExerciseMode::ME1X)[0][0].asked, 0);
}

// A folder as a class share may hold it.
class Folder : public testing::Test {
protected:
  // If the temporary folder could not be made, the test stops here.
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

  QString Path(const QString &name) const { return dir_.filePath(name); }

  // Makes any missing parent folders first, so names can carry subfolders; the QFile closes the
  // file when it goes out of scope.
  void Write(const QString &name, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(Path(name)).absolutePath());
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  // QTemporaryDir removes the folder and everything in it when the fixture is destroyed.
  QTemporaryDir dir_;
};

// Only the three record files are read. These are the top-level .csv, the one ending .CSV (so the
// extension match ignores case), and broken.csv, which gives one good answer and one bad line.
// notes.csv counts as another file. The .txt file, the hidden folder, the pipe and the looping
// link add no records.
TEST_F(Folder, ReadsEveryRecordBelowItAndNothingElse) {
  Write("2026-12-17_10-00-00_Anna_aula-1.csv", RecordText({Class[0], Class[1]}));
  Write("aula-2/Biel/2026-12-20_10-00-00_Biel_aula-2.CSV", RecordText({Class[8]}));
  Write("aula-2/Biel/2026-12-20_10-00-00_Biel_aula-2.txt", RecordText({Class[9]}));
  Write("notes.csv", "name,score\r\nAnna,3\r\n");
  Write("broken.csv", RecordText({Class[2]}) + "2026-12-17T10:00:00+01:00,Anna,aula");
  Write(".hidden/old.csv", RecordText({Class[3]}));
  // Opening a FIFO for reading blocks until a writer comes, so the read finishing at all shows the
  // pipe is passed over.
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.csv")).constData(), 0600), 0);
  ASSERT_EQ(::symlink(".", QFile::encodeName(Path("loop")).constData()), 0);

  ClassRecords records;
  std::vector<ReadProgress> seen;
  EXPECT_EQ(ReadRecordFolder(dir_.path(), records,
                             [&](const ReadProgress &p) {
                               seen.push_back(p);
                               return true;
                             }),
            FolderRead::Done);
  EXPECT_EQ(records.Size(), 4u);
  EXPECT_EQ(records.recordFiles, 3);
  EXPECT_EQ(records.otherFiles, 1);
  EXPECT_EQ(records.badLines, 1);
  const Summary summary(records);
  EXPECT_EQ(summary.Children(), (QStringList{"Anna", "Biel"}));
  EXPECT_EQ(summary.FactTallyOf("Anna", ExerciseMode::TM1X, "7 x 8").asked, 3);
  ASSERT_FALSE(seen.empty());
  EXPECT_FALSE(seen.back().listing);
  // The last report comes after listing: it counts the four .csv files listed and read, notes.csv
  // among them.
  EXPECT_EQ(seen.back().filesListed, 4);
  EXPECT_EQ(seen.back().filesRead, 4);
  EXPECT_GT(seen.back().bytesRead, 0);
}

// A missing path and a path to a plain file both give Missing, and nothing reaches the records.
TEST_F(Folder, SaysWhenTheFolderIsMissingOrCannotBeRead) {
  ClassRecords records;
  EXPECT_EQ(ReadRecordFolder(Path("nowhere"), records), FolderRead::Missing);
  Write("file.csv", RecordText({Class[0]}));
  EXPECT_EQ(ReadRecordFolder(Path("file.csv"), records), FolderRead::Missing);
  // Root ignores permission bits, so the check of an unreadable folder runs only for other users.
  // Afterwards the mode is restored so the temporary folder can be removed.
  if (::geteuid() != 0) {
    QDir().mkdir(Path("closed"));
    ASSERT_EQ(::chmod(QFile::encodeName(Path("closed")).constData(), 0), 0);
    EXPECT_EQ(ReadRecordFolder(Path("closed"), records), FolderRead::Unreadable);
    ::chmod(QFile::encodeName(Path("closed")).constData(), 0700);
  }
  EXPECT_EQ(records.Size(), 0u);
}

TEST_F(Folder, StopsWhenAskedTo) {
  for (int i = 0; i < 3; ++i)
    Write(QStringLiteral("run%1.csv").arg(i), RecordText({Class[0]}));
  ClassRecords records;
  int calls = 0;
  // The callback counts its call, then returns p.listing. It lets the listing run on and refuses
  // at the first report after listing, so the read ends Cancelled and the records stay empty.
  EXPECT_EQ(ReadRecordFolder(dir_.path(), records,
                             [&](const ReadProgress &p) { return !(++calls, !p.listing); }),
            FolderRead::Cancelled);
  EXPECT_EQ(records.Size(), 0u);
}

} // namespace
