// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fact.h"

#include <charconv>

namespace {

// <operand> = digits | "(" ("+" | "-") digits ")"
bool ReadOperand(const QString &text, qsizetype &at, int &value) {
  const qsizetype size = text.size();
  bool bracket = false;
  int sign = 1;
  // A bracket must be followed at once by a sign, so "(7)" and "(" are refused; "(+2)" gives sign
  // 1 and moves at past both characters.
  if (at < size && text[at] == QLatin1Char('(')) {
    if (at + 1 >= size || (text[at + 1] != QLatin1Char('+') && text[at + 1] != QLatin1Char('-')))
      return false;
    sign = text[at + 1] == QLatin1Char('-') ? -1 : 1;
    bracket = true;
    at += 2;
  }
  const qsizetype first = at;
  long magnitude = 0;
  // Accumulating in a long before the length check keeps the fifth digit from overflowing: the
  // check refuses it when at - first reaches 4.
  while (at < size && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9')) {
    magnitude = magnitude * 10 + (text[at].unicode() - '0');
    // Questions have at most four digits; longer numbers are not questions.
    if (at - first >= 4)
      return false;
    ++at;
  }
  // No digits at all, as in "" or "(+)", is no operand.
  if (at == first)
    return false;
  if (bracket) {
    if (at >= size || text[at] != QLatin1Char(')'))
      return false;
    ++at;
  }
  // "(-0)" gives 0, the same value as "0".
  value = sign * static_cast<int>(magnitude);
  return true;
}

// <operator> = " + " | " - " | " x " | " . " | " / "
bool ReadOperator(const QString &text, qsizetype &at, QChar &op) {
  // An operator is exactly three characters, one space on each side: "7+3" and "7  + 3" are
  // refused.
  if (at + 3 > text.size() || text[at] != QLatin1Char(' ') || text[at + 2] != QLatin1Char(' '))
    return false;
  const QChar c = text[at + 1];
  // Both multiplication signs become 'x', so "(-4) . 3" and "(-4) x 3" give equal facts.
  if (c == QLatin1Char('.'))
    op = QLatin1Char('x');
  else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('x') ||
           c == QLatin1Char('/'))
    op = c;
  else
    return false;
  at += 3;
  return true;
}

} // namespace

// <question> = <operand> <operator> <operand> [<operator> <operand>]
std::optional<Fact> FactOf(const QString &question) {
  Fact fact;
  qsizetype at = 0;
  int value = 0;
  if (!ReadOperand(question, at, value))
    return std::nullopt;
  fact.values.push_back(value);
  while (at < question.size()) {
    QChar op;
    // A third operand read means no fourth: the check runs before another operator is read, so "1
    // + 2 + 3 + 4" is refused.
    if (fact.values.size() == 3 || !ReadOperator(question, at, op) ||
        !ReadOperand(question, at, value))
      return std::nullopt;
    fact.operators += op;
    fact.values.push_back(value);
  }
  // A lone operand, "7", is not a question.
  if (fact.values.size() < 2)
    return std::nullopt;
  return fact;
}

QString FactKey(const Fact &fact) {
  // Written in place, without a text per part: a class's records have tens
  // of thousands of facts to key.
  QString key;
  // About ten characters per operand and its operator, so the key seldom grows.
  key.reserve(qsizetype(fact.values.size()) * 10);
  for (std::size_t i = 0; i < fact.values.size(); ++i) {
    if (i > 0) {
      key += QLatin1Char(' ');
      key += fact.operators[static_cast<qsizetype>(i - 1)];
      key += QLatin1Char(' ');
    }
    const int value = fact.values[i];
    char digits[16];
    // to_chars writes "-4" for a negative value, which the brackets around turn into "(-4)";
    // positive values never get "(+".
    const char *end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    if (value < 0)
      key += QLatin1Char('(');
    key += QLatin1String(digits, end - digits);
    if (value < 0)
      key += QLatin1Char(')');
  }
  return key;
}

QString FactKeyOf(const QString &question) {
  const std::optional<Fact> fact = FactOf(question);
  // FactOf refuses a question, so the key is empty.
  return fact ? FactKey(*fact) : QString();
}
