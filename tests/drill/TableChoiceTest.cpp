// SPDX-License-Identifier: GPL-3.0-or-later
// The chosen tables: their stored form, which tables each exercise uses, and
// the questions drawn from them.
#include <gtest/gtest.h>

#include "Exercises.h"
#include "Fact.h"
#include "Questions.h"
#include "Rehearsal.h"
#include "TableChoice.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

// Converts a Qt string to std::string so gtest equality checks and failure messages show its text.
std::string Str(const QString &text) {
  return text.toStdString();
}

// One row of the stored-form table: the saved text, whether Parse accepts it, and what Text()
// gives back for the parsed choice, or for a default choice when Parse fails.
struct ParseCase {
  const char *name;
  const char *stored;
  bool readable;
  const char *written; // what the next close writes back
};

class Parse : public testing::TestWithParam<ParseCase> {};

TEST_P(Parse, ReadsTheStoredFormAndWritesItBackClean) {
  const ParseCase &row = GetParam();
  const std::optional<TableChoice> choice = TableChoice::Parse(QString::fromUtf8(row.stored));
  ASSERT_EQ(choice.has_value(), row.readable);
  // Whatever cannot be read means every table, and that is what is written.
  EXPECT_EQ(Str(choice.value_or(TableChoice()).Text()), row.written);
}

// Each row runs as its own test named by its name field, so a failure reads as
// Values/Parse.unordered and the like. The rows show that Text() sorts and drops repeats ("8,7,0"
// writes "0,7,8", "7,7" writes "7"), and that an empty text and a choice of all ten tables both
// write back as "".
INSTANTIATE_TEST_SUITE_P(
    Values, Parse,
    testing::Values(
        ParseCase{"empty", "", true, ""}, ParseCase{"blank", "  ", true, ""},
        ParseCase{"one", "7", true, "7"}, ParseCase{"two", "7,8", true, "7,8"},
        ParseCase{"unordered", "8,7,0", true, "0,7,8"}, ParseCase{"spaces", " 7 , 8 ", true, "7,8"},
        ParseCase{"repeated", "7,7", true, "7"},
        // Ten tables chosen are every table.
        ParseCase{"all_ten", "9,8,7,6,5,4,3,2,1,0", true, ""},
        ParseCase{"trailing_comma", "7,", false, ""}, ParseCase{"leading_comma", ",7", false, ""},
        ParseCase{"double_comma", "7,,8", false, ""}, ParseCase{"two_digits", "78", false, ""},
        ParseCase{"ten", "10", false, ""}, ParseCase{"negative", "-1", false, ""},
        ParseCase{"semicolon", "7;8", false, ""}, ParseCase{"word", "SI", false, ""},
        // A digit of another script is not one of the ten tables.
        ParseCase{"arabic_indic_seven", "\u0667", false, ""}),
    [](const testing::TestParamInfo<ParseCase> &info) { return std::string(info.param.name); });

// Of keeps only values 0 to 9, once each, so {9, 3, 3, 12, -1} keeps 3 and 9 and writes them as
// "3,9". A default choice counts every table as chosen, while a choice of 3 alone does not hold 4.
TEST(TableChoice, NoTableOrAllTenIsEveryTable) {
  EXPECT_TRUE(TableChoice::Of({}).All());
  EXPECT_TRUE(TableChoice::Of({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}).All());
  EXPECT_EQ(Str(TableChoice::Of({9, 3, 3, 12, -1}).Text()), "3,9");
  EXPECT_TRUE(TableChoice().Chosen(4));
  EXPECT_FALSE(TableChoice{3}.Chosen(4));
}

// One row: a choice, an exercise, the tables TablesOf should give for that exercise, and whether
// the choice narrows that exercise's questions.
struct TablesCase {
  const char *name;
  TableChoice choice;
  ExerciseMode mode;
  std::vector<int> tables;
  bool restricts;
};

class TablesOf : public testing::TestWithParam<TablesCase> {};

TEST_P(TablesOf, ExerciseUsesTheChosenTablesWhereTheyMeanSomething) {
  const TablesCase &row = GetParam();
  EXPECT_EQ(row.choice.TablesOf(row.mode), row.tables);
  EXPECT_EQ(row.choice.Restricts(row.mode), row.restricts);
}

