// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "ProfileIni.h"

#include <QStandardPaths>
#include <QStringDecoder>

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

std::optional<QString> ReadTextSetting(const char *key) {
  // A default no value can have tells a missing key from an empty one.
  static const QByteArray missing("\n");
  const QByteArray value =
      GetProfileString(SettingsFilePath(), SettingsSection, key, missing, MaxProfileFileSize);
  if (value == missing)
    return std::nullopt;
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(value);
  if (!utf8.hasError())
    return text;
  return FromCp1252(value.toStdString());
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
    entries.append({QByteArray(setting.key), QByteArray(setting.value)});
  return WriteProfileStrings(SettingsFilePath(), SettingsSection, entries);
}
