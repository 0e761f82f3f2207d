// SPDX-License-Identifier: GPL-3.0-or-later
// Analysis: the tokens a text becomes, or the code that refuses it.
#include "CalcTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc_test::Analyse;
using calc_test::Repeat;
using calc_test::TokenLine;

struct TokenCase {
  std::string text;
  const char *tokens;
};

class AnalysisTokens : public testing::TestWithParam<TokenCase> {};

TEST_P(AnalysisTokens, BecomeTheseTokens) {
  const TokenCase &c = GetParam();
  ASSERT_EQ(Analyse(c.text), calc::AnalysisOk) << c.text;
  EXPECT_EQ(TokenLine(), c.tokens) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AnalysisTokens,
    testing::Values(
        TokenCase{"5", "( 5 )"}, TokenCase{"-2", "( -1 * 2 )"},
        TokenCase{"SIN(0)", "( SIN ( 0 ) )"}, TokenCase{"7 * 8", "( 7 * 8 )"},
        TokenCase{"(-3) + 5", "( ( -1 * 3 ) + 5 )"},
        TokenCase{"4 - (-2) + 7", "( 4 - ( -1 * 2 ) + 7 )"}, TokenCase{"+3 - 4", "( 3 - 4 )"},
        TokenCase{"(+3) - (-5)", "( ( 3 ) - ( -1 * 5 ) )"},
        TokenCase{"2*(-3)", "( 2 * ( -1 * 3 ) )"}, TokenCase{"2.5", "( 2.5 )"},
        TokenCase{"2,5", "( 2.5 )"}, TokenCase{"2'5", "( 2.5 )"}, TokenCase{"5.", "( 5 )"},
        TokenCase{".5", "( 0.5 )"}, TokenCase{"2(3+4)", "( 2 * ( 3 + 4 ) )"},
        TokenCase{"2PI", "( 2 * 3.141593 )"}, TokenCase{"2P", "( 2 * 3.141593 )"},
        // the blank goes only after the constant's "*" was decided
        TokenCase{"2 PI", "( 23.141593 )"}, TokenCase{"P2", "( 3.1415932 )"},
        TokenCase{"2NE", "( 2 * 2.718282 )"}, TokenCase{"2 NE", "( 22.718282 )"},
        TokenCase{"2X", "( 2 * X )"}, TokenCase{"X(2)", "( X * ( 2 ) )"},
        TokenCase{"XSIN(1)", "( X * SIN ( 1 ) )"}, TokenCase{"sen(30)", "( SIN ( 30 ) )"},
        TokenCase{"exp(1)", "( EXP ( 1 ) )"}, TokenCase{"ln(2)", "( LNE ( 2 ) )"},
        TokenCase{"LN (2)", "( LNE ( 2 ) )"},
        // names split by blanks are whole again when the tokeniser reads them
        TokenCase{"S IN (30)", "( SIN ( 30 ) )"}, TokenCase{"ase(1)", "( ASI ( 1 ) )"},
        TokenCase{"seg(1)", "( SIG ( 1 ) )"}, TokenCase{"aln(1)", "( EXP ( 1 ) )"},
        TokenCase{"sig(1)+asi(1)+asg(1)+cos(1)+cog(1)+aco(1)",
                  "( SIG ( 1 ) + ASI ( 1 ) + ASG ( 1 ) + COS ( 1 ) + COG ( 1 ) + ACO ( 1 ) )"},
        TokenCase{"acg(1)+tan(1)+tag(1)+ata(1)+atg(1)+abs(1)+log(1)+alo(1)",
                  "( ACG ( 1 ) + TAN ( 1 ) + TAG ( 1 ) + ATA ( 1 ) + ATG ( 1 ) + ABS ( 1 ) + "
                  "LOG ( 1 ) + ALO ( 1 ) )"},
        TokenCase{"2ln(3)", "( 2 * LNE ( 3 ) )"},
        // "EXP(" is renamed before the "*" after a digit is decided
        TokenCase{"2EXP(1)", "( 2 * EXP ( 1 ) )"},
        // the blank has gone when the "*" before "(" is decided
        TokenCase{"2 (3)", "( 2 * ( 3 ) )"}, TokenCase{"L N(2)", "( LNE ( 2 ) )"},
        TokenCase{"-(-2)", "( -1 * ( -1 * 2 ) )"}, TokenCase{"((+(-1)))", "( ( ( ( -1 * 1 ) ) ) )"},
        // every pair up to the real end gets its "*", however much the text grew
        TokenCase{"2X+2X+2X+2X", "( 2 * X + 2 * X + 2 * X + 2 * X )"},
        TokenCase{"2P+2P+2P+2P", "( 2 * 3.141593 + 2 * 3.141593 + 2 * 3.141593 + 2 * 3.141593 )"},
        // 18 digits and a point are 19 characters: still a number
        TokenCase{"1234567890.12345678", "( 1234567890.1 )"},
        // 255 characters only after the rewrite refuses; 256 goes on
        TokenCase{[] {
                    std::string text;
                    for (int i = 0; i < 28; ++i)
                      text += "P+";
                    return text + "11";
                  }(),
                  "( 3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + "
                  "3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + "
                  "3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + "
                  "3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + 3.141593 + "
                  "3.141593 + 11 )"}));

