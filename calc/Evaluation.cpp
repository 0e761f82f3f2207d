// SPDX-License-Identifier: GPL-3.0-or-later
// Expression evaluation: the analysed tokens are copied into the work tables
// and reduced, innermost group first, to one number.
//
// Every value is widened from Real6, computed in extended precision and
// narrowed again wherever it is stored; a store that would not fit a Real6
// ends the evaluation as out of range.
#include "CalcInternal.h"

#include <array>
#include <cmath>

namespace calc {
namespace {

constexpr long double OperandLimit = 1e19L;
constexpr long double DivisorFloor = 1e-19L;
constexpr long double ExponentWindow = 88.0L;
constexpr int PowerLoopLimit = 100;
constexpr long double SineTolerance = 1e-5L;
constexpr long double Pi = 3.14159265358979323846L;
// Degrees and radians convert with the six-decimal pi, which is why SIG(30)
// is a little above one half.
constexpr long double OneOver180 = 1.0L / 180.0L;
constexpr long double ShortPi = 3.141593L;
constexpr long double OneOverShortPi = 1.0L / 3.141593L;
// Beyond this the sine and cosine are taken as 0.
constexpr long double TrigonometricLimit = 9223372036854775808.0L; // 2^63

const Real6 HalfPiResult = ToReal6(1.570796L);
const Real6 NinetyResult = ToReal6(90.0L);
const Real6 OneReal6 = ToReal6(1.0L);
const Real6 TenReal6 = ToReal6(10.0L);

// The evaluation's code: 0 while all is well; the first failed check sets it.
EvaluationCode EvaluationError;

// Stores value into out; a value beyond the largest Real6 is out of range.
bool Store(long double value, Real6 &out) {
  if (Narrow(value, out))
    return true;
  EvaluationError = OutOfRange;
  return false;
}

long double Sine(long double a) {
  return std::fabs(a) >= TrigonometricLimit ? 0.0L : std::sin(a);
}
long double Cosine(long double a) {
  return std::fabs(a) >= TrigonometricLimit ? 0.0L : std::cos(a);
}

long double Degrees(long double radians) {
  return radians * 180.0L * OneOverShortPi;
}
long double Radians(long double degrees) {
  return degrees * OneOver180 * ShortPi;
}

long double Fail(EvaluationCode code) {
  EvaluationError = code;
  return 0.0L;
}

// Whole exponents below 100 in magnitude multiply out, with the running product
// stored each time; the guards compare signed values, so a large negative base
// can still overflow the product, and then the store reports it.
long double PowerByProducts(long double base, long double exponent) {
  const int times = int(std::fabs(exponent));
  Real6 product = OneReal6;
  for (int k = 0; k < times; ++k) {
    if (Widen(product) > OperandLimit || base > OperandLimit)
      return Fail(OutOfRange);
    if (!Store(Widen(product) * base, product))
      return 0.0L;
  }
  if (exponent > 0)
    return Widen(product);
  if (Widen(product) > DivisorFloor)
    return 1.0L / Widen(product);
  return Fail(OutOfRange);
}

// e^(exponent * ln base), for a positive base.
long double PowerOfPositive(long double base, long double exponent) {
  Real6 t;
  if (!Store(exponent * std::log(base), t))
    return 0.0L;
  const long double power = Widen(t);
  if (-ExponentWindow < power && power < ExponentWindow)
    return std::exp(power);
  return Fail(OutOfRange);
}

// A negative base has a real power only on a branch k whose angle
// exponent * pi * (2k + 1) has a sine near 0; the search goes up from k = 0
// and ends once an angle passes 2 pi.
long double PowerOfNegative(long double base, long double exponent) {
  EvaluationError = OutsideDomain;
  long double result = 0.0L;
  for (long k = 0;; ++k) {
    Real6 angle;
    if (!Store(exponent * Pi + exponent * (static_cast<long double>(k) * (2.0L * Pi)), angle))
      return 0.0L;
    const long double s = Widen(angle);
    const long double sine = Sine(s);
    if (-SineTolerance < sine && sine < SineTolerance) {
      EvaluationError = EvaluationOk;
      Real6 t;
      if (!Store(exponent * std::log(std::fabs(base)), t))
        return 0.0L;
      const long double power = Widen(t);
      if (-ExponentWindow < power && power < ExponentWindow)
        result = Cosine(s) * std::exp(power);
      else
        EvaluationError = OutOfRange;
    }
    if (std::fabs(s) > 2.0L * Pi || EvaluationError == EvaluationOk)
      return result;
  }
}

long double RaiseToPower(Real6 A, Real6 B) {
  const long double base = Widen(A);
  const long double exponent = Widen(B);
  if (exponent == std::trunc(exponent) && exponent != 0 && std::fabs(exponent) < PowerLoopLimit)
    return PowerByProducts(base, exponent);
  if (base > 0)
    return PowerOfPositive(base, exponent);
  if (base == 0)
    return exponent > 0 ? 0.0L : Fail(OutsideDomain);
  return PowerOfNegative(base, exponent);
}

long double GuardedTangent(Real6 a) {
  const long double angle = Widen(a);
  const long double cosine = Cosine(angle);
  if (std::fabs(cosine) <= DivisorFloor)
    return Fail(OutOfRange);
  return Sine(angle) / cosine;
}

long double GuardedSquareRoot(Real6 y) {
  const long double value = Widen(y);
  if (value >= 0)
    return std::sqrt(value);
  return Fail(OutsideDomain);
}

// sqrt(1 - x * x), the argument and the root each stored; false on an error.
bool StoredCosineOfArc(long double x, long double &s) {
  Real6 argument;
  if (!Store(1.0L - x * x, argument))
    return false;
  const long double root = GuardedSquareRoot(argument);
  if (EvaluationError != EvaluationOk)
    return false;
  Real6 stored;
  if (!Store(root, stored))
    return false;
  s = Widen(stored);
  return true;
}

long double ApplyFunction(Text3 function, Real6 argument) {
  const long double x = Widen(argument);
  long double s = 0.0L;
  switch (function) {
  case MakeText("SIN"):
    return Sine(x);
  case MakeText("SIG"):
    return Sine(Radians(x));
  case MakeText("COS"):
    return Cosine(x);
  case MakeText("COG"):
    return Cosine(Radians(x));
  case MakeText("TAN"):
    return GuardedTangent(argument);
  case MakeText("TAG"): {
    Real6 angle;
    if (!Store(Radians(x), angle))
      return 0.0L;
    return GuardedTangent(angle);
  }
  case MakeText("ASI"):
    if (x == 1)
      return Widen(HalfPiResult);
    if (x == -1)
      return -Widen(HalfPiResult);
    if (!StoredCosineOfArc(x, s))
      return 0.0L;
    return std::atan(x / s);
  case MakeText("ASG"):
    if (x == 1)
      return Widen(NinetyResult);
    if (x == -1)
      return -Widen(NinetyResult);
    if (!StoredCosineOfArc(x, s))
      return 0.0L;
    return Degrees(std::atan(x / s));
  case MakeText("ACO"):
    if (x == 0)
      return Widen(HalfPiResult);
    if (!StoredCosineOfArc(x, s))
      return 0.0L;
    return x > 0 ? std::atan(s / x) : std::atan(s / x) + ShortPi;
  case MakeText("ACG"):
    if (x == 0)
      return Widen(NinetyResult);
    if (!StoredCosineOfArc(x, s))
      return 0.0L;
    return x > 0 ? Degrees(std::atan(s / x)) : Degrees(std::atan(s / x)) + 180.0L;
  case MakeText("ATA"):
    return std::atan(x);
  case MakeText("ATG"):
    return Degrees(std::atan(x));
  case MakeText("ABS"):
    return std::fabs(x);
  case MakeText("LNE"):
    return x > 0 ? std::log(x) : Fail(LogarithmOfNonPositive);
  case MakeText("LOG"):
    return x > 0 ? std::log(x) / std::log(10.0L) : Fail(LogarithmOfNonPositive);
  case MakeText("ALO"):
    return RaiseToPower(TenReal6, argument);
  case MakeText("EXP"):
    return -ExponentWindow < x && x < ExponentWindow ? std::exp(x) : Fail(OutOfRange);
  default:
    return x;
  }
}

// Function tokens are the only texts of three characters.
bool IsFunctionText(Text3 text) {
  return text > 0xFFFF;
}

// Operands of "+", "-", "*" and "/" stay below 1e19 in magnitude, divisors
// above 1e-19, so no result leaves the Real6 range.
long double ApplyOperator(char op, Real6 leftValue, Real6 rightValue) {
  const long double left = Widen(leftValue);
  const long double right = Widen(rightValue);
  if (op == '^')
    return RaiseToPower(leftValue, rightValue);
  if (op == '/') {
    if (right == 0)
      return Fail(DivisionByZero);
    if (!(std::fabs(left) < OperandLimit) || !(std::fabs(right) > DivisorFloor))
      return Fail(OutOfRange);
    return left / right;
  }
  if (!(std::fabs(left) < OperandLimit) || !(std::fabs(right) < OperandLimit))
    return Fail(OutOfRange);
  switch (op) {
  case '*':
    return left * right;
  case '+':
    return left + right;
  default:
    return left - right;
  }
}

// The operators of each pass as bits: pass 1 "^", pass 2 "*" and "/", pass 3
// "+" and "-"; every other text is 0.
constexpr std::uint8_t PowerPass = 1, ProductPass = 2, SumPass = 4;

constexpr std::array<std::uint8_t, 256> PassOfCharacter = [] {
  std::array<std::uint8_t, 256> passes{};
  passes['^'] = PowerPass;
  passes['*'] = passes['/'] = ProductPass;
  passes['+'] = passes['-'] = SumPass;
  return passes;
}();

inline std::uint8_t PassOf(Text3 text) {
  return text <= 0xFF ? PassOfCharacter[text] : 0;
}

// The reduction's bookkeeping: the count of work entries in use, the bounds of
// the group being reduced and the scan index of the operator passes. Kept in
// one local object so that the table stores cannot make the compiler reload
// them.
struct Reduction {
  std::int32_t WorkCount;
  std::int32_t GroupOpen = 0;
  std::int32_t GroupClose = 0;
  std::int32_t ScanPos = 0;

