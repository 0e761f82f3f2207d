// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's text routines, without any window: the answer field's one
// line, the spoken forms, the log lines and the time of day.
#include "ActivityLog.h"
#include "AnswerCheck.h"
#include "AnswerInput.h"
#include "SpokenForm.h"
#include "TextTools.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <ostream>

// Lets gtest print a QString in a failure message as quoted UTF-8 text rather than as raw bytes.
// It is defined outside the anonymous namespace, at the same scope as QString, so that gtest's
// lookup can find it for every test below.
void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

// The fields are UTF-8 C strings, turned into QString only in the test body. This lets the table
// use plain literals such as "més" and "menys".
struct ReplaceCase {
  const char *text, *pattern, *replacement, *expected;
};

// Names a case in gtest's output by its text, pattern and replacement. The expected result is left
// out because the failure message already shows it.
void PrintTo(const ReplaceCase &c, std::ostream *out) {
  *out << testing::PrintToString(std::string(c.text)) << " with "
       << testing::PrintToString(std::string(c.pattern)) << " made "
       << testing::PrintToString(std::string(c.replacement));
}

class ReplaceAllTest : public testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllTest, ReplacesEveryOccurrence) {
  const ReplaceCase &c = GetParam();
  EXPECT_EQ(ReplaceAll(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern),
                       QString::fromUtf8(c.replacement)),
            QString::fromUtf8(c.expected));
}

// The empty-pattern case returns the text untouched. In "aabb" the middle "ab" goes first, which
// leaves "ab", and that goes in turn to give "". In "aaa" the first "aa" becomes "b", and "ba"
// holds no "aa", so the result stays "ba".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllTest,
    testing::Values(ReplaceCase{"(-4) - (-7)", "-", "menys", "(menys4) menys (menys7)"},
                    ReplaceCase{"(-4) - (-7)", "", "menys", "(-4) - (-7)"},
                    ReplaceCase{"+5+6", "+", "", "56"}, ReplaceCase{"", "+", "", ""},
                    ReplaceCase{"7 x 8", "+", "més", "7 x 8"},
                    ReplaceCase{"(-2) x 3 . 4", "x", "*", "(-2) * 3 . 4"},
                    // Searching again from the first character lets a deletion
                    // join the characters around it into a new occurrence.
                    ReplaceCase{"aabb", "ab", "", ""}, ReplaceCase{"aaa", "aa", "b", "ba"},
                    ReplaceCase{"--", "-", "menys", "menysmenys"}));

// A replacement that holds its own pattern must not loop for ever.
TEST(ReplaceAll, ReplacementHoldingPatternEnds) {
  // The expected text has exactly one "--". The inserted replacement is therefore not searched
  // again, even though it holds the pattern.
  EXPECT_EQ(ReplaceAll(QStringLiteral("a-b"), QStringLiteral("-"), QStringLiteral("--")),
            QStringLiteral("a--b"));
}

// The answer field's text after an insertion that ended at the cursor.
struct OneLineCase {
  const char *name;
  QString text;
  // The cursor position just after the inserted text, counted in UTF-16 units of text.
  int cursor;
  QString expected;
  // The cursor after the call. It moves back by one for each character removed before it.
  int expectedCursor;
};

void PrintTo(const OneLineCase &c, std::ostream *out) {
  *out << c.name;
}

class OneLineAnswerTest : public testing::TestWithParam<OneLineCase> {};

TEST_P(OneLineAnswerTest, KeepsOneLineOfPlainCharacters) {
  const OneLineCase &c = GetParam();
  // The test copies the cursor because the parameter is const and OneLineAnswer writes the new
  // position back through the pointer.
  int cursor = c.cursor;
  EXPECT_EQ(OneLineAnswer(c.text, &cursor), c.expected);
  EXPECT_EQ(cursor, c.expectedCursor);
}

