// SPDX-License-Identifier: GPL-3.0-or-later
// The tables a teacher has chosen for the four table exercises, as a teacher
// reads "the 7 table": a + 7, (a + 7) - 7 and (q x 7) / 7 take the chosen
// number as their second operand, and a x 7 takes it as either factor, on
// a side drawn at random. The signed exercises have no tables and ignore
// the choice.
//
// 0 cannot be a divisor, so division uses the chosen numbers from 1 to 9,
// and all nine when the choice holds none of them (only 0 chosen).
#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "Exercises.h"
#include "Questions.h"

class TableChoice {
public:
  // Every table: questions are drawn exactly as without a choice.
  TableChoice() = default;
  explicit TableChoice(std::initializer_list<int> tables);
  // The tables listed, numbers outside 0 to 9 left out; none, or all ten, is
  // every table.
  static TableChoice Of(const std::vector<int> &tables);

  // Reads the stored form "7,8": digits 0 to 9 separated by commas, spaces
  // around them allowed, in any order, repeats allowed. Empty text means
  // every table. Nothing for any other text.
  static std::optional<TableChoice> Parse(const QString &text);
  // The stored form: the digits in ascending order, "7,8"; empty for every
  // table.
  QString Text() const;

  bool All() const { return mask_ == 0; }
  bool Chosen(int table) const;

  // The tables the mode's questions use, ascending: ten for the sums,
  // differences and products when every table is in use, one to nine
  // divisors for division; empty for the signed exercises.
  std::vector<int> TablesOf(ExerciseMode mode) const;
  // Whether the mode asks fewer tables than without a choice; when not, its
  // questions are drawn exactly as without a choice.
  bool Restricts(ExerciseMode mode) const;
  // Whether a question of the mode belongs to the chosen tables; always true
  // when the mode is not restricted.
  bool Holds(ExerciseMode mode, const QString &question) const;

  bool operator==(const TableChoice &) const = default;

private:
  std::uint16_t mask_ = 0; // bit n: table n chosen; 0: every table
};

// A question of a table exercise from the chosen tables only. With the table
// t drawn uniformly from TablesOf(mode) and the other operand n uniformly from
// 0 to 9: "n + t", "(n + t) - t", "(n * t) / t", and "t x n" or "n x t" by a
// fair bit. Draws n, then t's index, then (products only) the side.
QString TableQuestion(ExerciseMode mode, const TableChoice &tables, RandomSource &random);
