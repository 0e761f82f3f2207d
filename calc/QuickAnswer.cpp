// SPDX-License-Identifier: GPL-3.0-or-later
// The short road for flat questions, the shape of every drill question:
// "7 * 8", "(-4) - (+7)", "(+2) * (-3) * 0". Such a text needs none of the
// rewrites, and its analysis and evaluation come down to this: each "(-n)" is
// -1 * n, each "(+n)" is n, then the products and quotients from left to
// right, then the sums and differences from left to right.
//
// Whole numbers below 2^40 in magnitude are exact in Real6 and in extended
// precision, and so is the sum, difference, product or whole quotient of two
// of them when it stays below 2^40: the evaluation's rounding then changes
// nothing and its range checks all pass, so integer arithmetic gives the very
// value the evaluation gives. A value that would leave that range, a quotient
// that is not whole and a division by zero are left to the long road, which
// also writes the error texts.
#include "CalcInternal.h"

namespace calc {
namespace {

constexpr std::size_t MaxLength = 200;
constexpr int MaxNumbers = 8;
constexpr int MaxDigits = 9;
constexpr std::int64_t ExactLimit = std::int64_t{1} << 40;

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

inline bool IsExact(std::int64_t value) {
  return value > -ExactLimit && value < ExactLimit;
}

// Reads the characters from p on; every step stops at end.
struct FlatReader {
  const char *p;
  const char *end;

  void SkipBlanks() {
    while (p != end && *p == ' ')
      ++p;
  }

  // digits = 1 to 9 digits
  bool ReadDigits(std::int64_t &value) {
    const char *start = p;
    value = 0;
    while (p != end && IsDigit(*p)) {
      if (p - start == MaxDigits)
        return false;
      value = value * 10 + (*p - '0');
      ++p;
    }
    return p != start;
  }

  // number = digits | "(-" digits ")" | "(+" digits ")"
  bool ReadNumber(std::int64_t &value) {
    if (p == end || *p != '(')
      return ReadDigits(value);
    if (end - p < 4 || (p[1] != '-' && p[1] != '+'))
      return false;
    const bool negative = p[1] == '-';
    p += 2;
    if (!ReadDigits(value) || p == end || *p != ')')
      return false;
    ++p;
    if (negative)
      value = -value;
    return true;
  }
};

// One operator on two exact values; false when the result is not exact too.
bool Apply(char op, std::int64_t left, std::int64_t right, std::int64_t &result) {
  switch (op) {
  case '+':
    result = left + right;
    break;
  case '-':
    result = left - right;
    break;
  case '*':
    if (__builtin_mul_overflow(left, right, &result))
      return false;
    break;
  default: // '/'
    if (right == 0 || left % right != 0)
      return false;
    result = left / right;
    break;
  }
  return IsExact(result);
}

} // namespace

// flat question = number {operator number}, with blanks allowed before and
// after each number and operator; operator = "+" | "-" | "*" | "/"
std::size_t QuickAnswer(std::string_view expression, char *out) {
  if (expression.size() > MaxLength)
    return 0;
  FlatReader reader{expression.data(), expression.data() + expression.size()};
  // Products and quotients are worked out as the text is read; the terms
  // they leave wait for the sums and differences.
  std::int64_t terms[MaxNumbers];
  char termOperators[MaxNumbers] = {};
  int termCount = 1;
  int numberCount = 1;
  reader.SkipBlanks();
  if (!reader.ReadNumber(terms[0]))
    return 0;
  for (;;) {
    reader.SkipBlanks();
    if (reader.p == reader.end)
      break;
    const char op = *reader.p++;
    if ((op != '+' && op != '-' && op != '*' && op != '/') || ++numberCount > MaxNumbers)
      return 0;
    reader.SkipBlanks();
    std::int64_t number;
    if (!reader.ReadNumber(number))
      return 0;
    if (op == '*' || op == '/') {
      if (!Apply(op, terms[termCount - 1], number, terms[termCount - 1]))
        return 0;
    } else {
      termOperators[termCount] = op;
      terms[termCount++] = number;
    }
  }
  std::int64_t result = terms[0];
  for (int k = 1; k < termCount; ++k)
    if (!Apply(termOperators[k], result, terms[k], result))
      return 0;
  // The value is written as the evaluation's value would be.
  Real6 value = Real6FromWhole(std::uint64_t(result < 0 ? -result : result));
  if (result < 0)
    value.bytes[5] |= 0x80;
  return FormatResult(value, out);
}

} // namespace calc