// Traced through "into the middle": the cursor is at 4, just after the '3'. The break at index 2
// and everything from it up to the cursor ("\n3") are dropped, which gives "129" with the cursor
// at 2. In "tabs" the three tabs go and only one of them lay before the '5', so cursor 4 becomes
// 1. A cursor of 99 ends at the result's length.
INSTANTIATE_TEST_SUITE_P(
    Cases, OneLineAnswerTest,
    testing::Values(
        OneLineCase{"plain text", QStringLiteral("1 +2 "), 5, QStringLiteral("1 +2 "), 5},
        OneLineCase{"empty", QString(), 0, QString(), 0},
        // A forged log line pasted after the answer loses everything from its
        // line break on.
        OneLineCase{"pasted lines", QStringLiteral("12\n9 x 9 = \t81\tC"), 16, QStringLiteral("12"),
                    2},
        OneLineCase{"carriage return", QStringLiteral("1\r2"), 3, QStringLiteral("1"), 1},
        OneLineCase{"CR LF", QStringLiteral("1\r\n2"), 4, QStringLiteral("1"), 1},
        OneLineCase{"line separator", QStringLiteral("4\u20285"), 3, QStringLiteral("4"), 1},
        OneLineCase{"paragraph separator", QStringLiteral("4\u20295"), 3, QStringLiteral("4"), 1},
        OneLineCase{"line break first", QStringLiteral("\n7"), 2, QString(), 0},
        // "2\n3" pasted between the "1" and the "9" of "19".
        OneLineCase{"into the middle", QStringLiteral("12\n39"), 4, QStringLiteral("129"), 2},
        // Past the cursor only the break itself goes: that text was not
        // inserted.
        OneLineCase{"break after the cursor", QStringLiteral("1\n2"), 0, QStringLiteral("12"), 0},
        OneLineCase{"tabs", QStringLiteral("\t5\t\t"), 4, QStringLiteral("5"), 1},
        OneLineCase{"C0, DEL and C1", QStringLiteral("5\a\x7f\u0085\u009b4"), 6,
                    QStringLiteral("54"), 2},
        OneLineCase{"no-break space stays", QStringLiteral("5\u00a06"), 3,
                    QStringLiteral("5\u00a06"), 3},
        OneLineCase{"cursor past the end", QStringLiteral("1\n2"), 99, QStringLiteral("1"), 1}));

TEST(AnswerInput, LineBreaksAreTheFourLineEnds) {
  // These four are exactly the characters that cut the answer in the OneLineAnswer cases above:
  // LF, CR, U+2028 and U+2029.
  for (char16_t c : {u'\n', u'\r', u'\u2028', u'\u2029'})
    EXPECT_TRUE(IsLineBreak(QChar(c))) << int(c);
  // Other controls are dropped, but do not end the line.
  for (char16_t c : {u'\t', u'\v', u'\f', u'\u0085', u' ', u'5'})
    EXPECT_FALSE(IsLineBreak(QChar(c))) << int(c);
}

struct SpokenCase {
  const char *text;
  Language language;
  // When true, the test calls SpokenSolution, which also turns "=" into a word. When false, it
  // calls SpokenQuestion, which leaves "=" as a sign.
  bool solution;
  const char *expected;
};

void PrintTo(const SpokenCase &c, std::ostream *out) {
  *out << testing::PrintToString(std::string(c.text))
       << (c.language == Language::Spanish ? " in Spanish" : " in Catalan")
       << (c.solution ? ", a solution" : "");
}

class SpokenFormTest : public testing::TestWithParam<SpokenCase> {};

TEST_P(SpokenFormTest, WritesSignsAsWords) {
  const SpokenCase &c = GetParam();
  const QString text = QString::fromUtf8(c.text);
  // The language goes in by pointer. A null pointer leaves the text as it is, as the test below
  // shows.
  const QString spoken =
      c.solution ? SpokenSolution(text, &c.language) : SpokenQuestion(text, &c.language);
  EXPECT_EQ(spoken, QString::fromUtf8(c.expected));
}

