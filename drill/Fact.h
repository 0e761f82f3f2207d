// SPDX-License-Identifier: GPL-3.0-or-later
// What a question asks, apart from how it is written: "(-4) . 3" and
// "(-4) x 3" ask the same fact, and so do "(+2) - 7" and "2 - 7". The record
// counts answers per fact and the practice schedule brings facts back, so
// both read a question through here.
#pragma once

#include <QString>

#include <optional>
#include <vector>

struct Fact {
  std::vector<int> values; // the operands' values, signs included: two or three
  QString operators;       // one of '+', '-', 'x', '/' between each two operands

  bool operator==(const Fact &) const = default;
};

// Reads a question text as the program writes it ("7 + 3", "42 / 7",
// "(+2) x (-3) . 0"); nothing for any other text.
std::optional<Fact> FactOf(const QString &question);

// The fact written one way only: operands as plain numbers, negative ones in
// brackets, "x" for both signs of multiplication: "(-4) x 3", "12 - 5".
QString FactKey(const Fact &fact);

// FactKey of the question, or an empty text when it is not a question.
QString FactKeyOf(const QString &question);
