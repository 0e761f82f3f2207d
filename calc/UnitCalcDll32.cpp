// SPDX-License-Identifier: GPL-3.0-or-later
#include "UnitCalcDll32.h"

// Placeholder until the analyser and evaluator land.
std::string Calculate(const std::string &expression) {
  return expression;
}