// The tables an exercise uses when no choice narrows it, as the rows show: all ten for products,
// and nine without 0 for division.
const std::vector<int> Ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> Nine = {1, 2, 3, 4, 5, 6, 7, 8, 9};

// SE1X and ME2X get no tables and are never restricted. A choice equal to an exercise's whole
// table set is no restriction: 1 to 9 restricts TM1X, whose set includes 0, but not TD1X, whose
// set is exactly those nine. Under TD1X, {0, 3} drops the 0 and leaves {3}.
INSTANTIATE_TEST_SUITE_P(
    Choices, TablesOf,
    testing::Values(TablesCase{"all_TM1X", TableChoice(), ExerciseMode::TM1X, Ten, false},
                    TablesCase{"all_TD1X", TableChoice(), ExerciseMode::TD1X, Nine, false},
                    TablesCase{"seven_TS1X", TableChoice{7}, ExerciseMode::TS1X, {7}, true},
                    TablesCase{"seven_TD1X", TableChoice{7}, ExerciseMode::TD1X, {7}, true},
                    TablesCase{"seven_SE1X", TableChoice{7}, ExerciseMode::SE1X, {}, false},
                    TablesCase{"seven_ME2X", TableChoice{7}, ExerciseMode::ME2X, {}, false},
                    TablesCase{"zero_TR1X", TableChoice{0}, ExerciseMode::TR1X, {0}, true},
                    // 0 is no divisor: division keeps its nine tables.
                    TablesCase{"zero_TD1X", TableChoice{0}, ExerciseMode::TD1X, Nine, false},
                    TablesCase{
                        "zero_three_TD1X", TableChoice({0, 3}), ExerciseMode::TD1X, {3}, true},
                    TablesCase{"one_to_nine_TM1X", TableChoice({1, 2, 3, 4, 5, 6, 7, 8, 9}),
                               ExerciseMode::TM1X, Nine, true},
                    TablesCase{"one_to_nine_TD1X", TableChoice({1, 2, 3, 4, 5, 6, 7, 8, 9}),
                               ExerciseMode::TD1X, Nine, false}),
    [](const testing::TestParamInfo<TablesCase> &info) { return std::string(info.param.name); });

// A question text, its exercise, and whether a choice of 7 should hold it.
struct HoldsCase {
  const char *question;
  ExerciseMode mode;
  bool holds;
};

// The rows show which operand must be 7: the second addend ("3 + 7" holds, "7 + 3" does not), the
// number taken away, the divisor, or either factor of a product. An exercise the choice does not
// restrict holds any question, and text that is no question is never held.
TEST(TableChoice, HoldsTheQuestionsOfTheChosenTablesOnly) {
  const TableChoice seven{7};
  const HoldsCase cases[] = {
      {"3 + 7", ExerciseMode::TS1X, true},           {"7 + 3", ExerciseMode::TS1X, false},
      {"10 - 7", ExerciseMode::TR1X, true},          {"10 - 3", ExerciseMode::TR1X, false},
      {"7 x 3", ExerciseMode::TM1X, true},           {"3 x 7", ExerciseMode::TM1X, true},
      {"3 x 8", ExerciseMode::TM1X, false},          {"21 / 7", ExerciseMode::TD1X, true},
      {"21 / 3", ExerciseMode::TD1X, false},         {"(-3) + 8", ExerciseMode::SE1X, true},
      {"not a question", ExerciseMode::TM1X, false},
  };
  for (const HoldsCase &row : cases)
    EXPECT_EQ(seven.Holds(row.mode, QString::fromLatin1(row.question)), row.holds) << row.question;
  // A default choice holds every question.
  EXPECT_TRUE(TableChoice().Holds(ExerciseMode::TM1X, QStringLiteral("3 x 8")));
}

// ---- Many draws of the real generator from a choice. ----

// Pearson's statistic of counts against equal shares.
double ChiSquare(const std::vector<long> &counts) {
  // The expected count is total / number of counts. For example, 100000 draws over ten values
  // expect 10000 in each. Callers pass a non-empty list with a positive total, so the expected
  // count is never zero.
  long total = 0;
  for (long count : counts)
    total += count;
  const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
  double sum = 0;
  // Each term is (observed − expected)² / expected. For example, {10100, 9900} has expected 10000
  // and gives 1 + 1 = 2.
  for (long count : counts)
    sum += (static_cast<double>(count) - expected) * (static_cast<double>(count) - expected) /
           expected;
  return sum;
}

