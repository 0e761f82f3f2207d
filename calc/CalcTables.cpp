// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalcInternal.h"

#include <algorithm>

namespace calc {

Real6 TokenValues[TableEntries + 2];
Text3 TokenTexts[TableEntries + 2];
std::int32_t TokenCount;
Real6 WorkValues[TableEntries + 3];
Text3 WorkTexts[TableEntries + 3];

std::int32_t TokenEntriesUsed;
std::int32_t WorkEntriesUsed;

std::string TextString(Text3 text) {
  std::string s;
  for (; text != 0; text >>= 8)
    s.push_back(char(text & 0xFF));
  return s;
}

// Every entry from 1 to 200 ends up empty. Entries above the highest count the
// last analysis reached were never written, so only those below it need the
// clearing: a short drill question then costs a few stores, not 2 kB of them.
void ResetWorkTables() {
  const std::int32_t used = std::clamp(TokenEntriesUsed, 0, TableEntries);
  for (std::int32_t k = 1; k <= used; ++k) {
    ClearReal6(TokenValues[k]);
    TokenTexts[k] = 0;
  }
  TokenEntriesUsed = 0;
  TokenCount = 0;
}

} // namespace calc
