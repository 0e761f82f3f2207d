// SPDX-License-Identifier: GPL-3.0-or-later
// Missed facts coming back: when, how often, in which written form, and what
// happens to the draws around them.
#include <gtest/gtest.h>

#include "Exercises.h"
#include "Fact.h"
#include "Questions.h"
#include "Rehearsal.h"
#include "TableChoice.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string Str(const QString &text) {
  return text.toStdString();
}

// A drill whose new questions are a filler nobody misses unless the schedule
// has a fact due.
struct Drill {
  Rehearsal rehearsal;
  TableChoice tables;
  ExerciseMode mode = ExerciseMode::TM1X;
  QString filler = QStringLiteral("1 x 1");
  QString shown;
  int asked = 0;

  bool Ask() {
    ++asked;
    const std::optional<QString> due = rehearsal.Next(mode, tables);
    shown = due.value_or(filler);
    return due.has_value();
  }
  // The question that the generator happened to draw.
  void Show(const QString &question) {
    ++asked;
    rehearsal.Next(mode, tables);
    shown = question;
  }
  // Wrong, then right at once on the question put back.
  void WrongThenRight() {
    rehearsal.Missed(mode, shown);
    rehearsal.AnsweredRight(mode, shown);
  }
  void GiveUp() { rehearsal.Missed(mode, shown); }
  void Right() { rehearsal.AnsweredRight(mode, shown); }
  void RightButSlow() { rehearsal.AnsweredRight(mode, shown, false); }
};

struct ScheduleCase {
  const char *name;
  // What the child does each time the fact is on show: 'w' wrong then right
  // at once, 'W' wrong twice then right, 'g' gives up, 'r' right, 's' right
  // but slow.
  const char *answers;
  std::vector<int> shownAt; // question numbers at which the fact is asked
};

class Schedule : public testing::TestWithParam<ScheduleCase> {};

