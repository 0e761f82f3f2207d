// SPDX-License-Identifier: GPL-3.0-or-later
// A question's fact: every written form the program uses reads to one key,
// and nothing that is not a question reads at all.
#include <gtest/gtest.h>

#include "Exercises.h"
#include "Fact.h"
#include "Questions.h"

#include <string>

namespace {

struct KeyCase {
  const char *question;
  const char *key; // "" when the text is not a question
};

void PrintTo(const KeyCase &c, std::ostream *out) {
  *out << testing::PrintToString(std::string(c.question));
}

class FactKeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(FactKeyTable, ReadsTheQuestionToItsKey) {
  const KeyCase &c = GetParam();
  EXPECT_EQ(FactKeyOf(QString::fromUtf8(c.question)).toStdString(), c.key) << c.question;
}

INSTANTIATE_TEST_SUITE_P(
    Questions, FactKeyTable,
    testing::Values(
        // The four tables, as written.
        KeyCase{"7 + 3", "7 + 3"}, KeyCase{"12 - 5", "12 - 5"}, KeyCase{"6 x 8", "6 x 8"},
        KeyCase{"42 / 7", "42 / 7"}, KeyCase{"0 x 0", "0 x 0"},
        // Both signs of multiplication are one fact; so are "(+n)" and "n".
        KeyCase{"(-4) . 3", "(-4) x 3"}, KeyCase{"(-4) x 3", "(-4) x 3"},
        KeyCase{"(+2) - (+7)", "2 - 7"}, KeyCase{"2 - 7", "2 - 7"},
        KeyCase{"(-99) + (-99)", "(-99) + (-99)"},
        // Three operands.
        KeyCase{"(+2) x (-3) . 0", "2 x (-3) x 0"}, KeyCase{"(-1) - 5 + (+9)", "(-1) - 5 + 9"},
        // Factor order is part of the fact: the grid shows 7 x 8 and 8 x 7 apart.
        KeyCase{"8 x 7", "8 x 7"}));

INSTANTIATE_TEST_SUITE_P(NotQuestions, FactKeyTable,
                         testing::Values(KeyCase{"", ""}, KeyCase{"7", ""}, KeyCase{"7 +", ""},
                                         KeyCase{"7 + 3 ", ""}, KeyCase{"7+3", ""},
                                         KeyCase{"7 * 3", ""}, KeyCase{"(7) + 3", ""},
                                         KeyCase{"(-7 + 3", ""}, KeyCase{"1 + 2 + 3 + 4", ""},
                                         KeyCase{"123456 + 1", ""}, KeyCase{"7 + 3 = 10", ""},
                                         KeyCase{"7 + 3 = No és correcte", ""},
                                         KeyCase{"٣ + 4", ""}));

// Every question any exercise can draw reads back to the values it shows.
TEST(FactOf, ReadsEveryDrawnQuestion) {
  QuestionRandom random;
  random.Seed(20261217);
  for (const Exercise &exercise : Exercises) {
    for (int i = 0; i < 2000; ++i) {
      const QString question = QuestionText(exercise.mode, random);
      const std::optional<Fact> fact = FactOf(question);
      ASSERT_TRUE(fact) << question.toStdString();
      EXPECT_EQ(fact->values.size(), static_cast<std::size_t>(exercise.operands));
      EXPECT_EQ(FactOf(FactKey(*fact)), fact) << question.toStdString();
    }
  }
}

} // namespace