struct CodeCase {
  std::string text;
  calc::AnalysisCode code;
};

class AnalysisErrors : public testing::TestWithParam<CodeCase> {};

TEST_P(AnalysisErrors, AreRefusedWithThisCode) {
  const CodeCase &c = GetParam();
  EXPECT_EQ(Analyse(c.text), c.code) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AnalysisErrors,
    testing::Values(
        CodeCase{"-3*-4", calc::MisplacedCharacter}, CodeCase{"2^-3", calc::MisplacedCharacter},
        CodeCase{"2--3", calc::MisplacedCharacter}, CodeCase{".", calc::MisplacedCharacter},
        CodeCase{"1..2", calc::MisplacedCharacter}, CodeCase{"1.2.3", calc::MisplacedCharacter},
        CodeCase{"PP", calc::MisplacedCharacter}, CodeCase{"X2", calc::MisplacedCharacter},
        CodeCase{"sen (30)", calc::UnknownName},
        // the "P" of "exp" turns into pi before the blank goes
        CodeCase{"exp (1)", calc::MisplacedCharacter}, CodeCase{"sin30", calc::UnknownName},
        CodeCase{"1e5", calc::UnknownCharacter}, CodeCase{"1=1", calc::UnknownCharacter},
        CodeCase{"y", calc::UnknownName}, CodeCase{"SINUS(1)", calc::UnknownName},
        CodeCase{"(2)(3)", calc::MisplacedCharacter}, CodeCase{"2)+(3", calc::UnopenedParenthesis},
        CodeCase{"2+3)", calc::UnopenedParenthesis}, CodeCase{"(2+3", calc::UnclosedParenthesis},
        CodeCase{"2+", calc::MisplacedCharacter}, CodeCase{"-", calc::MisplacedCharacter},
        CodeCase{"", calc::NothingToCalculate}, CodeCase{"   ", calc::NothingToCalculate},
        CodeCase{"12345678901234567890", calc::NumberTooLong},
        CodeCase{"123456789012345678.9", calc::NumberTooLong},
        CodeCase{"1234567890123456789.", calc::NumberTooLong},
        // "P" goes before the blank does, so a split "PI" leaves its "I"
        CodeCase{"P I", calc::UnknownCharacter},
        CodeCase{std::string(201, '1'), calc::ExpressionTooLong},
        // the letters are looked for before the length
        CodeCase{std::string(300, '1') + "v", calc::UnknownName},
        CodeCase{Repeat("P+", 28) + "1", calc::ExpressionTooLong},
        // a tab is not a blank
        CodeCase{"1\t+1", calc::UnknownCharacter},
        CodeCase{std::string("1\0+1", 4), calc::UnknownCharacter},
        CodeCase{"2\xC0", calc::UnknownCharacter}, CodeCase{"2)", calc::UnopenedParenthesis},
        CodeCase{"2^)", calc::MisplacedCharacter}, CodeCase{"()", calc::MisplacedCharacter},
        CodeCase{"X.5", calc::MisplacedCharacter}, CodeCase{"2.(3)", calc::MisplacedCharacter},
        CodeCase{"(2)X", calc::MisplacedCharacter}, CodeCase{"COSX", calc::UnknownName},
        // a number right after ")": once found only by fuzzing, no operator
        // between them is assumed
        CodeCase{"(2)3", calc::MisplacedCharacter}, CodeCase{"(2)3.5", calc::MisplacedCharacter},
        CodeCase{"(2).5", calc::MisplacedCharacter}, CodeCase{"(2),5", calc::MisplacedCharacter},
        CodeCase{"(1+2)34", calc::MisplacedCharacter}, CodeCase{"2*SIN", calc::UnknownName},
        CodeCase{"N", calc::UnknownCharacter},
        // 100 numbers and 99 operators need 201 entries; the tables hold 200
        CodeCase{Repeat("1+", 99) + "1", calc::ExpressionTooLong},
        // 200 entries until the leading sign becomes -1 and "*"
        CodeCase{"-" + Repeat("1+", 98) + "1", calc::ExpressionTooLong}));

