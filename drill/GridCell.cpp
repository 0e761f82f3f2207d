// SPDX-License-Identifier: GPL-3.0-or-later
#include "GridCell.h"

#include "Fact.h"

bool IsTable(ExerciseMode mode) {
  const QuestionKind kind = ExerciseOf(mode).kind;
  return kind == QuestionKind::TableSum || kind == QuestionKind::TableDifference ||
         kind == QuestionKind::TableProduct || kind == QuestionKind::TableQuotient;
}

QString GridCellFact(ExerciseMode table, int row, int column) {
  // Rows and columns outside 0 to 9 have no fact.
  if (row < 0 || row > 9 || column < 0 || column > 9)
    return {};
  switch (ExerciseOf(table).kind) {
  case QuestionKind::TableSum:
    return QStringLiteral("%1 + %2").arg(row).arg(column);
  case QuestionKind::TableDifference:
    // The cell holds the result: row 3, column 4 gives "7 - 4".
    return QStringLiteral("%1 - %2").arg(row + column).arg(column);
  case QuestionKind::TableProduct:
    return QStringLiteral("%1 x %2").arg(row).arg(column);
  case QuestionKind::TableQuotient:
    // Column 0 would be a division by zero.
    if (column == 0)
      return {};
    // Row 6, column 7 gives "42 / 7".
    return QStringLiteral("%1 / %2").arg(row * column).arg(column);
  default:
    return {};
  }
}

std::optional<std::pair<int, int>> GridCellOf(ExerciseMode table, const QString &factKey) {
  // FactOf reads a key as well as a question, and a table fact has exactly two operands.
  const std::optional<Fact> fact = FactOf(factKey);
  if (!fact || fact->values.size() != 2)
    return std::nullopt;
  const int a = fact->values[0];
  const int b = fact->values[1];
  const auto digit = [](int v) { return v >= 0 && v <= 9; };
  const QChar op = fact->operators[0];
  switch (ExerciseOf(table).kind) {
  case QuestionKind::TableSum:
    if (op == QLatin1Char('+') && digit(a) && digit(b))
      return std::pair{a, b};
    break;
  case QuestionKind::TableDifference:
    // The inverse of GridCellFact: "7 - 4" has b = 4 and a - b = 3, so cell (3, 4).
    if (op == QLatin1Char('-') && digit(b) && digit(a - b))
      return std::pair{a - b, b};
    break;
  case QuestionKind::TableProduct:
    if (op == QLatin1Char('x') && digit(a) && digit(b))
      return std::pair{a, b};
    break;
  case QuestionKind::TableQuotient:
    // A quotient must be exact and between 0 and 9: "42 / 7" gives (6, 7), "43 / 7" and "90 / 9"
    // nothing.
    if (op == QLatin1Char('/') && b >= 1 && b <= 9 && a >= 0 && a % b == 0 && digit(a / b))
      return std::pair{a / b, b};
    break;
  default:
    break;
  }
  // The signed modes reach here through default, so none of their facts has a cell.
  return std::nullopt;
}
