// SPDX-License-Identifier: GPL-3.0-or-later
// What a class's records say: per child, exercise and fact, how often it was
// asked and how it went; per day and week, how much was answered. The
// progress window and the command-line report both show what is computed
// here and compute nothing of their own, so they always agree.
#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Exercises.h"
#include "Fluency.h"
#include "Record.h"

// Every row read from a set of records, kept small (a class's year of
// answers fits in a few megabytes): who, which exercise, which fact, the
// verdict, the day and the seconds. Questions, answers and machines are not
// kept; the record files have them.
class ClassRecords : public RecordSink {
public:
  void Row(const RecordFields &row) override;

  std::size_t Size() const { return rows_.size(); }
  // The rows that follow come from another file: a summary counts the files
  // its filter takes in.
  virtual void BeginFile() { ++fileSerial_; }

  // Lines of record files that were skipped, over every file read.
  qint64 badLines = 0;
  // Record files read, and .csv files passed over whole as not records.
  qint64 recordFiles = 0;
  qint64 otherFiles = 0;

private:
  friend class Summary;

  // Texts as they stand in the files, to small numbers, without a copy or
  // an allocation for a text seen before: a row's lookups cost no more.
  class TextIndex {
  public:
    // The number of text, and whether it was new.
    std::pair<std::int32_t, bool> Find(QByteArrayView text);

  private:
    void Grow();
    std::vector<std::string> texts_;
    std::vector<std::int32_t> slots_; // -1 for free; size a power of two
  };

  struct Row_ {
    std::int32_t day; // Julian day
    std::int32_t tenths;
    std::int32_t fact;  // index into facts_
    std::int32_t child; // index into children_
    std::uint8_t mode;  // index into Exercises
    Verdict verdict;
  };

  std::vector<Row_> rows_;
  // One entry per file, child and day of its rows, in the order read: a
  // file's entries lie together.
  struct FileDay {
    std::int32_t file;
    std::int32_t child;
    std::int32_t day;
  };
  std::vector<FileDay> fileDays_;
  std::int32_t fileSerial_ = 0;
  std::vector<QString> children_;
  std::vector<QString> facts_;           // fact keys
  std::vector<std::uint64_t> factOrder_; // per fact: a key that sorts facts
  TextIndex childIndex_;
  TextIndex factIndex_;                   // as written in the files
  std::vector<std::int32_t> writtenFact_; // written form to its fact
  TextIndex factKeyIndex_;                // fact keys, in the order of facts_
  std::int32_t lastChild_ = -1;
  std::string lastChildBytes_;
};

// How far a folder read has come, for a progress bar: files are listed
// first, then read; bytesRead also grows inside a big file.
struct ReadProgress {
  qint64 filesListed = 0; // .csv files found so far
  qint64 filesRead = 0;
  qint64 bytesRead = 0;
  bool listing = true; // still looking for files
};

enum class FolderRead { Done, Cancelled, Missing, Unreadable };

// Reads every record in the folder and the folders below it into records:
// regular files whose names end in ".csv" (any case) and whose first line is
// a record header; everything else is passed over unopened or after its
// first line, so a folder full of other files costs little. Hidden files and
// folders are passed over, and links to folders are not followed (no loops). Files are read in
// pieces with a bounded line length, so a huge file of garbage needs no more memory than a small
// one. goOn is asked now and then, from the reading thread; false cancels, and records then hold
// what was read so far. Missing or Unreadable only for the folder itself; folders and files below
// it that cannot be read are passed over.
FolderRead ReadRecordFolder(const QString &folder, ClassRecords &records,
                            const std::function<bool(const ReadProgress &)> &goOn = {});

// Reads one file into records; false when it is not a record (or cannot be
// opened as a regular file). bytesRead grows as it reads.
bool ReadRecordFile(const QString &path, ClassRecords &records,
                    const std::function<bool(qint64 bytesRead)> &goOn = {});

struct SummaryFilter {
  QString child; // empty: every child
  QDate from;    // the days written in the rows, both ends included;
  QDate to;      // a null date leaves that end open
  // Right answers within this many tenths of a second are fluent.
  int fluencyTenths = DefaultFluencyTenths;
};

struct Tally {
  int asked = 0; // right + wrong + gaveUp: every outcome counts as asked
  int right = 0;
  int wrong = 0;
  int gaveUp = 0;
  double medianSeconds = 0; // of every outcome; 0 when nothing was asked
  int fluent = 0;           // right within the fluency time