  // Entries from ScanPos on take the place of those two further up; the pass
  // then looks again at ScanPos, where the next entry now stands.
  void RemoveTwoEntries() {
    MoveEntries(WorkValues, WorkTexts, ScanPos, ScanPos + 2, WorkCount - ScanPos + 1);
    GroupClose -= 2;
    WorkCount -= 2;
    ScanPos -= 1;
  }

  // The function token before the group gives way to its result.
  void RemoveOneEntry() {
    WorkTexts[GroupOpen - 1] = 0;
    MoveEntries(WorkValues, WorkTexts, GroupOpen, GroupOpen + 1, WorkCount - GroupOpen + 1);
    GroupClose -= 1;
    WorkCount -= 1;
  }

  // The group closed by the leftmost ")" and opened by the nearest "(" before it.
  bool FindInnermostGroup() {
    GroupOpen = 0;
    GroupClose = 0;
    for (std::int32_t k = 1; k <= WorkCount; ++k) {
      if (WorkTexts[k] == OpenText) {
        GroupOpen = k;
      } else if (WorkTexts[k] == CloseText) {
        GroupClose = k;
        break;
      }
    }
    return GroupOpen != 0 && GroupClose != 0;
  }

  // One left-to-right pass over the group for the operators of pass.
  bool RunOperatorPass(std::uint8_t pass) {
    ScanPos = GroupOpen;
    do {
      ++ScanPos;
      const Text3 text = WorkTexts[ScanPos];
      if (PassOf(text) == pass) {
        const long double value =
            ApplyOperator(char(text), WorkValues[ScanPos - 1], WorkValues[ScanPos + 1]);
        if (EvaluationError != EvaluationOk || !Store(value, WorkValues[ScanPos - 1]))
          return false;
        RemoveTwoEntries();
      }
    } while (ScanPos < GroupClose - 1);
    return true;
  }

