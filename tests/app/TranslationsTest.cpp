// SPDX-License-Identifier: GPL-3.0-or-later
// The translation files against the texts of the code: every language the
// program offers has its file, in the source tree and in the program, and
// that file has every text, finished, with the placeholders and the
// keyboard letter of its source.
#include "Cp1252.h"
#include "Languages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <ostream>

void PrintTo(const QString &text, std::ostream *out) {
  *out << '"' << text.toStdString() << '"';
}

void PrintTo(const LanguageRow &row, std::ostream *out) {
  *out << row.code;
}

namespace {

struct Message {
  QString source, disambiguation, translation, type;
};

// The messages of one .ts file, keyed by their disambiguation, which is the
// text's key name; an empty map when the file cannot be read.
std::map<QString, Message> ReadTs(const QString &path, QString *error) {
  std::map<QString, Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = path + QStringLiteral(": ") + file.errorString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("TS"))
      continue;
    if (xml.name() != QLatin1String("context")) {
      xml.skipCurrentElement();
      continue;
    }
    while (xml.readNextStartElement()) {
      if (xml.name() == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (xml.name() == QLatin1String("message")) {
        Message message;
        while (xml.readNextStartElement()) {
          if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
          } else if (xml.name() == QLatin1String("comment")) {
            message.disambiguation = xml.readElementText();
          } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
          } else {
            xml.skipCurrentElement();
          }
        }
        if (context == TextContext())
          messages[message.disambiguation] = message;
      } else {
        xml.skipCurrentElement();
      }
    }
  }
  if (xml.hasError())
    *error = path + QStringLiteral(": ") + xml.errorString();
  return messages;
}

// "%1" and the like, in order of appearance, sorted: a translation may move
// them about but must keep each one.
QStringList Placeholders(const QString &text) {
  static const QRegularExpression placeholder(QStringLiteral("%[0-9]+"));
  QStringList found;
  for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
    found << match.captured();
  found.sort();
  return found;
}

// How many keyboard letters a caption marks ("&&" is a plain "&").
int MarkedLetters(const QString &text) {
  int marks = 0;
  for (qsizetype i = 0; i + 1 < text.size(); ++i)
    if (text[i] == QLatin1Char('&')) {
      marks += text[i + 1] != QLatin1Char('&');
      ++i;
    }
  return marks;
}

QString TsPath(const LanguageRow &row) {
  return QStringLiteral(TAULES_TRANSLATIONS_DIR "/taulescorvil_") + QString::fromLatin1(row.code) +
         QStringLiteral(".ts");
}

class TranslationTest : public testing::TestWithParam<LanguageRow> {};

TEST_P(TranslationTest, HasEveryTextFinishedWithItsPlaceholders) {
  const LanguageRow &row = GetParam();
  QString error;
  const std::map<QString, Message> messages = ReadTs(TsPath(row), &error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  int known = 0;
  for (int i = 0; i < static_cast<int>(TextKey::Count); ++i) {
    const auto key = static_cast<TextKey>(i);
    const QString name = TextDisambiguation(key);
    SCOPED_TRACE(name.toStdString());
    const auto found = messages.find(name);
    if (found == messages.end() || found->second.source != SourceText(key)) {
      ADD_FAILURE() << "missing: " << SourceText(key).toStdString();
      continue;
    }
    ++known;
    const Message &message = found->second;
    EXPECT_TRUE(message.type.isEmpty()) << "marked " << message.type.toStdString();
    EXPECT_FALSE(message.translation.isEmpty());
    EXPECT_EQ(Placeholders(message.translation), Placeholders(message.source));
    EXPECT_EQ(MarkedLetters(message.translation), MarkedLetters(message.source))
        << message.translation.toStdString();
    // What goes to a text-reading program is cut to its code page.
    EXPECT_EQ(FromCp1252(ToCp1252(message.translation)), message.translation);
  }
  // Left-overs of texts the code no longer has are dropped by the update.
  EXPECT_EQ(static_cast<std::size_t>(known), messages.size()) << "texts the code does not have";
}

// The compiled file reaches the program: what the program shows is what the
// translation file says.
TEST_P(TranslationTest, ProgramShowsTheFilesTexts) {
  const LanguageRow &row = GetParam();
  ASSERT_TRUE(QFile::exists(TranslationFile(row.language)))
      << TranslationFile(row.language).toStdString();
  QString error;
  const std::map<QString, Message> messages = ReadTs(TsPath(row), &error);
  for (const auto &[name, message] : messages) {
    for (int i = 0; i < static_cast<int>(TextKey::Count); ++i) {
      const auto key = static_cast<TextKey>(i);
      if (TextDisambiguation(key) == name && key != TextKey::WindowTitle) {
        EXPECT_EQ(Text(row.language, key), message.translation) << name.toStdString();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, testing::ValuesIn(LanguageRows()),
                         [](const testing::TestParamInfo<LanguageRow> &info) {
                           return std::string(info.param.code);
                         });

// Placeholders and letters as the checks above count them.
TEST(TranslationChecks, CountPlaceholdersAndLetters) {
  EXPECT_EQ(Placeholders(QStringLiteral("%2 of %1, %3%")),
            (QStringList{QStringLiteral("%1"), QStringLiteral("%2"), QStringLiteral("%3")}));
  EXPECT_EQ(Placeholders(QStringLiteral("%%3 zuzen")), QStringList{QStringLiteral("%3")});
  EXPECT_EQ(MarkedLetters(QStringLiteral("Re&petir && tornar")), 1);
  EXPECT_EQ(MarkedLetters(QStringLiteral("Sense lletra")), 0);
}

} // namespace
