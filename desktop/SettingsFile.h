// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file "taulescorvil.ini", section "ZOVEZA".
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// Where the settings file lives: one per user, in the user's configuration
// folder ($XDG_CONFIG_HOME, by default ~/.config).
QString SettingsFilePath();

// The value of key, cut to its first two characters, or defaultValue when
// the file, the section or the key is missing.
QByteArray ReadSetting(const char *key, const char *defaultValue);

// The value of a key that keeps a text of its own rather than a mark, read
// whole, or defaultValue. A value longer than SettingTextLength bytes is none
// the program wrote, and reads as defaultValue too: its start alone could
// pass for a value it never meant.
inline constexpr int SettingTextLength = 255;
QByteArray ReadSettingText(const char *key, const char *defaultValue);

// The start of a text key's value however long the value is, for a text the
// program cuts anyway: at most maxBytes, cut where no UTF-8 character is
// split; defaultValue when the key is missing.
QByteArray ReadSettingTextStart(const char *key, const char *defaultValue, int maxBytes);

// A text value's bytes as the program's text: UTF-8, or Windows-1252 for a
// value that is not UTF-8 (written by hand in another editor).
QString SettingText(const QByteArray &value);

// A text as it can be stored: on one line, without control characters,
// spaces at the ends taken away (the file would lose them), at most
// maxLength characters.
QString StorableText(const QString &text, qsizetype maxLength);

// One key of the section and the value to store under it.
struct Setting {
  const char *key;
  const char *value;
  // When set: called with the value stored under the key, if there is one,
  // as the file is read again under the lock; true keeps it (for a key this
  // run left as it was, which another program may have changed since).
  std::function<bool(const QByteArray &stored)> keepStored = nullptr;
};

// Stores every setting in one write of the file, which no other program
// writing it at the same moment can split; a file that cannot be written is
// left as it was. Returns false then, and unless the file is marked
// read-only (kept so on purpose) says on standard error why the settings
// were not saved.
bool WriteSettings(const std::vector<Setting> &settings);