TEST_P(Schedule, MissedFactComesBackUntilAnsweredRightTwice) {
  const ScheduleCase &row = GetParam();
  Drill drill;
  const QString fact = QStringLiteral("7 x 8");
  std::vector<int> shownAt;
  const char *answer = row.answers;
  drill.Show(fact);
  for (;;) {
    if (drill.shown == fact) {
      shownAt.push_back(drill.asked);
      ASSERT_NE(*answer, '\0') << "asked more often than the script says";
      switch (*answer++) {
      case 'w':
        drill.WrongThenRight();
        break;
      case 'W':
        drill.rehearsal.Missed(drill.mode, drill.shown);
        drill.WrongThenRight();
        break;
      case 'g':
        drill.GiveUp();
        break;
      case 's':
        drill.RightButSlow();
        break;
      default:
        drill.Right();
      }
    }
    if (drill.asked == 40)
      break;
    drill.Ask();
  }
  EXPECT_EQ(shownAt, row.shownAt);
  EXPECT_EQ(drill.rehearsal.Waiting(drill.mode), 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, Schedule,
                         testing::Values(
                             // Back as the third question after the miss, then as the fifth after
                             // the first right answer; the right answer on the spot counts for
                             // nothing.
                             ScheduleCase{"missed_once", "wrr", {1, 4, 9}},
                             ScheduleCase{"missed_twice_on_the_spot", "Wrr", {1, 4, 9}},
                             ScheduleCase{"given_up", "grr", {1, 4, 9}},
                             // A miss on its return starts it over from box 1.
                             ScheduleCase{"missed_again_in_box_one", "wgrr", {1, 4, 7, 12}},
                             ScheduleCase{"missed_again_in_box_two", "wrgrr", {1, 4, 9, 12, 17}},
                             // Right but slow in box 2 keeps it there, however often, until a
                             // right answer within the time; in box 1 it counts as right.
                             ScheduleCase{"slow_in_box_two", "wrsr", {1, 4, 9, 14}},
                             ScheduleCase{"slow_twice_in_box_two", "wrssr", {1, 4, 9, 14, 19}},
                             ScheduleCase{"slow_in_box_one", "wsr", {1, 4, 9}},
                             // Answered right first time, quick or slow: never scheduled.
                             ScheduleCase{"right", "r", {1}},
                             ScheduleCase{"right_but_slow", "s", {1}}),
                         [](const testing::TestParamInfo<ScheduleCase> &info) {
                           return std::string(info.param.name);
                         });

TEST(Rehearsal, FactsMissedOneAfterTheOtherComeBackInTheSameOrder) {
  Drill drill;
  drill.Show(QStringLiteral("3 x 4"));
  drill.GiveUp();
  drill.Show(QStringLiteral("6 x 7"));
  drill.GiveUp();
  drill.Ask();
  EXPECT_EQ(Str(drill.shown), "1 x 1");
  drill.Ask();
  EXPECT_EQ(Str(drill.shown), "3 x 4");
  drill.Right();
  drill.Ask();
  EXPECT_EQ(Str(drill.shown), "6 x 7");
}

TEST(Rehearsal, FactComesBackWrittenAsMissedAndCountsInAnyWrittenForm) {
  Drill drill;
  drill.mode = ExerciseMode::ME1X;
  drill.Show(QStringLiteral("(-4) . 3"));
  drill.GiveUp();
  EXPECT_FALSE(drill.Ask());
  // The generator draws the same fact written the other way, answered right.
  drill.Show(QStringLiteral("(-4) x 3"));
  drill.Right();
  for (int i = 0; i < 4; ++i)
    EXPECT_FALSE(drill.Ask()) << i;
  EXPECT_TRUE(drill.Ask());
  EXPECT_EQ(Str(drill.shown), "(-4) . 3");
  drill.Right();
  EXPECT_EQ(drill.rehearsal.Waiting(drill.mode), 0);
}

TEST(Rehearsal, FactWaitsInItsExerciseWhileTheChildWorksInAnother) {
  Drill drill;
  drill.Show(QStringLiteral("7 x 8"));
  drill.GiveUp();
  drill.mode = ExerciseMode::TS1X;
  for (int i = 0; i < 10; ++i)
    EXPECT_FALSE(drill.Ask());
  drill.mode = ExerciseMode::TM1X;
  EXPECT_FALSE(drill.Ask());
  EXPECT_FALSE(drill.Ask());
  EXPECT_TRUE(drill.Ask());
  EXPECT_EQ(Str(drill.shown), "7 x 8");
}

TEST(Rehearsal, FactOutsideTheChosenTablesWaitsUntilItsTableIsBack) {
  Drill drill;
  drill.Show(QStringLiteral("3 x 4"));
  drill.GiveUp();
  drill.tables = TableChoice{7};
  drill.filler = QStringLiteral("7 x 1");
  for (int i = 0; i < 10; ++i)
    EXPECT_FALSE(drill.Ask());
  drill.tables = TableChoice({4, 7});
  EXPECT_TRUE(drill.Ask());
  EXPECT_EQ(Str(drill.shown), "3 x 4");
}

TEST(Rehearsal, EarlierRunsBringTheirMostRecentMissesEveryOtherQuestion) {
  Drill drill;
  std::vector<PastMiss> misses;
  // Oldest first: twelve distinct products, then one again, and one division.
  for (int a = 0; a < 12; ++a)
    misses.push_back({ExerciseMode::TM1X, QStringLiteral("%1 x 9").arg(a)});
  misses.push_back({ExerciseMode::TM1X, QStringLiteral("2 x 9")});
  misses.push_back({ExerciseMode::TD1X, QStringLiteral("42 / 7")});
  misses.push_back({ExerciseMode::TM1X, QStringLiteral("not a question")});
  drill.rehearsal.Recall(misses);
  EXPECT_EQ(drill.rehearsal.Waiting(ExerciseMode::TM1X), Rehearsal::MostRecalled);
  EXPECT_EQ(drill.rehearsal.Waiting(ExerciseMode::TD1X), 1);

  // Most recent first: 2 (missed last), then 11 down to 3; 0 and 1 are too old.
  const char *const expected[] = {"2 x 9", "11 x 9", "10 x 9", "9 x 9", "8 x 9",
                                  "7 x 9", "6 x 9",  "5 x 9",  "4 x 9", "3 x 9"};
  for (const char *question : expected) {
    EXPECT_FALSE(drill.Ask());
    EXPECT_TRUE(drill.Ask());
    EXPECT_EQ(Str(drill.shown), question);
    // One right answer is enough for a fact of an earlier run...
    if (Str(drill.shown) != "3 x 9")
      drill.Right();
  }
  // ...and a miss puts it into box 1 like any other.
  drill.GiveUp();
  EXPECT_FALSE(drill.Ask());
  EXPECT_FALSE(drill.Ask());
  EXPECT_TRUE(drill.Ask());
  EXPECT_EQ(Str(drill.shown), "3 x 9");
  EXPECT_EQ(drill.rehearsal.Waiting(ExerciseMode::TM1X), 1);
  EXPECT_EQ(drill.rehearsal.Waiting(ExerciseMode::TD1X), 1);
}

TEST(Rehearsal, EarlierMissAlreadyMissedInThisRunKeepsItsPlace) {
  Drill drill;
  drill.Show(QStringLiteral("7 x 8"));
  drill.GiveUp();
  drill.rehearsal.Recall({{ExerciseMode::TM1X, QStringLiteral("7 x 8")}});
  EXPECT_EQ(drill.rehearsal.Waiting(ExerciseMode::TM1X), 1);
  EXPECT_FALSE(drill.Ask());
  EXPECT_FALSE(drill.Ask());
  EXPECT_TRUE(drill.Ask());
  drill.Right();
  // Still in box 1's course: one right answer is not enough.
  EXPECT_EQ(drill.rehearsal.Waiting(ExerciseMode::TM1X), 1);
}

// A child on the real generator misses the first question once (wrong, then
// right on the spot) and answers everything else right.
TEST(NextQuestion, ScriptedChildMissesOneFactOnce) {
  QuestionRandom random;
  QuestionRandom plain;
  random.Seed(31337);
  plain.Seed(31337);
  Rehearsal rehearsal;
  const TableChoice all;
  const ExerciseMode mode = ExerciseMode::TM1X;

  const QString missed = NextQuestion(mode, all, &rehearsal, random);
  ASSERT_EQ(Str(missed), Str(QuestionText(mode, plain)));
  rehearsal.Missed(mode, missed);
  rehearsal.AnsweredRight(mode, missed);

  // Back as the third question after the miss and the fifth after that;
  // every other question is the plain generator's next one: the schedule
  // spends no draws and skews none, so once it lets go the fact comes at the
  // generator's rate again.
  const int questions = 100000;
  long later = 0;
  for (int asked = 2; asked <= questions; ++asked) {
    const QString question = NextQuestion(mode, all, &rehearsal, random);
    if (asked == 4 || asked == 9) {
      ASSERT_EQ(Str(question), Str(missed)) << "question " << asked;
    } else {
      ASSERT_EQ(Str(question), Str(QuestionText(mode, plain))) << "question " << asked;
    }
    if (asked > 9 && question == missed)
      ++later;
    rehearsal.AnsweredRight(mode, question);
    if (asked == 9) {
      EXPECT_EQ(rehearsal.Waiting(mode), 0);
    }
  }
  std::printf("%s missed at question 1, brought back at 4 and 9, then asked %ld times in the "
              "next %d questions (%.1f expected)\n",
              Str(missed).c_str(), later, questions - 9, (questions - 9) / 100.0);
}

} // namespace