// A sign inside brackets becomes its word with no space after it, so "(-4)" reads "(menys4)". The
// binary operators keep their surrounding spaces. Both "x" and "." read as the one multiplication
// word of each language.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenFormTest,
    testing::Values(
        SpokenCase{"6 x 8", Language::Catalan, false, "6 per 8"},
        SpokenCase{"(-4) - (+7)", Language::Catalan, false, "(menys4) menys (més7)"},
        SpokenCase{"(-4) - (+7)", Language::Spanish, false, "(menos4) menos (más7)"},
        SpokenCase{"(-4) - (+7) = -11", Language::Catalan, true,
                   "(menys4) menys (més7) igual menys11"},
        SpokenCase{"42 / 7 = 6", Language::Catalan, true, "42 dividit entre 7 igual 6"},
        SpokenCase{"42 / 7 = 6", Language::Spanish, true, "42 dividido entre 7 igual 6"},
        SpokenCase{"(-8) . 6", Language::Spanish, false, "(menos8) por 6"},
        SpokenCase{"(+2) x (-3) . 0", Language::Catalan, false, "(més2) per (menys3) per 0"},
        // A question never has "=", but if one came it would stay a sign.
        SpokenCase{"1 + 1 = 2", Language::Catalan, false, "1 més 1 = 2"},
        // The languages added after Catalan and Spanish, each with its words.
        SpokenCase{"3 x 9", Language::English, false, "3 times 9"},
        SpokenCase{"(-4) - (+7) = -11", Language::English, true,
                   "(minus4) minus (plus7) equals minus11"},
        SpokenCase{"42 / 7 = 6", Language::French, true, "42 divisé par 7 égale 6"},
        SpokenCase{"(-8) . 6", Language::French, false, "(moins8) fois 6"},
        SpokenCase{"42 / 7 = 6", Language::Portuguese, true, "42 dividido por 7 igual a 6"},
        SpokenCase{"5 + 3", Language::Basque, false, "5 gehi 3"},
        SpokenCase{"6 x 8 = 48", Language::Basque, true, "6 bider 8 berdin 48"},
        SpokenCase{"9 - 4 = 5", Language::Italian, true, "9 meno 4 uguale 5"},
        SpokenCase{"(+2) x (-3)", Language::Italian, false, "(più2) per (meno3)"},
        SpokenCase{"56 / 8 = 7", Language::German, true, "56 geteilt durch 8 gleich 7"},
        SpokenCase{"3 x 9", Language::German, false, "3 mal 9"}));

TEST(SpokenForm, WithoutLanguageTextIsUnchanged) {
  // With no language, even "x" and "=" stay as written.
  EXPECT_EQ(SpokenSolution(QStringLiteral("7 x 8 = 56"), nullptr), QStringLiteral("7 x 8 = 56"));
}

TEST(AnswerCheck, BothMultiplicationSignsBecomeStars) {
  // Both multiplication signs, "x" and ".", become "*". The brackets and signs of the operands are
  // kept.
  EXPECT_EQ(CalculatorQuestion(QStringLiteral("(+2) x (-3) . 0")),
            QStringLiteral("(+2) * (-3) * 0"));
  // Division needs no change for the calculator.
  EXPECT_EQ(CalculatorQuestion(QStringLiteral("42 / 7")), QStringLiteral("42 / 7"));
}

TEST(AnswerCheck, AlertAtEveryMultipleOf25) {
  // The cases pick multiples of 25, zero included, together with their neighbours on either side.
  for (int count : {0, 25, 50, 100})
    EXPECT_TRUE(AlertAfterCheck(count)) << count;
  for (int count : {1, 24, 26, 49})
    EXPECT_FALSE(AlertAfterCheck(count)) << count;
}

