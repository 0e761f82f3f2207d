// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "ProfileIni.h"

#include <QStandardPaths>

namespace {
constexpr const char *SettingsSection = "ZOVEZA";
// Two characters and the terminator: "SIX" reads as "SI", "22" stays "22".
constexpr int SettingsReadBuffer = 3;
} // namespace

QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/taulescorvil.ini");
}

QByteArray ReadSetting(const char *key, const char *defaultValue) {
  return GetProfileString(SettingsFilePath(), SettingsSection, key, defaultValue,
                          SettingsReadBuffer);
}

void WriteSetting(const char *key, const char *value) {
  // Nothing to report: an unwritable file keeps its old settings.
  WriteProfileString(SettingsFilePath(), SettingsSection, key, value);
}
