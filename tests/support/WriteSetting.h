// SPDX-License-Identifier: GPL-3.0-or-later
// One key of the settings file written alone, in a write of its own, as a
// test prepares the file a window will read.
#pragma once

#include "SettingsFile.h"

inline bool WriteSetting(const char *key, const char *value) {
  return WriteSettings({{key, value}});
}
