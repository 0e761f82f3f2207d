// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableChoice.h"

#include <QStringList>

#include "Fact.h"

namespace {

// All ten tables' bits set. Of and Parse store this as 0, so every way of choosing all tables
// compares equal under operator==.
constexpr std::uint16_t EveryTable = (1u << 10) - 1;
// The tables 1 to 9 only, because 0 cannot be a divisor.
constexpr std::uint16_t EveryDivisor = EveryTable & ~1u;

bool IsTableKind(QuestionKind kind) {
  return kind == QuestionKind::TableSum || kind == QuestionKind::TableDifference ||
         kind == QuestionKind::TableProduct || kind == QuestionKind::TableQuotient;
}

} // namespace

TableChoice::TableChoice(std::initializer_list<int> tables)
    : TableChoice(Of(std::vector<int>(tables))) {}

TableChoice TableChoice::Of(const std::vector<int> &tables) {
  std::uint16_t mask = 0;
  // Numbers outside 0 to 9 are dropped silently. For example, {7, 12, 8} sets only bits 7 and 8.
  for (int table : tables)
    if (table >= 0 && table <= 9)
      mask = static_cast<std::uint16_t>(mask | (1u << table));
  TableChoice choice;
  choice.mask_ = mask == EveryTable ? 0 : mask;
  return choice;
}

bool TableChoice::Chosen(int table) const {
  if (table < 0 || table > 9)
    return false;
  return All() || ((mask_ >> table) & 1u) != 0;
}

// <choice> = "" | <digit> {"," <digit>}, spaces around each digit allowed
std::optional<TableChoice> TableChoice::Parse(const QString &text) {
  TableChoice choice;
  if (text.trimmed().isEmpty())
    return choice;
  std::uint16_t mask = 0;
  for (const QString &item : text.split(QLatin1Char(','))) {
    const QString digit = item.trimmed();
    // Each item must be exactly one digit once trimmed. "10", or the empty item left by "7,,8" or
    // a trailing comma, makes the whole text fail rather than just that item.
    if (digit.size() != 1 || digit[0] < QLatin1Char('0') || digit[0] > QLatin1Char('9'))
      return std::nullopt;
    mask = static_cast<std::uint16_t>(mask | (1u << (digit[0].unicode() - '0')));
  }
  choice.mask_ = mask == EveryTable ? 0 : mask;
  return choice;
}

QString TableChoice::Text() const {
  if (All())
    return QString();
  QStringList digits;
  for (int table = 0; table <= 9; ++table)
    if (Chosen(table))
      digits << QString::number(table);
  return digits.join(QLatin1Char(','));
}

std::vector<int> TableChoice::TablesOf(ExerciseMode mode) const {
  const QuestionKind kind = ExerciseOf(mode).kind;
  if (!IsTableKind(kind))
    return {};
  std::uint16_t mask = All() ? EveryTable : mask_;
  // For division, bit 0 is taken out. If nothing is left (only 0 was chosen), all nine divisors
  // are used, so "0" gives 1 to 9 and "0,3" gives just 3.
  if (kind == QuestionKind::TableQuotient) {
    mask &= EveryDivisor;
    if (mask == 0)
      mask = EveryDivisor;
  }
  std::vector<int> tables;
  for (int table = 0; table <= 9; ++table)
    if (((mask >> table) & 1u) != 0)
      tables.push_back(table);
  return tables;
}

bool TableChoice::Restricts(ExerciseMode mode) const {
  const QuestionKind kind = ExerciseOf(mode).kind;
  if (All() || !IsTableKind(kind))
    return false;
  // The count is compared with what an unrestricted mode asks: 9 divisors, or 10 tables. So the
  // choice "0" does not restrict division, while "1,...,9" does restrict sums.
  return TablesOf(mode).size() < (kind == QuestionKind::TableQuotient ? 9u : 10u);
}

bool TableChoice::Holds(ExerciseMode mode, const QString &question) const {
  if (!Restricts(mode))
    return true;
  const std::optional<Fact> fact = FactOf(question);
  // A question that does not read as a two-number fact is counted as outside the chosen tables.
  if (!fact || fact->values.size() != 2)
    return false;
  const std::vector<int> tables = TablesOf(mode);
  const auto inUse = [&tables](int value) {
    for (int table : tables)
      if (table == value)
        return true;
    return false;
  };
  // Products take the table as either factor; the other kinds check only the second operand.
  if (ExerciseOf(mode).kind == QuestionKind::TableProduct)
    return inUse(fact->values[0]) || inUse(fact->values[1]);
  return inUse(fact->values[1]);
}

QString TableQuestion(ExerciseMode mode, const TableChoice &tables, RandomSource &random) {
  const std::vector<int> chosen = tables.TablesOf(mode);
  // Empty only for modes that are not tables, which keep their usual questions.
  if (chosen.empty())
    return QuestionText(mode, random);
  // The draws come in this order: n, then t's index, then the side for products. Reordering them
  // changes which question a given random sequence yields.
  const int n = random.Random(10);
  const int t = chosen[static_cast<std::size_t>(random.Random(static_cast<int>(chosen.size())))];
  const QString other = QString::number(n);
  const QString table = QString::number(t);
  switch (ExerciseOf(mode).kind) {
  case QuestionKind::TableSum:
    return other + QStringLiteral(" + ") + table;
  case QuestionKind::TableDifference:
    // Built as (n + t) - t so the answer stays n, from 0 to 9. For example, n = 4 and t = 7 gives
    // "11 - 7".
    return QString::number(n + t) + QStringLiteral(" - ") + table;
  case QuestionKind::TableProduct:
    return random.Random(2) == 0 ? table + QStringLiteral(" x ") + other
                                 : other + QStringLiteral(" x ") + table;
  case QuestionKind::TableQuotient:
    // The divisor t is never 0 here, since TablesOf drops it. For example, n = 6 and t = 3 gives
    // "18 / 3".
    return QString::number(n * t) + QStringLiteral(" / ") + table;
  default:
    return QuestionText(mode, random);
  }
}
