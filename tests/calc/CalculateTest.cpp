// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate: the exact texts it answers with, byte for byte.
#include "CalcTestSupport.h"
#include "UnitCalcDll32.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string AnalysisError = " = ERROR D'AN\xC0LISIS";
const std::string CalculationError = " = ERROR DE C\xC0LCUL";

struct TextCase {
  std::string expression;
  std::string returned;
};

void PrintTo(const TextCase &c, std::ostream *out) {
  *out << testing::PrintToString(c.expression);
}

// Switches the C library to a locale whose decimal point is a comma, as a
// user's desktop in Catalan, Spanish or German does, and back at the end.
// Where no such locale is installed the tests that need one skip, except
// under CI (TAULES_CI set), which prepares one and must never skip them.
class CommaLocale {
public:
  CommaLocale() {
    const char *previous = std::setlocale(LC_ALL, nullptr);
    saved_ = previous != nullptr ? previous : "C";
    for (const char *name : {"de_DE.UTF-8", "ca_ES.UTF-8", "es_ES.UTF-8", "fr_FR.UTF-8"})
      if (std::setlocale(LC_ALL, name) != nullptr) {
        if (std::string(std::localeconv()->decimal_point) == ",") {
          name_ = name;
          return;
        }
        std::setlocale(LC_ALL, saved_.c_str());
      }
  }
  ~CommaLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  CommaLocale(const CommaLocale &) = delete;
  CommaLocale &operator=(const CommaLocale &) = delete;

  bool active() const { return !name_.empty(); }

private:
  std::string saved_;
  std::string name_;
};

bool UnderCi() {
  const char *ci = std::getenv("TAULES_CI");
  return ci != nullptr && *ci != '\0' && std::string(ci) != "0";
}

const char *const NoCommaLocale =
    "no locale with a decimal comma is installed (localedef -i de_DE -f UTF-8 de_DE.UTF-8)";

// Skips, or under CI fails, when the comma locale could not be set.
#define REQUIRE_COMMA_LOCALE(locale)                                                               \
  do {                                                                                             \
    if (!(locale).active()) {                                                                      \
      if (UnderCi())                                                                               \
        FAIL() << NoCommaLocale << "; under CI this test must run";                                \
      GTEST_SKIP() << NoCommaLocale;                                                               \
    }                                                                                              \
  } while (false)

class CalculateTexts : public testing::TestWithParam<TextCase> {};

TEST_P(CalculateTexts, ReturnThisText) {
  const TextCase &c = GetParam();
  EXPECT_EQ(Calculate(c.expression), c.returned) << c.expression;
}

