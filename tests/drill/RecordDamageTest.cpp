// SPDX-License-Identifier: GPL-3.0-or-later
// Big damaged files in a folder of records: a hundred megabytes of garbage,
// a file whose middle is a hole of zeros, garbage that is not a record at
// all. Each is read to its end or passed over, counted, in bounded memory,
// and a long read stops when asked.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "Record.h"
#include "Summary.h"

#include <random>
#include <sys/resource.h>

namespace {

constexpr qint64 HundredMegabytes = 100 << 20;

const QByteArray Row = "2026-12-17T10:19:19+01:00,Anna,aula-3,TM1X,7 x 8,7 x 8,56,right,2.5\r\n";

QByteArray Header() {
  return RecordHeader().toUtf8() + "\r\n";
}

// Random bytes, stray quotes, commas and line ends among them.
void WriteGarbage(QFile &file, qint64 bytes) {
  std::mt19937_64 random(20261217);
  QByteArray block(1 << 20, Qt::Uninitialized);
  for (qint64 written = 0; written < bytes; written += block.size()) {
    for (qsizetype i = 0; i < block.size(); i += 8) {
      const std::uint64_t value = random();
      std::memcpy(block.data() + i, &value, 8);
    }
    ASSERT_EQ(file.write(block), block.size());
  }
}

long PeakKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

class DamagedFolder : public testing::Test {
protected:
  void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
  QString Path(const char *name) const { return dir_.filePath(QString::fromLatin1(name)); }
  QTemporaryDir dir_;
};

TEST_F(DamagedFolder, ReadsPastEveryKindOfDamage) {
  {
    QFile garbage(Path("2026-12-17_10-00-00_Anna_aula-3.csv"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(Header() + Row);
    WriteGarbage(garbage, HundredMegabytes);
    garbage.write("\r\n" + Row);
  }
  {
    // A disk block lost in a crash reads back as zeros: here a hundred
    // megabytes of them, as a hole that costs the disk nothing.
    QFile hole(Path("2026-12-18_10-00-00_Anna_aula-3.csv"));
    ASSERT_TRUE(hole.open(QIODevice::WriteOnly));
    hole.write(Header() + Row);
    ASSERT_TRUE(hole.resize(hole.size() + HundredMegabytes));
    ASSERT_TRUE(hole.seek(hole.size()));
    hole.write("\r\n" + Row);
  }
  {
    QFile notRecord(Path("photos.csv"));
    ASSERT_TRUE(notRecord.open(QIODevice::WriteOnly));
    WriteGarbage(notRecord, HundredMegabytes);
  }

  const long before = PeakKiB();
  ClassRecords records;
  EXPECT_EQ(ReadRecordFolder(dir_.path(), records), FolderRead::Done);
  EXPECT_EQ(records.Size(), 4u);
  EXPECT_EQ(records.recordFiles, 2);
  EXPECT_EQ(records.otherFiles, 1);
  // Garbage lines are many; the hole is one line.
  EXPECT_GT(records.badLines, 1000);
  const Summary summary(records);
  EXPECT_EQ(summary.FactTallyOf("Anna", ExerciseMode::TM1X, "7 x 8").right, 4);
#if !defined(__SANITIZE_ADDRESS__)
  // Lines are capped and files read in pieces: nothing near a file's size is
  // ever held. (The sanitizer's own bookkeeping of freed memory would blur
  // the figure.)
  EXPECT_LT(PeakKiB() - before, 32 * 1024) << "KiB more at the peak";
#else
  (void)before;
#endif
}

TEST_F(DamagedFolder, StopsInsideABigFileWhenAsked) {
  {
    QFile garbage(Path("big.csv"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(Header());
    ASSERT_TRUE(garbage.resize(HundredMegabytes));
  }
  ClassRecords records;
  qint64 stoppedAt = 0;
  EXPECT_EQ(ReadRecordFolder(dir_.path(), records,
                             [&](const ReadProgress &progress) {
                               stoppedAt = progress.bytesRead;
                               return progress.bytesRead < (8 << 20);
                             }),
            FolderRead::Cancelled);
  EXPECT_LT(stoppedAt, 16 << 20);
}

} // namespace
