// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate on every question shape of the ten exercises and on a long
// expression with functions and nesting. Prints ns per call and heap
// allocations per call (counted by the replaced operator new below).
#include "CountingNew.h"
#include "UnitCalcDll32.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_Calculate(benchmark::State &state, const char *expression) {
  const std::string text = expression;
  const long before = HeapAllocations.load();
  for (auto _ : state) {
    std::string answer = Calculate(text);
    benchmark::DoNotOptimize(answer);
  }
  state.counters["allocs/call"] = benchmark::Counter(double(HeapAllocations.load() - before),
                                                     benchmark::Counter::kAvgIterations);
  state.SetLabel(Calculate(text));
}

// One question of each exercise, with "x" and "." already turned into "*".
BENCHMARK_CAPTURE(BM_Calculate, tables_multiply, "7 * 8");
BENCHMARK_CAPTURE(BM_Calculate, tables_subtract, "12 - 5");
BENCHMARK_CAPTURE(BM_Calculate, tables_divide, "42 / 7");
BENCHMARK_CAPTURE(BM_Calculate, tables_add, "7 + 3");
BENCHMARK_CAPTURE(BM_Calculate, signed_difference, "(-4) - (+7)");
BENCHMARK_CAPTURE(BM_Calculate, signed_three_terms, "3 - (-2) + (+9)");
BENCHMARK_CAPTURE(BM_Calculate, signed_product, "(-8) * 6");
BENCHMARK_CAPTURE(BM_Calculate, signed_three_factors, "(+2) * (-3) * 0");
BENCHMARK_CAPTURE(BM_Calculate, two_digit_sum, "(-57) + 38");
BENCHMARK_CAPTURE(BM_Calculate, two_digit_product, "12 * (-45)");
// About 190 characters with functions and nesting.
BENCHMARK_CAPTURE(BM_Calculate, long_expression,
                  "ABS(SIN(30) * COS(2PI / 3) - (-4.5) ^ 2) + LN(ALO(2) + EXP(1.25)) / (ATG(1) - "
                  "SIG(45) * (3 - (+2))) - ((12.5 * (-3)) / (7 + TAN(0.5)) + ATA(2) * (1 + "
                  "LOG(250)) - ACO(-0.25)) * 2 + 1,5 * (-2)");

} // namespace

BENCHMARK_MAIN();
