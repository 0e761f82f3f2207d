// SPDX-License-Identifier: GPL-3.0-or-later
// Real6: the six-byte binary number every calculator value is kept in.
//
//   byte 0      exponent biased by 129; 0 means the value is zero
//   bytes 1..4  fraction bits 0..31 (least significant first)
//   byte 5      bits 0..6: fraction bits 32..38; bit 7: sign (1 = negative)
//
// value = (-1)^sign * (1 + fraction / 2^39) * 2^(exponent - 129)
//
// Nothing is computed in Real6 itself: a value is widened, exactly, to the
// x87 extended format, computed on there, and narrowed again when stored.
// Both conversions work on the bits, so no step ever passes through double.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <limits>

static_assert(std::endian::native == std::endian::little, "Real6 is stored little-endian");
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the calculator computes in x87 extended precision");

struct Real6 {
  std::uint8_t bytes[6];
};

namespace real6_detail {
constexpr int ExtendedBias = 16383;
constexpr int Real6Bias = 129;

inline void SplitExtended(long double x, std::uint64_t &significand, std::uint16_t &signExponent) {
  unsigned char raw[sizeof(long double)];
  std::memcpy(raw, &x, sizeof raw);
  std::memcpy(&significand, raw, 8);
  std::memcpy(&signExponent, raw + 8, 2);
}
} // namespace real6_detail

// Two stores instead of six: tables are cleared entry by entry.
inline void ClearReal6(Real6 &r) {
  const std::uint32_t zero4 = 0;
  const std::uint16_t zero2 = 0;
  std::memcpy(r.bytes, &zero4, 4);
  std::memcpy(r.bytes + 4, &zero2, 2);
}

// Every Real6 with an exponent byte of 0 is +0: there is no negative zero.
inline bool IsZero(Real6 r) {
  return r.bytes[0] == 0;
}
inline bool IsNegative(Real6 r) {
  return r.bytes[0] != 0 && (r.bytes[5] & 0x80) != 0;
}

// The 40-bit significand with its implied leading bit (0 for zero).
inline std::uint64_t SignificandOf(Real6 r) {
  if (IsZero(r))
    return 0;
  std::uint32_t low;
  std::memcpy(&low, r.bytes + 1, 4);
  return std::uint64_t{low} | std::uint64_t(r.bytes[5] & 0x7F) << 32 | std::uint64_t{1} << 39;
}

// The power of two the significand is scaled by: |value| = significand * 2^ScaleOf.
inline int ScaleOf(Real6 r) {
  return int{r.bytes[0]} - real6_detail::Real6Bias - 39;
}

namespace real6_detail {
// 2^(exponent byte - 129 - 39): the weight of the significand's last bit.
constexpr std::array<long double, 256> LastBitWeights = [] {
  std::array<long double, 256> weights{};
  long double weight = 1.0L;
  for (int i = 0; i < 168 - 1; ++i)
    weight /= 2; // 2^-167 for exponent byte 1
  for (int e = 1; e < 256; ++e, weight *= 2)
    weights[std::size_t(e)] = weight;
  return weights;
}();
} // namespace real6_detail

// Exact: 40 significant bits fit the 64 of the extended format, and scaling
// by a power of two inside its range rounds nothing.
inline long double Widen(Real6 r) {
  if (IsZero(r))
    return 0.0L;
  const long double magnitude =
      static_cast<long double>(static_cast<std::int64_t>(SignificandOf(r))) *
      real6_detail::LastBitWeights[r.bytes[0]];
  return (r.bytes[5] & 0x80) ? -magnitude : magnitude;
}

// Keeps the top 40 bits of the significand and adds the highest dropped bit,
// so halves go away from zero. Magnitudes that round below 2^-128 store 0.
// Returns false, leaving out unchanged, when the value is beyond the largest
// Real6 (or is not a finite number): the caller reports that as out of range.
inline bool Narrow(long double x, Real6 &out) {
  using namespace real6_detail;
  std::uint64_t significand;
  std::uint16_t signExponent;
  SplitExtended(x, significand, signExponent);
  const int biased = signExponent & 0x7FFF;
  if (biased == 0x7FFF)
    return false;
  // Zero, and the extended format's denormals, lie far below 2^-128.
  if (biased == 0 || significand == 0) {
    out = Real6{};
    return true;
  }
  std::uint64_t kept = (significand >> 24) + ((significand >> 23) & 1);
  int exponent = biased - ExtendedBias + Real6Bias;
  if (kept >> 40) {
    kept >>= 1;
    ++exponent;
  }
  if (exponent < 1) {
    out = Real6{};
    return true;
  }
  if (exponent > 255)
    return false;
  // bytes 0 to 3 and 4 to 5 in two stores, little-endian like the layout
  const std::uint32_t low = std::uint32_t(exponent) | std::uint32_t(kept << 8);
  const std::uint16_t high =
      std::uint16_t(((kept >> 24) & 0x7FFF) | ((signExponent & 0x8000) ? 0x8000 : 0));
  std::memcpy(out.bytes, &low, 4);
  std::memcpy(out.bytes + 4, &high, 2);
  return true;
}

// A whole number, rounded as Narrow rounds it (any 64-bit integer fits).
inline Real6 Real6FromWhole(std::uint64_t whole) {
  if (whole == 0)
    return Real6{};
  const int top = 63 - __builtin_clzll(whole);
  int exponent = top + real6_detail::Real6Bias;
  std::uint64_t kept;
  if (top <= 39) {
    kept = whole << (39 - top);
  } else {
    const int dropped = top - 39;
    kept = (whole >> dropped) + ((whole >> (dropped - 1)) & 1);
    if (kept >> 40) {
      kept >>= 1;
      ++exponent;
    }
  }
  Real6 r;
  const std::uint32_t low = std::uint32_t(exponent) | std::uint32_t(kept << 8);
  const std::uint16_t high = std::uint16_t((kept >> 24) & 0x7FFF);
  std::memcpy(r.bytes, &low, 4);
  std::memcpy(r.bytes + 4, &high, 2);
  return r;
}

// For values known to fit (constants, converted number texts).
inline Real6 ToReal6(long double x) {
  Real6 r{};
  Narrow(x, r);
  return r;
}
