// SPDX-License-Identifier: GPL-3.0-or-later
// The class at a glance, for a teacher looking for who needs help: per child
// how the facts of each table stand, the weakest facts and the last day
// practised, the children who need help first; and per table how the first
// and the last week of the dates chosen compare. Only reads a Summary.
#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

#include "Exercises.h"
#include "Summary.h"

inline constexpr std::array<ExerciseMode, 4> TableModes{ExerciseMode::TS1X, ExerciseMode::TR1X,
                                                        ExerciseMode::TM1X, ExerciseMode::TD1X};

// Facts of one table by how they stand; asked counts every fact asked.
struct TableStandings {
  int fluent = 0;
  int slow = 0; // right but slow
  int sometimes = 0;
  int missed = 0; // mostly missed
  int asked = 0;

  bool operator==(const TableStandings &) const = default;
};

struct WeakFact {
  ExerciseMode mode;
  QString fact;
  Tally tally;
};

struct ChildOverview {
  QString child;
  std::array<TableStandings, TableModes.size()> tables; // in the order of TableModes
  std::vector<WeakFact> weakest;                        // at most three, weakest first
  QDate lastDay;
};

// The weakest facts of the child, of every exercise: only facts not fluent,
// by share right, then share fluent (lowest first), then the slower median,
// then the more often asked.
std::vector<WeakFact> WeakestFacts(const Summary &summary, const QString &child, int count = 3);

// One entry per child of the summary. Those who need help come first: the
// larger share of their facts asked mostly missed, then the smaller share
// fluent, then by name as the summary orders them.
std::vector<ChildOverview> ClassOverviewOf(const Summary &summary);

// A table's first and last week of the summary's dates, every child
// together; the same week twice when there is one; no weeks (null Mondays)
// when the table was never asked.
struct TableTrend {
  ExerciseMode mode;
  ModeWeek first;
  ModeWeek last;
};
std::vector<TableTrend> TableTrends(const Summary &summary);

// A share in whole per cent, 0 of nothing.
int PercentOf(int part, int whole);
