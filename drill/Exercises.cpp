// SPDX-License-Identifier: GPL-3.0-or-later
#include "Exercises.h"

const Exercise &ExerciseOf(ExerciseMode mode) {
  for (const Exercise &exercise : Exercises)
    if (exercise.mode == mode)
      return exercise;
  return Exercises.front(); // unreachable: every mode has its row
}
