// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as they stand in the record files, to small numbers, without an
// allocation for a text seen before: the summary looks up every row's child
// and fact, so a lookup must cost little more than comparing the bytes. The
// texts lie end to end in one buffer, with a few bytes more per text: a
// class's facts take little room.
#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TextIndex {
public:
  // The number of text, and whether it was new.
  std::pair<std::int32_t, bool> Find(QByteArrayView text);
  QByteArrayView Text(std::int32_t at) const {
    const std::uint32_t begin = at == 0 ? 0 : ends_[std::size_t(at) - 1];
    return {bytes_.data() + begin, qsizetype(ends_[std::size_t(at)] - begin)};
  }
  std::size_t Size() const { return ends_.size(); }

private:
  void Grow();
  std::string bytes_;
  std::vector<std::uint32_t> ends_;
  // The text's number plus one; 0 for free. A power of two in size.
  std::vector<std::uint32_t> slots_;
};
