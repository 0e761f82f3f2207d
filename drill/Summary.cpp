// SPDX-License-Identifier: GPL-3.0-or-later
#include "Summary.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>

#include "Cp1252.h"
#include "CsvField.h"
#include "Fact.h"

namespace {

// A key that sorts facts by their values, then their operators, a shorter
// list before a longer one it begins with; texts that are not facts after
// every fact.
std::uint64_t FactOrderKey(const std::optional<Fact> &fact) {
  // A non-fact gets bit 63 alone. Fact keys use only 3 × 15 + 2 × 3 = 51 bits, so every non-fact
  // sorts after every fact.
  if (!fact)
    return std::uint64_t(1) << 63;
  std::uint64_t order = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    // Each operand is offset by 10001, so -9999..9999 becomes 2..20000, which fits in 15 bits. A
    // missing operand stays 0, so "3 x 4" (10004, 10005, 0) sorts before any three-operand fact
    // that starts with 3 and 4.
    order <<= 15;
    // Operands have at most four digits.
    if (i < fact->values.size())
      order |= std::uint64_t(fact->values[i] + 10001) & 0x7FFF;
  }
  for (qsizetype i = 0; i < 2; ++i) {
    order <<= 3;
    if (i < fact->operators.size())
      order |= std::uint64_t(1 + QStringLiteral("+-/x").indexOf(fact->operators[i]));
  }
  return order;
}

} // namespace

// A null result means the bytes are valid UTF-8 and are their own key. Other bytes are decoded as
// UTF-8 or Windows-1252 and re-encoded, so both spellings of one name meet.
QByteArray ChildKeyOf(QByteArrayView field) {
  return field.isValidUtf8() ? QByteArray() : FromUtf8OrCp1252(field).toUtf8();
}

