// SPDX-License-Identifier: GPL-3.0-or-later
// Where a fact of one of the four tables sits in its 10 x 10 grid, and which
// fact a cell shows: the progress window's pictures and the summary's grids
// both place facts by this alone.
#pragma once

#include <QString>

#include <optional>
#include <utility>

#include "Exercises.h"

// The four tables as 10 x 10 grids. Row and column of a fact's cell:
//   TS1X  a + b          row a, column b
//   TR1X  (a + b) - b    row a (the result), column b
//   TM1X  a x b          row a, column b
//   TD1X  (q x d) / d    row q (the quotient), column d (column 0 empty)
bool IsTable(ExerciseMode mode);
// The fact key of a cell; empty for a cell no question reaches.
QString GridCellFact(ExerciseMode table, int row, int column);
// The cell of a fact key of a table; nothing when the fact is not one of it.
std::optional<std::pair<int, int>> GridCellOf(ExerciseMode table, const QString &fact);
