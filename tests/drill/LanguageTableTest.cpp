// SPDX-License-Identifier: GPL-3.0-or-later
// The table of languages: what keeps its rows apart, and the settings value
// and the desktop's language each start chooses from.
#include "Cp1252.h"
#include "Language.h"

#include <gtest/gtest.h>

#include <QSet>
#include <ostream>

// gtest picks this overload to print QString values in failure messages, showing the text in
// quotes rather than as raw characters.
void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// Each row is compared only with the rows before it: its code, setting and accelerator letter are
// checked against the sets and only then added, so a value shared by two rows fails at the second
// one, with the trace naming that row's code.
TEST(LanguageTable, RowsAreToldApart) {
  QSet<QString> codes, settings, letters, names;
  for (const LanguageRow &row : LanguageRows()) {
    const QString caption = QString::fromUtf16(row.menuCaption);
    SCOPED_TRACE(row.code);
    EXPECT_FALSE(codes.contains(QString::fromLatin1(row.code)));
    EXPECT_FALSE(settings.contains(QString::fromLatin1(row.setting)));
    // The letter after '&' is the menu accelerator; it is lowercased before comparing, so captions
    // marked on "C" and on "c" count as the same letter.
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    // Both asserts stop the row's checks before caption[mark + 1] is read, when the caption has no
    // '&' or ends with it.
    ASSERT_GE(mark, 0);
    ASSERT_LT(mark + 1, caption.size());
    EXPECT_FALSE(letters.contains(caption[mark + 1].toLower())) << caption.toStdString();
    codes << QString::fromLatin1(row.code);
    settings << QString::fromLatin1(row.setting);
    letters << caption[mark + 1].toLower();
    // The locale is the language's own: the voice and the dates follow it.
    EXPECT_EQ(LocaleOf(row.language).name().left(2), QString::fromLatin1(row.code));
  }
}

// Every one of the six spoken sign words of every row must be non-empty, contain none of the
// characters in signs, and come back unchanged through code page 1252. The check is per character,
// so a word holding a lowercase x or a full stop anywhere fails.
TEST(LanguageTable, SignWordsHoldNoSignAndFitTheCodePage) {
  const QString signs = QStringLiteral("+x/.-=");
  for (const LanguageRow &row : LanguageRows()) {
    const SignWords &w = row.spoken;
    for (const char16_t *word : {w.plus, w.times, w.divided, w.dot, w.minus, w.equals}) {
      const QString text = QString::fromUtf16(word);
      SCOPED_TRACE(std::string(row.code) + " " + text.toStdString());
      EXPECT_FALSE(text.isEmpty());
      for (const QChar sign : signs)
        EXPECT_FALSE(text.contains(sign));
      // A character the code page cannot hold does not come back as itself, so this comparison
      // fails for it.
      EXPECT_EQ(FromCp1252(ToCp1252(text)), text);
    }
  }
}

struct SettingCase {
  const char *stored;
  Language expected;
};

// Only the stored value is printed, in quotes, so an empty value shows as "" in a failure.
void PrintTo(const SettingCase &c, std::ostream *out) {
  *out << '"' << c.stored << '"';
}

class SettingValueTest : public testing::TestWithParam<SettingCase> {};

TEST_P(SettingValueTest, NamesItsLanguage) {
  EXPECT_EQ(LanguageFromSetting(QString::fromLatin1(GetParam().stored)), GetParam().expected);
}

// From these cases: "1" and "2" read as Catalan and Spanish, and the other languages by their
// lowercase two-letter code. The match is exact, so "EN" is not English, and "ca", "es", "22" and
// the empty value all fall to Catalan.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingValueTest,
    testing::Values(SettingCase{"1", Language::Catalan}, SettingCase{"2", Language::Spanish},
                    SettingCase{"en", Language::English}, SettingCase{"fr", Language::French},
                    SettingCase{"pt", Language::Portuguese}, SettingCase{"eu", Language::Basque},
                    SettingCase{"it", Language::Italian}, SettingCase{"de", Language::German},
                    // Anything else is Catalan, as it always was.
                    SettingCase{"ca", Language::Catalan}, SettingCase{"es", Language::Catalan},
                    SettingCase{"EN", Language::Catalan}, SettingCase{"22", Language::Catalan},
                    SettingCase{"", Language::Catalan}),
    [](const testing::TestParamInfo<SettingCase> &info) {
      // Rows are named by index because a stored value such as the empty one would not make a
      // valid test name.
      return "row" + std::to_string(info.index);
    });