TEST(ActivityLog, OutcomeLinesHaveSevenColumns) {
  // The seven columns are: the question with "=| " for a wrong answer, "= " for a right one, or
  // nothing after it for a give-up; then the answer; the outcome I, C or NC; "P:"; a count; "C:";
  // and a count.
  EXPECT_EQ(WrongAnswerLine(QStringLiteral("7 x 8"), QStringLiteral("54"), 1, 0),
            QStringLiteral("7 x 8 =| \t54\tI\tP:\t1\tC:\t0"));
  EXPECT_EQ(RightAnswerLine(QStringLiteral("7 x 8"), QStringLiteral("56"), 2, 1),
            QStringLiteral("7 x 8 = \t56\tC\tP:\t2\tC:\t1"));
  EXPECT_EQ(GiveUpLine(QStringLiteral("9 x 4"), 3, 1), QStringLiteral("9 x 4\t\tNC\tP:\t3\tC:\t1"));
  // A give-up line has an empty answer column. An empty wrong answer also still splits to seven
  // fields, because split keeps empty parts.
  for (const QString &line : {WrongAnswerLine(QStringLiteral("1 + 1"), QString(), 12, 3),
                              RightAnswerLine(QStringLiteral("1 + 1"), QStringLiteral("+2"), 1, 1),
                              GiveUpLine(QStringLiteral("1 + 1"), 1, 0)})
    EXPECT_EQ(line.split(u'\t').size(), 7) << line.toStdString();
}

TEST(ActivityLog, TypedAnswerKeptAsTyped) {
  // A leading '+' followed only by digits is kept as typed. Compare "+5+1" in the table below,
  // which gains a quote.
  EXPECT_EQ(WrongAnswerLine(QStringLiteral("7 x 8"), QStringLiteral("+54"), 1, 0),
            QStringLiteral("7 x 8 =| \t+54\tI\tP:\t1\tC:\t0"));
  // An empty wrong answer leaves two tabs in a row after the question.
  EXPECT_EQ(WrongAnswerLine(QStringLiteral("7 x 8"), QString(), 1, 0),
            QStringLiteral("7 x 8 =| \t\tI\tP:\t1\tC:\t0"));
}

struct LogAnswerCase {
  const char *name;
  // The fields are UTF-16 literals, read with QString::fromUtf16, so the answers can hold any
  // character without a UTF-8 conversion.
  const char16_t *typed;
  const char16_t *logged;
};

void PrintTo(const LogAnswerCase &c, std::ostream *out) {
  *out << c.name;
}

class LogAnswerTable : public testing::TestWithParam<LogAnswerCase> {};

// The log is pasted into spreadsheets: an answer must stay one inert cell.
TEST_P(LogAnswerTable, AnswerIsOneCellOfText) {
  const QString typed = QString::fromUtf16(GetParam().typed);
  const QString logged = QString::fromUtf16(GetParam().logged);
  // The same answer column must come out of both the wrong-answer line and the right-answer line.
  for (const QString &line : {WrongAnswerLine(QStringLiteral("7 x 8"), typed, 1, 0),
                              RightAnswerLine(QStringLiteral("7 x 8"), typed, 1, 1)}) {
    const QStringList columns = line.split(u'\t');
    // ASSERT rather than EXPECT, because columns[1] would be read out of range if the line split
    // into fewer parts.
    ASSERT_EQ(columns.size(), 7) << line.toStdString();
    // Column 1 is the answer, right after the question column.
    EXPECT_EQ(columns[1], logged);
  }
}

// A leading '=' or '@' gets an apostrophe in front, as does a sign followed by anything but
// digits, as in "+5+1" and "-x". Tabs become spaces, so "\t=1" logs as " =1" with no apostrophe,
// since it no longer starts with '='.
INSTANTIATE_TEST_SUITE_P(Answers, LogAnswerTable,
                         testing::Values(LogAnswerCase{"Plain", u"56", u"56"},
                                         LogAnswerCase{"Signed", u"+56", u"+56"},
                                         LogAnswerCase{"Negative", u"-3", u"-3"},
                                         LogAnswerCase{"SumAsTyped", u"5+6", u"5+6"},
                                         LogAnswerCase{"Link", u"=HYPERLINK(\"http://x\",\"y\")",
                                                       u"'=HYPERLINK(\"http://x\",\"y\")"},
                                         LogAnswerCase{"AtFunction", u"@SUM(A1)", u"'@SUM(A1)"},
                                         LogAnswerCase{"Formula", u"=1+1", u"'=1+1"},
                                         LogAnswerCase{"LeadingSignSum", u"+5+1", u"'+5+1"},
                                         LogAnswerCase{"MinusText", u"-x", u"'-x"},
                                         LogAnswerCase{"Tab", u"5\t6", u"5 6"},
                                         LogAnswerCase{"LeadingTab", u"\t=1", u" =1"}),
                         [](const testing::TestParamInfo<LogAnswerCase> &info) {
                           // Each case's name becomes part of its gtest test name. That is why the
                           // names are single words made only of letters.
                           return info.param.name;
                         });

