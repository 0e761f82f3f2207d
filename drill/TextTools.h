// SPDX-License-Identifier: GPL-3.0-or-later
// Small text routines the drill shares.
#pragma once

#include <QString>

// Replaces every occurrence of pattern. After each replacement the search
// starts again from the first character, so a replacement can complete a
// pattern with the characters before it ("aabb", "ab", "" gives "").
// An empty pattern leaves the text unchanged; an empty replacement deletes.
QString ReplaceAll(QString text, const QString &pattern, const QString &replacement);

// The current local time as the user's locale writes a long time of day:
// hours, minutes and seconds, without the time zone.
QString TimeOfDay();

// A QLocale time format with its time zone taken out, together with the
// brackets and blanks that only served it: "H:mm:ss (t)" gives "H:mm:ss".
// Quoted literal text is kept as it is.
QString TimeFormatWithoutZone(const QString &format);
