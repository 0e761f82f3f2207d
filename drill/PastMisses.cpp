// SPDX-License-Identifier: GPL-3.0-or-later
#include "PastMisses.h"

#include <algorithm>
#include <optional>

#include "Exercises.h"

namespace {

std::optional<ExerciseMode> ModeNamed(const QString &code) {
  for (const Exercise &exercise : Exercises)
    if (code == QLatin1String(exercise.name))
      return exercise.mode;
  return std::nullopt;
}

// Keeps only the rows that can be misses of the child: a right answer costs
// no more than its verdict's check, and most answers are right.
class MissCollector : public RecordSink {
public:
  explicit MissCollector(const QString &child) : child_(child) {}

  void Row(const RecordFields &fields) override {
    if (fields.verdict == Verdict::Right || ReadCsvText(fields.child) != child_)
      return;
    RecordRow row;
    row.time = QDateTime::fromString(QString::fromLatin1(fields.time), Qt::ISODate);
    row.child = child_;
    row.mode = ReadCsvText(fields.mode);
    row.question = ReadCsvText(fields.question);
    row.fact = ReadCsvText(fields.fact);
    row.verdict = fields.verdict;
    rows.push_back(std::move(row));
  }

  std::vector<RecordRow> rows;

private:
  const QString &child_;
};

} // namespace

std::vector<PastMiss> PastMissesOf(const std::vector<RecordRow> &rows, const QString &child) {
  std::vector<const RecordRow *> misses;
  for (const RecordRow &row : rows)
    if (row.verdict != Verdict::Right && row.child == child)
      misses.push_back(&row);
  // Files are read in the order of their names, which is their runs' start
  // order; a run's rows are in answer order. The times settle the rest
  // (files of runs that overlapped, clocks moved between runs).
  std::stable_sort(misses.begin(), misses.end(),
                   [](const RecordRow *a, const RecordRow *b) { return a->time < b->time; });
  std::vector<PastMiss> result;
  for (const RecordRow *row : misses) {
    const std::optional<ExerciseMode> mode = ModeNamed(row->mode);
    if (!mode)
      continue;
    result.push_back(PastMiss{*mode, row->question.isEmpty() ? row->fact : row->question});
  }
  return result;
}

std::vector<PastMiss> ReadPastMisses(const QString &folder, const QString &child,
                                     const QString &except, const ReadGoOn &goOn) {
  if (folder.isEmpty() || child.isEmpty())
    return {};
  MissCollector collector(child);
  FolderCounts counts;
  if (ReadRecordsFolder(folder, collector, counts, FolderScope{false, except}, goOn) ==
      FolderRead::Cancelled)
    return {};
  return PastMissesOf(collector.rows, child);
}
