// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextIndex.h"

#include <algorithm>
#include <cstring>

namespace {} // namespace

std::pair<std::int32_t, bool> TextIndex::Find(QByteArrayView text, const Probe &words) {
  // Growing before the probe keeps the table at most three quarters full, counting the text about
  // to be added. On the first call slots_ is empty, so this builds the first 1024 slots.
  if ((ends_.size() + 1) * 4 > slots_.size() * 3)
    Grow();
  // The tag comes from the hash's high half and the slot from its low bits. A tag mismatch skips
  // most other texts without touching their bytes.
  const auto tag = std::uint32_t(words.hash >> 32);
  for (std::size_t slot = std::size_t(words.hash) & mask_;; slot = (slot + 1) & mask_) {
    Slot &entry = slots_[slot];
    // A free slot ends the probe. The number is stored plus one so that 0 stays free.
    if (entry.number == 0) {
      bytes_.append(text.data(), std::size_t(text.size()));
      ends_.push_back(std::uint32_t(bytes_.size()));
      entry = {std::uint32_t(ends_.size()), tag};
      return {std::int32_t(ends_.size() - 1), true};
    }
    if (entry.tag != tag)
      continue;
    const auto at = std::int32_t(entry.number - 1);
    const QByteArrayView known = Text(at);
    if (known.size() != text.size())
      continue;
    std::uint64_t first = 0, last = 0;
    Probe::Words(known, first, last);
    // With equal sizes, the two words spell a text of up to sixteen bytes entirely, so only longer
    // texts need memcmp.
    if (first == words.first && last == words.last &&
        (text.size() <= 16 ||
         std::memcmp(known.data(), text.data(), std::size_t(text.size())) == 0))
      return {at, false};
  }
}

void TextIndex::Grow() {
  // The size stays a power of two so the mask picks slots. Each hash is recomputed from the stored
  // text, since slots keep only the tag.
  std::vector<Slot> grown(std::max<std::size_t>(1024, slots_.size() * 2));
  const std::size_t mask = grown.size() - 1;
  for (const Slot &entry : slots_) {
    if (entry.number == 0)
      continue;
    const QByteArrayView text = Text(std::int32_t(entry.number - 1));
    std::size_t slot = std::size_t(Probe(text).hash) & mask;
    while (grown[slot].number != 0)
      slot = (slot + 1) & mask;
    grown[slot] = entry;
  }
  slots_.swap(grown);
  mask_ = slots_.size() - 1;
}
