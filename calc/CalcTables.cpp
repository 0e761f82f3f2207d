// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalcInternal.h"

#include <algorithm>
#include <cstring>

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

// A removal in a long expression moves the whole tail of the table, up to
// two hundred entries: the library's block move does that in a fraction of
// the instructions of a loop. A short tail is moved by the loop, which costs
// less than the call.
void MoveEntries(Real6 *values, Text3 *texts, std::int32_t to, std::int32_t from,
                 std::int32_t count) {
  if (count <= 0 || to == from)
    return;
  if (count > 6) {
    std::memmove(values + to, values + from, std::size_t(count) * sizeof(Real6));
    std::memmove(texts + to, texts + from, std::size_t(count) * sizeof(Text3));
  } else if (to < from) {
    for (std::int32_t k = 0; k < count; ++k) {
      values[to + k] = values[from + k];
      texts[to + k] = texts[from + k];
    }
  } else {
    for (std::int32_t k = count - 1; k >= 0; --k) {
      values[to + k] = values[from + k];
      texts[to + k] = texts[from + k];
    }
  }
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
