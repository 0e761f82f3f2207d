// SPDX-License-Identifier: GPL-3.0-or-later
// Evaluation: values of analysed expressions, and the codes that end it.
#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using calc_test::AnalyseAndEvaluate;
using calc_test::Repeat;

struct ValueCase {
  std::string text;
  long double expected;
  // 0: the result must be exactly the Real6 of expected.
  long double tolerance = 0;
  long double x = 0;
};

class EvaluationValues : public testing::TestWithParam<ValueCase> {};

TEST_P(EvaluationValues, GiveThisValue) {
  const ValueCase &c = GetParam();
  const calc_test::Evaluated e = AnalyseAndEvaluate(c.text, c.x);
  ASSERT_EQ(e.analysisCode, calc::AnalysisOk) << c.text;
  ASSERT_EQ(e.evaluationCode, calc::EvaluationOk) << c.text;
  if (c.tolerance == 0)
    EXPECT_EQ(e.value(), Widen(ToReal6(c.expected))) << c.text;
  else
    EXPECT_NEAR(static_cast<double>(e.value()), static_cast<double>(c.expected),
                static_cast<double>(c.tolerance))
        << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EvaluationValues,
    testing::Values(
        ValueCase{"2 * 3 ^ 2", 18}, ValueCase{"2 ^ 3 ^ 2", 64}, ValueCase{"8 / 2 / 2", 2},
        ValueCase{"7 - 2 - 1", 4}, ValueCase{"2 + 3 * 4", 14}, ValueCase{"(2 + 3) * 4", 20},
        ValueCase{"- 2 ^ 2", -4}, ValueCase{"(-3) * (+5)", -15},
        ValueCase{"SIN(30)", -0.98803162409286178999L, 1e-11L},
        ValueCase{"SIG(30)", 0.50000005L, 5e-9L},
        ValueCase{"SIG(COG(0))", 0.01745240836149L, 1e-11L}, ValueCase{"ASG(1)", 90},
        ValueCase{"ACG(0)", 90}, ValueCase{"ASI(1)", 1.570796L}, ValueCase{"ASI(-1)", -1.570796L},
        ValueCase{"ACO(0)", 1.570796L}, ValueCase{"ACO(-1)", 3.141593L}, ValueCase{"ACG(-1)", 180},
        ValueCase{"ACO(-0.5)", 2.0943954L, 5e-8L}, ValueCase{"ASG(0.5)", 29.999996692L, 1e-8L},
        ValueCase{"ATG(1)", 44.999995L, 5e-7L},
        ValueCase{"ATA(1)", 0.78539816339744830962L, 1e-11L},
        // the angle converted with 3.141593 lies just past a right angle
        ValueCase{"TAG(90)", -5.77e6L, 0.01e6L}, ValueCase{"LOG(100)", 2}, ValueCase{"ALO(2)", 100},
        ValueCase{"ALO(0.5)", 3.16227766017L, 1e-10L}, ValueCase{"EXP(1)", 2.718281828459L, 1e-11L},
        ValueCase{"LN(1)", 0}, ValueCase{"ABS(-3)", 3}, ValueCase{"(-8) ^ (1 / 3)", -2, 1e-11L},
        ValueCase{"(-2) ^ (-2)", 0.25}, ValueCase{"2 ^ (-1)", 0.5}, ValueCase{"(-2) ^ 3", -8},
        ValueCase{"2^10", 1024}, ValueCase{"(-5) ^ 0", 1}, ValueCase{"0 ^ 2.5", 0},
        ValueCase{"2 ^ 0.5", 1.41421356237L, 1e-11L}, ValueCase{"2 * X", 0},
        ValueCase{"2 * X", 6, 0, 3}, ValueCase{"X^2", 9, 0, -3}, ValueCase{"2X+2X+2X+2X", 8, 0, 1},
        ValueCase{"2P+2P+2P+2P", 25.132744L, 1e-9L},
        // sine and cosine of 2^63 and beyond are 0
        ValueCase{"SIN(9223372036854775808)", 0}, ValueCase{"COS(9223372036854775808)", 0},
        ValueCase{"SIN(9223372036854775807)", 0}, // rounds to 2^63 as a Real6
        // a full token table evaluates: -1, 95 ones and ln 1
        ValueCase{"-" + Repeat("1+", 96) + "LN(1)", 94},
        // "-X" of 0 is 0: Real6 has no negative zero
        ValueCase{"(-X)", 0},
        // whole exponents of 100 and more take the branch search, which finds
        // the sign of the power
        ValueCase{"(-1) ^ 100", 1}, ValueCase{"(-1) ^ 101", -1},
        ValueCase{"(-1.5) ^ 100", 4.0656117753e17L, 1e8L},
        ValueCase{"(-1.5) ^ 101", -6.0984176630e17L, 1e8L}));