// Ties the table to the parser: a row whose setting LanguageFromSetting does not read as that
// row's language fails here.
TEST(LanguageTable, SettingValueOfEveryRowReadsBackAsItsLanguage) {
  for (const LanguageRow &row : LanguageRows())
    EXPECT_EQ(LanguageFromSetting(QString::fromLatin1(row.setting)), row.language) << row.code;
}

struct DesktopCase {
  const char *name;
  LocaleVariables variables;
  std::optional<Language> expected;
};

void PrintTo(const DesktopCase &c, std::ostream *out) {
  *out << c.name;
}

class DesktopLanguageTest : public testing::TestWithParam<DesktopCase> {};

TEST_P(DesktopLanguageTest, ChoosesTheStartLanguage) {
  EXPECT_EQ(DesktopLanguage(GetParam().variables), GetParam().expected);
}

// A default-constructed QString, used in the cases for each of the four variables that is not set.
const QString None;
// The cases fix which variable decides when several are set: the first, a colon-separated list,
// before the fourth; the second before the third; the third before the fourth. Within the list an
// unknown entry such as "xx" is passed over, but a Spanish entry ends the search with no language,
// so "es:fr" gives none. The language is read from the part before '_', '.' or '@', so "pt_BR" is
// Portuguese and "de_DE@euro" German.
INSTANTIATE_TEST_SUITE_P(
    Environments, DesktopLanguageTest,
    testing::Values(
        DesktopCase{
            "LangAlone", {None, None, None, QStringLiteral("fr_FR.UTF-8")}, Language::French},
        DesktopCase{
            "LangWithModifier", {None, None, None, QStringLiteral("de_DE@euro")}, Language::German},
        DesktopCase{"BareCode", {None, None, None, QStringLiteral("eu")}, Language::Basque},
        DesktopCase{"BrazilianIsPortuguese",
                    {None, None, None, QStringLiteral("pt_BR.UTF-8")},
                    Language::Portuguese},
        DesktopCase{"MessagesBeforeLang",
                    {None, None, QStringLiteral("it_IT.UTF-8"), QStringLiteral("en_GB.UTF-8")},
                    Language::Italian},
        DesktopCase{"AllBeforeMessages",
                    {None, QStringLiteral("en_US.UTF-8"), QStringLiteral("it_IT.UTF-8"), None},
                    Language::English},
        DesktopCase{"ListFirstKnownEntry",
                    {QStringLiteral("xx:pt_PT:fr"), None, None, QStringLiteral("de_DE.UTF-8")},
                    Language::Portuguese},
        // Catalan and Spanish desktops, and every other, keep the old start.
        DesktopCase{
            "SpanishDesktop", {None, None, None, QStringLiteral("es_ES.UTF-8")}, std::nullopt},
        DesktopCase{
            "SpanishFirstInList", {QStringLiteral("es:fr"), None, None, None}, std::nullopt},
        DesktopCase{
            "CatalanDesktop", {None, None, None, QStringLiteral("ca_ES.UTF-8")}, std::nullopt},
        DesktopCase{"PlainC", {None, None, None, QStringLiteral("C.UTF-8")}, std::nullopt},
        DesktopCase{"Japanese", {None, None, None, QStringLiteral("ja_JP.UTF-8")}, std::nullopt},
        DesktopCase{"Nothing", {None, None, None, None}, std::nullopt}),
    [](const testing::TestParamInfo<DesktopCase> &info) { return info.param.name; });

} // namespace
