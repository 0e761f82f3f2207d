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
#include "GridCell.h"
#include "Record.h"
#include "RecordsFolder.h"

// Every row read from a set of records, kept small (a class's year of
// answers fits in a few megabytes): who, which exercise, which fact, the
// verdict, the day and the seconds. Questions, answers and machines are not
// kept; the record files have them. Its counts are those of the folders
// read into it.
class ClassRecords : public RecordSink, public FolderCounts {
public:
  void Row(const RecordFields &row) override;

  std::size_t Size() const { return rows_.size(); }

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

// Reads every record in the folder and the folders below it into records,
// counting there what was passed over (see ReadRecordsFolder).
inline FolderRead ReadRecordFolder(const QString &folder, ClassRecords &records,
                                   const ReadGoOn &goOn = {}) {
  return ReadRecordsFolder(folder, records, records, {}, goOn);
}

struct SummaryFilter {
  QString child; // empty: every child
  QDate from;    // the days written in the rows, both ends included;
  QDate to;      // a null date leaves that end open
};

struct Tally {
  int asked = 0; // right + wrong + gaveUp: every outcome counts as asked
  int right = 0;
  int wrong = 0;
  int gaveUp = 0;
  double medianSeconds = 0; // of every outcome; 0 when nothing was asked

  bool operator==(const Tally &) const = default;
};

// How a fact stands, for a colour: right at least three times in four is
// mostly right, less than half the time mostly missed, in between sometimes.
enum class Standing { NeverAsked, MostlyMissed, Sometimes, MostlyRight };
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

  // The summary for a spreadsheet: the header
  // child,mode,fact,asked,right,wrong,gave_up,median_seconds and one row per
  // entry of Facts(), in UTF-8, lines ended by CR LF; the median with one
  // decimal, or two when it falls halfway between two tenths.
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
};
