// SPDX-License-Identifier: GPL-3.0-or-later
// Typed answers against what the calculator makes of real questions.
#include "AnswerCheck.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

struct AnswerCase {
  const char *question;
  const char *expected; // the calculator's text for the question
  const char *typed;
  bool right;
};

void PrintTo(const AnswerCase &c, std::ostream *out) {
  *out << c.question << " answered " << testing::PrintToString(std::string(c.typed));
}

class AnswerTableTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTableTest, JudgesTypedAnswer) {
  const AnswerCase &c = GetParam();
  const Judgement judgement =
      JudgeAnswer(QString::fromUtf8(c.question), QString::fromUtf8(c.typed));
  EXPECT_EQ(judgement.right, c.right) << c.question << " answered \"" << c.typed << "\", expected "
                                      << judgement.expected.toStdString();
  // "x" and "." reach the calculator as "*": read as a letter and a decimal
  // point they would give another text.
  EXPECT_EQ(judgement.expected, QString::fromUtf8(c.expected)) << c.question;
  EXPECT_EQ(ExpectedAnswer(QString::fromUtf8(c.question)), QString::fromUtf8(c.expected));
  if (c.right) {
    EXPECT_EQ(judgement.expected, QString::fromUtf8(c.typed).remove(u'+'));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerTableTest,
    testing::Values(
        AnswerCase{"7 x 8", "56", "56", true}, AnswerCase{"7 x 8", "56", "+56", true},
        AnswerCase{"7 x 8", "56", "56+", true}, AnswerCase{"7 x 8", "56", "+5+6", true},
        AnswerCase{"7 x 8", "56", "056", false}, AnswerCase{"7 x 8", "56", " 56", false},
        AnswerCase{"7 x 8", "56", "56 ", false}, AnswerCase{"7 x 8", "56", "56,0", false},
        AnswerCase{"7 x 8", "56", "", false}, AnswerCase{"7 x 8", "56", " 56 ", false},
        AnswerCase{"7 x 8", "56", "56.0", false}, AnswerCase{"7 x 8", "56", "5", false},
        AnswerCase{"7 x 8", "56", "566", false}, AnswerCase{"7 x 8", "56", "++", false},
        AnswerCase{"0 x (-3)", "0", "0", true}, AnswerCase{"0 x (-3)", "0", "-0", false},
        AnswerCase{"(-4) - (+7)", "-11", "-11", true},
        AnswerCase{"(-4) - (+7)", "-11", "11", false}, AnswerCase{"(-8) . 6", "-48", "-48", true},
        AnswerCase{"42 / 7", "6", "6", true}, AnswerCase{"12 - 5", "7", "7", true},
        AnswerCase{"(+2) x (-3) . 0", "0", "0", true},
        AnswerCase{"(-9) x (-9) . (-9)", "-729", "-729", true},
        AnswerCase{"(-99) . 99", "-9801", "-9801", true},
        AnswerCase{"3 - (-2) + (+9)", "14", "14", true}));

// The one place where no question is shown yet: the calculator's error
// text is no answer a child can type by chance.
TEST(AnswerTable, EmptyQuestionGivesAnalysisError) {
  const Judgement judgement = JudgeAnswer(QString(), QString());
  EXPECT_FALSE(judgement.right);
  EXPECT_EQ(judgement.expected, QString::fromUtf8(" = ERROR D'ANÀLISIS"));
  // The accented letter is compared as its code page byte, both sides.
  EXPECT_TRUE(JudgeAnswer(QString(), judgement.expected).right);
}

} // namespace
