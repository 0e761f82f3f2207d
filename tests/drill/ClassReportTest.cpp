// SPDX-License-Identifier: GPL-3.0-or-later
// The class report for a terminal: the export's text on standard output,
// what went wrong on standard error, and the exit status a script checks.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ClassReport.h"
#include "Record.h"
#include "Summary.h"

#include <cstdio>
#include <fcntl.h>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

std::string Contents(std::FILE *file) {
  std::string text;
  std::rewind(file);
  char buffer[4096];
  while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, file))
    text.append(buffer, got);
  return text;
}

struct Outcome {
  int status;
  std::string out, err;
};

Outcome Report(const QString &folder) {
  std::FILE *out = std::tmpfile();
  std::FILE *err = std::tmpfile();
  Outcome outcome{WriteClassReport(folder, out, err), Contents(out), Contents(err)};
  std::fclose(out);
  std::fclose(err);
  return outcome;
}

const char *const Header = "child,mode,fact,asked,right,wrong,gave_up,median_seconds,fluent\r\n";

class ClassReport : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  void Write(const QString &name, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(dir_.filePath(name)).absolutePath());
    QFile file(dir_.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir dir_;
};

TEST_F(ClassReport, WritesTheSummaryOfEveryRecordBelowTheFolder) {
  const QByteArray header = RecordHeader().toUtf8() + "\r\n";
  Write("aula-1/a.csv",
        header + "2026-12-17T10:19:19+01:00,Anna,aula-1,TM1X,7 x 8,7 x 8,56,right,2.5\r\n" +
            "2026-12-17T10:19:29+01:00,Anna,aula-1,TM1X,7 x 8,7 x 8,54,wrong,3.5\r\n");
  Write("aula-2/b.csv", header +
                            "2026-12-17T10:19:19+01:00,Biel,aula-2,ME1X,(-4) . 3,(-4) x 3,,"
                            "gave_up,9.0\r\n" +
                            "not a row\r\n");
  const Outcome outcome = Report(dir_.path());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, std::string(Header) + "Anna,TM1X,7 x 8,2,1,1,0,3.0,1\r\n" +
                             "Biel,ME1X,(-4) x 3,1,0,0,1,9.0,0\r\n");
  EXPECT_EQ(outcome.err, "taulescorvil: 1 line skipped (not a row of a record)\n");

  // The same as the summary the window exports.
  ClassRecords records;
  ASSERT_EQ(ReadRecordFolder(dir_.path(), records), FolderRead::Done);
  EXPECT_EQ(outcome.out, Summary(records).ExportCsv().toStdString());
}

TEST_F(ClassReport, SaysSoWhenThereIsNothingToReport) {
  Write("notes.csv", "name,score\r\n");
  const Outcome outcome = Report(dir_.path());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, Header);
  EXPECT_EQ(outcome.err, "taulescorvil: 1 .csv file passed over (not a record)\n"
                         "taulescorvil: " +
                             QFile::encodeName(dir_.path()).toStdString() + ": no records found\n");
}

// Folders nested deeper than a path the system opens, with a file at the
// bottom; taken away again by the same steps, as no path reaches it.
class DeepFolders {
public:
  DeepFolders(const QByteArray &top, const QByteArray &bytes) {
    fds_.push_back(::open(top.constData(), O_RDONLY | O_DIRECTORY));
    for (int depth = 0; depth < 20 && fds_.back() >= 0; ++depth) {
      ::mkdirat(fds_.back(), name_.c_str(), 0700);
      fds_.push_back(::openat(fds_.back(), name_.c_str(), O_RDONLY | O_DIRECTORY));
    }
    const int file = ::openat(fds_.back(), "deep.csv", O_WRONLY | O_CREAT, 0600);
    made_ =
        file >= 0 && ::write(file, bytes.constData(), std::size_t(bytes.size())) == bytes.size();
    if (file >= 0)
      ::close(file);
  }
  ~DeepFolders() {
    ::unlinkat(fds_.back(), "deep.csv", 0);
    for (std::size_t i = fds_.size() - 1; i > 0; --i) {
      ::close(fds_[i]);
      ::unlinkat(fds_[i - 1], name_.c_str(), AT_REMOVEDIR);
    }
    ::close(fds_[0]);
  }
  bool Made() const { return made_; }

private:
  const std::string name_ = std::string(250, 'd');
  std::vector<int> fds_;
  bool made_ = false;
};

