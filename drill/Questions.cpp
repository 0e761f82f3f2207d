// SPDX-License-Identifier: GPL-3.0-or-later
#include "Questions.h"

#include <array>
#include <chrono>

QuestionRandom::QuestionRandom() {
  // FixedSeed is still empty here, so a test that sets it must call SeedFromClock again for it to
  // take effect.
  SeedFromClock();
}

int QuestionRandom::Random(int bound) {
  // Bound must be at least 1: with 0 the range would be 0 to -1.
  std::uniform_int_distribution<int> draw(0, bound - 1);
  return draw(engine_);
}

void QuestionRandom::SeedFromClock() {
  // A fixed seed takes precedence over the clock, so a test gets the same questions every time.
  if (FixedSeed) {
    Seed(*FixedSeed);
    return;
  }
  // Nanoseconds rather than milliseconds, so two exercises chosen within the
  // same millisecond still get different questions.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
  // Both halves of the 64-bit count go into the seed, so nanoseconds that differ only in the high
  // bits still seed differently.
  std::seed_seq seeds{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
  engine_.seed(seeds);
}

void QuestionRandom::Seed(std::uint32_t seed) {
  engine_.seed(seed);
}

QString SignedOperand(int magnitude, int signBit, int plusBit) {
  const QString digits = QString::number(magnitude);
  // Zero is written plainly, so its sign and plus bits have no effect on the text.
  if (magnitude == 0)
    return digits;
  if (signBit == 0)
    return QStringLiteral("(-") + digits + QLatin1Char(')');
  if (plusBit == 0)
    return digits;
  return QStringLiteral("(+") + digits + QLatin1Char(')');
}

namespace {

QString Plain(int number) {
  return QString::number(number);
}

QString AddOrSubtract(int bit) {
  return bit == 1 ? QStringLiteral(" + ") : QStringLiteral(" - ");
}

QString Times(int bit) {
  return bit == 0 ? QStringLiteral(" x ") : QStringLiteral(" . ");
}

} // namespace

QString QuestionText(ExerciseMode mode, RandomSource &random) {
  // B[1] to B[10]; B[0] is unused so the indices read as the bits' names.
  std::array<int, 11> B{};
  // The bits are drawn even for the tables, so every mode's magnitudes start at the eleventh draw.
  for (int i = 1; i <= 10; ++i)
    B[i] = random.Random(2);

  const Exercise &exercise = ExerciseOf(mode);
  const int n = exercise.magnitudes;
  switch (exercise.kind) {
  case QuestionKind::TableSum: {
    const int a = random.Random(n);
    const int b = random.Random(n);
    return Plain(a) + QStringLiteral(" + ") + Plain(b);
  }
  case QuestionKind::TableDifference: {
    const int a = random.Random(n);
    const int b = random.Random(n);
    // The first number is the sum, so the result is b's partner a, from 0 to 9: a = 3, b = 4 gives
    // "7 - 4".
    return Plain(a + b) + QStringLiteral(" - ") + Plain(b);
  }
  case QuestionKind::TableProduct: {
    const int a = random.Random(n);
    const int b = random.Random(n);
    return Plain(a) + QStringLiteral(" x ") + Plain(b);
  }
  case QuestionKind::TableQuotient: {
    const int q = random.Random(n);
    // A zero divisor is drawn again, one more draw each time, so d ends from 1 to 9 and q x d is
    // at most 81.
    int d = random.Random(n);
    while (d < 1)
      d = random.Random(n);
    return Plain(q * d) + QStringLiteral(" / ") + Plain(d);
  }
  case QuestionKind::SignedSum: {
    const int a = random.Random(n);
    const int b = random.Random(n);
    // B1 and B6 sign the first operand, B2 picks plus or minus, B3 and B7 sign the second.
    QString text =
        SignedOperand(a, B[1], B[6]) + AddOrSubtract(B[2]) + SignedOperand(b, B[3], B[7]);
    if (exercise.operands == 3) {
      const int t = random.Random(n);
      text += AddOrSubtract(B[4]) + SignedOperand(t, B[5], B[8]);
    }
    return text;
  }
  case QuestionKind::SignedProduct: {
    const int a = random.Random(n);
    const int b = random.Random(n);
    // B9 picks between " x " and " . "; B2 is drawn but not used here.
    QString text = SignedOperand(a, B[1], B[6]) + Times(B[9]) + SignedOperand(b, B[3], B[7]);
    if (exercise.operands == 3) {
      const int t = random.Random(n);
      // The third operand's sign is B4 here, not B5 as in the three-term sums.
      text += Times(B[10]) + SignedOperand(t, B[4], B[8]);
    }
    return text;
  }
  }
  // Each of the six kinds returns above, so this empty text is not reached for any mode in
  // Exercises.
  return QString();
}
