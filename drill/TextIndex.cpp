// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextIndex.h"

#include <cstring>

namespace {

// The texts are short: eight bytes at a time, mixed by a multiplication,
// cost less than a general hash's call or a byte at a time.
std::uint64_t HashOf(QByteArrayView text) {
  std::uint64_t hash = std::uint64_t(text.size()) * 0x9E3779B97F4A7C15u;
  qsizetype at = 0;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + at, 8);
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
    hash ^= hash >> 32;
  }
  if (at < text.size()) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + at, std::size_t(text.size() - at));
    hash = (hash ^ word) * 0xFF51AFD7ED558CCDu;
  }
  // The slot is taken from the low bits, which a product alone leaves
  // unmixed with the high ones.
  hash ^= hash >> 32;
  hash *= 0xC4CEB9FE1A85EC53u;
  return hash ^ (hash >> 29);
}

} // namespace

std::pair<std::int32_t, bool> TextIndex::Find(QByteArrayView text) {
  if (slots_.empty())
    slots_.assign(1024, 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t slot = std::size_t(HashOf(text)) & mask;; slot = (slot + 1) & mask) {
    const std::uint32_t entry = slots_[slot];
    if (entry == 0) {
      bytes_.append(text.data(), std::size_t(text.size()));
      ends_.push_back(std::uint32_t(bytes_.size()));
      slots_[slot] = std::uint32_t(ends_.size());
      if (ends_.size() * 2 > slots_.size())
        Grow();
      return {std::int32_t(ends_.size() - 1), true};
    }
    const auto at = std::int32_t(entry - 1);
    const QByteArrayView known = Text(at);
    if (known.size() == text.size() &&
        std::memcmp(known.data(), text.data(), std::size_t(text.size())) == 0)
      return {at, false};
  }
}

void TextIndex::Grow() {
  slots_.assign(slots_.size() * 2, 0);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = 0; at < ends_.size(); ++at) {
    std::size_t slot = std::size_t(HashOf(Text(std::int32_t(at)))) & mask;
    while (slots_[slot] != 0)
      slot = (slot + 1) & mask;
    slots_[slot] = std::uint32_t(at + 1);
  }
}
