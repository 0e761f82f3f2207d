// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

// Placeholder until the settings file lands: every read gives its default.
QByteArray ReadSetting(const char *, const char *defaultValue) {
  return QByteArray(defaultValue);
}

void WriteSetting(const char *, const char *) {}