// The same texts with the program's locale set to one with a decimal comma.
TEST_P(CalculateTexts, ReturnThisTextUnderACommaLocale) {
  CommaLocale locale;
  REQUIRE_COMMA_LOCALE(locale);
  const TextCase &c = GetParam();
  EXPECT_EQ(Calculate(c.expression), c.returned) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CalculateTexts,
    testing::Values(
        TextCase{"7*8", "56"}, TextCase{"0*5", "0"}, TextCase{"2-5", "-3"},
        TextCase{"(-9)*9", "-81"}, TextCase{"7/2", "3,5"}, TextCase{"-7/2", "-3,5"},
        TextCase{"1/3", "0,333333"}, TextCase{"2/3", "0,666667"}, TextCase{"1/8", "0,125"},
        TextCase{"22/7", "3,142857"}, TextCase{"10/4", "2,5"},
        // an exact tie at the sixth decimal goes away from zero
        TextCase{"1/128", "0,007813"}, TextCase{"-1/128", "-0,007813"}, TextCase{"2.0000001", "2"},
        TextCase{"0.0000001", "0"}, TextCase{"-0.0000001", "-0"}, TextCase{"50000.5", "50000,5"},
        TextCase{"200000.5", "200000"}, TextCase{"100000.9", "100000"},
        TextCase{"-200000.5", "-200000,5"}, TextCase{"3000000000", "3000000000"},
        TextCase{"-2000000000.5", "-2000000000,5"}, TextCase{"2000000000", "2000000000"},
        TextCase{"-2000000000", "-2000000000"}, TextCase{"7*", "7* = ERROR D'AN\xC0LISIS"},
        TextCase{"1/0", "1/0 = ERROR DE C\xC0LCUL"},
        // quotients before sums, where the flat road cannot answer
        TextCase{"(1+4/2)", "3"}, TextCase{"1+4/2.0", "3"}, TextCase{"(9-6/3*2)", "5"},
        // the drill's question shapes
        TextCase{"7 * 8", "56"}, TextCase{"12 - 5", "7"}, TextCase{"42 / 7", "6"},
        TextCase{"(-4) - (+7)", "-11"}, TextCase{"3 - (-2) + (+9)", "14"},
        TextCase{"(-8) * 6", "-48"}, TextCase{"(+2) * (-3) * 0", "0"},
        TextCase{"(-57) + 38", "-19"}, TextCase{"12 * (-45)", "-540"}, TextCase{"7 + 3", "10"},
        // no negative zero: these are 0, not -0
        TextCase{"-0", "0"}, TextCase{"(-X)", "0"}, TextCase{"0*(-1)", "0"},
        // the stored value of 0.0000005 lies just below the half: it is the
        // binary value that is rounded, not the decimal text
        TextCase{"0.0000005", "0"}, TextCase{"0.0000015", "0,000001"},
        TextCase{"0.0000006", "0,000001"}, TextCase{"1/256", "0,003906"},
        TextCase{"0.9999996", "1"}, TextCase{"-0.9999996", "-1"}, TextCase{"100000.5", "100000"},
        TextCase{"99999.5", "99999,5"}, TextCase{"-100000.25", "-100000,25"},
        // whole values beyond two thousand million take the six-decimal road
        TextCase{"-3000000000", "-3000000000"}, TextCase{"2^63", "9223372036854775808"},
        TextCase{"(-2)^63", "-9223372036854775808"},
        // 10^19 is not a Real6: the nearest one lies above it and is out of range
        TextCase{"1000000*1000000*1000000*10", "1000000*1000000*1000000*10" + CalculationError},
        TextCase{"ASG(1)", "90"}, TextCase{"ACG(0)", "90"}, TextCase{"LOG(100)", "2"},
        TextCase{"ALO(2)", "100"}, TextCase{"SIG(30)", "0,5"}, TextCase{"ATG(1)", "44,999995"},
        TextCase{"(-8)^(1/3)", "-2"}, TextCase{"2*PI", "6,283186"},
        // the angle is rounded to Real6 before its tangent is taken
        TextCase{"TAG(90)", "-5773497,195786"},
        // the expression comes back as it was typed
        TextCase{"sen (30)", "sen (30)" + AnalysisError},
        TextCase{" ln(0) ", " ln(0) " + CalculationError}, TextCase{"", AnalysisError},
        TextCase{std::string("7\0", 2), std::string("7\0", 2) + AnalysisError},
        TextCase{"\xE9\x80\xFF", "\xE9\x80\xFF" + AnalysisError},
        // a point and a comma in one text, both read as the decimal point
        TextCase{"2.5*2,5", "6,25"}));

// The steps of the number text on their own: the whole-number test rounds
// halves to even and clamps at two thousand million; the fixed-point text
// rounds halves away from zero and keeps the sign of a value written as 0.
struct RoundCase {
  long double value;
  std::int32_t rounded;
};

