// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1252.h"

namespace {

// Bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves undefined,
// which map to the C1 control of the same number.
constexpr char16_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Maps one byte to its UTF-16 unit: 0x80 to 0x9F go through kHigh unless the entry is 0, and every
// other byte becomes the code point of the same number, so FromCp1252 never fails.
char16_t Decode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0)
    return kHigh[byte - 0x80];
  return byte;
}

} // namespace

std::string ToCp1252(const QString &text) {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(text.size()));
  for (QChar c : text) {
    const char16_t u = c.unicode();
    char out = '?';
    // ASCII and 0xA0 to 0xFF are the same byte in both encodings; anything else is sought among
    // the 32 high bytes, so U+20AC becomes 0x80. Each UTF-16 unit gives one byte, so a character
    // outside the BMP becomes two '?'.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
      out = static_cast<char>(u);
    } else {
      for (int i = 0; i < 32; ++i) {
        if (Decode(static_cast<unsigned char>(0x80 + i)) == u) {
          out = static_cast<char>(0x80 + i);
          break;
        }
      }
    }
    bytes.push_back(out);
  }
  return bytes;
}

QString FromCp1252(const std::string &bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char b : bytes)
    text.append(QChar(Decode(static_cast<unsigned char>(b))));
  return text;
}

QString FromUtf8OrCp1252(QByteArrayView bytes) {
  // Valid UTF-8 wins, so a Windows-1252 text that happens to be valid UTF-8 is read as UTF-8;
  // plain ASCII reads the same either way.
  return bytes.isValidUtf8() ? QString::fromUtf8(bytes)
                             : FromCp1252(std::string(bytes.data(), std::size_t(bytes.size())));
}
