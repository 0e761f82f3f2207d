// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation entry point and the number text it answers with.
//
// The text is built from the exact binary value with integer arithmetic, so
// the rounding at the sixth decimal is decimal rounding with halves away from
// zero (1/128 gives 0,007813), and nothing depends on the locale.
#include "UnitCalcDll32.h"

#include "CalcInternal.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

using Wide = unsigned __int128;

constexpr std::size_t MaxResultLength = 255;
constexpr std::string_view Joiner = " = ";
constexpr std::string_view AnalysisErrorWord = "ERROR D'AN\xC0LISIS";
constexpr std::string_view CalculationErrorWord = "ERROR DE C\xC0LCUL";

constexpr std::uint64_t PowersOfTen[] = {1,      10,      100,      1000,      10000,
                                         100000, 1000000, 10000000, 100000000, 1000000000};

std::size_t WriteSmallWhole(std::uint64_t value, char *out) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = char('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (std::size_t i = 0; i < count; ++i)
    out[i] = digits[count - 1 - i];
  return count;
}

// Writes the decimal digits of value, without leading zeros ("0" for 0).
std::size_t WriteWhole(Wide value, char *out) {
  if (value < 10) {
    out[0] = char('0' + unsigned(value));
    return 1;
  }
  char digits[40];
  std::size_t count = 0;
  if (value <= ~std::uint64_t{0}) {
    std::uint64_t small = std::uint64_t(value);
    do {
      digits[count++] = char('0' + small % 10);
      small /= 10;
    } while (small != 0);
  } else {
    do {
      digits[count++] = char('0' + unsigned(value % 10));
      value /= 10;
    } while (value != 0);
  }
  for (std::size_t i = 0; i < count; ++i)
    out[i] = digits[count - 1 - i];
  return count;
}

} // namespace

// Ties go to the even neighbour here; only the test for a whole value uses it.
std::int32_t RoundClamped(Real6 value) {
  const long double v = Widen(value);
  if (v > 2000000000.0L)
    return 2000000000;
  if (v < -2000000000.0L)
    return -2000000000;
  const std::uint64_t significand = SignificandOf(value);
  const int scale = ScaleOf(value);
  std::uint64_t whole = 0;
  if (significand == 0) {
    whole = 0;
  } else if (scale >= 0) {
    whole = significand << scale;
  } else if (-scale <= 40) {
    const int shift = -scale;
    whole = significand >> shift;
    const std::uint64_t rest = significand & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0))
      ++whole;
  }
  return IsNegative(value) ? -std::int32_t(whole) : std::int32_t(whole);
}

std::size_t FormatFixed(Real6 value, int decimals, char *out) {
  decimals = std::clamp(decimals, 0, 9);
  const std::uint64_t unit = PowersOfTen[decimals];
  const std::uint64_t significand = SignificandOf(value);
  const int scale = ScaleOf(value);
  Wide whole = 0;
  std::uint64_t fraction = 0;
  if (significand != 0 && scale >= 0) {
    whole = Wide(significand) << scale;
  } else if (significand != 0) {
    const int shift = -scale;
    whole = shift < 64 ? significand >> shift : 0;
    const std::uint64_t bits =
        shift < 64 ? significand & ((std::uint64_t{1} << shift) - 1) : significand;
    // bits * 10^decimals stays below 2^70, under half a unit once shift
    // reaches 128, so only smaller shifts can round up.
    if (bits != 0 && shift < 128) {
      const Wide scaled = Wide(bits) * unit;
      Wide digits = scaled >> shift;
      const Wide rest = scaled - (digits << shift);
      if (rest >= (Wide(1) << (shift - 1)))
        ++digits;
      if (digits == unit) {
        ++whole;
        digits = 0;
      }
      fraction = std::uint64_t(digits);
    }
  }
  std::size_t length = 0;
  if (IsNegative(value))
    out[length++] = '-';
  length += WriteWhole(whole, out + length);
  if (decimals > 0) {
    out[length++] = '.';
    for (int i = decimals - 1; i >= 0; --i) {
      out[length + std::size_t(i)] = char('0' + fraction % 10);
      fraction /= 10;
    }
    length += std::size_t(decimals);
  }
  return length;
}

// Above 100000 the fraction is cut off; whole values up to two thousand
// million are written as such; everything else with six decimals, trailing
// zeros and a bare point removed, and "," for the point.
std::size_t FormatResult(Real6 value, char *out) {
  // Most answers are small whole numbers: below 2^39 in magnitude a whole
  // value has no bits below its units, and it is written as it is.
  const int scale = ScaleOf(value);
  if (IsZero(value)) {
    out[0] = '0';
    return 1;
  }
  if (scale <= 0 && scale > -40) {
    const std::uint64_t significand = SignificandOf(value);
    const int shift = -scale;
    if ((significand & ((std::uint64_t{1} << shift) - 1)) == 0 &&
        (significand >> shift) <= 2000000000) {
      std::size_t length = 0;
      if (IsNegative(value))
        out[length++] = '-';
      return length + WriteSmallWhole(significand >> shift, out + length);
    }
  }
  if (Widen(value) > 100000.0L)
    value = ToReal6(std::trunc(Widen(value)));
  const std::int32_t nearest = RoundClamped(value);
  if (static_cast<long double>(nearest) == Widen(value))
    return FormatFixed(value, 0, out);
  std::size_t length = FormatFixed(value, 6, out);
  while (length > 0) {
    const char last = out[length - 1];
    if (last == '0') {
      --length;
    } else {
      if (last == '.')
        --length;
      break;
    }
  }
  std::replace(out, out + length, '.', ',');
  return length;
}

std::string FormatResult(Real6 value) {
  char text[64];
  return std::string(text, FormatResult(value, text));
}

namespace {

// The expression as received, " = " and the error word, cut at 255 bytes.
std::string ErrorText(std::string_view expression, std::string_view word) {
  char text[MaxResultLength];
  std::size_t length = 0;
  for (std::string_view piece : {expression, Joiner, word}) {
    const std::size_t taken = std::min(piece.size(), MaxResultLength - length);
    std::copy_n(piece.data(), taken, text + length);
    length += taken;
  }
  return std::string(text, length);
}

} // namespace

std::string GeneralAnswer(std::string_view expression) {
  std::int32_t code = 0;
  AnalyseExpression(expression, code);
  if (code != AnalysisOk)
    return ErrorText(expression, AnalysisErrorWord);
  Real6 result{};
  EvaluateExpression(Real6{}, result, code);
  if (code != EvaluationOk)
    return ErrorText(expression, CalculationErrorWord);
  char text[64];
  return std::string(text, FormatResult(result, text));
}

} // namespace calc

// The drill's questions take the short road; every other text, and every
// question whose calculation fails, the analysis and the evaluation.
std::string Calculate(const std::string &expression) {
  char text[64];
  if (const std::size_t length = calc::QuickAnswer(expression, text))
    return std::string(text, length);
  return calc::GeneralAnswer(expression);
}