// Everything passed over is counted on standard error, each kind apart; the
// report is still made of what could be read.
TEST_F(ClassReport, CountsWhatItPassesOver) {
  const QByteArray record =
      RecordHeader().toUtf8() + "\r\n" +
      "2026-12-17T10:19:19+01:00,Anna,aula-1,TM1X,7 x 8,7 x 8,56,right,2.5\r\n";
  Write("a.csv", record);
  const QByteArray top = QFile::encodeName(dir_.path());
  const auto at = [&top](const char *name) { return top + '/' + name; };
  ASSERT_EQ(::mkfifo(at("pipe.csv").constData(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", at("zero.csv").constData()), 0);
  ASSERT_EQ(::symlink(at("gone").constData(), at("gone.csv").constData()), 0);
  const DeepFolders deep(top, record);
  ASSERT_TRUE(deep.Made());
  // The system lets its administrator read anything.
  const bool asUser = ::geteuid() != 0;
  if (asUser) {
    Write("closed.csv", record);
    Write("shut/b.csv", record);
    ASSERT_EQ(::chmod(at("closed.csv").constData(), 0), 0);
    ASSERT_EQ(::chmod(at("shut").constData(), 0), 0);
  }

  const Outcome outcome = Report(dir_.path());
  if (asUser)
    ::chmod(at("shut").constData(), 0700);
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, std::string(Header) + "Anna,TM1X,7 x 8,1,1,0,0,2.5,1\r\n");
  EXPECT_EQ(outcome.err,
            std::string(asUser ? "taulescorvil: 2 .csv files passed over (cannot be read)\n"
                               : "taulescorvil: 1 .csv file passed over (cannot be read)\n") +
                "taulescorvil: 2 .csv entries passed over (pipes or devices, not files)\n" +
                (asUser ? "taulescorvil: 1 folder passed over (cannot be read)\n" : "") +
                "taulescorvil: 1 entry passed over (its path is too long to open)\n");
}

// A name saved again by an editor of another code page is read as the
// settings read one: Windows-1252, not as replacement characters.
TEST_F(ClassReport, ReadsANameThatIsNotUtf8AsWindows1252) {
  Write("a.csv", RecordHeader().toUtf8() + "\r\n" +
                     "2026-12-17T10:19:19+01:00,An\xF2na,aula-1,TM1X,7 x 8,7 x 8,56,right,2.5\r\n" +
                     "2026-12-17T10:19:29+01:00,An\xC3\xB2na,aula-1,TM1X,7 x 8,7 x 8,56,right,"
                     "3.5\r\n");
  const Outcome outcome = Report(dir_.path());
  EXPECT_EQ(outcome.out, std::string(Header) + "An\xC3\xB2na,TM1X,7 x 8,2,2,0,0,3.0,1\r\n");
}

TEST_F(ClassReport, FailsWithStatusTwoOnAFolderItCannotRead) {
  Write("file.csv", "");
  for (const QString &folder : {dir_.filePath("missing"), dir_.filePath("file.csv"), QString()}) {
    const Outcome outcome = Report(folder);
    EXPECT_EQ(outcome.status, 2) << folder.toStdString();
    EXPECT_EQ(outcome.out, "");
    EXPECT_NE(outcome.err.find("no such folder"), std::string::npos) << outcome.err;
  }
}

TEST_F(ClassReport, FailsWhenTheReportCannotBeWritten) {
  std::FILE *out = std::fopen("/dev/null", "r");
  std::FILE *err = std::tmpfile();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(WriteClassReport(dir_.path(), out, err), 1);
  EXPECT_NE(Contents(err).find("could not be written"), std::string::npos);
  std::fclose(out);
  std::fclose(err);
}

} // namespace

// A run's record collected twice (the shared folder and a machine's own, or
// a move to the shared folder cut short) counts once; another run's file
// that happens to share its name is its own.
TEST_F(ClassReport, CopyOfARecordCountsOnce) {
  const QByteArray header = RecordHeader().toUtf8() + "\r\n";
  const QByteArray anna =
      header + "2026-12-17T10:19:19+01:00,Anna,aula-1,TM1X,7 x 8,7 x 8,56,right,2.5\r\n";
  Write("classe/2026-12-17_10-19-00_Anna_aula-1.csv", anna);
  Write("aula-1/2026-12-17_10-19-00_Anna_aula-1.csv", anna);
  Write("copia/2026-12-17_10-19-00_Anna_aula-1.csv", anna);
  Write("aula-2/2026-12-17_10-19-00_Anna_aula-1.csv",
        header + "2026-12-17T10:19:19+01:00,Anna,aula-1,TM1X,7 x 8,7 x 8,54,wrong,2.5\r\n");
  const Outcome outcome = Report(dir_.path());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.out, std::string(Header) + "Anna,TM1X,7 x 8,2,1,1,0,2.5,1\r\n");
  EXPECT_EQ(outcome.err, "taulescorvil: 2 .csv files passed over (copies of ones read)\n");
}

