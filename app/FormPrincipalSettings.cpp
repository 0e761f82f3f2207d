// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's settings: which choice of the menu each key of the
// settings file keeps, read at creation and written at close.
#include "FormPrincipal.h"

#include <QAction>

#include <functional>
#include <vector>

#include "AccountName.h"
#include "SettingsFile.h"
#include "TableChoice.h"

namespace {

using Handler = void (TFormPrincipal::*)();

// The child's name as the program writes it, from any stored text.
QByteArray CleanChildNameSetting(const QByteArray &stored) {
  return StorableText(SettingText(stored), MaxNameLength).toUtf8();
}

// What a key that is not in the file reads as: a line end, which no stored
// value holds.
constexpr const char *NoSetting = "\n";

// The language as the program writes it, from any stored text: anything but
// a language's own value is Catalan.
QByteArray CleanLanguageSetting(const QByteArray &stored) {
  return RowOf(LanguageFromSetting(QString::fromLatin1(stored))).setting;
}

// The tables choice as the program writes it, from any stored text.
QByteArray CleanTablesSetting(const QByteArray &stored) {
  return TableChoice::Parse(QString::fromLatin1(stored)).value_or(TableChoice()).Text().toLatin1();
}

// The settings file's keys, one row per key in the order they are read at
// start and written at close. Each keeps one choice of the menu: markedValue
// while the choice is made, unmarkedValue otherwise; a missing key reads as
// defaultValue. At start a key holding markedValue runs mark, any other value
// runs unmark, when there is one (mark alone toggles an item that starts
// unticked).
//
// A key that keeps a text instead of a mark has text and take: its whole
// value is read and handed to take, and text gives what is written back.
struct SettingRow {
  const char *key;
  const char *defaultValue;
  const char *markedValue;
  const char *unmarkedValue;
  bool (TFormPrincipal::*marked)() const;
  Handler mark;
  Handler unmark;
  QByteArray (TFormPrincipal::*text)() const;
  void (TFormPrincipal::*take)(const QByteArray &);
  // For a text: the form the program writes a stored text in.
  QByteArray (*clean)(const QByteArray &stored);
};

// clang-format off
constexpr SettingRow SettingRows[] = {
    {"BOTONS",   "NO", "SI", "NO", &TFormPrincipal::KeypadShown,   &TFormPrincipal::MenuVeureElsBotonsNumericsClick,            nullptr,                          nullptr,                           nullptr,                               nullptr},
    {"LLEGIR",   "NO", "SI", "NO", &TFormPrincipal::ReadingOn,     &TFormPrincipal::MenuLlegirResultatAmbElProgramaVocariClick, nullptr,                          nullptr,                           nullptr,                               nullptr},
    {"LLENGUA",  NoSetting, "", "", nullptr,                       nullptr,                                                     nullptr,                          &TFormPrincipal::LanguageSetting,  &TFormPrincipal::TakeLanguageSetting,  &CleanLanguageSetting},
    {"VEU",      "NO", "SI", "NO", &TFormPrincipal::VoiceOn,       &TFormPrincipal::MenuLlegirEnVeuAltaClick,                   nullptr,                          nullptr,                           nullptr,                               nullptr},
    {"TAULES",   "",   "",   "",   nullptr,                        nullptr,                                                     nullptr,                          &TFormPrincipal::TablesSetting,    &TFormPrincipal::TakeTablesSetting,    &CleanTablesSetting},
    {"REPASSAR", "NO", "SI", "NO", &TFormPrincipal::RehearsalOn,   &TFormPrincipal::MenuRepetirLesQueCostenClick,               nullptr,                          nullptr,                           nullptr,                               nullptr},
    {"NOM",      "",   "",   "",   nullptr,                        nullptr,                                                     nullptr,                          &TFormPrincipal::ChildNameSetting, &TFormPrincipal::TakeChildNameSetting, &CleanChildNameSetting},
};
// clang-format on

// The child's name is cut to MaxNameLength characters wherever it comes
// from; a longer stored name is read as far as its cut can reach.
constexpr int NameReadBytes = 4096;
static_assert(NameReadBytes >= MaxNameLength * 4);

bool IsNameRow(const SettingRow &row) {
  return row.clean == &CleanChildNameSetting;
}

// Whether a stored value is one the program itself writes for the row's key:
// for a mark, one of its two values; for a text, its own clean form.
bool IsValueOfTheProgram(const SettingRow &row, const QByteArray &stored) {
  if (row.clean)
    return row.clean(stored) == stored;
  return stored == row.markedValue || stored == row.unmarkedValue;
}

} // namespace

