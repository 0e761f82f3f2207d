// SPDX-License-Identifier: GPL-3.0-or-later
// The class at a glance: who needs help first, how each table's facts
// stand per child, the weakest facts, and the first and last week compared.
#include <gtest/gtest.h>

#include "ClassOverview.h"
#include "RecordFixture.h"

#include <ostream>

void PrintTo(const TableStandings &s, std::ostream *out) {
  *out << "{fluent " << s.fluent << ", slow " << s.slow << ", sometimes " << s.sometimes
       << ", missed " << s.missed << ", asked " << s.asked << "}";
}

void PrintTo(const ModeWeek &w, std::ostream *out) {
  *out << "{" << w.monday.toString(Qt::ISODate).toStdString() << ": asked " << w.asked << ", right "
       << w.right << ", fluent " << w.fluent << "}";
}

namespace {

using V = Verdict;
using M = ExerciseMode;

// Anna knows her tables by heart, Carla gets them right counting on her
// fingers, Biel misses most; Dani has done only signed sums. 2 and 9 March
// 2026 are Mondays.
Summary ClassSummary() {
  ClassRecords records;
  AddRecords(records, RecordFileText({
                          {"Anna", "2026-03-02", M::TM1X, "7 x 8", V::Wrong, 2},
                          {"Anna", "2026-03-09", M::TM1X, "7 x 8", V::Right, 2},
                          {"Anna", "2026-03-09", M::TM1X, "7 x 8", V::Right, 2},
                          {"Anna", "2026-03-09", M::TM1X, "7 x 8", V::Right, 2},
                          {"Anna", "2026-03-10", M::TS1X, "2 + 3", V::Right, 1},
                          {"Biel", "2026-03-02", M::TM1X, "7 x 8", V::Wrong, 5},
                          {"Biel", "2026-03-02", M::TM1X, "6 x 7", V::GaveUp, 12},
                          {"Biel", "2026-03-03", M::TM1X, "6 x 7", V::Right, 9},
                          {"Biel", "2026-03-03", M::TM1X, "2 x 2", V::Right, 1},
                          {"Biel", "2026-03-03", M::TD1X, "56 / 8", V::Wrong, 7},
                          {"Carla", "2026-03-04", M::TM1X, "7 x 8", V::Right, 8},
                          {"Carla", "2026-03-04", M::TM1X, "6 x 7", V::Right, 2},
                          {"Carla", "2026-03-11", M::TM1X, "6 x 7", V::Wrong, 2},
                          {"Dani", "2026-03-05", M::SE1X, "(-2) + 3", V::Right, 2},
                      }));
  return Summary(records);
}

TEST(ClassOverview, ChildrenWhoNeedHelpComeFirst) {
  const std::vector<ChildOverview> overview = ClassOverviewOf(ClassSummary());
  std::vector<std::string> names;
  for (const ChildOverview &child : overview)
    names.push_back(child.child.toStdString());
  // Biel: 2 of his 4 facts mostly missed; Carla: none missed, none fluent;
  // Anna and Dani: every fact fluent, by name.
  EXPECT_EQ(names, (std::vector<std::string>{"Biel", "Carla", "Anna", "Dani"}));

  const ChildOverview &biel = overview[0];
  const std::size_t multiply = 2, divide = 3;
  // 7 x 8 and 6 x 7 missed (6 x 7 right once in two: sometimes), 2 x 2 fluent.
  EXPECT_EQ(biel.tables[multiply], (TableStandings{1, 0, 1, 1, 3}));
  EXPECT_EQ(biel.tables[divide], (TableStandings{0, 0, 0, 1, 1}));
  EXPECT_EQ(biel.tables[0], TableStandings{});
  EXPECT_EQ(biel.lastDay, QDate(2026, 3, 3));
  // Never right first, the slower median of the two first; a fluent fact is
  // never among the weakest.
  ASSERT_EQ(biel.weakest.size(), 3u);
  EXPECT_EQ(biel.weakest[0].fact, QStringLiteral("56 / 8"));
  EXPECT_EQ(biel.weakest[1].fact, QStringLiteral("7 x 8"));
  EXPECT_EQ(biel.weakest[2].fact, QStringLiteral("6 x 7"));

  const ChildOverview &carla = overview[1];
  // 7 x 8 right in 8 s: right but slow; 6 x 7 right then wrong: sometimes.
  EXPECT_EQ(carla.tables[multiply], (TableStandings{0, 1, 1, 0, 2}));
  ASSERT_EQ(carla.weakest.size(), 2u);
  EXPECT_EQ(carla.weakest[0].fact, QStringLiteral("6 x 7"));
  EXPECT_EQ(carla.weakest[1].fact, QStringLiteral("7 x 8"));

  const ChildOverview &anna = overview[2];
  EXPECT_EQ(anna.tables[multiply], (TableStandings{1, 0, 0, 0, 1}));
  EXPECT_EQ(anna.tables[0], (TableStandings{1, 0, 0, 0, 1}));
  EXPECT_TRUE(anna.weakest.empty());
  EXPECT_EQ(anna.lastDay, QDate(2026, 3, 10));
}

TEST(ClassOverview, FirstAndLastWeekOfEachTable) {
  const std::vector<TableTrend> trends = TableTrends(ClassSummary());
  ASSERT_EQ(trends.size(), 4u);
  EXPECT_EQ(trends[2].mode, M::TM1X);
  // Week of 2 March: Anna's miss, Biel's four, Carla's two.
  EXPECT_EQ(trends[2].first, (ModeWeek{QDate(2026, 3, 2), 7, 4, 2}));
  // Week of 9 March: Anna three right, Carla one wrong.
  EXPECT_EQ(trends[2].last, (ModeWeek{QDate(2026, 3, 9), 4, 3, 3}));
  // One week only: the same twice.
  EXPECT_EQ(trends[0].first, (ModeWeek{QDate(2026, 3, 9), 1, 1, 1}));
  EXPECT_EQ(trends[0].last, trends[0].first);
  // Never asked.
  EXPECT_FALSE(trends[1].first.monday.isValid());
  EXPECT_EQ(PercentOf(4, 7), 57);
  EXPECT_EQ(PercentOf(0, 0), 0);
}

} // namespace
