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
#include "GridCell.h"
#include "Record.h"
#include "RecordsFolder.h"
#include "TextIndex.h"

// Every row read from a set of records, kept small (a class's year of
// answers fits in a few megabytes): who, which exercise, which fact, the
// verdict, the day and the seconds. Questions, answers and machines are not
// kept; the record files have them. Its counts are those of the folders
// read into it.
class ClassRecords : public RecordSink, public FolderCounts {
public:
  void Row(const RecordFields &row) override;

  std::size_t Size() const { return rows_.size(); }
  // A summary counts the files its filter takes in.
  void BeginFile() override { ++fileSerial_; }

private:
  friend class Summary;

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

// What the summary and the class report share, so that they name and order
// children and facts alike.
// The bytes that stand for the child a row names: its field as it is, or,
// for a name saved in Windows-1252, the name in UTF-8. Empty when the field
// is already UTF-8.
QByteArray ChildKeyOf(QByteArrayView field);
// The order of children's names: by the name regardless of case, then as
// written.
bool ChildNameBefore(const QString &a, const QString &b);
// A fact as a record writes it, to its key (every written form of a fact
// counts as that fact, as the drill reads it) and a number that sorts keys:
// by the fact's numbers, then its operators; texts that are not facts last,
// to be sorted among themselves by their keys.
struct FactOrder {
  QString key;
  std::uint64_t order = 0;
};
FactOrder FactOrderOf(QByteArrayView written);
// The order of a fact written as its key ("(-4) x 3", "12 - 5"), read from
// its bytes alone, as FactOrderOf would give it; nothing for any other text,
// which FactOrderOf reads. Its key is the text itself, its own CSV field.
std::optional<std::uint64_t> KeyFactOrder(QByteArrayView written);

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

using Grid = std::array<std::array<Tally, 10>, 10>;

// The summary's CSV text (see Summary::ExportCsv) made as its entries come:
// the header, then a line per Add, handed to write in pieces of a few dozen
// kilobytes. Once write refuses a piece, nothing more is written, and Add and
// Finish return false.
class SummaryCsvWriter {
public:
  using Write = std::function<bool(QByteArrayView)>;
  explicit SummaryCsvWriter(Write write);
  // fact: the fact's number among the records' facts, whose field is made
  // once however many children have it.
  bool Add(const FactTally &entry, std::int32_t fact);
  // A line whose fact's field (see CsvField) the caller made; lines of one
  // child pass the same text, whose field is made once.
  bool Add(const QString &child, ExerciseMode mode, std::string_view factField, const Tally &tally);
  // Lines made by AppendSummaryLine.
  bool AddLines(std::string_view lines);
  bool Finish();

private:
  // Hands on the text waiting when it is atLeast bytes long.
  bool Flush(qsizetype atLeast);
  Write write_;
  bool written_ = true;
  QString childOf_; // the child of the last line, and its field
  std::string child_;
  std::vector<std::string> factFields_;
  std::string text_; // waiting to be handed on
};

// A line of the summary's CSV text, its line end included, added to text:
// the child's and the fact's fields (see CsvField), the mode's code.
void AppendSummaryLine(std::string &text, std::string_view childField, std::string_view mode,
                       std::string_view factField, const Tally &tally);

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
  // The same text handed to write in pieces of a few dozen kilobytes, so a
  // class's report needs no room for all of it at once; stops, and returns
  // false, at the first piece write refuses.
  bool WriteCsv(const std::function<bool(QByteArrayView)> &write) const;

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