TEST(ActivityLog, ClipboardTextEndsEveryLineWithCrLf) {
  // Every line, empty ones included, gets "\r\n" after it. Three lines therefore give three CRLFs,
  // and an empty list gives an empty string.
  EXPECT_EQ(LogClipboardText({QString(), QStringLiteral("10:42:07"), QStringLiteral("T")}),
            QStringLiteral("\r\n10:42:07\r\nT\r\n"));
  EXPECT_EQ(LogClipboardText({}), QString());
  // The time is framed by one empty line before it and one after.
  EXPECT_EQ(CopyStampLines(QStringLiteral("10:42:07")),
            QStringList({QString(), QStringLiteral("10:42:07"), QString()}));
}

struct FormatCase {
  const char *locale, *format, *withoutZone;
};

void PrintTo(const FormatCase &c, std::ostream *out) {
  *out << c.locale;
}

class TimeFormatTest : public testing::TestWithParam<FormatCase> {};

// The zone field, one or more 't' letters, goes together with any brackets around it and the space
// that joined it to the rest. This holds whether the zone comes first or last. Letters inside
// single quotes are literal text and stay.
TEST_P(TimeFormatTest, DropsZoneAndItsBrackets) {
  const FormatCase &c = GetParam();
  EXPECT_EQ(TimeFormatWithoutZone(QString::fromUtf8(c.format)), QString::fromUtf8(c.withoutZone))
      << c.locale;
}

// Long time formats as Qt gives them for these locales.
INSTANTIATE_TEST_SUITE_P(Locales, TimeFormatTest,
                         testing::Values(FormatCase{"ca_ES", "H:mm:ss (t)", "H:mm:ss"},
                                         FormatCase{"es_ES", "H:mm:ss (t)", "H:mm:ss"},
                                         FormatCase{"en_US", "h:mm:ss AP t", "h:mm:ss AP"},
                                         FormatCase{"de_DE", "HH:mm:ss t", "HH:mm:ss"},
                                         FormatCase{"zh_CN", "t HH:mm:ss", "HH:mm:ss"},
                                         FormatCase{"fi_FI", "H.mm.ss t", "H.mm.ss"},
                                         FormatCase{"ko_KR", "AP h시 m분 s초 t", "AP h시 m분 s초"},
                                         // A quoted literal keeps its letters.
                                         FormatCase{"bg_BG", "H:mm:ss 'ч'. t", "H:mm:ss 'ч'."},
                                         FormatCase{"made up", "HH 'at' mm:ss tttt",
                                                    "HH 'at' mm:ss"}));

TEST(TextTools, TimeOfDayHasHoursMinutesSecondsOnly) {
  const QString time = TimeOfDay();
  // Three groups of digits whatever the locale's separators; no zone name.
  int groups = 0;
  // Counts runs of digits, so whether the separators are ':', '.' or Korean characters makes no
  // difference to the count.
  for (auto it = QRegularExpression(QStringLiteral("\\d+")).globalMatch(time); it.hasNext();
       it.next())
    ++groups;
  EXPECT_EQ(groups, 3) << time.toStdString();
  // One check that no zone name has slipped into the text.
  EXPECT_FALSE(time.contains(QStringLiteral("UTC"))) << time.toStdString();
}

} // namespace
