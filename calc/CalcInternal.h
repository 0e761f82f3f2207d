// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's inside: the token and work tables that the analysis fills
// and the evaluation reduces, the error codes of both phases, and the steps
// that Calculate strings together. Only calc/ and its tests include this.
//
// There is one set of tables, in static storage: the calculator serves one
// calculation at a time and allocates nothing while it works.
#pragma once

#include "Real6.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// A token's text: at most three single-byte characters packed into one word,
// first character lowest; 0 is the empty text (a number token).
using Text3 = std::uint32_t;

constexpr Text3 MakeText(std::string_view text) {
  Text3 packed = 0;
  for (std::size_t i = 0; i < text.size() && i < 3; ++i)
    packed |= Text3(static_cast<unsigned char>(text[i])) << (8 * i);
  return packed;
}

std::string TextString(Text3 text);

// The texts of the one-character tokens.
constexpr Text3 OpenText = MakeText("(");
constexpr Text3 CloseText = MakeText(")");
constexpr Text3 PlusText = MakeText("+");
constexpr Text3 MinusText = MakeText("-");
constexpr Text3 TimesText = MakeText("*");
constexpr Text3 DivideText = MakeText("/");
constexpr Text3 PowerText = MakeText("^");
constexpr Text3 VariableText = MakeText("X");

constexpr int TableEntries = 200;

// Token k is TokenValues[k] with TokenTexts[k], k from 1 to TokenCount. Entry 0
// of the texts stays empty so the rule looking before token 1 reads nothing;
// the entry past 200 stays empty so a look after the last token does too.
extern Real6 TokenValues[TableEntries + 2];
extern Text3 TokenTexts[TableEntries + 2];
extern std::int32_t TokenCount;

// The copy the evaluation consumes; the two entries past 200 stay empty so a
// removal near the end shifts empty entries down.
extern Real6 WorkValues[TableEntries + 3];
extern Text3 WorkTexts[TableEntries + 3];

// The highest entry each pair of tables may hold something in; every entry
// above it is empty, so clearing stops there.
extern std::int32_t TokenEntriesUsed;
extern std::int32_t WorkEntriesUsed;

// Entries from..from+count-1 of a pair of tables move, value and text
// together, to to..to+count-1; the two ranges may overlap.
void MoveEntries(Real6 *values, Text3 *texts, std::int32_t to, std::int32_t from,
                 std::int32_t count);

// Codes of the analysis, 0 meaning success; each with a text that raises it.
enum AnalysisCode : std::int32_t {
  AnalysisOk = 0,
  UnopenedParenthesis = 1, ///< ")" with nothing open, or closing too early: "2+3)", "2)+(3"
  UnknownName = 2,         ///< Y, Z, U or V, or a name letter not starting a name: "y", "sin30"
  UnknownCharacter = 3,    ///< a character with no meaning here: "1=1", "1e5"
  UnclosedParenthesis = 4, ///< "(" still open at the end: "(2+3"
  MisplacedCharacter = 5,  ///< neighbours that may not meet, or a stray point: "2--3", "1..2"
  NothingToCalculate = 7,  ///< empty, or blanks only: "", "   "
  ExpressionTooLong = 8,   ///< over 200 characters, 255 once rewritten, over 200 tokens
  NumberTooLong = 9,       ///< 20 or more digits and points: "12345678901234567890"
  NumberUnreadable = 10,   ///< the decimal conversion refused the digits (the checks before it
                           ///< leave nothing it could refuse)
};

// Codes of the evaluation, 0 meaning success; each with a text that raises it.
enum EvaluationCode : std::int32_t {
  EvaluationOk = 0,
  DivisionByZero = 1,         ///< "1/0", "0/0"
  OutsideDomain = 2,          ///< "ASI(2)", "0^0", "(-8)^0.5"
  LogarithmOfNonPositive = 3, ///< "LN(0)", "LOG(-1)"
  OutOfRange = 4, ///< "EXP(88)", "1/(0.0000000001*0.0000000001)", "5000000000*4000000000"
};

// Empties the token tables and zeroes the count; the work tables are the
// evaluation's business.
void ResetWorkTables();

// Rewrites the expression into tokens in the token tables. Any bytes, any length.
void AnalyseExpression(std::string_view text, std::int32_t &errorCode);

// For tests: the working text that the rewrites make of a text of at most
// 200 characters, by the general passes or by the one pass that serves
// texts without letters, "," or "'" (on those the two must agree).
std::string RewrittenText(std::string_view text, bool onePass);

// Reduces the analysed tokens to one value, x standing for every "X".
void EvaluateExpression(Real6 x, Real6 &result, std::int32_t &errorCode);

// Sixth-decimal rounding helpers of the result text.
std::int32_t RoundClamped(Real6 value);
// Writes the value with the given decimals (0 to 9) into out, which must hold
// 64 bytes; returns the length written.
std::size_t FormatFixed(Real6 value, int decimals, char *out);
// The number text that Calculate returns for a value: at most 47 bytes.
std::size_t FormatResult(Real6 value, char *out);
std::string FormatResult(Real6 value);

// Calculate's answer by the analysis and the evaluation, whatever the text.
std::string GeneralAnswer(std::string_view expression);

// Calculate's answer for a flat question: whole numbers of at most nine
// digits, each plain or written "(-n)" or "(+n)", joined by "+", "-", "*" or
// "/", with blanks before and after each of them, at most eight numbers and
// at most 200 characters in all, as every question of the drill is. Writes
// the answer into out (64 bytes) and returns its length; returns 0 when the
// text has another shape, or a value on the way is not a whole number below
// 2^40 in magnitude, or a division is by zero: GeneralAnswer then gives the
// answer. Where it answers, it answers as GeneralAnswer does.
std::size_t QuickAnswer(std::string_view expression, char *out);

} // namespace calc