// The chi-square values above which p < 0.001.
constexpr double ChiSquare9At0001 = 27.877;
// Ten buckets for the other operand give 9 degrees of freedom, and the two sides of a product give
// 1.
constexpr double ChiSquare1At0001 = 10.828;

// One question read back: the chosen table, its other operand, and which side of a product the
// table stood on.
struct Drawn {
  int table;
  int other; // the operand that is not the table: the answer for -, /
  int side;  // products: 0 when the table is the first factor, 1 the second, -1 both
};

// Reads a question of a table exercise back, or fails the test.
std::optional<Drawn> Read(ExerciseMode mode, const QString &question, int table) {
  // The question must parse to exactly two operands; anything else is not a question of a
  // one-table exercise.
  const std::optional<Fact> fact = FactOf(question);
  if (!fact || fact->values.size() != 2)
    return std::nullopt;
  const int first = fact->values[0];
  const int second = fact->values[1];
  // Each kind rebuilds the question text from the two values and compares it with the original.
  // Extra spaces, signs or another operator therefore fail the read, even when FactOf accepted the
  // values.
  switch (ExerciseOf(mode).kind) {
  case QuestionKind::TableSum:
    if (second != table || question != QStringLiteral("%1 + %2").arg(first).arg(second))
      return std::nullopt;
    return Drawn{second, first, 1};
  // For a difference the other operand is the answer: "10 - 7" gives 3.
  case QuestionKind::TableDifference:
    if (second != table || question != QStringLiteral("%1 - %2").arg(first).arg(second))
      return std::nullopt;
    return Drawn{second, first - second, 1};
  // The second operand is checked to equal the table first, so the remainder is taken only by the
  // table. With 7 that divisor is never zero. "21 / 7" gives 3 as the other operand.
  case QuestionKind::TableQuotient:
    if (second != table || first % second != 0 ||
        question != QStringLiteral("%1 / %2").arg(first).arg(second))
      return std::nullopt;
    return Drawn{second, first / second, 1};
  // The table may be either factor. "7 x 7" gets side -1 because it cannot count for one side, and
  // a product without the table fails the read.
  case QuestionKind::TableProduct:
    if (question != QStringLiteral("%1 x %2").arg(first).arg(second))
      return std::nullopt;
    if (first == table && second == table)
      return Drawn{table, table, -1};
    if (first == table)
      return Drawn{table, second, 0};
    if (second == table)
      return Drawn{table, first, 1};
    return std::nullopt;
  default:
    return std::nullopt;
  }
}

class SevenTable : public testing::TestWithParam<ExerciseMode> {};

TEST_P(SevenTable, EveryQuestionHasASevenAndTheOtherOperandIsUniform) {
  const ExerciseMode mode = GetParam();
  const TableChoice seven{7};
  // Each exercise is seeded with the base seed plus its mode value.
  QuestionRandom random;
  // A seed of its own per exercise, so the four figures are four samples.
  random.Seed(20250307 + static_cast<std::uint32_t>(mode));
  // Ten buckets for the other operand 0 to 9, and two for the side of a product.
  std::vector<long> others(10, 0);
  std::vector<long> sides(2, 0);
  const int questions = 100000;
  // The assertions stop the test at the first unreadable or out-of-range question, so the index
  // into others always stays within its ten slots.
  for (int i = 0; i < questions; ++i) {
    const QString question = NextQuestion(mode, seven, nullptr, random);
    const std::optional<Drawn> drawn = Read(mode, question, 7);
    ASSERT_TRUE(drawn) << Str(question);
    ASSERT_GE(drawn->other, 0) << Str(question);
    ASSERT_LE(drawn->other, 9) << Str(question);
    ++others[static_cast<std::size_t>(drawn->other)];
    // "7 x 7", with side -1, counts in neither side bucket.
    if (drawn->side >= 0)
      ++sides[static_cast<std::size_t>(drawn->side)];
  }
  // The printed figures let a run show how near the bound each exercise came.
  const double otherChi = ChiSquare(others);
  std::printf("%s with the 7 table: %d questions, other operand chi-square %.3f (9 degrees of "
              "freedom, p > 0.001 below %.3f)\n",
              ExerciseOf(mode).name, questions, otherChi, ChiSquare9At0001);
  EXPECT_LT(otherChi, ChiSquare9At0001);
  // Only products have two sides. The other exercises always give side 1 and would leave sides[0]
  // at zero, so the side check applies to TM1X alone.
  if (mode == ExerciseMode::TM1X) {
    const double sideChi = ChiSquare(sides);
    std::printf("TM1X sides: 7 first %ld, 7 second %ld, chi-square %.3f (1 degree of freedom, "
                "p > 0.001 below %.3f)\n",
                sides[0], sides[1], sideChi, ChiSquare1At0001);
    // Both sides must occur, so a generator that always put 7 first fails here even when the
    // chi-square would not.
    EXPECT_GT(sides[0], 0);
    EXPECT_GT(sides[1], 0);
    EXPECT_LT(sideChi, ChiSquare1At0001);
  }
}

