// SPDX-License-Identifier: GPL-3.0-or-later
// The name of the account the program runs under.
#pragma once

#include <QString>

#include "SettingsFile.h"

// Names longer than this are cut: they only need to tell children apart, and
// in UTF-8 they stay within what a text setting may hold.
inline constexpr qsizetype MaxNameLength = 60;
static_assert(MaxNameLength * 4 <= SettingTextLength);

// The account's full name, as the system keeps it, or else its login; cut to
// MaxNameLength and storable as a setting.
QString AccountName();
