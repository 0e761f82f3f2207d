// SPDX-License-Identifier: GPL-3.0-or-later
// Calls Calculate on one expression a given number of times, for counting
// instructions with callgrind: the count of two runs with different numbers
// of calls, divided by the difference, is the cost of one call.
#include "UnitCalcDll32.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s EXPRESSION CALLS\n", argv[0]);
    return 2;
  }
  const std::string expression = argv[1];
  const long calls = std::strtol(argv[2], nullptr, 10);
  std::size_t total = 0;
  for (long i = 0; i < calls; ++i)
    total += Calculate(expression).size();
  std::printf("%s -> %s (%zu bytes in all)\n", expression.c_str(), Calculate(expression).c_str(),
              total);
  return 0;
}
