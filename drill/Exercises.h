// SPDX-License-Identifier: GPL-3.0-or-later
// The ten exercise modes, named after the suffix of their radio button.
#pragma once

#include <array>

enum class ExerciseMode { TS1X, TR1X, TM1X, TD1X, SE1X, S3E1X, ME1X, M3E1X, SE2X, ME2X };

// The exercise selected when the program starts, and whose drill it begins.
inline constexpr ExerciseMode DefaultExercise = ExerciseMode::TM1X;

// How the question of a mode is put together.
enum class QuestionKind {
  TableSum,        // a + b
  TableDifference, // (a + b) - b
  TableProduct,    // a x b
  TableQuotient,   // (q * d) / d, d never 0
  SignedSum,       // signed operands joined by " + " or " - "
  SignedProduct,   // signed operands joined by " x " or " . "
};

struct Exercise {
  ExerciseMode mode;
  const char *name; // "TS1X", ...
  QuestionKind kind;
  int operands;   // 2 or 3
  int magnitudes; // operands are drawn from 0 to magnitudes - 1
};

// All ten, in the order the window looks for the selected one.
inline constexpr std::array<Exercise, 10> Exercises{{
    {ExerciseMode::TS1X, "TS1X", QuestionKind::TableSum, 2, 10},
    {ExerciseMode::TR1X, "TR1X", QuestionKind::TableDifference, 2, 10},
    {ExerciseMode::TM1X, "TM1X", QuestionKind::TableProduct, 2, 10},
    {ExerciseMode::TD1X, "TD1X", QuestionKind::TableQuotient, 2, 10},
    {ExerciseMode::SE1X, "SE1X", QuestionKind::SignedSum, 2, 10},
    {ExerciseMode::S3E1X, "S3E1X", QuestionKind::SignedSum, 3, 10},
    {ExerciseMode::ME1X, "ME1X", QuestionKind::SignedProduct, 2, 10},
    {ExerciseMode::M3E1X, "M3E1X", QuestionKind::SignedProduct, 3, 10},
    {ExerciseMode::SE2X, "SE2X", QuestionKind::SignedSum, 2, 100},
    {ExerciseMode::ME2X, "ME2X", QuestionKind::SignedProduct, 2, 100},
}};

const Exercise &ExerciseOf(ExerciseMode mode);