class RoundClampedValues : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundClampedValues, GiveThisWholeNumber) {
  EXPECT_EQ(calc::RoundClamped(ToReal6(GetParam().value)), GetParam().rounded)
      << static_cast<double>(GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, RoundClampedValues,
    testing::Values(RoundCase{7, 7}, RoundCase{2.5L, 2}, RoundCase{3.5L, 4}, RoundCase{-2.5L, -2},
                    RoundCase{-3.5L, -4}, RoundCase{0.5L, 0}, RoundCase{0.75L, 1},
                    RoundCase{-0.25L, 0}, RoundCase{1999999999.5L, 2000000000},
                    RoundCase{2000000000.5L, 2000000000}, RoundCase{-2000000000.5L, -2000000000},
                    RoundCase{3e9L, 2000000000}, RoundCase{-3e9L, -2000000000}));

struct FixedCase {
  long double value;
  int decimals;
  const char *text;
};

class FormatFixedTexts : public testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedTexts, WriteThisText) {
  const FixedCase &c = GetParam();
  char text[64];
  const std::size_t length = calc::FormatFixed(ToReal6(c.value), c.decimals, text);
  EXPECT_EQ(std::string(text, length), c.text) << static_cast<double>(c.value);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FormatFixedTexts,
    testing::Values(FixedCase{1.0L / 128, 6, "0.007813"}, FixedCase{-1.0L / 128, 6, "-0.007813"},
                    FixedCase{-0.0000001L, 6, "-0.000000"}, FixedCase{0, 6, "0.000000"},
                    FixedCase{2.5L, 0, "3"}, FixedCase{-2.5L, 0, "-3"}, FixedCase{0.4L, 0, "0"},
                    FixedCase{-0.4L, 0, "-0"}, FixedCase{0.9999996L, 6, "1.000000"},
                    FixedCase{-99.9999996L, 6, "-100.000000"},
                    FixedCase{9223372036854775808.0L, 6, "9223372036854775808.000000"}));

TEST(Calculate, CutsTheAnswerAt255Bytes) {
  const std::string long236(236, '+');
  EXPECT_EQ(Calculate(long236), long236 + AnalysisError);
  EXPECT_EQ(Calculate(long236 + "+"), (long236 + "+" + AnalysisError).substr(0, 255));
  const std::string huge(100000, '1');
  EXPECT_EQ(Calculate(huge), huge.substr(0, 255));
  // the error words are cut wherever 255 falls, the accented byte included
  EXPECT_EQ(Calculate(std::string(241, '1')), std::string(241, '1') + " = ERROR D'AN\xC0");
  EXPECT_EQ(Calculate(std::string(246, '1') + std::string(1, '\0')).size(), 255u);
}

TEST(Calculate, ForgetsTheCallBefore) {
  EXPECT_EQ(Calculate("(1+2)*(3/0)"), "(1+2)*(3/0)" + CalculationError);
  EXPECT_EQ(Calculate("1+2+3+4+5+6+7+8+9"), "45");
  EXPECT_EQ(Calculate("2)+(3"), "2)+(3" + AnalysisError);
  EXPECT_EQ(Calculate("5"), "5");
}

// Flat questions, the drill's shape, take a short road; where it answers it
// must give the bytes of the analysis and the evaluation, and every other
// text, or a value it cannot keep exact, must be left to them.
struct RoadCase {
  std::string expression;
  bool quick;
  std::string returned;
};

class CalculateRoads : public testing::TestWithParam<RoadCase> {};