// Test names come from each exercise's name.
INSTANTIATE_TEST_SUITE_P(Modes, SevenTable,
                         testing::Values(ExerciseMode::TS1X, ExerciseMode::TR1X, ExerciseMode::TM1X,
                                         ExerciseMode::TD1X),
                         [](const testing::TestParamInfo<ExerciseMode> &info) {
                           return std::string(ExerciseOf(info.param).name);
                         });

TEST(TableQuestion, SeveralTablesComeUpEquallyOftenAndDivisionSkipsZero) {
  QuestionRandom random;
  random.Seed(4242);
  // A choice that includes 0, so products may use it while division must skip it.
  const TableChoice choice({0, 7, 8});
  std::array<long, 10> products{};
  std::array<long, 10> divisors{};
  for (int i = 0; i < 30000; ++i) {
    const std::optional<Fact> product =
        FactOf(NextQuestion(ExerciseMode::TM1X, choice, nullptr, random));
    ASSERT_TRUE(product);
    // Which factor is the table is not known when both could be; the drawn
    // side of a question with one table factor is.
    const int a = product->values[0];
    const int b = product->values[1];
    const bool aTable = choice.Chosen(a);
    const bool bTable = choice.Chosen(b);
    ASSERT_TRUE(aTable || bTable);
    if (aTable != bTable)
      ++products[static_cast<std::size_t>(aTable ? a : b)];

    const std::optional<Fact> quotient =
        FactOf(NextQuestion(ExerciseMode::TD1X, choice, nullptr, random));
    ASSERT_TRUE(quotient);
    // The divisor is the second value. With 0 skipped, every draw lands on 7 or 8, as the check
    // after the loop requires.
    ++divisors[static_cast<std::size_t>(quotient->values[1])];
  }
  // The three tables must come up about equally often among products with a single table factor.
  EXPECT_LT(ChiSquare({products[0], products[7], products[8]}), 13.816); // 2 df, p = 0.001
  EXPECT_EQ(divisors[0], 0);
  EXPECT_LT(ChiSquare({divisors[7], divisors[8]}), ChiSquare1At0001);
  // Every one of the 30000 division questions used 7 or 8.
  EXPECT_EQ(divisors[7] + divisors[8], 30000);
}

// With nothing restricting an exercise, a choice changes no draw.
TEST(NextQuestion, WithoutRestrictionDrawsExactlyAsTheQuestionsDo) {
  // Each choice leaves some exercises unrestricted: the default leaves all of them, {0} leaves
  // TD1X, and 1 to 9 leaves TD1X as well.
  const TableChoice choices[] = {TableChoice(), TableChoice{0},
                                 TableChoice({1, 2, 3, 4, 5, 6, 7, 8, 9})};
  for (const TableChoice &choice : choices)
    for (const Exercise &exercise : Exercises) {
      // For the pairs that are not skipped, NextQuestion must use the same random numbers as
      // QuestionText. Two generators with the same seed then give identical questions for 500
      // draws.
      if (choice.Restricts(exercise.mode))
        continue;
      QuestionRandom chosen;
      QuestionRandom plain;
      chosen.Seed(99);
      plain.Seed(99);
      for (int i = 0; i < 500; ++i)
        ASSERT_EQ(Str(NextQuestion(exercise.mode, choice, nullptr, chosen)),
                  Str(QuestionText(exercise.mode, plain)))
            << exercise.name << " with \"" << Str(choice.Text()) << "\"";
    }
}

} // namespace
