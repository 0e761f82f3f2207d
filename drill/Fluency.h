// SPDX-License-Identifier: GPL-3.0-or-later
// A fact is known by heart when it is answered right at once: a right answer
// within the fluency time is fluent, one after it is right but slow, still
// being worked out (on fingers, by counting on from a fact known). The time
// is a setting a school can set and lock; recall of a known fact is usually
// taken as within about three seconds.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <optional>

#include "Record.h"

inline constexpr int DefaultFluencyTenths = 30;
// The longest fluency time a setting may give: a minute.
inline constexpr int MostFluencyTenths = 600;

// The fluency time as the settings file keeps it, in seconds with at most
// one decimal ("3", "2.5"; a decimal comma read as well), in tenths of a
// second; nothing for any other text or a time outside 0.1 to 60 seconds.
std::optional<int> ParseFluencyTime(const QByteArray &text);
// The form the program writes: "3", "2.5".
QByteArray FluencyTimeText(int tenths);

// Milliseconds a question was on show in tenths, as the record writes them.
inline int ShownTenths(qint64 ms) {
  return ms <= 0 ? 0 : static_cast<int>(std::min<qint64>((ms + 50) / 100, 99999999));
}

// Right, within the time (the time itself included: seconds are written
// with one decimal, so 3.0 is within 3 seconds).
inline bool IsFluent(Verdict verdict, int tenths, int fluencyTenths) {
  return verdict == Verdict::Right && tenths <= fluencyTenths;
}