// Two files of one name and one length that differ only past the first
// piece the reader compares are two runs; the same long file twice is one.
TEST_F(ClassReport, LongRecordsComparedWhole) {
  QByteArray rows = RecordHeader().toUtf8() + "\r\n";
  while (rows.size() < 200 * 1024)
    rows += "2026-12-17T10:19:19+01:00,Biel,aula-1,TM1X,7 x 8,7 x 8,56,right,2.5\r\n";
  // The last answer wrong instead of right: the same length.
  QByteArray other = rows;
  const qsizetype last = other.lastIndexOf("56,right");
  other.replace(last, 8, "54,wrong");
  ASSERT_EQ(other.size(), rows.size());
  Write("aula-1/2026-12-17_10-19-00_Biel_aula-1.csv", rows);
  Write("aula-2/2026-12-17_10-19-00_Biel_aula-1.csv", other);
  Write("copia/2026-12-17_10-19-00_Biel_aula-1.csv", rows);
  const Outcome outcome = Report(dir_.path());
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.err, "taulescorvil: 1 .csv file passed over (a copy of one read)\n");
}

namespace {

struct MedianCase {
  const char *name;
  std::vector<TenthsCount> counts;
  double seconds;
};

void PrintTo(const MedianCase &c, std::ostream *out) {
  *out << c.name;
}

class Median : public testing::TestWithParam<MedianCase> {};

TEST_P(Median, OfCountedTenths) {
  EXPECT_EQ(MedianSeconds(GetParam().counts), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    ClassReport, Median,
    testing::Values(MedianCase{"None", {}, 0}, MedianCase{"One", {{25, 1}}, 2.5},
                    MedianCase{"OddCountOneTenthsEach", {{10, 1}, {25, 1}, {90, 1}}, 2.5},
                    MedianCase{"OddCountMiddleInARepeatedTenth", {{10, 1}, {25, 3}, {90, 1}}, 2.5},
                    MedianCase{"EvenCountHalfwayBetweenTwoTenths", {{25, 1}, {26, 1}}, 2.55},
                    MedianCase{"EvenCountMiddleTwoInOneTenth", {{10, 1}, {25, 2}, {90, 1}}, 2.5},
                    MedianCase{"EvenCountMiddleTwoInNeighbours", {{10, 2}, {30, 2}}, 2.0},
                    MedianCase{"EvenCountWholeSeconds", {{20, 1}, {40, 1}}, 3.0},
                    MedianCase{"LongestSecondsARecordHolds", {{99999999, 2}}, 9999999.9}),
    [](const testing::TestParamInfo<MedianCase> &info) { return std::string(info.param.name); });

} // namespace

// Whatever a class's files hold, the report says what the progress window's
// export says: two children in one file (a rename in an older version), two
// exercises in one file, a name written in Windows-1252 in one file and in
// UTF-8 in another, names and facts that need quotes or a mark, one fact
// written in several forms, texts that are no facts, seconds with two
// decimals, a field over two lines, and one child's exercise in many files.
TEST_F(ClassReport, SaysWhatTheWindowsExportSays) {
  const QByteArray header = RecordHeader().toUtf8() + "\r\n";
  const auto row = [](const char *child, const char *mode, const char *fact, const char *verdict,
                      const char *seconds) {
    return QByteArray("2026-12-17T10:19:19+01:00,") + child + ",aula-1," + mode + ",q," + fact +
           ",1," + verdict + "," + seconds + "\r\n";
  };
  Write("aula-1/renamed.csv", header + row("Anna", "TM1X", "7 x 8", "right", "2.5") +
                                  row("Anna", "TM1X", "7 x 8", "wrong", "4.25") +
                                  row("Biel", "TM1X", "7 x 8", "right", "1.0") +
                                  row("Anna", "ME1X", "(-4) . 3", "right", "3.35"));
  Write("aula-1/anna-1.csv", header + row("Anna", "TM1X", "7 x 8", "gave_up", "9.95") +
                                 row("Anna", "TM1X", "3 x 4", "right", "1.15"));
  Write("aula-2/anna-2.csv", header + row("Anna", "TM1X", "7 x 8", "right", "0.05") +
                                 row("Anna", "TM1X", "07 x 8", "right", "2.0") + "\r\n" +
                                 "garbage\r\n");
  Write("aula-2/anna-3.csv", header + row("Anna", "ME1X", "(-4) x 3", "wrong", "12.3") +
                                 row("Anna", "ME1X", "(+0) x (-0)", "right", "1.0") +
                                 row("Anna", "ME1X", "=1+1", "right", "1.0") +
                                 row("Anna", "ME1X", "\"a, \"\"b\"\"\"", "right", "1.0"));
  Write("aula-3/nuria-cp1252.csv", header + row("N\xFAria", "SE2X", "5 + (-3)", "right", "2.2"));
  Write("aula-3/nuria-utf8.csv", header + row("N\xC3\xBAria", "SE2X", "5 + (-3)", "wrong", "3.3") +
                                     row("\"Pi, Joan\"", "SE2X", "5 + (-3)", "right", "2.0"));
  Write("aula-3/lower.csv", header + row("anna", "TS1X", "1 + 1", "right", "0.9") +
                                row("'=Eva", "TS1X", "1 + 1", "right", "0.9"));
  Write("aula-4/two-lines.csv", header +
                                    "2026-12-17T10:19:19+01:00,Biel,aula-1,TR1X,\"9 -\r\n1\",9 - "
                                    "1,8,right,1.5\r\n" +
                                    row("Biel", "TR1X", "9 - 1", "right", "2.5"));
  for (int run = 0; run < 40; ++run)
    Write(QStringLiteral("aula-5/biel-%1.csv").arg(run),
          header +
              row("Biel", "TD1X", "8 / 2", run % 3 ? "right" : "wrong",
                  QByteArray::number(run % 7) + "." + QByteArray::number(run % 10)) +
              row("Biel", "TD1X", QByteArray::number(run % 5 + 1) + " / 1", "right", "1.0"));

  // A row naming another child, quoted, amid rows alike.
  Write("aula-6/carla-dani.csv", header + row("Carla", "TM1X", "2 x 3", "right", "1.5") +
                                     row("Carla", "TM1X", "2 x 4", "wrong", "2.5") +
                                     row("\"Dani, 2n\"", "TM1X", "2 x 4", "right", "3.5") +
                                     row("Carla", "TM1X", "2 x 4", "right", "4.5"));
  // Hundreds of facts of one child's exercise, a few written in another
  // form, answered up to five times in as many tenths of a second, up to
  // forty seconds.
  const auto operand = [](int value) {
    return value < 0 ? "(" + QByteArray::number(value) + ")" : QByteArray::number(value);
  };
  int answer = 0;
  for (int a = -20; a <= 20; ++a) {
    QByteArray run = header;
    for (int b = -9; b <= 9; ++b)
      for (int k = 0; k <= (a + b + 40) % 5; ++k, ++answer) {
        const QByteArray fact = a >= 0 && b % 4 == 0 && k % 2
                                    ? "(+" + QByteArray::number(a) + ") . " + operand(b)
                                    : operand(a) + " x " + operand(b);
        const int tenths = (answer * 37) % 400 + 1;
        run += row("Dani", "ME2X", fact, k % 3 ? "right" : "wrong",
                   QByteArray::number(tenths / 10) + "." + QByteArray::number(tenths % 10));
      }
    Write(QStringLiteral("aula-6/dani-%1.csv").arg(a + 20), run);
  }

  const Outcome outcome = Report(dir_.path());
  EXPECT_EQ(outcome.status, 0);
  ClassRecords records;
  ASSERT_EQ(ReadRecordFolder(dir_.path(), records), FolderRead::Done);
  EXPECT_EQ(outcome.out, Summary(records).ExportCsv().toStdString());
  EXPECT_EQ(outcome.err, "taulescorvil: 1 line skipped (not a row of a record)\n");
  // Two decimals read to the nearest tenth: 2.5, 4.3, 10.0, 0.1 and 2.0.
  EXPECT_NE(outcome.out.find("Anna,TM1X,7 x 8,5,3,1,1,2.5,3\r\n"), std::string::npos)
      << outcome.out;
  // In the order of the children's names, whatever the case.
  EXPECT_LT(outcome.out.find("\r\nAnna,"), outcome.out.find("\r\nanna,"));
  EXPECT_LT(outcome.out.find("\r\nanna,"), outcome.out.find("\r\nBiel,"));
}