void TFormPrincipal::TakeSettings() {
  for (const SettingRow &row : SettingRows) {
    if (row.take)
      (this->*row.take)(IsNameRow(row)
                            ? ReadSettingTextStart(row.key, row.defaultValue, NameReadBytes)
                            : ReadSettingText(row.key, row.defaultValue));
    else if (ReadSetting(row.key, row.defaultValue) == row.markedValue)
      (this->*row.mark)();
    else if (row.unmark)
      (this->*row.unmark)();
  }
}

std::vector<QByteArray> TFormPrincipal::SettingValues() const {
  std::vector<QByteArray> values;
  for (const SettingRow &row : SettingRows)
    values.push_back(row.text
                         ? (this->*row.text)()
                         : QByteArray((this->*row.marked)() ? row.markedValue : row.unmarkedValue));
  return values;
}

void TFormPrincipal::FormClose() {
  // One write for all the keys, in the order of their rows. A key this run
  // left as it found it keeps what another instance, closed meanwhile, wrote
  // there: it is written only where the file holds no value of the program's
  // (no key, or a value such as "si", "22" or "3 , 3"). The write says on
  // standard error when the file cannot be written: it keeps its old
  // settings.
  const std::vector<QByteArray> values = SettingValues();
  std::vector<Setting> settings;
  for (std::size_t i = 0; i < values.size(); ++i) {
    const SettingRow &row = SettingRows[i];
    std::function<bool(const QByteArray &)> keepStored;
    // A name is the teacher's text: one that reads as the name this run left
    // as it found it stays as it was written (cut, or in Windows-1252).
    if (i < valuesAtStart_.size() && values[i] == valuesAtStart_[i])
      keepStored = [&row, &value = values[i]](const QByteArray &stored) {
        return IsValueOfTheProgram(row, stored) || (IsNameRow(row) && row.clean(stored) == value);
      };
    settings.push_back({row.key, values[i].constData(), keepStored});
  }
  WriteSettings(settings);
}

QByteArray TFormPrincipal::LanguageSetting() const {
  return RowOf(InterfaceLanguage()).setting;
}

void TFormPrincipal::TakeLanguageSetting(const QByteArray &value) {
  Language language = LanguageFromSetting(QString::fromLatin1(value));
  // A value too long to read also reads as the default: only a key that is
  // truly missing leaves the choice to the desktop.
  if (value == NoSetting && ReadSetting("LLENGUA", NoSetting) == NoSetting)
    language = DesktopLanguage(LocaleVariablesOfEnvironment()).value_or(Language::Catalan);
  if (language == Language::Spanish)
    MenuCastellaClick();
  else if (language == Language::Catalan)
    MenuCatalaClick();
  else
    ApplyLanguage(language);
}

QByteArray TFormPrincipal::TablesSetting() const {
  return Tables.Text().toLatin1();
}

void TFormPrincipal::TakeTablesSetting(const QByteArray &value) {
  // A value that cannot be read means every table; closing writes that back
  // in its clean form.
  Tables = TableChoice::Parse(QString::fromLatin1(value)).value_or(TableChoice());
}

QByteArray TFormPrincipal::ChildNameSetting() const {
  return chosenChildName_.toUtf8();
}

void TFormPrincipal::TakeChildNameSetting(const QByteArray &value) {
  TakeChildName(SettingText(value));
}
