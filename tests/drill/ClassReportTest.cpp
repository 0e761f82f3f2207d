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
#include <string>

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
