// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate on arbitrary bytes. Besides the sanitizers it checks what every
// answer must satisfy: at most 255 bytes; an error answer repeats the
// expression byte for byte; a number answer is "-"? digits ("," digits)?;
// the same expression gives the same answer after another calculation; and
// the two ways of rewriting a text agree where both apply.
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

  Calculate("(-57) + 38*SIN(2)^2");
  Check(Calculate(expression) == answer);
  return 0;
}