// Compares ignoring case first, then by exact code units so the order is total. "Ana" and "ana"
// fold equal, and "Ana" comes first.
bool ChildNameBefore(const QString &a, const QString &b) {
  const int folded = a.compare(b, Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a < b;
}

FactOrder FactOrderOf(QByteArrayView written) {
  // Fields that IsOwnCsvField accepts are taken byte for byte as Latin-1. Any other field is
  // unquoted through ReadCsvText.
  const QString text = IsOwnCsvField(written) ? QString::fromLatin1(written) : ReadCsvText(written);
  const std::optional<Fact> fact = FactOf(text);
  FactOrder order{text, FactOrderKey(fact)};
  // The program writes facts as their keys already. A form of a fact is
  // never shorter than its key (leading zeros, "(+n)", "(-0)" only add) and
  // differs from it in an operator only by " . ": a form as long as its key
  // without a '.' is the key, and needs no key made.
  if (fact) {
    // This is the length of the key form. For "(-4) x 3" it is 3 for " x ", 4 for "(-4)" and 1 for
    // "3", making 8, which equals the text's length, so the text is its own key.
    qsizetype length = 3 * fact->operators.size();
    for (const int value : fact->values) {
      length += value < 0 ? 4 : 1; // "(-" and ")", and the first digit
      for (int rest = std::abs(value); rest >= 10; rest /= 10)
        ++length;
    }
    if (text.size() != length || text.contains(QLatin1Char('.')))
      order.key = FactKey(*fact);
  }
  return order;
}

// Parses only the exact key form, checking it byte by byte without building a QString. Any other
// form gives nullopt.
std::optional<std::uint64_t> KeyFactOrder(QByteArrayView written) {
  int values[3] = {};
  char operators[2] = {};
  int count = 0;
  const char *p = written.data();
  const char *const end = p + written.size();
  for (;;) {
    // An operand as a key writes it: digits without a leading zero, at most
    // four of them; a negative one as "(-digits)".
    const bool negative = end - p >= 2 && p[0] == '(' && p[1] == '-';
    if (negative)
      p += 2;
    const char *const digits = p;
    int value = 0;
    for (; p < end && unsigned(*p - '0') < 10; ++p) {
      // A fifth digit is refused, as key operands have at most four.
      if (p - digits == 4)
        return std::nullopt;
      value = value * 10 + (*p - '0');
    }
    // An empty operand is refused, and so is a leading zero on more than one digit; "0" alone
    // passes.
    if (p == digits || (p - digits > 1 && *digits == '0'))
      return std::nullopt;
    if (negative) {
      // "(-0)" is refused, because a key writes zero as "0"; a missing ")" is refused too.
      if (value == 0 || p == end || *p != ')')
        return std::nullopt;
      ++p;
      value = -value;
    }
    values[count++] = value;
    if (p == end)
      break;
    // After an operand there must be " op " followed by another operand. count == 3 means a fourth
    // operand would follow, and is refused.
    if (count == 3 || end - p < 3 || p[0] != ' ' || p[2] != ' ' ||
        (p[1] != '+' && p[1] != '-' && p[1] != 'x' && p[1] != '/'))
      return std::nullopt;
    operators[count - 1] = p[1];
    p += 3;
  }
  // A single operand is no fact.
  if (count < 2)
    return std::nullopt;
  // As FactOrderKey makes it.
  std::uint64_t order = 0;
  for (int i = 0; i < 3; ++i) {
    order <<= 15;
    if (i < count)
      order |= std::uint64_t(values[i] + 10001) & 0x7FFF;
  }
  for (int i = 0; i < 2; ++i) {
    order <<= 3;
    // find gives the same 0..3 position as indexOf in FactOrderKey, so both keys agree bit for
    // bit.
    if (i < count - 1)
      order |= std::uint64_t(1 + std::string_view("+-/x").find(operators[i]));
  }
  return order;
}

// Keeps the raw bytes of the last child, so a run of rows naming one child skips the decoding and
// the index lookup.
void ClassRecords::Row(const RecordFields &row) {
  // A file is one child's run: its rows name the same child.
  if (lastChild_ < 0 || std::string_view(row.child.data(), std::size_t(row.child.size())) !=
                            std::string_view(lastChildBytes_)) {
    // A name saved in Windows-1252 is the same child as its UTF-8 spelling.
    const QByteArray utf8 = ChildKeyOf(row.child);
    const auto [child, newChild] = childIndex_.Find(utf8.isNull() ? row.child : utf8);
    if (newChild)
      children_.push_back(ReadCsvText(row.child));
    lastChild_ = child;
    lastChildBytes_.assign(row.child.data(), std::size_t(row.child.size()));
  }
  const std::int32_t child = lastChild_;
  // Each distinct written form is parsed once. factKeyIndex_ merges forms with the same key, and
  // writtenFact_ maps each written form to its key's index.
  const auto [written, newWritten] = factIndex_.Find(row.fact);
  if (newWritten) {
    FactOrder fact = FactOrderOf(row.fact);
    const QByteArray keyBytes = fact.key.toUtf8();
    const auto [known, newKey] = factKeyIndex_.Find(keyBytes);
    if (newKey) {
      facts_.push_back(std::move(fact.key));
      factOrder_.push_back(fact.order);
    }
    writtenFact_.push_back(known);
  }
  const auto day = std::int32_t(row.day.toJulianDay());
  // A (file, child, day) entry is added only when it differs from the last one. Rows of one file
  // and one day therefore add one entry.
  if (fileDays_.empty() || fileDays_.back().file != fileSerial_ ||
      fileDays_.back().child != child || fileDays_.back().day != day)
    fileDays_.push_back({fileSerial_, child, day});
  rows_.push_back(
      Row_{day, row.tenths, writtenFact_[std::size_t(written)], child, row.exercise, row.verdict});
}

// Uses integer products instead of ratios. For example, with 8 asked, 6 right passes 24 >= 24, and
// 5 fluent fails 20 < 24, giving RightButSlow. Fewer than half right gives MostlyMissed.
Standing StandingOf(const Tally &tally) {
  if (tally.asked == 0)
    return Standing::NeverAsked;
  if (tally.right * 4 >= tally.asked * 3)
    return tally.fluent * 4 >= tally.asked * 3 ? Standing::Fluent : Standing::RightButSlow;
  if (tally.right * 2 < tally.asked)
    return Standing::MostlyMissed;
  return Standing::Sometimes;
}

namespace {

// The median of tenths of seconds, in seconds.
double Median(std::vector<std::int32_t> &tenths) {
  if (tenths.empty())
    return 0;
  const auto middle = tenths.begin() + std::ptrdiff_t(tenths.size() / 2);
  // nth_element puts the upper middle in place, with nothing greater before it. For an even count,
  // the largest of the lower half is the lower middle. For {4, 2, 9, 7} that is 7 and 4, giving
  // 5.5 tenths, or 0.55 s.
  std::nth_element(tenths.begin(), middle, tenths.end());
  double median = *middle;
  if (tenths.size() % 2 == 0)
    median = (median + *std::max_element(tenths.begin(), middle)) / 2;
  return median / 10;
}

void Count(Tally &tally, Verdict verdict, bool fluent) {
  ++tally.asked;
  tally.fluent += fluent;
  // Any verdict that is neither Right nor Wrong counts as given up.
  ++(verdict == Verdict::Right   ? tally.right
     : verdict == Verdict::Wrong ? tally.wrong
                                 : tally.gaveUp);
}

} // namespace

namespace {

// Sorts keys whose bits above `bits` are all zero, 11 bits a pass: a class's
// rows sort in a few passes over them instead of a comparison sort's many.
void RadixSort(std::vector<std::uint64_t> &keys, int bits) {
  // An LSD radix sort, stable in every pass, with ceil(bits / 11) passes. keys holds the result
  // after each swap.
  constexpr int DigitBits = 11;
  constexpr std::size_t Digits = std::size_t(1) << DigitBits;
  std::vector<std::uint64_t> other(keys.size());
  std::vector<std::size_t> counts(Digits);
  for (int shift = 0; shift < bits; shift += DigitBits) {
    std::fill(counts.begin(), counts.end(), 0);
    for (const std::uint64_t key : keys)
      ++counts[(key >> shift) & (Digits - 1)];
    std::size_t total = 0;
    for (std::size_t &count : counts)
      total += std::exchange(count, total);
    for (const std::uint64_t key : keys)
      other[counts[(key >> shift) & (Digits - 1)]++] = key;
    keys.swap(other);
  }
}

int BitsFor(std::size_t count) {
  // The bits to hold 0..count-1; at least 1, so an empty list still has a field.
  return std::max(1, int(std::bit_width(count)));
}

} // namespace

Summary::Summary(const ClassRecords &records, const SummaryFilter &filter) {
  // An invalid date leaves that end open.
  const std::int32_t from = filter.from.isValid() ? std::int32_t(filter.from.toJulianDay())
                                                  : std::numeric_limits<std::int32_t>::min();
  const std::int32_t to = filter.to.isValid() ? std::int32_t(filter.to.toJulianDay())
                                              : std::numeric_limits<std::int32_t>::max();

  // Children and facts get their places in the summary's order once, so the
  // rows sort by plain numbers.
  const std::size_t childCount = records.children_.size();
  std::vector<std::int32_t> childOrder(childCount);
  for (std::size_t i = 0; i < childCount; ++i)
    childOrder[i] = std::int32_t(i);
  std::sort(childOrder.begin(), childOrder.end(), [&](std::int32_t a, std::int32_t b) {
    return ChildNameBefore(records.children_[std::size_t(a)], records.children_[std::size_t(b)]);
  });
  std::vector<std::uint64_t> childRank(childCount);
  // Inverts the sorted order: childRank maps a child's index to its place by name.
  for (std::size_t rank = 0; rank < childCount; ++rank)
    childRank[std::size_t(childOrder[rank])] = rank;
  std::int32_t onlyChild = -1;
  // An exact, case-sensitive match. An unknown child leaves the summary empty.
  if (!filter.child.isEmpty()) {
    const auto it = std::find(records.children_.begin(), records.children_.end(), filter.child);
    if (it == records.children_.end())
      return;
    onlyChild = std::int32_t(it - records.children_.begin());
  }

  const std::size_t factCount = records.facts_.size();
  std::vector<std::pair<std::uint64_t, std::int32_t>> factOrder(factCount);
  for (std::size_t i = 0; i < factCount; ++i)
    factOrder[i] = {records.factOrder_[i], std::int32_t(i)};
  // Keys can tie, for instance all non-facts share bit 63 alone. Ties are broken by the text.
  std::sort(factOrder.begin(), factOrder.end(), [&](const auto &a, const auto &b) {
    return a.first != b.first
               ? a.first < b.first
               : records.facts_[std::size_t(a.second)] < records.facts_[std::size_t(b.second)];
  });
  std::vector<std::uint64_t> factRank(factCount);
  for (std::size_t rank = 0; rank < factCount; ++rank)
    factRank[std::size_t(factOrder[rank].second)] = rank;

  std::int32_t first = std::numeric_limits<std::int32_t>::max();
  std::int32_t last = std::numeric_limits<std::int32_t>::min();
  const auto inFilter = [&](const ClassRecords::Row_ &row) {
    return row.day >= from && row.day <= to && (onlyChild < 0 || row.child == onlyChild);
  };
  std::size_t count = 0;
  std::int32_t longest = 0;
  // A first pass finds the day range, the longest time and the row count, so that the bit widths
  // and buffers can be sized.
  for (const ClassRecords::Row_ &row : records.rows_)
    if (inFilter(row)) {
      first = std::min(first, row.day);
      last = std::max(last, row.day);
      longest = std::max(longest, row.tenths);
      ++count;
    }
  if (count == 0)
    return;
  std::int32_t lastFile = -1;
  // A file counts once as long as its entries in fileDays_ follow one another.
  for (const ClassRecords::FileDay &entry : records.fileDays_)
    if (entry.day >= from && entry.day <= to && (onlyChild < 0 || entry.child == onlyChild) &&
        entry.file != lastFile) {
      ++recordCount_;
      lastFile = entry.file;
    }
  firstDay_ = QDate::fromJulianDay(first);
  lastDay_ = QDate::fromJulianDay(last);

  // Each row as one number that sorts in the summary's order: child, mode,
  // fact, then seconds (so each fact's seconds come sorted for its median),
  // with the verdict in the lowest bits; only as many bits as the numbers
  // need, so the sort makes as few passes as it can. Seconds beyond what the
  // bits left hold count as the most they hold, which no median of a child's
  // answers reaches.
  const int childBits = BitsFor(childCount);
  // For example, 300 children take 9 bits, 2000 facts 11 bits and a longest time of 6000 tenths 13
  // bits. Together with 4 mode bits and 2 verdict bits that makes 39, so the sort takes 4 passes.
  const int factBits = BitsFor(factCount);
  constexpr int ModeBits = 4, VerdictBits = 2;
  const int tenthsBits =
      std::min(BitsFor(std::size_t(longest)), 64 - childBits - ModeBits - factBits - VerdictBits);
  const std::uint64_t tenthsMax = (std::uint64_t(1) << tenthsBits) - 1;
  const int groupShift = tenthsBits + VerdictBits;
  std::vector<std::uint64_t> keys;
  keys.reserve(count);
  // Days per child, then for every child, by the day's distance from the
  // first; a map only when the days lie too far apart for that.
  const std::size_t span = std::size_t(last - first) + 1;
  // Slot childCount holds the whole filter's days. The dense table is used while it has at most
  // 2^22 cells.
  const bool dense = span * (childCount + 1) <= (std::size_t(1) << 22);
  std::vector<PeriodTally> denseDays(dense ? span * (childCount + 1) : 0);
  std::unordered_map<std::uint64_t, PeriodTally> sparseDays;
  const auto dayOf = [&](std::uint64_t child, std::int32_t day) -> PeriodTally & {
    const auto offset = std::size_t(day - first);
    // A sparse key holds the child in the high 32 bits and the day offset in the low ones.
    return dense ? denseDays[child * span + offset] : sparseDays[child << 32 | offset];
  };
  // Weeks by their distance from the first row's Monday; in a map only when
  // a date written wrong puts centuries between the rows.
  const std::int32_t firstMonday = first - (QDate::fromJulianDay(first).dayOfWeek() - 1);
  const bool denseWeeks = (last - firstMonday) / 7 < 4096;
  std::array<std::vector<ModeWeek>, Exercises.size()> weeks;
  std::array<std::map<std::int32_t, ModeWeek>, Exercises.size()> sparseWeeks;
  for (const ClassRecords::Row_ &row : records.rows_) {
    if (!inFilter(row))
      continue;
    if (row.mode < weeks.size()) {
      const auto week = (row.day - firstMonday) / 7;
      std::vector<ModeWeek> &modeWeeks = weeks[row.mode];
      if (denseWeeks && modeWeeks.size() <= std::size_t(week))
        modeWeeks.resize(std::size_t(week) + 1);
      ModeWeek &tally = denseWeeks ? modeWeeks[std::size_t(week)] : sparseWeeks[row.mode][week];
      ++tally.asked;
      tally.right += row.verdict == Verdict::Right;
      tally.fluent += IsFluent(row.verdict, row.tenths, filter.fluencyTenths);
    }
    const std::uint64_t rank = childRank[std::size_t(row.child)];
    // Layout from high bits to low: child rank, mode, fact rank, tenths, verdict. A numeric sort
    // then groups by child, mode and fact, with times ascending inside each fact.
    const std::uint64_t group =
        (rank << ModeBits | row.mode) << factBits | factRank[std::size_t(row.fact)];
    const std::uint64_t tenths = std::min<std::uint64_t>(std::uint64_t(row.tenths), tenthsMax);
    keys.push_back((group << tenthsBits | tenths) << VerdictBits | std::uint64_t(row.verdict));
    // Each row counts for its child's days and for the whole filter's days.
    for (const std::uint64_t child : {rank, std::uint64_t(childCount)}) {
      PeriodTally &period = dayOf(child, row.day);
      ++period.asked;
      period.right += row.verdict == Verdict::Right;
    }
  }
  RadixSort(keys, childBits + ModeBits + factBits + tenthsBits + VerdictBits);

  std::size_t groups = 0;
  for (std::size_t i = 0; i < keys.size(); ++i)
    groups += i == 0 || keys[i] >> groupShift != keys[i - 1] >> groupShift;
  facts_.reserve(groups);
  factOrder_.reserve(groups);
  factIds_.reserve(groups);
  std::vector<std::int32_t> place(childCount, -1); // child rank to its place here
  std::vector<std::int32_t> tenths;
  const auto tenthsOf = [&](std::uint64_t key) {
    return std::int32_t((key >> VerdictBits) & tenthsMax);
  };
  for (std::size_t begin = 0; begin < keys.size();) {
    // One child's rows of one mode.
    const std::uint64_t childMode = keys[begin] >> (groupShift + factBits);
    const auto rank = std::size_t(childMode >> ModeBits);
    const auto mode = std::size_t(childMode & 0xF);
    // Children get their places in name order, as first met in the sorted keys. Only children with
    // rows in the filter appear.
    if (place[rank] < 0) {
      place[rank] = std::int32_t(children_.size());
      children_ << records.children_[std::size_t(childOrder[rank])];
      childAt_.insert(children_.back(), place[rank]);
      modes_.emplace_back();
    }
    // entries.begin and entries.end bound this child's and mode's facts within facts_.
    ModeEntries &entries = modes_[std::size_t(place[rank])][mode];
    entries.begin = std::int32_t(facts_.size());
    tenths.clear();
    std::size_t end = begin;
    while (end < keys.size() && keys[end] >> (groupShift + factBits) == childMode) {
      // One fact.
      const std::uint64_t group = keys[end] >> groupShift;
      Tally tally;
      const std::size_t factBegin = end;
      // The keys inside a group are sorted by tenths, so the fact's median can be read straight
      // from them.
      for (; end < keys.size() && keys[end] >> groupShift == group; ++end) {
        const auto verdict = Verdict(keys[end] & 3);
        const bool fluent = IsFluent(verdict, tenthsOf(keys[end]), filter.fluencyTenths);
        Count(tally, verdict, fluent);
        // The mode's tally spans several facts, whose times are not sorted together, so they are
        // gathered for Median.
        Count(entries.tally, verdict, fluent);
        tenths.push_back(tenthsOf(keys[end]));
      }
      const std::size_t size = end - factBegin;
      const std::size_t middle = factBegin + size / 2;
      // For example, the tenths 12, 15, 20 and 31 give (15 + 20) / 2 = 17.5 tenths, or 1.75 s.
      tally.medianSeconds =
          (size % 2 ? tenthsOf(keys[middle])
                    : (tenthsOf(keys[middle - 1]) + tenthsOf(keys[middle])) / 2.0) /
          10;
      // The low factBits of the group hold the fact's rank, and factOrder maps that rank back to
      // the record's fact index.
      const auto fact = std::size_t(factOrder[group & ((std::uint64_t(1) << factBits) - 1)].second);
      facts_.push_back({children_.back(), Exercises[mode].mode, records.facts_[fact], tally});
      factOrder_.push_back(records.factOrder_[fact]);
      factIds_.push_back(std::int32_t(fact));
    }
    entries.end = std::int32_t(facts_.size());
    entries.tally.medianSeconds = Median(tenths);
    begin = end;
  }
  factCount_ = std::int32_t(factCount);
  // Weeks with no questions are dropped. The week number becomes its Monday's date.
  const auto addWeek = [&](std::size_t mode, qint64 week, const ModeWeek &tally) {
    if (tally.asked == 0)
      return;
    modeWeeks_[mode].push_back(tally);
    modeWeeks_[mode].back().monday = QDate::fromJulianDay(firstMonday + week * 7);
  };
  // Only one of the two stores holds rows: the dense vector or the map, whichever denseWeeks
  // chose.
  for (std::size_t mode = 0; mode < weeks.size(); ++mode) {
    for (std::size_t week = 0; week < weeks[mode].size(); ++week)
      addWeek(mode, qint64(week), weeks[mode][week]);
    for (const auto &[week, tally] : sparseWeeks[mode])
      addWeek(mode, week, tally);
  }

  // Days, per child in the order of children_, then the whole filter's.
  days_.resize(children_.size() + 1);
  const auto addDay = [&](std::uint64_t child, std::size_t offset, const PeriodTally &period) {
    if (period.asked == 0)
      return;
    std::vector<PeriodTally> &list =
        child == childCount ? days_.back() : days_[std::size_t(place[child])];
    list.push_back(period);
    list.back().start = QDate::fromJulianDay(first + qint64(offset));
  };
  // The dense walk yields days in date order. The unordered map does not, so its lists are sorted
  // afterwards.
  if (dense) {
    for (std::size_t child = 0; child <= childCount; ++child)
      for (std::size_t offset = 0; offset < span; ++offset)
        addDay(child, offset, denseDays[child * span + offset]);
  } else {
    for (const auto &[key, period] : sparseDays)
      addDay(key >> 32, std::size_t(key & 0xFFFFFFFF), period);
    for (std::vector<PeriodTally> &list : days_)
      std::sort(list.begin(), list.end(),
                [](const PeriodTally &a, const PeriodTally &b) { return a.start < b.start; });
  }
}

QStringList Summary::Children() const {
  return children_;
}

// Finds the mode's position in Exercises, which is the index used in modes_.
const Summary::ModeEntries *Summary::EntriesOf(const QString &child, ExerciseMode mode) const {
  const auto found = childAt_.find(child);
  if (found == childAt_.end())
    return nullptr;
  for (std::size_t i = 0; i < Exercises.size(); ++i)
    if (Exercises[i].mode == mode)
      return &modes_[std::size_t(found.value())][i];
  return nullptr;
}

Tally Summary::FactTallyOf(const QString &child, ExerciseMode mode, const QString &fact) const {
  const ModeEntries *entries = EntriesOf(child, mode);
  if (entries == nullptr)
    return {};
  // Reduces the asked form to its key and order key, the same way the rows were stored.
  const std::optional<Fact> parsed = FactOf(fact);
  const QString key = parsed ? FactKey(*parsed) : fact;
  const std::uint64_t order = FactOrderKey(parsed);
  const auto begin = factOrder_.begin() + entries->begin;
  const auto end = factOrder_.begin() + entries->end;
  // Within a child's mode range, facts lie in rank order, which sorts by order key first, so a
  // binary search finds the run of equal keys. The text then tells apart facts that tie.
  for (auto it = std::lower_bound(begin, end, order); it != end && *it == order; ++it) {
    const FactTally &entry = facts_[std::size_t(it - factOrder_.begin())];
    if (entry.fact == key)
      return entry.tally;
  }
  return {};
}

Tally Summary::ModeTally(const QString &child, ExerciseMode mode) const {
  const ModeEntries *entries = EntriesOf(child, mode);
  return entries ? entries->tally : Tally{};
}

Grid Summary::TableGrid(const QString &child, ExerciseMode table) const {
  Grid grid{};
  const ModeEntries *entries = EntriesOf(child, table);
  if (entries == nullptr || !IsTable(table))
    return grid;
  for (std::int32_t at = entries->begin; at < entries->end; ++at) {
    const FactTally &entry = facts_[std::size_t(at)];
    // Facts with no grid cell are left out, and their cells stay empty tallies.
    if (const auto cell = GridCellOf(table, entry.fact))
      grid[std::size_t(cell->first)][std::size_t(cell->second)] = entry.tally;
  }
  return grid;
}

std::vector<PeriodTally> Summary::PerDay(const QString &child) const {
  if (days_.empty())
    return {};
  // An empty name asks for the whole filter's days.
  if (child.isEmpty())
    return days_.back();
  const auto found = childAt_.find(child);
  return found == childAt_.end() ? std::vector<PeriodTally>{} : days_[std::size_t(found.value())];
}

std::vector<ModeWeek> Summary::WeeksOf(ExerciseMode mode) const {
  for (std::size_t i = 0; i < Exercises.size(); ++i)
    if (Exercises[i].mode == mode)
      return modeWeeks_[i];
  return {};
}

std::vector<PeriodTally> Summary::PerWeek(const QString &child) const {
  std::vector<PeriodTally> weeks;
  for (const PeriodTally &day : PerDay(child)) {
    // Days come in date order, so each week's days sit together and yield a single entry. Monday
    // is the day the week starts.
    const QDate monday = day.start.addDays(1 - day.start.dayOfWeek());
    if (weeks.empty() || weeks.back().start != monday)
      weeks.push_back({monday, 0, 0});
    weeks.back().asked += day.asked;
    weeks.back().right += day.right;
  }
  return weeks;
}

namespace {

char *WriteNumber(char *at, long long number) {
  // Assumes 24 characters of room; any long long fits in 20.
  return std::to_chars(at, at + 24, number).ptr;
}

} // namespace

QByteArray Summary::ExportCsv() const {
  QByteArray text;
  // The writer always returns true here, so the whole text is gathered.
  WriteCsv([&text](QByteArrayView piece) {
    text.append(piece);
    return true;
  });
  return text;
}

bool Summary::WriteCsv(const std::function<bool(QByteArrayView)> &write) const {
  SummaryCsvWriter writer(write);
  for (std::size_t i = 0; i < facts_.size(); ++i)
    writer.Add(facts_[i], factIds_[i]);
  return writer.Finish();
}

namespace {
constexpr qsizetype CsvPiece = 64 * 1024;
} // namespace

SummaryCsvWriter::SummaryCsvWriter(Write write) : write_(std::move(write)) {
  // The header starts the buffer. The spare room lets one line past CsvPiece fit before a flush.
  text_.reserve(CsvPiece + 1024);
  text_ = "child,mode,fact,asked,right,wrong,gave_up,median_seconds,fluent\r\n";
}

bool SummaryCsvWriter::Add(const FactTally &entry, std::int32_t factId) {
  if (!written_)
    return false;
  if (std::size_t(factId) >= factFields_.size())
    factFields_.resize(std::size_t(factId) + 1);
  std::string &fact = factFields_[std::size_t(factId)];
  if (fact.empty())
    AppendCsvField(fact, entry.fact);
  return Add(entry.child, entry.mode, fact, entry.tally);
}

void AppendSummaryLine(std::string &text, std::string_view child, std::string_view mode,
                       std::string_view fact, const Tally &t) {
  // Made whole and appended at once: a report makes a million lines. Six
  // numbers of at most 24 characters, separators and the line end.
  std::string made;
  // Lines that fit use the stack buffer; longer ones use a heap string of the same bound.
  char room[512];
  char *const line =
      child.size() + mode.size() + fact.size() + 6 * 24 + 16 <= sizeof room
          ? room
          : (made.resize(child.size() + mode.size() + fact.size() + 6 * 24 + 16), made.data());
  char *at = line;
  for (const std::string_view piece : {child, mode, fact}) {
    std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
    *at++ = ',';
  }
  // Backs up over the comma after the fact, because each number writes its own leading comma.
  --at;
  for (const int count : {t.asked, t.right, t.wrong, t.gaveUp}) {
    *at++ = ',';
    at = WriteNumber(at, count);
  }
  *at++ = ',';
  // Medians fall on twentieths: tenths, or halfway between two of them.
  const long long twentieths = std::llround(t.medianSeconds * 20);
  at = WriteNumber(at, twentieths / 20);
  *at++ = '.';
  *at++ = char('0' + (twentieths % 20) / 2);
  if (twentieths % 2 != 0)
    *at++ = '5';
  *at++ = ',';
  at = WriteNumber(at, t.fluent);
  *at++ = '\r';
  *at++ = '\n';
  text.append(line, std::size_t(at - line));
}

bool SummaryCsvWriter::Add(const QString &child, ExerciseMode modeOf, std::string_view fact,
                           const Tally &t) {
  if (!written_)
    return false;
  // Entries share their child's text: its field is made once per child.
  if (child_.empty() || !child.isSharedWith(childOf_)) {
    childOf_ = child;
    child_.clear();
    AppendCsvField(child_, child);
  }
  AppendSummaryLine(text_, child_, ExerciseOf(modeOf).name, fact, t);
  // Writes out once 64 KiB have gathered.
  return Flush(CsvPiece);
}

bool SummaryCsvWriter::AddLines(std::string_view lines) {
  if (!written_)
    return false;
  // A short text joins the buffer.
  if (text_.size() + lines.size() < std::size_t(CsvPiece)) {
    text_.append(lines);
    return true;
  }
  // Long lines go as they are, after what is waiting.
  if (!Flush(0))
    return false;
  written_ = write_(QByteArrayView(lines.data(), qsizetype(lines.size())));
  return written_;
}

bool SummaryCsvWriter::Flush(qsizetype atLeast) {
  // A failed write leaves written_ false, and from then on every Add, AddLines and Flush returns
  // false.
  if (written_ && !text_.empty() && qsizetype(text_.size()) >= atLeast) {
    written_ = write_(QByteArrayView(text_.data(), qsizetype(text_.size())));
    text_.clear();
  }
  return written_;
}

bool SummaryCsvWriter::Finish() {
  // Writes whatever is left, even just the header when there are no entries.
  return Flush(1);
}
