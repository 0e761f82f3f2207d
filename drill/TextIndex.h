// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as they stand in the record files, to small numbers, without an
// allocation for a text seen before: the summary looks up every row's child
// and fact, so a lookup must cost little more than comparing the bytes. The
// texts lie end to end in one buffer, with a few bytes more per text: a
// class's facts take little room.
#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// Asks for the memory at address ahead of its use. The empty statement
// before keeps GCC from dropping a prefetch whose address took loads to
// work out, as it otherwise may.
inline void PrefetchAt(const void *address) {
#if defined(__GNUC__)
  asm volatile("" : "+r"(address));
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

class TextIndex {
public:
  // What a lookup of a text works out before it looks at the table: a
  // caller with many texts to look up may have the table's memory fetched
  // (Prefetch) a few texts ahead of their lookups.
  struct Probe {
    // The text's first and last eight bytes, which overlap for fewer than
    // sixteen; four and four for fewer than eight; its first, middle and
    // last byte for fewer than four: with its size, the whole of a text of
    // up to sixteen bytes (every fact of the program's exercises).
    std::uint64_t first = 0, last = 0;
    std::uint64_t hash = 0;
    explicit Probe(QByteArrayView text) {
      const char *const p = text.data();
      const std::size_t size = std::size_t(text.size());
      Words(text, first, last);
      // Mixed with the bytes between of a longer text; the slot is taken
      // from the low bits, which a product alone leaves unmixed with the
      // high ones.
      hash = std::uint64_t(size) * 0x9E3779B97F4A7C15u;
      hash = (hash ^ first) * 0xFF51AFD7ED558CCDu;
      hash ^= hash >> 32;
      hash = (hash ^ last) * 0xFF51AFD7ED558CCDu;
      for (std::size_t at = 8; at + 8 < size; at += 8) {
        hash ^= hash >> 32;
        hash = (hash ^ Load<std::uint64_t>(p + at)) * 0xFF51AFD7ED558CCDu;
      }
      hash ^= hash >> 32;
      hash *= 0xC4CEB9FE1A85EC53u;
      hash ^= hash >> 29;
    }
    // The text of size bytes, at most sixteen, the words were taken from.
    void Spell(char *to, std::size_t size) const {
      if (size >= 8) {
        std::memcpy(to, &first, 8);
        std::memcpy(to + size - 8, &last, 8);
      } else if (size >= 4) {
        const auto head = std::uint32_t(first), tail = std::uint32_t(last);
        std::memcpy(to, &head, 4);
        std::memcpy(to + size - 4, &tail, 4);
      } else if (size > 0) {
        to[0] = char(first);
        to[size / 2] = char(first >> 8);
        to[size - 1] = char(first >> 16);
      }
    }
    static void Words(QByteArrayView text, std::uint64_t &first, std::uint64_t &last) {
      const char *const p = text.data();
      const std::size_t size = std::size_t(text.size());
      if (size >= 8) {
        first = Load<std::uint64_t>(p);
        last = Load<std::uint64_t>(p + size - 8);
      } else if (size >= 4) {
        first = Load<std::uint32_t>(p);
        last = Load<std::uint32_t>(p + size - 4);
      } else if (size > 0) {
        first = std::uint64_t(std::uint8_t(p[0])) | std::uint64_t(std::uint8_t(p[size / 2])) << 8 |
                std::uint64_t(std::uint8_t(p[size - 1])) << 16;
        last = 0;
      } else {
        first = last = 0;
      }
    }
    template <class Word> static std::uint64_t Load(const char *at) {
      Word word;
      std::memcpy(&word, at, sizeof word);
      return word;
    }
  };
  void Prefetch(const Probe &probe) const {
    PrefetchAt(slots_.data() + (std::size_t(probe.hash) & mask_));
  }
  // The number of text, and whether it was new.
  std::pair<std::int32_t, bool> Find(QByteArrayView text) { return Find(text, Probe(text)); }
  std::pair<std::int32_t, bool> Find(QByteArrayView text, const Probe &probe);
  QByteArrayView Text(std::int32_t at) const {
    const std::uint32_t begin = at == 0 ? 0 : ends_[std::size_t(at) - 1];
    return {bytes_.data() + begin, qsizetype(ends_[std::size_t(at)] - begin)};
  }
  std::size_t Size() const { return ends_.size(); }

private:
  struct Slot {
    std::uint32_t number = 0; // the text's number plus one; 0 for free
    std::uint32_t tag = 0;    // high bits of its hash, which most others lack
  };
  void Grow();
  std::string bytes_;
  std::vector<std::uint32_t> ends_;
  std::vector<Slot> slots_; // a power of two in size
  std::size_t mask_ = 0;    // its size less one; 0 when it is empty
};
