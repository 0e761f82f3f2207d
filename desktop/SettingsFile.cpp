// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "ProfileIni.h"

#include <QDebug>
#include <QStandardPaths>

#include "Cp1252.h"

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

QByteArray ReadSettingText(const char *key, const char *defaultValue) {
  // One byte more than a value may have, so a longer one shows.
  const QByteArray value = GetProfileString(SettingsFilePath(), SettingsSection, key, defaultValue,
                                            SettingTextLength + 2);
  return value.size() > SettingTextLength ? QByteArray(defaultValue) : value;
}

QByteArray ReadSettingTextStart(const char *key, const char *defaultValue, int maxBytes) {
  QByteArray value =
      GetProfileString(SettingsFilePath(), SettingsSection, key, defaultValue, maxBytes + 2);
  if (value.size() > maxBytes) {
    qsizetype end = maxBytes;
    // Back to the first byte of a character: a UTF-8 character has at most
    // three continuation bytes (10xxxxxx).
    for (int i = 0; i < 3 && end > 0 && (uchar(value[end]) & 0xC0) == 0x80; ++i)
      --end;
    value.truncate(end);
  }
  return value;
}

QString SettingText(const QByteArray &value) {
  return FromUtf8OrCp1252(value);
}

QString StorableText(const QString &text, qsizetype maxLength) {
  QString storable;
  for (const QChar c : text)
    storable += c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                        c == QChar::ParagraphSeparator
                    ? QLatin1Char(' ')
                    : c;
  storable = storable.simplified();
  if (storable.size() > maxLength) {
    storable.truncate(maxLength);
    // Not half of a pair that makes one character.
    if (storable.back().isHighSurrogate())
      storable.chop(1);
    storable = storable.trimmed();
  }
  return storable;
}

bool WriteSettings(const std::vector<Setting> &settings) {
  QList<ProfileEntry> entries;
  for (const Setting &setting : settings)
    entries.append({QByteArray(setting.key), QByteArray(setting.value), setting.keepStored});
  const QString path = SettingsFilePath();
  ProfileWriteFailure failure = ProfileWriteFailure::None;
  if (WriteProfileStrings(path, SettingsSection, entries, &failure))
    return true;
  // A file marked read-only keeps its settings by its owner's choice. Any
  // other failure loses the choices of this run, which is worth a line where
  // the desktop keeps programs' messages.
  QString reason;
  switch (failure) {
  case ProfileWriteFailure::ReadOnlyFile:
  case ProfileWriteFailure::None:
    return false;
  case ProfileWriteFailure::Locked:
    reason = QStringLiteral("another program kept its lock file %1.lock for %2 s")
                 .arg(path)
                 .arg(ProfileLockTimeoutMs / 1000);
    break;
  case ProfileWriteFailure::Unreadable:
    reason = QStringLiteral("the file cannot be read as a settings file and is kept as it is");
    break;
  case ProfileWriteFailure::NotWritten:
    reason = QStringLiteral("its folder or disk refused the new file");
    break;
  }
  qWarning().noquote()
      << QStringLiteral("taulescorvil: the settings were not saved in %1: %2").arg(path, reason);
  return false;
}
