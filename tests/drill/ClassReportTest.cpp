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

const char *const Header = "child,mode,fact,asked,right,wrong,gave_up,median_seconds\r\n";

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
  EXPECT_EQ(outcome.out, std::string(Header) + "Anna,TM1X,7 x 8,2,1,1,0,3.0\r\n" +
                             "Biel,ME1X,(-4) x 3,1,0,0,1,9.0\r\n");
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
  EXPECT_EQ(outcome.out, std::string(Header) + "Anna,TM1X,7 x 8,1,1,0,0,2.5\r\n");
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
  EXPECT_EQ(outcome.out, std::string(Header) + "An\xC3\xB2na,TM1X,7 x 8,2,2,0,0,3.0\r\n");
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