TEST(Analysis, ANineteenDigitNumberIsRoundedToReal6) {
  ASSERT_EQ(Analyse("1234567890123456789"), calc::AnalysisOk);
  ASSERT_EQ(calc::TokenCount, 3);
  EXPECT_EQ(Widen(calc::TokenValues[2]), Widen(ToReal6(1234567890123456789.0L)));
}

TEST(Analysis, FillsTheTablesToTheLastEntry) {
  // 199 entries, then a sign that makes it exactly 200
  ASSERT_EQ(Analyse("-" + Repeat("1+", 96) + "LN(1)"), calc::AnalysisOk);
  EXPECT_EQ(calc::TokenCount, 200);
  EXPECT_EQ(calc::TextString(calc::TokenTexts[200]), ")");
  EXPECT_EQ(calc::TokenTexts[0], 0u);
}

TEST(Analysis, StartsFromEmptyTablesEveryTime) {
  ASSERT_EQ(Analyse(Repeat("1+", 90) + "1"), calc::AnalysisOk);
  ASSERT_EQ(Analyse("5"), calc::AnalysisOk);
  EXPECT_EQ(calc::TokenCount, 3);
  for (int k = 4; k <= calc::TableEntries; ++k) {
    ASSERT_EQ(calc::TokenTexts[k], 0u) << k;
    ASSERT_TRUE(IsZero(calc::TokenValues[k])) << k;
  }
}

TEST(Analysis, LeavesEmptyTextsAboveTheCountAfterARemovedSign) {
  ASSERT_EQ(Analyse("(+3)"), calc::AnalysisOk);
  EXPECT_EQ(TokenLine(), "( ( 3 ) )");
  for (int k = calc::TokenCount + 1; k <= calc::TableEntries; ++k)
    ASSERT_EQ(calc::TokenTexts[k], 0u) << k;
}

} // namespace

namespace {

// The one-pass rewrite of texts without letters must match the general passes.
class PlainRewrite : public testing::TestWithParam<std::string> {};

TEST_P(PlainRewrite, MatchesTheGeneralPasses) {
  EXPECT_EQ(calc::RewrittenText(GetParam(), true), calc::RewrittenText(GetParam(), false));
}

INSTANTIATE_TEST_SUITE_P(Texts, PlainRewrite,
                         testing::Values("7 * 8", "(-4) - (+7)", "2 (3)", "2(3)(4)", " 1 . 5 ", "",
                                         "((", "2 2(", std::string("9\0(", 3), "\xC0(1)",
                                         "12 * (-45)"));

} // namespace