struct CodeCase {
  std::string text;
  calc::EvaluationCode code;
};

class EvaluationErrors : public testing::TestWithParam<CodeCase> {};

TEST_P(EvaluationErrors, EndWithThisCode) {
  const CodeCase &c = GetParam();
  const calc_test::Evaluated e = AnalyseAndEvaluate(c.text);
  ASSERT_EQ(e.analysisCode, calc::AnalysisOk) << c.text;
  EXPECT_EQ(e.evaluationCode, c.code) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, EvaluationErrors,
    testing::Values(
        CodeCase{"ASI(2)", calc::OutsideDomain}, CodeCase{"ACG(-1.5)", calc::OutsideDomain},
        CodeCase{"LN(0)", calc::LogarithmOfNonPositive},
        CodeCase{"LOG(-1)", calc::LogarithmOfNonPositive}, CodeCase{"EXP(88)", calc::OutOfRange},
        CodeCase{"EXP(-88)", calc::OutOfRange}, CodeCase{"1 / 0", calc::DivisionByZero},
        CodeCase{"0 / 0", calc::DivisionByZero},
        CodeCase{"1 / (0.0000000001 * 0.0000000001)", calc::OutOfRange},
        // both operands in range, the result is not
        CodeCase{"5000000000 * 4000000000", calc::OutOfRange},
        CodeCase{"0 ^ 0", calc::OutsideDomain}, CodeCase{"0 ^ (-3)", calc::OutOfRange},
        CodeCase{"0 ^ (-0.5)", calc::OutsideDomain}, CodeCase{"(-8) ^ 0.5", calc::OutsideDomain},
        CodeCase{"(-2) ^ (-1)", calc::OutOfRange}, CodeCase{"2 ^ 99", calc::OutOfRange},
        // a whole exponent of magnitude 100 is no longer multiplied out: a
        // zero base has no power then
        CodeCase{"0 ^ (-100)", calc::OutsideDomain},
        // a zero divisor is looked at before the size of the dividend
        CodeCase{"(10000000000*10000000000)/0", calc::DivisionByZero},
        CodeCase{"(10000000000*10000000000)/2", calc::OutOfRange},
        CodeCase{"2 ^ 200", calc::OutOfRange}, CodeCase{"ALO(20)", calc::OutOfRange},
        CodeCase{"TAN(9223372036854775808)", calc::OutOfRange},
        CodeCase{"9999999999 * 9999999999 + 1", calc::OutOfRange},
        // a negative base beyond 1.3e19 passes the signed guard; its square
        // cannot be stored
        CodeCase{"(-5000000000*5000000000)^2", calc::OutOfRange},
        // stores that cannot hold the value: the branch angle, B x ln A, the
        // argument of the square root
        CodeCase{"(-2)^(9000000000000000000*9000000000000000000)", calc::OutOfRange},
        CodeCase{"100000^(9000000000000000000*9000000000000000000)", calc::OutOfRange},
        CodeCase{"ASI(9000000000000000000*9000000000000000000)", calc::OutOfRange}));

TEST(Evaluation, LeavesTheTokensForAnotherX) {
  std::int32_t code = -1;
  calc::AnalyseExpression("2*X+1", code);
  ASSERT_EQ(code, calc::AnalysisOk);
  for (const long double x : {1.0L, 5.0L, -0.5L}) {
    Real6 result{};
    calc::EvaluateExpression(ToReal6(x), result, code);
    ASSERT_EQ(code, calc::EvaluationOk);
    EXPECT_EQ(Widen(result), 2 * x + 1);
  }
}

TEST(Evaluation, ClearsWhatTheLastOneLeft) {
  // An error leaves the work tables half reduced; the next must not see it.
  ASSERT_EQ(AnalyseAndEvaluate("(1+2)*(3/0)+(4+5)+(6+7)").evaluationCode, calc::DivisionByZero);
  const calc_test::Evaluated e = AnalyseAndEvaluate("1+1");
  ASSERT_EQ(e.evaluationCode, calc::EvaluationOk);
  EXPECT_EQ(e.value(), 2);
  for (int k = 2; k <= calc::TableEntries + 2; ++k) {
    ASSERT_EQ(calc::WorkTexts[k], 0u) << k;
    ASSERT_TRUE(IsZero(calc::WorkValues[k])) << k;
  }
}

} // namespace
