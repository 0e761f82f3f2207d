// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a run: its rows as written, read back whole whatever a paste
// put in an answer, and what the reader does with lines that are not rows.
#include <gtest/gtest.h>

#include <QTimeZone>

#include "Record.h"

#include <algorithm>
#include <set>
#include <string>

namespace {

std::string Text(const QString &text) {
  return text.toStdString();
}

QString Utf8(const char *text) {
  return QString::fromUtf8(text);
}

// The offset is in seconds east of UTC; the default 3600 is written as "+01:00".
QDateTime At(int hour, int minute, int second, int offsetSeconds = 3600) {
  return QDateTime(QDate(2026, 12, 17), QTime(hour, minute, second), QTimeZone(offsetSeconds));
}

// A base row for one answer; each test changes only the fields it is about.
RecordRow Row(const QString &answer, Verdict verdict = Verdict::Wrong) {
  RecordRow row;
  row.time = At(10, 19, 19);
  row.child = QStringLiteral("Núria");
  row.machine = QStringLiteral("aula-3");
  row.mode = QStringLiteral("TM1X");
  row.question = QStringLiteral("7 x 8");
  row.fact = QStringLiteral("7 x 8");
  row.answer = answer;
  row.verdict = verdict;
  row.seconds = 2.5;
  return row;
}

// Each line, the header first, is ended with "\r\n".
QByteArray RecordOf(const std::vector<QString> &lines) {
  QByteArray text = RecordHeader().toUtf8() + "\r\n";
  for (const QString &line : lines)
    text += line.toUtf8() + "\r\n";
  return text;
}

// Seconds are written with one decimal: 12.34 becomes "12.3" and 0.05 becomes "0.1". A gave-up row
// writes an empty answer field and the verdict "gave_up".
TEST(RecordLine, WritesTheColumnsInOrder) {
  EXPECT_EQ(Text(RecordHeader()), "time,child,machine,mode,question,fact,answer,verdict,seconds");
  RecordRow row = Row(QStringLiteral("54"));
  row.mode = QStringLiteral("ME1X");
  row.question = QStringLiteral("(-4) . 3");
  row.fact = QStringLiteral("(-4) x 3");
  row.seconds = 12.34;
  EXPECT_EQ(Text(RecordLine(row)),
            "2026-12-17T10:19:19+01:00,Núria,aula-3,ME1X,(-4) . 3,(-4) x 3,54,wrong,12.3");
  row.verdict = Verdict::GaveUp;
  row.answer.clear();
  row.seconds = 0.05;
  EXPECT_EQ(Text(RecordLine(row)),
            "2026-12-17T10:19:19+01:00,Núria,aula-3,ME1X,(-4) . 3,(-4) x 3,,gave_up,0.1");
}

// The offset is always written as a sign, hours and minutes: -12600 seconds is "-03:30", and zero
// is "+00:00", not "Z".
TEST(RecordTime, WritesTheOffsetOfTheTime) {
  EXPECT_EQ(Text(RecordTime(At(9, 5, 7, 3600))), "2026-12-17T09:05:07+01:00");
  EXPECT_EQ(Text(RecordTime(At(23, 59, 59, -(3 * 3600 + 30 * 60)))), "2026-12-17T23:59:59-03:30");
  EXPECT_EQ(Text(RecordTime(At(0, 0, 0, 0))), "2026-12-17T00:00:00+00:00");
}

struct FieldCase {
  const char *text;
  const char *field;
};

// The text is printed escaped, so control characters such as "\r" stay visible in a parameter's
// description.
void PrintTo(const FieldCase &c, std::ostream *out) {
  *out << testing::PrintToString(std::string(c.text));
}

class CsvFieldTable : public testing::TestWithParam<FieldCase> {};

// Besides the written field, each case is written as a whole row and read back; the answer must
// come back as typed, so the reader removes the leading apostrophe the writer added, and "''56"
// reads back as "'56".
TEST_P(CsvFieldTable, QuotesWhatCsvNeedsAndMarksFormulas) {
  const FieldCase &c = GetParam();
  const QString text = Utf8(c.text);
  const QString field = CsvField(text);
  EXPECT_EQ(Text(field), c.field);
  // Whatever was written reads back as it was.
  const ReadRecordsResult read = ReadRecordText(RecordOf({RecordLine(Row(text))}));
  ASSERT_EQ(read.rows.size(), 1u) << c.text;
  EXPECT_EQ(Text(read.rows[0].answer), c.text);
}

// From the cases: a field with a comma, quote, CR or LF is quoted, with inner quotes doubled. A
// leading =, @, tab, CR or apostrophe, or a + or - not followed by digits alone, gets an
// apostrophe, so "+56" stays while "+5+6" and "-" are marked; "\r56" is both marked and quoted.
INSTANTIATE_TEST_SUITE_P(
    Fields, CsvFieldTable,
    testing::Values(FieldCase{"56", "56"}, FieldCase{"", ""}, FieldCase{"5 6", "5 6"},
                    FieldCase{"5,6", "\"5,6\""}, FieldCase{"say \"56\"", "\"say \"\"56\"\"\""},
                    FieldCase{"\"", "\"\"\"\""}, FieldCase{"56\n", "\"56\n\""},
                    FieldCase{"5\r\n6", "\"5\r\n6\""}, FieldCase{"5\r6", "\"5\r6\""},
                    FieldCase{"ñ,漢字", "\"ñ,漢字\""},
                    // Whole numbers a child types stay as typed.
                    FieldCase{"+56", "+56"}, FieldCase{"-11", "-11"}, FieldCase{"-0", "-0"},
                    // What a spreadsheet would run gets the apostrophe.
                    FieldCase{"=1+2", "'=1+2"}, FieldCase{"+5+6", "'+5+6"}, FieldCase{"-", "'-"},
                    FieldCase{"@SUM(A1)", "'@SUM(A1)"}, FieldCase{"\t56", "'\t56"},
                    FieldCase{"\r56", "\"'\r56\""},
                    FieldCase{"=HYPERLINK(\"http://x\",\"y\")",
                              "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
                    // An apostrophe of the child's own is kept apart from the mark.
                    FieldCase{"'56", "''56"}, FieldCase{"'=1", "''=1"}, FieldCase{"'", "''"},
                    FieldCase{"5'6", "5'6"}));

// A NUL in the text is written as U+FFFD, so no zero byte reaches the field.
TEST(CsvField, WritesNoNul) {
  const QString text = QStringLiteral("5") + QChar(0) + QStringLiteral("6");
  EXPECT_EQ(CsvField(text), QStringLiteral("5\uFFFD6"));
}

// A whole run's worth of rows, fed in pieces of every size the file system
// may hand over, reads back as written.
TEST(RecordParser, ReadsBackWhatWasWrittenInPiecesOfAnySize) {
  // Rows vary their verdict, minute, seconds and child, and every other child holds a comma and
  // quotes, so the written text exercises each kind of quoting.
  std::vector<RecordRow> rows;
  const char *answers[] = {"56", "",   "+5+6", "a,b",   "\"", "line 1\nline 2", "cr\r\nlf\n\n\n",
                           "\t", "=1", "'",    "漢字 ñ"};
  int i = 0;
  for (const char *answer : answers) {
    // Verdict(i % 3) cycles through the values 0, 1 and 2 of Verdict.
    RecordRow row = Row(Utf8(answer), Verdict(i % 3));
    row.time = At(10, i, 0);
    // Multiples of 1.5 are whole tenths, so writing to one decimal keeps them exact and the rows
    // can be compared whole after reading.
    row.seconds = i * 1.5;
    row.child = i % 2 ? QStringLiteral("Joan, \"el petit\"") : QStringLiteral("Anna");
    rows.push_back(row);
    ++i;
  }
  std::vector<QString> lines;
  for (const RecordRow &row : rows)
    lines.push_back(RecordLine(row));
  const QByteArray text = RecordOf(lines);

  // A piece of 1 splits every CRLF and every multi-byte UTF-8 character across two feeds; 100000
  // holds the whole text in one. Feed must return true for every piece.
  for (const qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(100000)}) {
    struct Collect : RecordSink {
      int count = 0;
      void Row(const RecordFields &) override { ++count; }
    } sink;
    RecordParser parser(sink);
    for (qsizetype at = 0; at < text.size(); at += piece)
      ASSERT_TRUE(parser.Feed(QByteArrayView(text).sliced(at, std::min(piece, text.size() - at))));
    // Counts are checked only after Finish, which ends the input.
    parser.Finish();
    EXPECT_EQ(sink.count, int(rows.size())) << "pieces of " << piece;
    EXPECT_EQ(parser.BadLines(), 0) << "pieces of " << piece;
  }
  const ReadRecordsResult read = ReadRecordText(text);
  EXPECT_TRUE(read.isRecord);
  EXPECT_EQ(read.badLines, 0);
  ASSERT_EQ(read.rows.size(), rows.size());
  for (std::size_t r = 0; r < rows.size(); ++r)
    EXPECT_EQ(read.rows[r], rows[r]) << "row " << r << ": " << Text(RecordLine(rows[r]));
}

// A valid row in the header's nine columns; the fault cases are built by editing it.
const char *const Good = "2026-12-17T10:19:19+01:00,Anna,aula-3,TM1X,7 x 8,7 x 8,56,right,2.5";

struct FaultCase {
  const char *name;
  std::string text; // after the header unless it holds its own
  // True when text supplies its own first line, header or not; the test then adds no header.
  bool ownHeader;
  bool isRecord;
  int rows;
  int badLines;
};

std::string Rows(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string &line : lines)
    text += line + "\r\n";
  return text;
}

