// SPDX-License-Identifier: GPL-3.0-or-later
// Question texts: "7 + 3", "12 - 5", "6 x 8", "42 / 7", "(-4) - (+7)",
// "(+2) x (-3) . 0". The calculator evaluates them after "x" and "." have
// become "*", so their shape is a contract with it.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <random>

#include "Exercises.h"

// Where the draws come from; tests script it to check the order of the draws.
class RandomSource {
public:
  virtual ~RandomSource() = default;
  // A uniform integer from 0 to bound - 1; bound is at least 1.
  virtual int Random(int bound) = 0;
};

class QuestionRandom : public RandomSource {
public:
  QuestionRandom();
  int Random(int bound) override;
  // Seeds from the clock, or from FixedSeed when a test has set one.
  void SeedFromClock();
  void Seed(std::uint32_t seed);
  std::optional<std::uint32_t> FixedSeed;

private:
  std::mt19937 engine_;
};

// A signed operand: "0" whatever the bits, "(-n)" with sign bit 0, "n" with
// sign bit 1 and plus bit 0, "(+n)" with both bits 1.
QString SignedOperand(int magnitude, int signBit, int plusBit);

// Draws ten fair bits first, whatever the mode, then the mode's magnitudes,
// and writes the question.
QString QuestionText(ExerciseMode mode, RandomSource &random);
