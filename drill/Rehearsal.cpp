// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rehearsal.h"

#include <algorithm>

#include "Fact.h"

// Gives a mutable reference to the mode's question counter, indexed by the mode's underlying
// value, so every mode's value must lie below Exercises.size(). Next raises it in place; Missed,
// AnsweredRight and Recall only read it.
long &Rehearsal::Count(ExerciseMode mode) {
  return count_[static_cast<std::size_t>(mode)];
}

// A linear search over every scheduled fact. The pointer it returns points into entries_, so a
// later push_back or erase can leave it dangling.
Rehearsal::Entry *Rehearsal::Find(ExerciseMode mode, const QString &key) {
  for (Entry &entry : entries_)
    if (entry.mode == mode && entry.key == key)
      return &entry;
  return nullptr;
}

// The counter is raised before the choice, so a fact is due once its due number is at most the new
// count. For example, a miss at question 5 sets due to 8, and the fact comes back as question 8,
// the third after the miss. Among due facts, the strict "<" keeps the earliest scheduled one on
// ties.
std::optional<QString> Rehearsal::Next(ExerciseMode mode, const TableChoice &tables) {
  const long now = ++Count(mode);
  const Entry *chosen = nullptr;
  for (const Entry &entry : entries_) {
    if (entry.mode != mode || entry.due > now || !tables.Holds(mode, entry.question))
      continue;
    if (!chosen || entry.due < chosen->due)
      chosen = &entry;
  }
  if (!chosen)
    return std::nullopt;
  return chosen->question;
}

void Rehearsal::Missed(ExerciseMode mode, const QString &question) {
  // Texts that give no fact key are never scheduled.
  const QString key = FactKeyOf(question);
  if (key.isEmpty())
    return;
  // The number of the question on show: Missed does not raise it.
  const long now = Count(mode);
  Entry *entry = Find(mode, key);
  if (!entry) {
    // The fields set here are overwritten just below, so a new fact and one already scheduled end
    // up alike.
    entries_.push_back(Entry{mode, key, question, 1, 0, 0});
    entry = &entries_.back();
  }
  entry->question = question;
  entry->box = 1;
  entry->due = now + BoxOneGap + 1;
  entry->missedAt = now;
}

void Rehearsal::AnsweredRight(ExerciseMode mode, const QString &question, bool fluent) {
  const long now = Count(mode);
  Entry *entry = Find(mode, FactKeyOf(question));
  // missedAt equals now only while the question that was just missed is still counted as on show,
  // with no Next in between. A right answer then shows no recall and changes nothing.
  if (!entry || entry->missedAt == now)
    return;
  // A first right answer, or a slow one, moves the fact to box 2. It is due again at now + 5,
  // after four other questions.
  if (entry->box == 1 || !fluent) {
    entry->box = 2;
    entry->due = now + BoxTwoGap + 1;
    return;
  }
  // Turns the pointer back into an index to erase the entry, which takes the fact out of the
  // schedule.
  entries_.erase(entries_.begin() + (entry - entries_.data()));
}

void Rehearsal::Recall(const std::vector<PastMiss> &misses) {
  std::array<int, Exercises.size()> recalled{};
  // Walks from the newest miss back, so the most recent distinct facts fill each mode's quota of
  // MostRecalled. Facts already scheduled are skipped, and so are texts with no key.
  for (auto miss = misses.rbegin(); miss != misses.rend(); ++miss) {
    int &taken = recalled[static_cast<std::size_t>(miss->mode)];
    const QString key = FactKeyOf(miss->question);
    if (taken == MostRecalled || key.isEmpty() || Find(miss->mode, key))
      continue;
    ++taken;
    // Never equal to a question number of this run, so the first answer,
    // right or wrong, counts.
    const long never = -1;
    // Spaced two questions apart: with a count of 0, the first three get due numbers 2, 4 and 6.
    entries_.push_back(
        Entry{miss->mode, key, miss->question, 2, Count(miss->mode) + 2L * taken, never});
  }
}

// Counts the mode's entries in both boxes.
int Rehearsal::Waiting(ExerciseMode mode) const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [mode](const Entry &entry) { return entry.mode == mode; }));
}

QString NextQuestion(ExerciseMode mode, const TableChoice &tables, Rehearsal *rehearsal,
                     RandomSource &random) {
  // Next raises the mode's count even when nothing is due, so every question asked is counted.
  if (rehearsal)
    if (std::optional<QString> due = rehearsal->Next(mode, tables))
      return *due;
  if (tables.Restricts(mode))
    return TableQuestion(mode, tables, random);
  return QuestionText(mode, random);
}
