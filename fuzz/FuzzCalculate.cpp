// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate on arbitrary bytes. Besides the sanitizers it checks what every
// answer must satisfy: at most 255 bytes; an error answer repeats the
// expression byte for byte; a number answer is "-"? digits ("," digits)?;
// the same expression gives the same answer after another calculation; the
// two ways of rewriting a text agree where both apply; the short road for
// flat questions answers as the analysis and the evaluation do; and a text
// the analysis accepts leaves token tables of the shape the evaluation relies
// on.
#include "CalcInternal.h"
#include "UnitCalcDll32.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const std::string AnalysisError = " = ERROR D'AN\xC0LISIS";
const std::string CalculationError = " = ERROR DE C\xC0LCUL";

bool IsNumberText(const std::string &text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-')
    ++i;
  const std::size_t wholeStart = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    ++i;
  if (i == wholeStart)
    return false;
  if (i == text.size())
    return true;
  if (text[i] != ',')
    return false;
  const std::size_t fractionStart = ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    ++i;
  // at most six decimals, the last of them not 0
  return i == text.size() && i > fractionStart && i - fractionStart <= 6 && text.back() != '0';
}

void Check(bool condition) {
  if (!condition)
    std::abort();
}

bool IsOperatorText(const std::string &t) {
  return t == "+" || t == "-" || t == "*" || t == "/" || t == "^";
}

// What the tables hold after a successful analysis: the outer pair around
// everything, balanced parentheses, a "(" after every function, operators
// only between operands, every value 0 but those of numbers (0 or more, or
// the -1 of a sign), and empty texts above the count.
void CheckTokenTables() {
  const std::int32_t count = calc::TokenCount;
  Check(count >= 3 && count <= calc::TableEntries);
  Check(calc::TokenTexts[0] == 0);
  std::string texts[calc::TableEntries + 2];
  for (std::int32_t k = 1; k <= count; ++k)
    texts[k] = calc::TextString(calc::TokenTexts[k]);
  Check(texts[1] == "(" && texts[count] == ")");
  int depth = 0;
  for (std::int32_t k = 1; k <= count; ++k) {
    const std::string &t = texts[k];
    const std::string &next = texts[k + 1];
    depth += t == "(" ? 1 : t == ")" ? -1 : 0;
    Check(depth > 0 || k == count);
    const bool number = t.empty();
    const bool function = t.size() == 3;
    const bool endsOperand = number || t == "X" || t == ")";
    const bool nextStartsOperand =
        k < count && (next.empty() || next == "X" || next == "(" || next.size() == 3);
    if (function)
      Check(next == "(");
    if (t == "(")
      Check(next != ")");
    if (IsOperatorText(t))
      Check(next != ")" && !IsOperatorText(next) && texts[k - 1] != "(");
    if (endsOperand)
      Check(!nextStartsOperand);
    const long double value = Widen(calc::TokenValues[k]);
    Check(number ? value >= 0 || value == -1 : value == 0);
  }
  Check(depth == 0);
  for (std::int32_t k = count + 1; k <= calc::TableEntries; ++k)
    Check(calc::TokenTexts[k] == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string expression(reinterpret_cast<const char *>(data), size);
  const std::string answer = Calculate(expression);
  Check(answer.size() <= 255);

  const std::string analysisText = (expression + AnalysisError).substr(0, 255);
  const std::string calculationText = (expression + CalculationError).substr(0, 255);
  const bool isError = answer == analysisText || answer == calculationText;
  Check(isError || IsNumberText(answer));
  // A long expression can only fail: its analysis refuses it.
  if (size > 200)
    Check(answer == analysisText);

  // Texts without letters, "," or "'" take a one-pass rewrite; it must give
  // what the general passes give.
  bool plain = size <= 200;
  for (char c : expression)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ',' || c == '\'')
      plain = false;
  if (plain)
    Check(calc::RewrittenText(expression, true) == calc::RewrittenText(expression, false));

  // Flat questions take a short road; where it answers, it must give the
  // bytes the general road gives.
  char quick[64];
  if (const std::size_t length = calc::QuickAnswer(expression, quick)) {
    Check(std::string(quick, length) == answer);
    Check(calc::GeneralAnswer(expression) == answer);
  }

  Calculate("(-57) + 38*SIN(2)^2");
  Check(Calculate(expression) == answer);

  std::int32_t code = -1;
  calc::AnalyseExpression(expression, code);
  Check((code == 0) == (answer != analysisText));
  if (code == 0)
    CheckTokenTables();
  return 0;
}