  // Powers, then products and quotients, then sums and differences, each left
  // to right; "(" value ")" becomes the value, and a function before the
  // group is applied to it. A pass whose operators the group does not hold
  // would only walk across it, so it is not run.
  void ReduceGroup() {
    std::uint8_t present = 0;
    for (std::int32_t k = GroupOpen + 1; k < GroupClose; ++k)
      present |= PassOf(WorkTexts[k]);
    if ((present & PowerPass) && !RunOperatorPass(PowerPass))
      return;
    if ((present & ProductPass) && !RunOperatorPass(ProductPass))
      return;
    if ((present & SumPass) && !RunOperatorPass(SumPass))
      return;
    WorkValues[GroupOpen] = WorkValues[GroupOpen + 1];
    WorkTexts[GroupOpen] = 0;
    WorkTexts[GroupOpen + 2] = 0;
    ScanPos = GroupOpen + 1;
    RemoveTwoEntries();
    const Text3 before = WorkTexts[GroupOpen - 1];
    if (!IsFunctionText(before))
      return;
    const long double value = ApplyFunction(before, WorkValues[GroupOpen]);
    if (EvaluationError != EvaluationOk || !Store(value, WorkValues[GroupOpen - 1]))
      return;
    RemoveOneEntry();
  }
};

} // namespace

void EvaluateExpression(Real6 x, Real6 &result, std::int32_t &errorCode) {
  EvaluationError = EvaluationOk;
  result = Real6{};

  // Every entry is cleared and tokens 1 to TokenCount are copied across;
  // entries above the last evaluation's count are empty already.
  const std::int32_t count = TokenCount;
  for (std::int32_t k = 1; k <= count; ++k) {
    const Text3 text = TokenTexts[k];
    if (text == VariableText) {
      WorkTexts[k] = 0;
      WorkValues[k] = x;
    } else {
      WorkTexts[k] = text;
      WorkValues[k] = TokenValues[k];
    }
  }
  for (std::int32_t k = count + 1; k <= WorkEntriesUsed; ++k) {
    ClearReal6(WorkValues[k]);
    WorkTexts[k] = 0;
  }
  WorkEntriesUsed = count;

  Reduction reduction{count};
  while (reduction.FindInnermostGroup()) {
    reduction.ReduceGroup();
    if (EvaluationError != EvaluationOk) {
      errorCode = EvaluationError;
      return;
    }
  }
  result = WorkValues[1];
  // Exactly 1e19 passes here, though no operand may reach it.
  if (std::fabs(Widen(result)) > OperandLimit)
    EvaluationError = OutOfRange;
  errorCode = EvaluationError;
}

} // namespace calc
