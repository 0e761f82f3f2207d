// SPDX-License-Identifier: GPL-3.0-or-later
// The six-byte number: its layout, exact widening, and narrowing with halves
// away from zero, underflow to 0 and refused overflow.
#include "Real6.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

using Bytes = std::array<std::uint8_t, 6>;

// Copies the six bytes into a std::array so that EXPECT_EQ can compare a whole layout at once and
// print both sides on failure.
Bytes BytesOf(Real6 r) {
  return {r.bytes[0], r.bytes[1], r.bytes[2], r.bytes[3], r.bytes[4], r.bytes[5]};
}

// The cases show the layout: bytes[0] is the exponent byte, the top bit of bytes[5] is the sign,
// and the 39 bits below it hold the fraction after a hidden leading 1. The value is (1 + fraction)
// × 2^(exponent byte − 129).
struct LayoutCase {
  long double value;
  Bytes bytes;
};

class Real6Layout : public testing::TestWithParam<LayoutCase> {};

// Every value here is exactly representable. Narrowing must therefore succeed and give these
// bytes, and widening them must give back the same long double with no rounding.
TEST_P(Real6Layout, NarrowsToTheseBytesAndWidensBack) {
  const LayoutCase &c = GetParam();
  Real6 stored{};
  ASSERT_TRUE(Narrow(c.value, stored));
  EXPECT_EQ(BytesOf(stored), c.bytes);
  EXPECT_EQ(Widen(stored), c.value);
}

// Example: 10 = 1.25 × 2^3 gives exponent byte 3 + 129 = 0x84, and fraction 0.25 is the second bit
// under the sign, 0x20 in bytes[5]. The largest value is exponent byte 0xFF (2^126) with all 39
// fraction bits set.
INSTANTIATE_TEST_SUITE_P(Examples, Real6Layout,
                         testing::Values(LayoutCase{0.0L, {0, 0, 0, 0, 0, 0}},
                                         LayoutCase{-1.0L, {0x81, 0, 0, 0, 0, 0x80}},
                                         LayoutCase{10.0L, {0x84, 0, 0, 0, 0, 0x20}},
                                         LayoutCase{0.5L, {0x80, 0, 0, 0, 0, 0}},
                                         // smallest and largest magnitudes
                                         LayoutCase{std::ldexp(1.0L, -128), {0x01, 0, 0, 0, 0, 0}},
                                         LayoutCase{std::ldexp(2.0L - std::ldexp(1.0L, -39), 126),
                                                    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}));

// name is streamed with each failure, given is the input, and stored is what Widen must return
// after Narrow.
struct RoundingCase {
  const char *name;
  long double given;
  long double stored;
};

class Real6Rounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(Real6Rounding, KeepsFortyBitsHalvesAwayFromZero) {
  const RoundingCase &c = GetParam();
  Real6 stored{};
  ASSERT_TRUE(Narrow(c.given, stored)) << c.name;
  EXPECT_EQ(Widen(stored), c.stored) << c.name;
}

// With 39 fraction bits, neighbours in [1, 2) are 2^-39 apart.
const long double Ulp = std::ldexp(1.0L, -39); // one unit of the last place at 1

// A tie goes away from zero: 1 + Ulp/2 becomes 1 + Ulp, where ties to even would give 1. In 2 −
// Ulp/2 the rounding carries out of the fraction and raises the exponent byte from 0x81 to 0x82.
// Just under 2^-128, the value rounds up to the smallest before the underflow check, while 2^-129
// becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, Real6Rounding,
    testing::Values(
        RoundingCase{"exact", 1.0L + Ulp, 1.0L + Ulp},
        RoundingCase{"below half goes down", 1.0L + Ulp * 0.25L, 1.0L},
        RoundingCase{"tie goes up, not to even", 1.0L + Ulp * 0.5L, 1.0L + Ulp},
        RoundingCase{"negative tie goes down", -(1.0L + Ulp * 0.5L), -(1.0L + Ulp)},
        RoundingCase{"tie above an odd last bit", 1.0L + Ulp * 1.5L, 1.0L + 2 * Ulp},
        RoundingCase{"carry raises the exponent", 2.0L - Ulp * 0.5L, 2.0L},
        // 0.1 to 40 bits: 0xCCCCCCCCCD * 2^-43, not the double 0.1
        RoundingCase{"one tenth", 0.1L, std::ldexp(static_cast<long double>(0xCCCCCCCCCDULL), -43)},
        RoundingCase{"rounds up to the smallest", std::ldexp(1.0L - std::ldexp(1.0L, -42), -128),
                     std::ldexp(1.0L, -128)},
        RoundingCase{"below the smallest is 0", std::ldexp(1.0L, -129), 0.0L},
        RoundingCase{"far below is 0", -1e-4000L, 0.0L},
        RoundingCase{"negative zero is zero", -0.0L, 0.0L}));

// Both -0 and a pattern with the sign bit set but exponent byte 0 must widen to +0 and not count
// as negative.
TEST(Real6, HasNoNegativeZero) {
  Real6 stored{};
  ASSERT_TRUE(Narrow(-0.0L, stored));
  EXPECT_FALSE(std::signbit(Widen(stored)));
  // An exponent byte of 0 is +0 whatever the sign bit says.
  const Real6 signedZero{{0, 0, 0, 0, 0, 0x80}};
  EXPECT_FALSE(std::signbit(Widen(signedZero)));
  EXPECT_FALSE(IsNegative(signedZero));
}

// Overflow is refused, not clamped. (2 − 2^-41) × 2^126 is only Ulp/4 below 2^127, so it rounds up
// to 2^127, which is past the largest exponent. Infinity and NaN are refused too.
TEST(Real6, RefusesWhatItCannotHold) {
  const Real6 before{{0x81, 0, 0, 0, 0, 0}};
  for (long double beyond :
       {std::ldexp(1.0L, 127), -std::ldexp(1.0L, 127),
        std::ldexp(2.0L - std::ldexp(1.0L, -41), 126), 1e39L, HUGE_VALL, std::nanl("")}) {
    // Starting from 1.0's bytes rather than zeros lets the check below catch any partial write
    // left behind by a refused narrowing.
    Real6 stored = before;
    EXPECT_FALSE(Narrow(beyond, stored)) << static_cast<double>(beyond);
    EXPECT_EQ(BytesOf(stored), BytesOf(before));
  }
}

} // namespace