TEST_P(CalculateRoads, AgreeByteForByte) {
  const RoadCase &c = GetParam();
  char text[64];
  const std::size_t length = calc::QuickAnswer(c.expression, text);
  EXPECT_EQ(length != 0, c.quick) << c.expression;
  if (length != 0) {
    EXPECT_EQ(std::string(text, length), c.returned) << c.expression;
  }
  EXPECT_EQ(calc::GeneralAnswer(c.expression), c.returned) << c.expression;
  EXPECT_EQ(Calculate(c.expression), c.returned) << c.expression;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, CalculateRoads,
    testing::Values(
        RoadCase{"7 * 8", true, "56"}, RoadCase{"42 / 7", true, "6"},
        RoadCase{"0 / (-5)", true, "0"}, RoadCase{"(+2) * (-3) * 0", true, "0"},
        RoadCase{"(-0)", true, "0"}, RoadCase{"(-9) * (-9) * (-9)", true, "-729"},
        RoadCase{"3 - (-2) + (+9)", true, "14"}, RoadCase{"(+99) - (-99)", true, "198"},
        RoadCase{"   12*(-45)   ", true, "-540"}, RoadCase{"0007 + 1", true, "8"},
        // products and quotients first, then each kind from left to right
        RoadCase{"8 - 2 * 3 - 1", true, "1"}, RoadCase{"8 / 2 / 2", true, "2"},
        RoadCase{"1 + 4 / 2", true, "3"}, RoadCase{"9 - 6 / 3 * 2", true, "5"},
        // the same order where only the long road goes: inside parentheses, with a
        // decimal point, with a quotient that is not whole
        RoadCase{"(1+4/2)", false, "3"}, RoadCase{"1+4/2.0", false, "3"},
        RoadCase{"2*(9-6/3*2)", false, "10"}, RoadCase{"1 + 3 / 2", false, "2,5"},
        RoadCase{"6/4+1", false, "2,5"}, RoadCase{"1+1+1+1+1+1+1+1", true, "8"},
        RoadCase{"1+1+1+1+1+1+1+1+1", false, "9"},
        // whole values up to 2^40 are exact in a Real6; the next ones take the long road
        RoadCase{"(-999999999) * 3", true, "-2999999997"},
        RoadCase{"999999 * (-999999) + 1", true, "-999998000000"},
        RoadCase{"1000 * 1000 * 1000 * 1000", true, "1000000000000"},
        RoadCase{"1000000 * 1100000", false, "1100000000000"},
        RoadCase{"1234567890 + 1", false, "1234567891"}, RoadCase{"7 / 2", false, "3,5"},
        RoadCase{"4 / 0", false, "4 / 0" + CalculationError},
        // other shapes, and texts the analysis refuses
        RoadCase{"2 (3)", false, "6"}, RoadCase{"1 2 + 3", false, "15"},
        RoadCase{"(- 4)", false, "-4"}, RoadCase{"-3 * 2", false, "-6"},
        RoadCase{"7 ^ 2", false, "49"}, RoadCase{"(-4", false, "(-4" + AnalysisError},
        RoadCase{"7 +", false, "7 +" + AnalysisError}, RoadCase{"", false, AnalysisError},
        RoadCase{"1" + std::string(198, ' ') + "+1", false,
                 ("1" + std::string(198, ' ') + "+1" + AnalysisError).substr(0, 255)}));

// Every question the drill can ask, in each of its written forms, takes the
// short road and answers as the general road does.
TEST(Calculate, AnswersEveryDrillQuestionOnTheShortRoad) {
  // n plain, "(-n)" and "(+n)"; 0 is only ever written plain
  std::vector<std::string> forms[100];
  for (int n = 0; n < 100; ++n) {
    const std::string digits = std::to_string(n);
    forms[n] = {digits};
    if (n != 0)
      forms[n].insert(forms[n].end(), {"(-" + digits + ")", "(+" + digits + ")"});
  }
  const auto check = [](const std::string &question) {
    char text[64];
    const std::size_t length = calc::QuickAnswer(question, text);
    ASSERT_NE(length, 0u) << question;
    ASSERT_EQ(std::string(text, length), calc::GeneralAnswer(question)) << question;
  };
  for (int q = 0; q < 10; ++q)
    for (int d = 1; d < 10; ++d)
      check(std::to_string(q * d) + " / " + std::to_string(d));
  for (int a = 0; a < 100; ++a)
    for (int b = 0; b < 100; ++b)
      for (const char *op : {" + ", " - ", " * "})
        for (const std::string &left : forms[a])
          for (const std::string &right : forms[b])
            check(left + op + right);
  // three numbers: sums and differences, or products
  const std::pair<const char *, const char *> pairs[] = {
      {" + ", " + "}, {" + ", " - "}, {" - ", " + "}, {" - ", " - "}, {" * ", " * "}};
  for (int a = 0; a < 10; ++a)
    for (int b = 0; b < 10; ++b)
      for (int t = 0; t < 10; ++t)
        for (const auto &[first, second] : pairs)
          for (const std::string &left : forms[a])
            for (const std::string &middle : forms[b])
              for (const std::string &right : forms[t])
                check(left + first + middle + second + right);
}

} // namespace
