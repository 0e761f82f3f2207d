// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "ProfileIni.h"

#include <QStandardPaths>
#include <QStringDecoder>

#include "Cp1252.h"

namespace {
// Every setting is read from and written to this one section of the ini file.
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

// The buffer holds SettingTextLength + 1 bytes of value. A value read at that length was longer
// than allowed and gives way to defaultValue, rather than being kept cut short.
QByteArray ReadSettingText(const char *key, const char *defaultValue) {
  // One byte more than a value may have, so a longer one shows.
  const QByteArray value = GetProfileString(SettingsFilePath(), SettingsSection, key, defaultValue,
                                            SettingTextLength + 2);
  return value.size() > SettingTextLength ? QByteArray(defaultValue) : value;
}

// The stateless decoder tries UTF-8 first. On any invalid sequence, the same bytes are read as
// code page 1252 instead.
QString SettingText(const QByteArray &value) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8.decode(value);
  return utf8.hasError() ? FromCp1252(value.toStdString()) : text;
}

// Control characters and line or paragraph separators become spaces, and simplified() then
// collapses runs and trims ends, so the text stays on one line. Cutting to maxLength counts UTF-16
// units and drops a high surrogate left alone at the end. Trimming again removes a space the cut
// exposed.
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

// All settings go into the one section in a single write; the result is that write's success.
bool WriteSettings(const std::vector<Setting> &settings) {
  QList<ProfileEntry> entries;
  for (const Setting &setting : settings)
    entries.append({QByteArray(setting.key), QByteArray(setting.value)});
  return WriteProfileStrings(SettingsFilePath(), SettingsSection, entries);
}
