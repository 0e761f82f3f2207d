// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "ProfileIni.h"

#include <QDebug>
#include <QFileInfo>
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

QStringList SystemSettingsFilePaths() {
  QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  // The first is the user's own.
  if (!folders.isEmpty())
    folders.removeFirst();
  QStringList paths;
  for (const QString &folder : folders) {
    const QString path = folder + QStringLiteral("/taulescorvil.ini");
    if (QFileInfo(path).isFile())
      paths << path;
  }
  return paths;
}

namespace {

// No stored value can be a line break: it stands for a missing key.
const QByteArray Missing("\n");

std::optional<QByteArray> Lookup(const QString &path, const QByteArray &key, int bufferSize) {
  const QByteArray value =
      GetProfileString(path, SettingsSection, key, Missing, std::max(bufferSize, 3));
  if (value == Missing)
    return std::nullopt;
  return value.left(bufferSize - 1);
}

// The lock's mark, as in the desktop's own configuration files.
QByteArray LockedKey(const char *key) {
  return QByteArray(key) + "[$i]";
}

std::optional<QByteArray> LockedValue(const char *key, int bufferSize) {
  for (const QString &path : SystemSettingsFilePaths())
    if (std::optional<QByteArray> value = Lookup(path, LockedKey(key), bufferSize))
      return value;
  return std::nullopt;
}

QByteArray ReadLayered(const char *key, const char *defaultValue, int bufferSize) {
  const QStringList system = SystemSettingsFilePaths();
  for (const QString &path : system)
    if (std::optional<QByteArray> value = Lookup(path, LockedKey(key), bufferSize))
      return *value;
  if (std::optional<QByteArray> value = Lookup(SettingsFilePath(), key, bufferSize))
    return *value;
  for (const QString &path : system)
    if (std::optional<QByteArray> value = Lookup(path, key, bufferSize))
      return *value;
  return QByteArray(defaultValue).left(bufferSize - 1);
}

} // namespace

bool SettingLocked(const char *key) {
  return LockedValue(key, SettingTextLength + 2).has_value();
}

bool SettingSetSystemWide(const char *key) {
  for (const QString &path : SystemSettingsFilePaths())
    if (Lookup(path, key, SettingTextLength + 2) ||
        Lookup(path, LockedKey(key), SettingTextLength + 2))
      return true;
  return false;
}

QByteArray ReadSetting(const char *key, const char *defaultValue) {
  return ReadLayered(key, defaultValue, SettingsReadBuffer);
}

QByteArray ReadSettingText(const char *key, const char *defaultValue) {
  // One byte more than a value may have, so a longer one shows.
  const QByteArray value = ReadLayered(key, defaultValue, SettingTextLength + 2);
  return value.size() > SettingTextLength ? QByteArray(defaultValue) : value;
}

QByteArray ReadSettingTextStart(const char *key, const char *defaultValue, int maxBytes) {
  QByteArray value = ReadLayered(key, defaultValue, maxBytes + 2);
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
    if (!SettingLocked(setting.key))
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
