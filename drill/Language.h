// SPDX-License-Identifier: GPL-3.0-or-later
// The interface languages and what the program needs to know of each beyond
// its translated texts: its code, its name in itself, its value in the
// settings file, its voice and its words for the signs of a question.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <optional>
#include <span>

enum class Language { Catalan, Spanish, German, English, Basque, French, Italian, Portuguese };
inline constexpr std::size_t LanguageCount = 8;

// The words that stand for the signs in the spoken form. None of them holds
// any of the signs "x", "/", ".", "-" or "=": they are put in one sign after
// another, and a later sign inside an earlier word would be replaced too.
struct SignWords {
  const char16_t *plus, *times, *divided, *dot, *minus, *equals;
};

struct LanguageRow {
  Language language;
  // The language's code: it names the translation file (taulescorvil_CODE)
  // and Qt's own (qtbase_CODE), and matches the desktop's language.
  const char *code;
  // The item of the language menu: the language's name in itself, "&" before
  // the letter that chooses it; no two items share that letter.
  const char16_t *menuCaption;
  // The object name of that item, in the manner of the window's other
  // controls.
  const char *menuItem;
  // What the settings file stores. Catalan and Spanish keep their numbers,
  // which every version reads; the others store their code, which a version
  // that does not know it reads as Catalan.
  const char *setting;
  // Dates, numbers and the voice: a voice of this territory is preferred
  // among the language's voices.
  const char *locale;
  // Qt's own texts (standard buttons, file dialogs, a text field's menu):
  // the catalogs of the system's Qt translations, separated by spaces, a
  // later one taking precedence; none for English, Qt's own. Qt has
  // Portuguese of Portugal only in part, and Brazilian fills the rest; it
  // has no Basque, and Spanish, which every school of the Basque Country
  // also teaches, stands in for it.
  const char *qtTexts;
  SignWords spoken;
};

// In the order of the language menu.
std::span<const LanguageRow> LanguageRows();
const LanguageRow &RowOf(Language language);
QLocale LocaleOf(Language language);
QString CodeOf(Language language);

// The language a settings value names; anything else, or no value, is
// Catalan.
Language LanguageFromSetting(const QString &value);

// The desktop's language, from the variables that choose a program's
// messages, most binding first: LANGUAGE (a list, "fr:en"), LC_ALL,
// LC_MESSAGES, LANG. The first one set decides; within LANGUAGE the first
// entry the program has. Only the languages added after Catalan and Spanish
// are taken: for every other desktop the program starts in Catalan, as it
// always has.
struct LocaleVariables {
  QString language, lcAll, lcMessages, lang;
};
std::optional<Language> DesktopLanguage(const LocaleVariables &variables);
LocaleVariables LocaleVariablesOfEnvironment();
