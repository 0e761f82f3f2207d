// SPDX-License-Identifier: GPL-3.0-or-later
#include "Language.h"

#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// UTF-8 source; every letter is one of Windows-1252, as the texts the
// program hands to a text-reading program must be.
// clang-format off
constexpr LanguageRow Rows[] = {
    // language, code, menu caption and item, setting, locale, Qt's catalogs, words for the signs
    {Language::Catalan, "ca", u"&Catal\u00e0", "MenuCatala", "1", "ca_ES", "qtbase_ca",
     {u"m\u00e9s", u"per", u"dividit entre", u"per", u"menys", u"igual"}},
    {Language::Spanish, "es", u"Ca&stellano", "MenuCastella", "2", "es_ES", "qtbase_es",
     {u"m\u00e1s", u"por", u"dividido entre", u"por", u"menos", u"igual"}},
    {Language::German, "de", u"&Deutsch", "MenuAlemany", "de", "de_DE", "qtbase_de",
     {u"plus", u"mal", u"geteilt durch", u"mal", u"minus", u"gleich"}},
    {Language::English, "en", u"&English", "MenuAngles", "en", "en_GB", "",
     {u"plus", u"times", u"divided by", u"times", u"minus", u"equals"}},
    {Language::Basque, "eu", u"E&uskara", "MenuBasc", "eu", "eu_ES", "qtbase_es",
     {u"gehi", u"bider", u"zati", u"bider", u"ken", u"berdin"}},
    {Language::French, "fr", u"&Fran\u00e7ais", "MenuFrances", "fr", "fr_FR", "qtbase_fr",
     {u"plus", u"fois", u"divis\u00e9 par", u"fois", u"moins", u"\u00e9gale"}},
    {Language::Italian, "it", u"&Italiano", "MenuItalia", "it", "it_IT", "qtbase_it",
     {u"pi\u00f9", u"per", u"diviso", u"per", u"meno", u"uguale"}},
    {Language::Portuguese, "pt", u"&Portugu\u00eas", "MenuPortugues", "pt", "pt_PT", "qtbase_pt_BR qt_pt_PT",
     {u"mais", u"vezes", u"dividido por", u"vezes", u"menos", u"igual a"}},
};
// clang-format on

// Each language has one row: the program finds a language's things by it.
constexpr bool OneRowEach() {
  // The check compares the enumerators' numbers with 0 to LanguageCount - 1, so they must run on
  // from 0 without gaps.
  if (std::size(Rows) != LanguageCount)
    return false;
  // Each number must be found exactly once: a missing or repeated language fails.
  for (std::size_t i = 0; i < LanguageCount; ++i) {
    int found = 0;
    for (const LanguageRow &row : Rows)
      found += static_cast<std::size_t>(row.language) == i;
    if (found != 1)
      return false;
  }
  return true;
}
// A table that breaks the rule stops the build.
static_assert(OneRowEach());

// The language's own letters up to "_", ".", "@" or the end: "pt_BR.UTF-8"
// gives "pt".
QString CodeOfLocaleName(const QString &name) {
  // Only letters count, lowered: "C.UTF-8" gives "c", which no row has.
  qsizetype end = 0;
  while (end < name.size() && name[end].isLetter())
    ++end;
  return name.left(end).toLower();
}

// The code must match a row's code exactly; the first matching row wins.
std::optional<Language> LanguageOfCode(const QString &code) {
  for (const LanguageRow &row : Rows)
    if (code == QLatin1String(row.code))
      return row.language;
  return std::nullopt;
}

} // namespace

std::span<const LanguageRow> LanguageRows() {
  return Rows;
}

const LanguageRow &RowOf(Language language) {
  // A linear search of the eight rows; the static check guarantees a match.
  const auto row = std::find_if(std::begin(Rows), std::end(Rows), [language](const LanguageRow &r) {
    return r.language == language;
  });
  Q_ASSERT(row != std::end(Rows));
  return *row;
}

QLocale LocaleOf(Language language) {
  // Built from the row's territory name, such as "ca_ES".
  return QLocale(QString::fromLatin1(RowOf(language).locale));
}

QString CodeOf(Language language) {
  return QString::fromLatin1(RowOf(language).code);
}

Language LanguageFromSetting(const QString &value) {
  for (const LanguageRow &row : Rows)
    if (value == QLatin1String(row.setting))
      return row.language;
  // An empty or unknown value falls to Catalan.
  return Language::Catalan;
}

std::optional<Language> DesktopLanguage(const LocaleVariables &variables) {
  std::optional<Language> found;
  // A set LANGUAGE decides alone: its entries are tried in order, so "xx:fr" gives French, and if
  // none is known LC_ALL and the rest are not looked at.
  if (!variables.language.isEmpty()) {
    for (const QString &entry : variables.language.split(QLatin1Char(':'))) {
      found = LanguageOfCode(CodeOfLocaleName(entry));
      if (found)
        break;
    }
  } else {
    // The first of these that is set decides, even when its language is not one of the program's:
    // LC_ALL=C with LANG=fr_FR gives nothing.
    for (const QString *name : {&variables.lcAll, &variables.lcMessages, &variables.lang})
      if (!name->isEmpty()) {
        found = LanguageOfCode(CodeOfLocaleName(*name));
        break;
      }
  }
  // A Catalan or Spanish desktop gives the same result as an unknown one.
  if (found == Language::Catalan || found == Language::Spanish)
    return std::nullopt;
  return found;
}

LocaleVariables LocaleVariablesOfEnvironment() {
  // The environment is read anew at every call, in the fields' order.
  return {qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
          qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")};
}