  bool operator==(const Tally &) const = default;
};

// How a fact stands, for a colour: right at least three times in four is
// fluent when fluent as often, else right but slow; right less than half
// the time is mostly missed, in between sometimes.
enum class Standing { NeverAsked, MostlyMissed, Sometimes, RightButSlow, Fluent };
Standing StandingOf(const Tally &tally);

struct FactTally {
  QString child;
  ExerciseMode mode;
  QString fact;
  Tally tally;
};

struct PeriodTally {
  QDate start; // the day, or the Monday of the week
  int asked = 0;
  int right = 0;

  bool operator==(const PeriodTally &) const = default;
};

// A week of one exercise, every child of the filter together.
struct ModeWeek {
  QDate monday;
  int asked = 0;
  int right = 0;
  int fluent = 0;

  bool operator==(const ModeWeek &) const = default;
};

// The four tables as 10 x 10 grids. Row and column of a fact's cell:
//   TS1X  a + b          row a, column b
//   TR1X  (a + b) - b    row a (the result), column b
//   TM1X  a x b          row a, column b
//   TD1X  (q x d) / d    row q (the quotient), column d (column 0 empty)
bool IsTable(ExerciseMode mode);
// The fact key of a cell; empty for a cell no question reaches.
QString GridCellFact(ExerciseMode table, int row, int column);
// The cell of a fact key of a table; nothing when the fact is not one of it.
std::optional<std::pair<int, int>> GridCellOf(ExerciseMode table, const QString &fact);

using Grid = std::array<std::array<Tally, 10>, 10>;

// Everything here is computed once, when the summary is made; the getters
// only look up. Tallies are a child's; days and weeks may be a child's or,
// for an empty name, the whole filter's.
class Summary {
public:
  Summary() = default;
  explicit Summary(const ClassRecords &records, const SummaryFilter &filter = {});

  // Children with rows in the filter, in order of their names.
  QStringList Children() const;
  // Days of the rows in the filter; null dates when there are none.
  QDate FirstDay() const { return firstDay_; }
  QDate LastDay() const { return lastDay_; }
  // Record files with rows in the filter.
  qint64 RecordCount() const { return recordCount_; }

  // One entry per child, mode and fact, by child (name order), mode (the
  // order of Exercises), fact (by its numbers, then its operators).
  const std::vector<FactTally> &Facts() const { return facts_; }
  // Any written form of the fact ("(-4) . 3") finds its entry.
  Tally FactTallyOf(const QString &child, ExerciseMode mode, const QString &fact) const;
  // Every fact of the mode together: the signed modes' summary.
  Tally ModeTally(const QString &child, ExerciseMode mode) const;
  // A table's grid, indexed [row][column]; every cell never asked for a mode
  // that is not a table.
  Grid TableGrid(const QString &child, ExerciseMode table) const;

  // Answers per day or per week (weeks from Monday), oldest first, only
  // periods with answers.
  std::vector<PeriodTally> PerDay(const QString &child = {}) const;
  std::vector<PeriodTally> PerWeek(const QString &child = {}) const;
  // An exercise's answers per week, oldest first, only weeks with answers.
  std::vector<ModeWeek> WeeksOf(ExerciseMode mode) const;

  // The summary for a spreadsheet: the header
  // child,mode,fact,asked,right,wrong,gave_up,median_seconds,fluent and one
  // row per entry of Facts(), in UTF-8, lines ended by CR LF; the median with
  // one decimal, or two when it falls halfway between two tenths.
  QByteArray ExportCsv() const;

private:
  // Where a child's entries of a mode are in facts_.
  struct ModeEntries {
    std::int32_t begin = 0, end = 0;
    Tally tally;
  };
  const ModeEntries *EntriesOf(const QString &child, ExerciseMode mode) const;

  std::vector<FactTally> facts_;
  std::vector<std::uint64_t> factOrder_; // beside facts_: the fact's sort key
  std::vector<std::int32_t> factIds_;    // beside facts_: the fact's number
  std::int32_t factCount_ = 0;
  QStringList children_;
  QHash<QString, std::int32_t> childAt_; // name to its place in modes_ and days_
  std::vector<std::array<ModeEntries, Exercises.size()>> modes_;
  std::vector<std::vector<PeriodTally>> days_; // per child, then every child
  QDate firstDay_, lastDay_;
  qint64 recordCount_ = 0;
  std::array<std::vector<ModeWeek>, Exercises.size()> modeWeeks_;
};
