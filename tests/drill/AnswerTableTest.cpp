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
  const char *question, *typed;
  bool right;
};

class AnswerTableTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTableTest, JudgesTypedAnswer) {
  const AnswerCase &c = GetParam();
  const Judgement judgement =
      JudgeAnswer(QString::fromUtf8(c.question), QString::fromUtf8(c.typed));
  EXPECT_EQ(judgement.right, c.right) << c.question << " answered \"" << c.typed << "\", expected "
                                      << judgement.expected.toStdString();
  EXPECT_EQ(judgement.expected, ExpectedAnswer(QString::fromUtf8(c.question)));
  if (c.right) {
    EXPECT_EQ(judgement.expected, QString::fromUtf8(c.typed).remove(u'+'));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerTableTest,
    testing::Values(AnswerCase{"7 x 8", "56", true}, AnswerCase{"7 x 8", "+56", true},
                    AnswerCase{"7 x 8", "56+", true}, AnswerCase{"7 x 8", "+5+6", true},
                    AnswerCase{"7 x 8", "056", false}, AnswerCase{"7 x 8", " 56", false},
                    AnswerCase{"7 x 8", "56 ", false}, AnswerCase{"7 x 8", "56,0", false},
                    AnswerCase{"7 x 8", "", false}, AnswerCase{"7 x 8", " 56 ", false},
                    AnswerCase{"7 x 8", "56.0", false}, AnswerCase{"7 x 8", "5", false},
                    AnswerCase{"7 x 8", "566", false}, AnswerCase{"7 x 8", "++", false},
                    AnswerCase{"0 x (-3)", "0", true}, AnswerCase{"0 x (-3)", "-0", false},
                    AnswerCase{"(-4) - (+7)", "-11", true}, AnswerCase{"(-4) - (+7)", "11", false},
                    AnswerCase{"(-8) . 6", "-48", true}, AnswerCase{"42 / 7", "6", true},
                    AnswerCase{"12 - 5", "7", true}, AnswerCase{"(+2) x (-3) . 0", "0", true},
                    AnswerCase{"(-9) x (-9) . (-9)", "-729", true},
                    AnswerCase{"(-99) . 99", "-9801", true},
                    AnswerCase{"3 - (-2) + (+9)", "14", true}));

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
