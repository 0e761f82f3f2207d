// SPDX-License-Identifier: GPL-3.0-or-later
// Texts to numbers for the class report: a text found again is the same
// number, however few of its bytes tell it from another, and the table
// grows without losing one.
#include <gtest/gtest.h>

#include "TextIndex.h"

#include <string>
#include <vector>

namespace {

TEST(TextIndex, TellsApartTextsThatDifferInOneByte) {
  // Every size up to past the sixteen bytes a slot's words hold whole, and
  // for each a text per place one byte may differ at.
  std::vector<std::string> texts;
  for (std::size_t size = 0; size <= 40; ++size) {
    const std::string base(size, 'a');
    texts.push_back(base);
    for (std::size_t at = 0; at < size; ++at) {
      std::string other = base;
      other[at] = 'b';
      texts.push_back(other);
    }
  }
  // Enough more to make the table grow a few times.
  for (int i = 0; i < 5000; ++i)
    texts.push_back("(" + std::to_string(-i) + ") x " + std::to_string(i % 97));

  TextIndex index;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto [number, added] =
        index.Find(QByteArrayView(texts[i].data(), qsizetype(texts[i].size())));
    EXPECT_EQ(number, std::int32_t(i)) << texts[i];
    EXPECT_TRUE(added) << texts[i];
  }
  ASSERT_EQ(index.Size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const QByteArrayView text(texts[i].data(), qsizetype(texts[i].size()));
    EXPECT_EQ(index.Find(text), std::make_pair(std::int32_t(i), false)) << texts[i];
    EXPECT_EQ(index.Text(std::int32_t(i)), text);
    if (text.size() <= 16) {
      // A text of up to sixteen bytes is whole in its probe's words.
      char spelt[16];
      TextIndex::Probe(text).Spell(spelt, std::size_t(text.size()));
      EXPECT_EQ(QByteArrayView(spelt, text.size()), text);
    }
  }
}

} // namespace
