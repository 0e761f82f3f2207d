// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator allocates nothing while it works: the returned text is the
// only allocation of a call, and a short one fits the string itself.
#include "CountingNew.h"
#include "UnitCalcDll32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

long AllocationsOf(const std::string &expression, std::string &answer) {
  const long before = HeapAllocations.load();
  answer = Calculate(expression);
  return HeapAllocations.load() - before;
}

struct AllocationCase {
  const char *expression;
  long allocations;
};

class CalculateAllocations : public testing::TestWithParam<AllocationCase> {};

TEST_P(CalculateAllocations, AllocateOnlyTheAnswer) {
  const AllocationCase &c = GetParam();
  const std::string expression = c.expression;
  std::string answer;
  answer.reserve(300); // the assignment then copies without allocating
  EXPECT_EQ(AllocationsOf(expression, answer), c.allocations) << c.expression << " -> " << answer;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CalculateAllocations,
    testing::Values(
        // drill questions: short answers live in the string's own buffer
        AllocationCase{"7 * 8", 0}, AllocationCase{"12 - 5", 0}, AllocationCase{"42 / 7", 0},
        AllocationCase{"(-4) - (+7)", 0}, AllocationCase{"3 - (-2) + (+9)", 0},
        AllocationCase{"(-8) * 6", 0}, AllocationCase{"(+2) * (-3) * 0", 0},
        AllocationCase{"(-57) + 38", 0}, AllocationCase{"12 * (-45)", 0},
        AllocationCase{"7 + 3", 0}, AllocationCase{"1/3", 0},
        AllocationCase{"ABS(SIN(30)*COS(30))+LN(2)^2-(-8)^(1/3)*ALO(1.5)", 0},
        // long answers: one allocation, the answer itself
        AllocationCase{"7*", 1}, AllocationCase{"2^63", 1},
        AllocationCase{
            "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP"
            "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP"
            "PPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPPP",
            1}));

} // namespace
