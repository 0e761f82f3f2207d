// SPDX-License-Identifier: GPL-3.0-or-later
// The table of languages: what keeps its rows apart, the settings value and
// the desktop's language each start chooses from, and the spoken form in the
// languages added after Catalan and Spanish.
#include "Cp1252.h"
#include "Language.h"
#include "SpokenForm.h"

#include <gtest/gtest.h>

#include <QSet>
#include <ostream>

void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

TEST(LanguageTable, RowsAreToldApart) {
  QSet<QString> codes, settings, letters, names;
  for (const LanguageRow &row : LanguageRows()) {
    const QString caption = QString::fromUtf16(row.menuCaption);
    SCOPED_TRACE(row.code);
    EXPECT_FALSE(codes.contains(QString::fromLatin1(row.code)));
    EXPECT_FALSE(settings.contains(QString::fromLatin1(row.setting)));
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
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
      EXPECT_EQ(FromCp1252(ToCp1252(text)), text);
    }
  }
}

struct SettingCase {
  const char *stored;
  Language expected;
};

void PrintTo(const SettingCase &c, std::ostream *out) {
  *out << '"' << c.stored << '"';
}

class SettingValueTest : public testing::TestWithParam<SettingCase> {};

TEST_P(SettingValueTest, NamesItsLanguage) {
  EXPECT_EQ(LanguageFromSetting(QString::fromLatin1(GetParam().stored)), GetParam().expected);
}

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
      return "row" + std::to_string(info.index);
    });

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

const QString None;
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

struct SpokenCase {
  const char *text;
  Language language;
  bool solution;
  const char *expected;
};

void PrintTo(const SpokenCase &c, std::ostream *out) {
  *out << c.text << " -> " << c.expected;
}

class SpokenWordsTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenWordsTest, WritesSignsInTheLanguage) {
  const SpokenCase &c = GetParam();
  const QString text = QString::fromUtf8(c.text);
  EXPECT_EQ(c.solution ? SpokenSolution(text, &c.language) : SpokenQuestion(text, &c.language),
            QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenWordsTest,
    testing::Values(SpokenCase{"3 x 9", Language::English, false, "3 times 9"},
                    SpokenCase{"(-4) - (+7) = -11", Language::English, true,
                               "(minus4) minus (plus7) equals minus11"},
                    SpokenCase{"42 / 7 = 6", Language::French, true, "42 divisé par 7 égale 6"},
                    SpokenCase{"(-8) . 6", Language::French, false, "(moins8) fois 6"},
                    SpokenCase{"42 / 7 = 6", Language::Portuguese, true,
                               "42 dividido por 7 igual a 6"},
                    SpokenCase{"5 + 3", Language::Basque, false, "5 gehi 3"},
                    SpokenCase{"6 x 8 = 48", Language::Basque, true, "6 bider 8 berdin 48"},
                    SpokenCase{"9 - 4 = 5", Language::Italian, true, "9 meno 4 uguale 5"},
                    SpokenCase{"(+2) x (-3)", Language::Italian, false, "(più2) per (meno3)"},
                    SpokenCase{"56 / 8 = 7", Language::German, true, "56 geteilt durch 8 gleich 7"},
                    SpokenCase{"3 x 9", Language::German, false, "3 mal 9"}));

} // namespace
