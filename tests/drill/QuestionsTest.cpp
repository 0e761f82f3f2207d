// SPDX-License-Identifier: GPL-3.0-or-later
// Question texts of the ten exercises: their shape, the order of the draws,
// and the range of their answers.
#include <gtest/gtest.h>

#include "Exercises.h"
#include "Questions.h"

#include <QRegularExpression>
#include <QStringList>

#include <deque>
#include <limits>
#include <string>
#include <vector>

namespace {

// Hands out the values a test wrote down, in order, and counts the draws.
class ScriptedRandom : public RandomSource {
public:
  // The script is copied into a deque so each draw can take from its front.
  explicit ScriptedRandom(std::vector<int> values) : values_(values.begin(), values.end()) {}
  // Counts every call, then hands out the next scripted value. An exhausted script records a
  // failure and returns 0 so the question can still be built, and a value not below bound fails
  // too, so a script that gives 10 to a draw bounded by 10 is caught.
  int Random(int bound) override {
    ++draws;
    EXPECT_FALSE(values_.empty()) << "more draws than the script holds";
    if (values_.empty())
      return 0;
    const int value = values_.front();
    values_.pop_front();
    EXPECT_LT(value, bound);
    return value;
  }
  int draws = 0;
  // Checked after a question is built: true only when every scripted value was drawn, which
  // catches a generator drawing fewer times than scripted.
  bool Exhausted() const { return values_.empty(); }

private:
  std::deque<int> values_;
};

std::string Str(const QString &text) {
  return text.toStdString();
}

// Ten bits B1..B10 followed by the magnitudes.
std::vector<int> Script(std::vector<int> bits, std::vector<int> magnitudes) {
  bits.insert(bits.end(), magnitudes.begin(), magnitudes.end());
  return bits;
}

// From the cases: a magnitude of 0 is always "0"; otherwise a first bit of 0 gives "(-n)" whatever
// the second, and a first bit of 1 gives "n" for a second bit of 0 and "(+n)" for 1.
TEST(SignedOperand, WritesEachFormOfTheSignAndPlusBits) {
  EXPECT_EQ(Str(SignedOperand(0, 0, 0)), "0");
  EXPECT_EQ(Str(SignedOperand(0, 0, 1)), "0");
  EXPECT_EQ(Str(SignedOperand(0, 1, 1)), "0");
  EXPECT_EQ(Str(SignedOperand(7, 0, 0)), "(-7)");
  EXPECT_EQ(Str(SignedOperand(7, 0, 1)), "(-7)");
  EXPECT_EQ(Str(SignedOperand(7, 1, 0)), "7");
  EXPECT_EQ(Str(SignedOperand(42, 1, 1)), "(+42)");
}

struct ScriptedCase {
  const char *name;
  ExerciseMode mode;
  std::vector<int> script;
  const char *expected;
};

class ScriptedQuestion : public testing::TestWithParam<ScriptedCase> {};

// Too many draws fail inside Random and too few fail on Exhausted, so each case pins both the text
// and the exact number of draws.
TEST_P(ScriptedQuestion, DrawsTenBitsThenTheMagnitudesInOrder) {
  const ScriptedCase &row = GetParam();
  ScriptedRandom random(row.script);
  EXPECT_EQ(Str(QuestionText(row.mode, random)), row.expected);
  EXPECT_TRUE(random.Exhausted()) << "fewer draws than the script holds";
}

//                                  B1 B2 B3 B4 B5 B6 B7 B8 B9 B10
const std::vector<int> AllZero = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
const std::vector<int> AllOne = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Trace of SE1X: B1 = 0 and B6 = 0 make the first operand "(-4)", B2 = 0 picks "-", and B3 = 1
// with B7 = 1 makes the second "(+7)". In SE1X_plain, B1 = 1 with B6 = 0 gives a bare "4", B2 = 1
// gives "+", and B3 = 1 with B7 = 0 gives "7".
INSTANTIATE_TEST_SUITE_P(
    Modes, ScriptedQuestion,
    testing::Values(
        ScriptedCase{"TS1X", ExerciseMode::TS1X, Script(AllOne, {7, 3}), "7 + 3"},
        // The minuend is the sum; the answer is the first draw.
        ScriptedCase{"TR1X", ExerciseMode::TR1X, Script(AllZero, {7, 5}), "12 - 5"},
        ScriptedCase{"TR1X_zero", ExerciseMode::TR1X, Script(AllZero, {0, 0}), "0 - 0"},
        ScriptedCase{"TM1X", ExerciseMode::TM1X, Script(AllOne, {6, 8}), "6 x 8"},
        // Only the divisor is drawn again while it is 0; the quotient stays.
        ScriptedCase{"TD1X_redraw", ExerciseMode::TD1X, Script(AllZero, {6, 0, 0, 7}), "42 / 7"},
        ScriptedCase{"TD1X_zero_quotient", ExerciseMode::TD1X, Script(AllZero, {0, 5}), "0 / 5"},
        // SE1X: S(a,B1,B6) OP(B2) S(b,B3,B7)
        ScriptedCase{"SE1X", ExerciseMode::SE1X, Script({0, 0, 1, 0, 0, 0, 1, 0, 0, 0}, {4, 7}),
                     "(-4) - (+7)"},
        ScriptedCase{"SE1X_plain", ExerciseMode::SE1X,
                     Script({1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {4, 7}), "4 + 7"},
        // S3E1X: third operand S(t,B5,B8), second operator OP(B4).
        ScriptedCase{"S3E1X", ExerciseMode::S3E1X,
                     Script({1, 0, 0, 1, 1, 0, 0, 1, 0, 0}, {3, 2, 9}), "3 - (-2) + (+9)"},
        ScriptedCase{"S3E1X_B5_signs_third", ExerciseMode::S3E1X,
                     Script({1, 1, 1, 1, 0, 0, 0, 1, 0, 0}, {3, 2, 9}), "3 + 2 + (-9)"},
        // ME1X: MUL(B9) is " x " for 0 and " . " for 1.
        ScriptedCase{"ME1X", ExerciseMode::ME1X, Script({0, 0, 1, 0, 0, 0, 0, 0, 1, 0}, {8, 6}),
                     "(-8) . 6"},
        ScriptedCase{"ME1X_zero", ExerciseMode::ME1X,
                     Script({0, 0, 0, 0, 0, 1, 1, 0, 0, 0}, {0, 3}), "0 x (-3)"},
        // M3E1X: third operand S(t,B4,B8), second sign MUL(B10).
        ScriptedCase{"M3E1X", ExerciseMode::M3E1X,
                     Script({1, 0, 0, 1, 0, 1, 0, 0, 0, 1}, {2, 3, 0}), "(+2) x (-3) . 0"},
        ScriptedCase{"M3E1X_B4_signs_third", ExerciseMode::M3E1X,
                     Script({1, 1, 1, 0, 1, 0, 0, 1, 1, 0}, {2, 3, 4}), "2 . 3 x (-4)"},
        ScriptedCase{"SE2X", ExerciseMode::SE2X, Script({0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {57, 38}),
                     "(-57) + 38"},
        ScriptedCase{"ME2X", ExerciseMode::ME2X, Script({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {12, 45}),
                     "12 x (-45)"}),
    [](const testing::TestParamInfo<ScriptedCase> &info) { return std::string(info.param.name); });

// ---- Many draws of the real generator. ----

struct Parsed {
  // True only when every part of the question was read and any division was exact.
  bool ok = false;
  long long value = 0;
  std::string error;
};

// Reads a question back: operands "n", "(-n)", "(+n)" and the operators with
// one space on each side; every question uses one level of precedence only,
// so left to right is its value.
Parsed Evaluate(const QString &text) {
  // Group 1 is the whole operand, group 2 the sign inside parentheses and group 3 the digits of a
  // parenthesised number; leading zeros and signed zeros do not match, so "07" and "(-0)" are bad
  // operands.
  static const QRegularExpression operand(
      QStringLiteral(R"(^(0|[1-9][0-9]*|\((-|\+)([1-9][0-9]*)\))$)"));
  Parsed result;
  const QStringList parts = text.split(QLatin1Char(' '));
  // Operands and operators alternate with single spaces between them, so a whole question splits
  // into an odd count of parts: "7 x 8" gives three. A doubled space leaves an empty part, which
  // then fails as an operand.
  if (parts.size() % 2 == 0) {
    result.error = "even number of parts";
    return result;
  }
  long long value = 0;
  QString op;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i % 2 == 1) {
      op = parts[i];
      if (op != "+" && op != "-" && op != "x" && op != "." && op != "/") {
        result.error = "unknown operator " + op.toStdString();
        return result;
      }
      continue;
    }
    const QRegularExpressionMatch match = operand.match(parts[i]);
    if (!match.hasMatch()) {
      result.error = "bad operand " + parts[i].toStdString();
      return result;
    }
    // A bare number has no group 3 and is read from group 1; "(-12)" is read from group 3 as 12
    // and then negated because group 2 is "-".
    long long n = match.captured(3).isEmpty() ? match.captured(1).toLongLong()
                                              : match.captured(3).toLongLong();
    if (match.captured(2) == "-")
      n = -n;
    if (i == 0)
      value = n;
    else if (op == "+")
      value += n;
    else if (op == "-")
      value -= n;
    else if (op == "x" || op == ".")
      value *= n;
    else {
      // A division by zero or one with a remainder is an error rather than a truncated value, so
      // "7 / 2" makes the test fail.
      if (n == 0 || value % n != 0) {
        result.error = "division not exact";
        return result;
      }
      value /= n;
    }
  }
  result.ok = true;
  result.value = value;
  return result;
}

struct RangeCase {
  const char *name;
  ExerciseMode mode;
  const char *shape; // the whole question
  long long lowest;
  long long highest;
  int draws = 20000;
};

class QuestionRange : public testing::TestWithParam<RangeCase> {};

// The fixed seed makes every run draw the same questions. Each must match the shape, hold no
// signed zero, read back and lie within the range; at the end both ends must actually have been
// reached, which is why the modes with rarer extremes get more draws.
TEST_P(QuestionRange, ShapeHoldsAndTheAnswersFillTheirRange) {
  const RangeCase &row = GetParam();
  const QRegularExpression shape(QString::fromLatin1(row.shape));
  ASSERT_TRUE(shape.isValid());
  QuestionRandom random;
  random.Seed(20241216);
  // The bounds start reversed so that the first answer sets both.
  long long lowest = std::numeric_limits<long long>::max();
  long long highest = std::numeric_limits<long long>::min();
  for (int i = 0; i < row.draws; ++i) {
    const QString question = QuestionText(row.mode, random);
    ASSERT_TRUE(shape.match(question).hasMatch()) << Str(question);
    ASSERT_FALSE(question.contains(QLatin1String("(-0)")) ||
                 question.contains(QLatin1String("(+0)")))
        << Str(question);
    const Parsed parsed = Evaluate(question);
    ASSERT_TRUE(parsed.ok) << Str(question) << ": " << parsed.error;
    ASSERT_GE(parsed.value, row.lowest) << Str(question);
    ASSERT_LE(parsed.value, row.highest) << Str(question);
    lowest = std::min(lowest, parsed.value);
    highest = std::max(highest, parsed.value);
  }
  EXPECT_EQ(lowest, row.lowest);
  EXPECT_EQ(highest, row.highest);
}

// PLAIN9 is one digit; SIGNED9 is 0, a bare 1 to 9, or 1 to 9 in parentheses with either sign;
// SIGNED99 allows up to two digits with no leading zero.
#define PLAIN9 "[0-9]"
#define SIGNED9 "(0|[1-9]|\\(-[1-9]\\)|\\(\\+[1-9]\\))"
#define SIGNED99 "(0|[1-9][0-9]?|\\(-[1-9][0-9]?\\)|\\(\\+[1-9][0-9]?\\))"

// Each range is the pair of extreme answers: TR1X answers 0 to 9 from a minuend up to 18, TD1X
// divides a dividend up to 81 to a quotient of 0 to 9, and M3E1X reaches 9 x 9 x 9 = 729 and ME2X
// 99 x 99 = 9801, either way.
INSTANTIATE_TEST_SUITE_P(
    Modes, QuestionRange,
    testing::Values(
        RangeCase{"TS1X", ExerciseMode::TS1X, "^" PLAIN9 " \\+ " PLAIN9 "$", 0, 18},
        RangeCase{"TR1X", ExerciseMode::TR1X, "^(1?[0-9]) - " PLAIN9 "$", 0, 9},
        RangeCase{"TM1X", ExerciseMode::TM1X, "^" PLAIN9 " x " PLAIN9 "$", 0, 81},
        RangeCase{"TD1X", ExerciseMode::TD1X, "^([0-9]|[1-8][0-9]) / [1-9]$", 0, 9},
        RangeCase{"SE1X", ExerciseMode::SE1X, "^" SIGNED9 " [-+] " SIGNED9 "$", -18, 18},
        RangeCase{"S3E1X", ExerciseMode::S3E1X, "^" SIGNED9 " [-+] " SIGNED9 " [-+] " SIGNED9 "$",
                  -27, 27},
        RangeCase{"ME1X", ExerciseMode::ME1X, "^" SIGNED9 " [x.] " SIGNED9 "$", -81, 81},
        RangeCase{"M3E1X", ExerciseMode::M3E1X, "^" SIGNED9 " [x.] " SIGNED9 " [x.] " SIGNED9 "$",
                  -729, 729,
                  // each end once in about 2000 questions
                  30000},
        RangeCase{"SE2X", ExerciseMode::SE2X, "^" SIGNED99 " [-+] " SIGNED99 "$", -198, 198,
                  300000},
        RangeCase{"ME2X", ExerciseMode::ME2X, "^" SIGNED99 " [x.] " SIGNED99 "$", -9801, 9801,
                  // each end once in about 20000 questions
                  300000}),
    [](const testing::TestParamInfo<RangeCase> &info) { return std::string(info.param.name); });

// Two generators given the same FixedSeed must produce the same twenty S3E1X questions after
// SeedFromClock, so with FixedSeed set the clock does not change the sequence.
TEST(QuestionRandom, FixedSeedMakesTheClockSeedRepeatable) {
  QuestionRandom first;
  QuestionRandom second;
  first.FixedSeed = second.FixedSeed = 77;
  first.SeedFromClock();
  second.SeedFromClock();
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(Str(QuestionText(ExerciseMode::S3E1X, first)),
              Str(QuestionText(ExerciseMode::S3E1X, second)));
}

// The table must list the ten modes in this order, and ExerciseOf must return the table's own
// entry, compared by address, so each mode finds exactly its row.
TEST(Exercises, TableHoldsEveryModeOnceInTheOrderTheWindowLooks) {
  const char *const names[] = {"TS1X",  "TR1X", "TM1X",  "TD1X", "SE1X",
                               "S3E1X", "ME1X", "M3E1X", "SE2X", "ME2X"};
  ASSERT_EQ(Exercises.size(), std::size(names));
  for (std::size_t i = 0; i < Exercises.size(); ++i) {
    EXPECT_STREQ(Exercises[i].name, names[i]);
    EXPECT_EQ(&ExerciseOf(Exercises[i].mode), &Exercises[i]);
  }
}

} // namespace