std::string Header() {
  return Text(RecordHeader());
}

void PrintTo(const FaultCase &c, std::ostream *out) {
  *out << c.name;
}

class Faults : public testing::TestWithParam<FaultCase> {};

TEST_P(Faults, SkipsAndCountsWhatIsNotARow) {
  const FaultCase &c = GetParam();
  const std::string text = c.ownHeader ? c.text : Header() + "\r\n" + c.text;
  const ReadRecordsResult read =
      ReadRecordText(QByteArrayView(text.data(), qsizetype(text.size())));
  EXPECT_EQ(read.isRecord, c.isRecord);
  EXPECT_EQ(int(read.rows.size()), c.rows);
  EXPECT_EQ(read.badLines, c.badLines);
}

// Replaces only the first occurrence; from must be present, since a find that fails gives npos and
// replace then throws std::out_of_range.
std::string Replace(std::string text, const std::string &from, const std::string &to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

// Worked cuts: Good is 67 bytes, so its first 65 end at the "2" of "2.5"; that seconds value would
// read, yet the line lacks its end and counts bad, while a line ending in a lone "\r" is a row. In
// QuoteOpenTooLong the opening line and the seventeen after it are eighteen bad lines and the
// final Good still reads; a quote left open to the end costs only its own line. A header over
// MaxLineBytes makes the file no record, with no bad lines.
INSTANTIATE_TEST_SUITE_P(
    Lines, Faults,
    testing::Values(
        FaultCase{"HeaderOnly", "", false, true, 0, 0},
        FaultCase{"Rows", Rows({Good, Good}), false, true, 2, 0},
        FaultCase{"ByteOrderMark", "\xEF\xBB\xBF" + Header() + "\r\n" + Rows({Good}), true, true, 1,
                  0},
        FaultCase{"LineFeedsOnly", Header() + "\n" + Good + "\n" + Good + "\n", true, true, 2, 0},
        FaultCase{"BlankLinesPassedOver", Rows({"", Good, "", Good}), false, true, 2, 0},
        // Not ours: no header, another header, columns in another order.
        FaultCase{"NoHeader", Rows({Good, Good}), true, false, 0, 0},
        FaultCase{"OtherHeader", Rows({"name,score", "Anna,3"}), true, false, 0, 0},
        FaultCase{"ColumnsReordered",
                  Rows({"child,time,machine,mode,question,fact,answer,verdict,seconds", Good}),
                  true, false, 0, 0},
        FaultCase{"LastColumnRenamed", Rows({Replace(Header(), ",seconds", ",secs"), Good}), true,
                  false, 0, 0},
        FaultCase{"EmptyFile", "", true, false, 0, 0},
        // A later version's extra column is read past; a row with a column
        // more or less than its header is not a row.
        FaultCase{"ExtraColumnInHeaderAndRows",
                  Rows({Header() + ",note", std::string(Good) + ",good", Good}), true, true, 1, 1},
        FaultCase{"ExtraColumnInRow", Rows({std::string(Good) + ",x", Good}), false, true, 1, 1},
        FaultCase{"MissingColumn",
                  Rows({"2026-12-17T10:19:19+01:00,Anna,TM1X,7 x 8,7 x 8,56,right,2.5"}), false,
                  true, 0, 1},
        // A kill or a full disk leaves the last line without its end.
        FaultCase{"CutMidLine", Rows({Good}) + std::string(Good).substr(0, 40), false, true, 1, 1},
        FaultCase{"CutInTheLastField", Rows({Good}) + std::string(Good).substr(0, 65), false, true,
                  1, 1},
        FaultCase{"CutBeforeLineFeed", Rows({Good}) + Good + "\r", false, true, 2, 0},
        FaultCase{"CutInsideQuotes",
                  Rows({Good}) + "2026-12-17T10:19:19+01:00,Anna,aula-3,TM1X,7 x 8,7 x 8,\"5",
                  false, true, 1, 1},
        // Fields that do not read.
        FaultCase{"BadFields",
                  Rows({Replace(Good, "2026-12-17T10", "2026-13-17T10"),
                        Replace(Good, "+01:00", ""), Replace(Good, "T10:19", "T25:19"),
                        Replace(Good, "Anna", ""), Replace(Good, "TM1X", "TX1X"),
                        Replace(Good, "7 x 8,56", ",56"), Replace(Good, "right", "Right"),
                        Replace(Good, "2.5", "-1"), Replace(Good, "2.5", "2.x"),
                        Replace(Good, "2.5", ""), Replace(Good, "2.5", "2."), Good}),
                  false, true, 1, 11},
        FaultCase{"SpreadsheetSeconds",
                  Rows({Replace(Good, "2.5", "3"), Replace(Good, "2.5", "2.25")}), false, true, 2,
                  0},
        FaultCase{"UtcTime", Rows({Replace(Good, "+01:00", "Z")}), false, true, 1, 0},
        // Quotes: a stray one, text after a closing one, one never closed.
        FaultCase{"QuoteInsideUnquotedField", Rows({Replace(Good, ",56,", ",5\"6,")}), false, true,
                  0, 1},
        FaultCase{"TextAfterClosingQuote", Rows({Replace(Good, ",56,", ",\"5\"6,")}), false, true,
                  0, 1},
        FaultCase{"QuoteNeverClosed", Rows({Replace(Good, ",56,", ",\"56,"), Good, Good}), false,
                  true, 2, 1},
        FaultCase{"QuoteOpenTooLong",
                  Rows({Replace(Good, ",56,", ",\"56"), "1", "2", "3", "4", "5", "6", "7", "8", "9",
                        "10", "11", "12", "13", "14", "15", "16", "17\",right,2.5", Good}),
                  false, true, 1, 18},
        FaultCase{"LineBreaksInQuotes", Rows({Replace(Good, ",56,", ",\"5\r\n\n6\","), Good}),
                  false, true, 2, 0},
        // Damage: NULs where a disk block was lost, binary garbage.
        FaultCase{"NulInRow",
                  Rows({Replace(Good, "56",
                                std::string("5\0"
                                            "6",
                                            3)),
                        Good}),
                  false, true, 1, 1},
        FaultCase{"NulBlock", Rows({Good}) + std::string(4096, '\0') + "\r\n" + Rows({Good}), false,
                  true, 2, 1},
        FaultCase{"Garbage", Rows({"\x01\x02\xff\xfe,,,,,,,,", "\"\"\"", ",,,,,,,,,,,,", Good}),
                  false, true, 1, 3},
        FaultCase{"TooLong", Rows({std::string(RecordParser::MaxLineBytes + 1, 'x'), Good}), false,
                  true, 1, 1},
        FaultCase{"TooLongInsideQuotes",
                  Rows({Replace(Good, ",56,", ",\"56"),
                        std::string(RecordParser::MaxLineBytes, 'x'), Good}),
                  false, true, 1, 2},
        FaultCase{"HeaderTooLong",
                  std::string(RecordParser::MaxLineBytes + 1, 't') + "\r\n" + Rows({Good}), true,
                  false, 0, 0}),
    [](const testing::TestParamInfo<FaultCase> &info) { return std::string(info.param.name); });

// The rows of a run repeat its child, machine and mode, and the reader takes
// a row that begins as the one before it did by a shorter road. Whatever
// follows that beginning, a line must read after such a row exactly as it
// reads alone: the same fields handed on, or the same line skipped. A
// reader that wants only whose rows a file holds must still be told of
// every child and exercise a row names.
struct Handed : RecordSink {
  // Joins every field handed on, plus the verdict, tenths, exercise and day the parser works out,
  // into one string, so two reads compare field for field.
  std::vector<std::string> rows;
  void Row(const RecordFields &row) override {
    std::string text;
    for (const QByteArrayView field :
         {row.time, row.child, row.machine, row.mode, row.question, row.fact, row.answer})
      text += field.toByteArray().toStdString() + "|";
    text += std::to_string(int(row.verdict)) + "|" + std::to_string(row.tenths) + "|" +
            std::to_string(row.exercise) + "|" + row.day.toString(Qt::ISODate).toStdString();
    rows.push_back(text);
  }
};

// Keeps only which child and exercise each handed-on row names.
struct Owners : RecordSink {
  std::set<std::string> seen;
  void Row(const RecordFields &row) override {
    seen.insert(row.child.toByteArray().toStdString() + "|" + std::to_string(row.exercise));
  }
};

struct Reading {
  std::vector<std::string> rows;
  qint64 badLines = 0;
};

// Feeds the text in pieces of the given size, ignoring what Feed returns, and reports the rows and
// bad lines only after Finish.
Reading Read(const std::string &text, qsizetype piece) {
  Handed sink;
  RecordParser parser(sink);
  for (qsizetype at = 0; at < qsizetype(text.size()); at += piece)
    parser.Feed(QByteArrayView(text.data() + at, std::min(piece, qsizetype(text.size()) - at)));
  parser.Finish();
  return {sink.rows, parser.BadLines()};
}

// Reads the whole text in one feed with the given Take, collecting the child and exercise pairs
// handed on.
std::set<std::string> OwnersOf(const std::string &text, RecordParser::Take take) {
  Owners sink;
  RecordParser parser(sink, take);
  parser.Feed(QByteArrayView(text.data(), qsizetype(text.size())));
  parser.Finish();
  return sink.seen;
}

// For each row before and each line, reading the two in pieces of 1, 13 or a mebibyte must give
// the rows before hands on followed by the line's own rows, and the sum of their bad lines, so
// nothing the earlier row leaves behind changes how the next line reads.
TEST(RecordParser, ReadsALineAfterARowLikeItAsItReadsAlone) {
  const std::string good = Good;
  const std::string zulu = Replace(good, "+01:00", "Z");
  // Each line differs from Good in one place, so it shares a beginning with the row before it;
  // among them are impossible times such as second 60, minute 61 and 2026-02-30, an offset without
  // its colon, and a cut line.
  const std::vector<std::string> lines = {
      good,
      Replace(good, "7 x 8,7 x 8,56,right,2.5", "(-12) x (-45),(-12) x (-45),540,wrong,10.25"),
      Replace(good, "7 x 8,56", "7 x 8,"), // empty answer
      Replace(good, "T10:19:19", "T10:20:00"),
      Replace(good, "T10:19:19", "T10:19:60"),
      Replace(good, "T10:19:19", "T10:61:19"),
      Replace(good, "T10:19:19", "T10:19:1x"),
      Replace(good, "T10:19:19", "T11:19:19"),
      Replace(good, "2026-12-17", "2026-12-18"),
      Replace(good, "2026-12-17", "2026-02-30"),
      Replace(good, "+01:00", "+02:00"),
      Replace(good, "+01:00", "-01:30"),
      Replace(good, "+01:00", "+0100"),
      zulu,
      Replace(good, "T10:19:19", "T10,19:19"),
      Replace(good, "T10:19:19", "T10:19:1\"9"),
      Replace(good, ",7 x 8,7", ",\"7, x 8\",7"),
      Replace(good, ",56,", ",5\"6,"),
      Replace(good, ",56,", ",\"56\","),
      Replace(good, ",56,",
              std::string(",5\0"
                          "6,",
                          5)),
      Replace(good, ",7 x 8,56", ",,56"),
      good + ",more",
      Replace(good, ",56,right", ",right"),
      Replace(good, "right", "Right"),
      Replace(good, "right", "gave_up"),
      Replace(good, ",2.5", ",2."),
      Replace(good, ",2.5", ","),
      Replace(good, ",2.5", ",0000000001"),
      Replace(good, ",2.5", ",9999999.95"),
      Replace(good, ",2.5", ",10000000"),
      Replace(good, ",Anna,", ",Anna2,"),
      Replace(good, ",Anna,", ",Ann,"),
      Replace(good, "aula-3", "aula-4"),
      Replace(good, "TM1X", "TD1X"),
      Replace(good, "TM1X", "TX1X"),
      Replace(good, "7 x 8,56", std::string(60, 'q') + ",7 x 8,56"),
      Replace(good, ",56,", "," + std::string(70, '5') + ","),
      good.substr(0, 40),
      "",
  };
  // Three rows to go first: Good, Good with a "Z" offset, and Good with a quoted answer holding a
  // comma.
  for (const std::string &before : {good, zulu, Replace(good, ",56,", ",\"5, 6\",")}) {
    for (const std::string &line : lines) {
      const std::string header = Header() + "\r\n";
      const Reading alone = Read(header + line + "\r\n", 1 << 20);
      const Reading first = Read(header + before + "\r\n", 1 << 20);
      for (const qsizetype piece : {qsizetype(1), qsizetype(13), qsizetype(1) << 20}) {
        const Reading after = Read(header + before + "\r\n" + line + "\r\n", piece);
        std::vector<std::string> expected = first.rows;
        expected.insert(expected.end(), alone.rows.begin(), alone.rows.end());
        EXPECT_EQ(after.rows, expected) << before << " then " << line << ", pieces of " << piece;
        EXPECT_EQ(after.badLines, first.badLines + alone.badLines)
            << before << " then " << line << ", pieces of " << piece;
      }
      // The line sits between two copies of the row before, so a row that follows a changed or bad
      // line is covered too.
      const std::string text = header + before + "\r\n" + line + "\r\n" + before + "\r\n";
      const std::set<std::string> rows = OwnersOf(text, RecordParser::Take::Rows);
      const std::set<std::string> owners = OwnersOf(text, RecordParser::Take::ChildAndMode);
      // The ChildAndMode reader may report more pairs than the Rows reader, never fewer: each pair
      // of a whole row must also be among the owners.
      EXPECT_TRUE(std::includes(owners.begin(), owners.end(), rows.begin(), rows.end()))
          << before << " then " << line;
    }
  }
}

// Seconds a spreadsheet or a hand wrote with more decimals are read to the
// nearest tenth, a half going up.
TEST(RecordParser, ReadsSecondsToTheNearestTenth) {
  struct Tenths : RecordSink {
    std::vector<std::int32_t> tenths;
    void Row(const RecordFields &row) override { tenths.push_back(row.tenths); }
  } sink;
  // Worked: "2.25" is 22.5 tenths and goes up to 23, "2.24" stays 22, "9.99" becomes 100 and
  // "0.04" rounds to 0; "2.949" is 29.49 and gives 29 where "2.95" gives 30, so digits past the
  // second decimal still count.
  const std::vector<std::pair<const char *, std::int32_t>> cases = {
      {"3", 30},   {"2.5", 25},  {"2.25", 23},  {"2.24", 22},  {"2.35", 24},
      {"0.05", 1}, {"2.95", 30}, {"2.949", 29}, {"9.99", 100}, {"0.04", 0}};
  std::string text = Header() + "\r\n";
  for (const auto &[seconds, tenths] : cases)
    text += Replace(Good, ",2.5", std::string(",") + seconds) + "\r\n";
  RecordParser parser(sink);
  parser.Feed(QByteArrayView(text.data(), qsizetype(text.size())));
  parser.Finish();
  ASSERT_EQ(sink.tenths.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(sink.tenths[i], cases[i].second) << cases[i].first;
}

// The reader works the calendar out itself; it must agree with Qt's over
// centuries, leap days included, and refuse the days that do not exist.
TEST(RecordParser, ReadsTheDayOfEveryDate) {
  struct Days : RecordSink {
    std::vector<QDate> days;
    void Row(const RecordFields &row) override { days.push_back(row.day); }
  } sink;
  RecordParser parser(sink);
  std::vector<QDate> written;
  QByteArray text = RecordHeader().toUtf8() + "\r\n";
  // Every third day from 1899-12-25 through 2200, about thirty-six thousand dates, spans 1900 and
  // 2100, which are not leap years, and 2000, which is.
  for (QDate day(1899, 12, 25); day.year() < 2201; day = day.addDays(3)) {
    written.push_back(day);
    text += day.toString(Qt::ISODate).toLatin1() +
            "T10:19:19+01:00,Anna,aula-3,TM1X,7 x 8,7 x 8,56,right,2.5\r\n";
  }
  // Five days that do not exist: 29 February in a common year and in 2100, 31 April, month 00 and
  // year 0000; each must be one bad line and hand on no row.
  for (const char *day : {"2027-02-29", "2100-02-29", "2026-04-31", "2026-00-10", "0000-01-01"})
    text += QByteArray(day) + "T10:19:19+01:00,Anna,aula-3,TM1X,7 x 8,7 x 8,56,right,2.5\r\n";
  parser.Feed(text);
  parser.Finish();
  EXPECT_EQ(sink.days, written);
  EXPECT_EQ(parser.BadLines(), 5);
}

// Once the first line is not the header, Feed returns false and keeps returning false, even for a
// valid row fed after it, and no row is ever handed to the sink.
TEST(RecordParser, StopsAtAFileThatIsNotARecord) {
  struct Sink : RecordSink {
    void Row(const RecordFields &) override { ADD_FAILURE(); }
  } sink;
  RecordParser parser(sink);
  EXPECT_FALSE(parser.Feed("PK\x03\x04 not a record at all\n"));
  EXPECT_FALSE(parser.Feed(QByteArray(Good) + "\r\n"));
  parser.Finish();
  EXPECT_FALSE(parser.IsRecord());
}

} // namespace
