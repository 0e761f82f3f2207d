// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers the calculator tests share: the token tables written out as text,
// and one analysis plus evaluation in a call.
#pragma once

#include "CalcInternal.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace calc_test {

// A number token's value with 11 significant digits: enough to tell the
// texts of the tables apart, few enough that Real6 rounding never shows.
inline std::string NumberText(Real6 value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.11Lg", Widen(value));
  return text;
}

// The tokens separated by blanks, numbers by their value: "( -1 * 3 )".
inline std::string TokenLine() {
  std::string line;
  for (int k = 1; k <= calc::TokenCount; ++k) {
    if (!line.empty())
      line += ' ';
    const calc::Text3 text = calc::TokenTexts[k];
    line += text == 0 ? NumberText(calc::TokenValues[k]) : calc::TextString(text);
  }
  return line;
}

// Long texts for the length and table-size limits: piece written times times.
inline std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i)
    text += piece;
  return text;
}

inline std::int32_t Analyse(std::string_view text) {
  std::int32_t code = -1;
  calc::AnalyseExpression(text, code);
  return code;
}

struct Evaluated {
  std::int32_t analysisCode = -1;
  std::int32_t evaluationCode = -1;
  Real6 result{};
  long double value() const { return Widen(result); }
};

inline Evaluated AnalyseAndEvaluate(std::string_view text, long double x = 0.0L) {
  Evaluated e;
  calc::AnalyseExpression(text, e.analysisCode);
  if (e.analysisCode == 0)
    calc::EvaluateExpression(ToReal6(x), e.result, e.evaluationCode);
  return e;
}

} // namespace calc_test
