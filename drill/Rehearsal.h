// SPDX-License-Identifier: GPL-3.0-or-later
// Missed facts come back: a Leitner scheme with two boxes, counted in
// questions rather than days.
//
// A fact answered wrong or given up goes into box 1 and comes back after two
// other questions of its exercise (as the third question after the miss). A
// right answer there moves it to box 2, from which it comes back after four
// other questions; a right answer in box 2 takes it out of the schedule, and
// it returns to the rate of any other fact. A miss in either box puts it back
// into box 1. So a fact missed once is asked again within five questions and
// keeps coming back until it has been answered right twice.
//
// A right answer to the question put back straight after a wrong one does not
// count: nothing came between, so it shows no recall. A right answer past the
// fluency time is still being worked out: in box 2 it keeps the fact there,
// to come back after four more questions, until one comes within the time.
//
// The facts missed in earlier runs start in box 2, one every other question
// from the second question of their exercise on: they come up more often at
// the start of a run, and one right answer takes them out.
//
// A fact is its values, not its written form ("(-4) . 3" is "(-4) x 3"); it
// comes back written as it was when last missed. Each exercise keeps its own
// count of questions, so a fact missed in one exercise waits there while the
// child works in another. When several facts are due, the one due first
// comes first.
#pragma once

#include <QString>

#include <array>
#include <optional>
#include <vector>

#include "Exercises.h"
#include "Questions.h"
#include "TableChoice.h"

// A fact missed in an earlier run: its exercise and the question as shown.
struct PastMiss {
  ExerciseMode mode;
  QString question;
};

class Rehearsal {
public:
  // Questions between a miss and the fact's return, and between a right
  // answer in box 1 and its return from box 2.
  static constexpr int BoxOneGap = 2;
  static constexpr int BoxTwoGap = 4;
  // How many facts of each exercise the earlier runs bring back.
  static constexpr int MostRecalled = 10;

  // Counts one new question of the mode and gives the fact due now, written as
  // when it was missed, if there is one among the chosen tables; nothing when
  // the caller is to draw a new question.
  std::optional<QString> Next(ExerciseMode mode, const TableChoice &tables);

  // The outcomes of the question on show.
  void Missed(ExerciseMode mode, const QString &question);
  // fluent: within the fluency time.
  void AnsweredRight(ExerciseMode mode, const QString &question, bool fluent = true);

  // Earlier runs' misses, oldest first; the most recent distinct facts of each
  // exercise are scheduled from the next question of that exercise on.
  void Recall(const std::vector<PastMiss> &misses);

  // How many facts of the mode are waiting to come back.
  int Waiting(ExerciseMode mode) const;

private:
  struct Entry {
    ExerciseMode mode;
    QString key;      // FactKey: one for every written form
    QString question; // as last missed
    int box;          // 1 or 2
    long due;         // the exercise's question number from which it is asked
    long missedAt;    // the question number on show when last missed
  };

  Entry *Find(ExerciseMode mode, const QString &key);
  long &Count(ExerciseMode mode);

  std::vector<Entry> entries_; // in the order they were scheduled
  std::array<long, Exercises.size()> count_{};
};

// The next question of the mode: a missed fact due for rehearsal when
// rehearsal is given, else one drawn from the chosen tables. With no
// rehearsal and no table restricting the mode this is QuestionText itself,
// draw for draw.
QString NextQuestion(ExerciseMode mode, const TableChoice &tables, Rehearsal *rehearsal,
                     RandomSource &random);
