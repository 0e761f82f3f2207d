// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own Windows-1252 table against Qt's "windows-1252" codec.
// They agree on every byte when decoding; when encoding, Qt writes 0x1A
// instead of '?' for a character the code page lacks and drops some
// invisible characters altogether, which would change a text's length. So
// the program keeps its own table, and these tests hold it to the codec
// everywhere else.
#include "Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Hex(const std::string &bytes) {
  return QByteArray::fromStdString(bytes).toHex(' ').toStdString();
}

TEST(CodePage, EveryByteDecodesAsQtDoesAndComesBack) {
  QStringDecoder decoder("windows-1252");
  ASSERT_TRUE(decoder.isValid());
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const QString text = FromCp1252(byte);
    EXPECT_EQ(text, decoder(QByteArray::fromStdString(byte)).operator QString()) << "byte " << b;
    EXPECT_EQ(ToCp1252(text), byte) << "byte " << b;
  }
}

TEST(CodePage, EveryCharacterEncodesAsQtDoesOrAsQuestionMark) {
  QStringEncoder encoder("windows-1252");
  ASSERT_TRUE(encoder.isValid());
  int outside = 0;
  for (char32_t u = 0; u < 0x10000; ++u) {
    if (u >= 0xD800 && u < 0xE000)
      continue; // halves of a pair, not characters
    const QString text(QChar(static_cast<char16_t>(u)));
    const QByteArray qt = encoder(text);
    const bool inCodePage = qt.size() == 1 && (qt[0] != 0x1A || u == 0x1A);
    const std::string expected = inCodePage ? qt.toStdString() : std::string("?");
    if (!inCodePage)
      ++outside;
    EXPECT_EQ(ToCp1252(text), expected) << "U+" << std::hex << static_cast<unsigned>(u);
  }
  // Each of the 256 bytes stands for one character, the undefined five
  // included; every other character of the first plane is outside.
  EXPECT_EQ(outside, 0x10000 - 0x800 - 256);
}

struct EncodeCase {
  const char *what;
  QString text;
  std::string bytes;
};

class CodePageEncodeTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(CodePageEncodeTest, OneByteForEveryUnit) {
  EXPECT_EQ(Hex(ToCp1252(GetParam().text)), Hex(GetParam().bytes)) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CodePageEncodeTest,
    testing::Values(EncodeCase{"accented letters", QStringLiteral("més ÀÉ"), "m\xE9s \xC0\xC9"},
                    EncodeCase{"printable 0x80-0x9F", QStringLiteral("€‚Ÿ"), "\x80\x82\x9F"},
                    // The five bytes the code page leaves undefined stand for the C1
                    // controls of the same number; the other C1 controls are outside.
                    EncodeCase{"undefined bytes", QStringLiteral("\u0081\u008D\u008F\u0090\u009D"),
                               "\x81\x8D\x8F\x90\x9D"},
                    EncodeCase{"other C1 controls", QStringLiteral("\u0080\u009F"), "??"},
                    EncodeCase{"outside the code page", QStringLiteral("Ā✓"), "??"},
                    // Qt's codec drops these: the text would come out shorter.
                    EncodeCase{"invisible joiners", QStringLiteral("a\u200Db\uFEFF"), "a?b?"},
                    // Both halves of a pair are counted, as the clipboard's limit counts.
                    EncodeCase{"beyond the first plane", QString::fromUtf8("\xF0\x9F\x98\x80"),
                               "??"},
                    EncodeCase{"a lone half", QString(QChar(char16_t(0xD800))), "?"},
                    EncodeCase{"zero byte kept", QString(QChar(0)) + QStringLiteral("1"),
                               std::string("\0"
                                           "1",
                                           2)}));

} // namespace
