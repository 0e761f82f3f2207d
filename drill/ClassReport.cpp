// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassReport.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <numeric>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CsvField.h"
#include "Summary.h"
#include "TextIndex.h"

namespace {

// 0 for a folder read, or says on err why not and returns 2.
int StatusOfRead(FolderRead read, const QString &folder, std::FILE *err) {
  const QByteArray name = QFile::encodeName(folder);
  switch (read) {
  case FolderRead::Done:
  case FolderRead::Cancelled:
    return 0;
  case FolderRead::Missing:
    std::fprintf(err, "taulescorvil: %s: no such folder\n", name.constData());
    return 2;
  case FolderRead::Unreadable:
    std::fprintf(err, "taulescorvil: %s: the folder cannot be read\n", name.constData());
    return 2;
  }
  return 2;
}

} // namespace

int ReadReportFolder(const QString &folder, ClassRecords &records, std::FILE *err) {
  return StatusOfRead(ReadRecordFolder(folder, records), folder, err);
}

void TellPassedOver(const QString &folder, const FolderCounts &records, std::FILE *err) {
  // What was passed over is told, each kind with its count; none of it is a
  // failure of the report.
  const struct {
    qint64 count;
    const char *one;
    const char *many;
  } passedOver[] = {
      {records.badLines, "line skipped (not a row of a record)",
       "lines skipped (not rows of records)"},
      {records.otherFiles, ".csv file passed over (not a record)",
       ".csv files passed over (not records)"},
      {records.unreadableFiles, ".csv file passed over (cannot be read)",
       ".csv files passed over (cannot be read)"},
      {records.notFiles, ".csv entry passed over (a pipe or a device, not a file)",
       ".csv entries passed over (pipes or devices, not files)"},
      {records.unreadableFolders, "folder passed over (cannot be read)",
       "folders passed over (cannot be read)"},
      {records.tooLongPaths, "entry passed over (its path is too long to open)",
       "entries passed over (their paths are too long to open)"},
      {records.copiedFiles, ".csv file passed over (a copy of one read)",
       ".csv files passed over (copies of ones read)"},
  };
  for (const auto &kind : passedOver)
    if (kind.count > 0)
      std::fprintf(err, "taulescorvil: %lld %s\n", static_cast<long long>(kind.count),
                   kind.count == 1 ? kind.one : kind.many);
  if (records.recordFiles == 0)
    std::fprintf(err, "taulescorvil: %s: no records found\n",
                 QFile::encodeName(folder).constData());
}

double MedianSeconds(std::span<const TenthsCount> counts) {
  std::uint64_t total = 0;
  for (const TenthsCount &count : counts)
    total += count.count;
  if (total == 0)
    return 0;
  // The answers at ranks (total - 1) / 2 and total / 2: the same one for an
  // odd number of answers. The sums are those of the summary's own median,
  // so the report prints the same digits.
  const std::uint64_t low = (total - 1) / 2;
  const std::uint64_t high = total / 2;
  std::int32_t lowTenths = 0;
  std::uint64_t seen = 0;
  for (const TenthsCount &count : counts) {
    if (seen <= low && low < seen + count.count)
      lowTenths = count.tenths;
    if (high < seen + count.count)
      return total % 2 != 0 ? double(count.tenths) / 10 : (lowTenths + count.tenths) / 2.0 / 10;
    seen += count.count;
  }
  return 0;
}

namespace {

void AddCounts(FolderCounts &to, const FolderCounts &from) {
  to.badLines += from.badLines;
  to.recordFiles += from.recordFiles;
  to.otherFiles += from.otherFiles;
  to.copiedFiles += from.copiedFiles;
  to.notFiles += from.notFiles;
  to.unreadableFiles += from.unreadableFiles;
  to.unreadableFolders += from.unreadableFolders;
  to.tooLongPaths += from.tooLongPaths;
}

// Runs work(worker) on as many threads as the machine has cores, up to a
// few, the calling thread among them.
template <class Work> void OnEveryCore(const Work &work) {
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  std::vector<std::thread> threads;
  for (unsigned worker = 1; worker < cores; ++worker)
    threads.emplace_back([&work, worker] { work(worker); });
  work(0);
  for (std::thread &thread : threads)
    thread.join();
}

// Whose rows of which exercise a file holds, as its lines tell at a quick
// look: the child and exercise of the first line that may be a row, and
// whether another line names another.
class FileOwner : public RecordSink {
public:
  enum class Kind : std::uint8_t { None, One, Mixed };
  Kind kind = Kind::None;
  QByteArray child; // the child's key (see ChildKeyOf)
  std::uint8_t exercise = 0;

  void Row(const RecordFields &row) override {
    if (row.likeLast || kind == Kind::Mixed ||
        (kind == Kind::One && row.exercise == exercise && row.child.size() == raw_.size() &&
         std::memcmp(row.child.data(), raw_.constData(), std::size_t(raw_.size())) == 0))
      return;
    const QByteArray utf8 = ChildKeyOf(row.child);
    const QByteArrayView key = utf8.isNull() ? row.child : QByteArrayView(utf8);
    if (kind == Kind::None) {
      kind = Kind::One;
      child = key.toByteArray();
      exercise = row.exercise;
      raw_ = row.child.toByteArray();
    } else if (row.exercise != exercise || key != QByteArrayView(child)) {
      kind = Kind::Mixed;
    }
  }

private:
  QByteArray raw_; // the child's field as the first row wrote it
};

// The facts of one exercise as the records write them, with what the report
// needs of each: the number that sorts it, its key and its field in the
// report. Most facts are written as their keys, which need no field of
// their own.
struct FactTable {
  std::mutex lock; // held by the one thread counting this exercise's rows
  TextIndex written;
  std::vector<std::uint64_t> order; // per written form
  // The written forms that are not their facts' keys or fields, and where
  // these are in texts.
  std::unordered_map<std::int32_t, std::pair<std::int32_t, std::int32_t>> unlike;
  TextIndex texts;

  std::int32_t Find(QByteArrayView text) { return Find(text, TextIndex::Probe(text)); }
  std::int32_t Find(QByteArrayView text, const TextIndex::Probe &probe) {
    const auto [at, added] = written.Find(text, probe);
    if (added) {
      // Most facts are written as their keys, read so without texts.
      if (const std::optional<std::uint64_t> quick = KeyFactOrder(text)) {
        order.push_back(*quick);
        return at;
      }
      const FactOrder fact = FactOrderOf(text);
      order.push_back(fact.order);
      if (IsOwnCsvField(text) && fact.key == QLatin1StringView(text))
        return at;
      const QByteArray key = fact.key.toUtf8();
      std::string field;
      AppendCsvField(field, fact.key);
      if (key != text || QByteArrayView(field) != QByteArrayView(key))
        unlike[at] = {texts.Find(key).first, texts.Find(QByteArrayView(field)).first};
    }
    return at;
  }
  // Whether a written form is its fact's field as it stands.
  bool IsField(std::int32_t at) const { return unlike.empty() || !unlike.contains(at); }
  QByteArrayView Key(std::int32_t at) const {
    if (unlike.empty())
      return written.Text(at);
    const auto found = unlike.find(at);
    return found == unlike.end() ? written.Text(at) : texts.Text(found->second.first);
  }
  QByteArrayView Field(std::int32_t at) const {
    if (unlike.empty())
      return written.Text(at);
    const auto found = unlike.find(at);
    return found == unlike.end() ? written.Text(at) : texts.Text(found->second.second);
  }
};

// Numbers to numbers: a thread's facts of a child's exercise, and their
// answers' tenths. Cleared without giving its room back, which the next
// child's exercise takes again.
class NumberMap {
public:
  // The value of key, made 0 when new.
  std::uint32_t &At(std::uint64_t key, bool &added) {
    if ((size_ + 1) * 2 > slots_.size())
      Grow();
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = Mix(key) & mask;; at = (at + 1) & mask) {
      Slot &slot = slots_[at];
      added = slot.key == Free;
      if (added) {
        slot = {key, 0};
        ++size_;
      }
      if (slot.key == key)
        return slot.value;
    }
  }
  void Clear() {
    // Sized again for what it held: a small part after a big one clears
    // and goes through a small map.
    if (size_ * 8 < slots_.size())
      slots_.assign(std::max<std::size_t>(64, std::bit_ceil(size_ * 4)), Slot{});
    else if (size_ > 0)
      std::fill(slots_.begin(), slots_.end(), Slot{});
    size_ = 0;
  }
  template <class Take> void Each(const Take &take) const {
    for (const Slot &slot : slots_)
      if (slot.key != Free)
        take(slot.key, slot.value);
  }
  std::size_t Size() const { return size_; }

private:
  static constexpr std::uint64_t Free = ~std::uint64_t(0);
  // A key and its value side by side: one look at memory finds both.
  struct Slot {
    std::uint64_t key = Free;
    std::uint32_t value = 0;
  };
  static std::size_t Mix(std::uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdu;
    return std::size_t(key ^ (key >> 33));
  }
  void Grow() {
    std::vector<Slot> grown(std::max<std::size_t>(64, slots_.size() * 2));
    const std::size_t mask = grown.size() - 1;
    for (const Slot &slot : slots_)
      if (slot.key != Free) {
        std::size_t to = Mix(slot.key) & mask;
        while (grown[to].key != Free)
          to = (to + 1) & mask;
        grown[to] = slot;
      }
    slots_.swap(grown);
  }
  std::vector<Slot> slots_;
  std::size_t size_ = 0;
};

// Sorts (number, place) pairs of distinct places given in the order of their
// places by their numbers, equal numbers by their places: a radix sort over
// the bytes in which the numbers differ, which for one exercise's facts are
// few (its operands' ranges), instead of comparing pairs again and again.
void SortByNumber(std::vector<std::pair<std::uint64_t, std::uint32_t>> &items,
                  std::vector<std::pair<std::uint64_t, std::uint32_t>> &scratch) {
  if (items.size() < 256) {
    std::sort(items.begin(), items.end());
    return;
  }
  std::uint64_t differ = 0;
  for (const auto &item : items)
    differ |= item.first ^ items.front().first;
  scratch.resize(items.size());
  for (int shift = 0; shift < 64; shift += 8) {
    if ((differ >> shift & 0xFF) == 0)
      continue;
    std::array<std::uint32_t, 256> next{};
    for (const auto &item : items)
      ++next[item.first >> shift & 0xFF];
    std::uint32_t sum = 0;
    for (std::uint32_t &at : next)
      sum += std::exchange(at, sum);
    for (const auto &item : items)
      scratch[next[item.first >> shift & 0xFF]++] = item;
    items.swap(scratch);
  }
}

// One child's answers of one exercise, counted as they are read: per fact
// the verdicts and how many answers took each tenth of a second, which is
// all the report's line of the fact needs.
class ExerciseTally : public RecordSink {
public:
  explicit ExerciseTally(int fluencyTenths) : fluencyTenths_(fluencyTenths) {}

  // child: the key of the child (see ChildKeyOf) whose answers of the
  // exercise are counted.
  void Start(FactTable &facts, QByteArrayView child, std::uint8_t exercise) {
    facts_ = &facts;
    child_ = child;
    exercise_ = exercise;
    field_.clear();
    for (const Counts &counts : counts_)
      groupOf_[std::size_t(counts.fact)] = 0;
    tenths_.Clear();
    denseUsed_ = 0;
    counts_.clear();
  }
  void Row(const RecordFields &row) override {
    // Only another run still writing its file since the first look at it
    // could bring another child's or exercise's rows: they are not this
    // part's.
    if (!row.likeLast)
      ofPart_ = row.exercise == exercise_ && OfChild(row.child);
    if (!ofPart_)
      return;
    if (row.fact.size() > 16) {
      Add(row.fact, TextIndex::Probe(row.fact), row.verdict, row.tenths);
      return;
    }
    // A row's fact is looked up a few rows after its place in the table of
    // facts was asked for, which by then has come from memory: the table
    // of a class's facts is larger than the processor's caches, and the
    // order of the answers does not change their counts.
    Pending &pending = pending_[pendingAt_];
    if (pendingCount_ == pending_.size())
      Add(pending);
    else
      ++pendingCount_;
    pending.size = std::uint8_t(row.fact.size());
    pending.verdict = row.verdict;
    pending.tenths = row.tenths;
    pending.probe = TextIndex::Probe(row.fact);
    facts_->written.Prefetch(pending.probe);
    pendingAt_ = (pendingAt_ + 1) % pending_.size();
  }
  void Add(QByteArrayView fact, Verdict verdict, std::int32_t tenths) {
    Add(fact, TextIndex::Probe(fact), verdict, tenths);
  }

  // The report's lines of the part, in the summary's order, added to lines:
  // the child's field and the mode's code as given.
  void Finish(std::string &lines, std::string_view child, std::string_view mode);

private:
  // The rows waiting for their lookups.
  void AddPending() {
    for (; pendingCount_ > 0; --pendingCount_)
      Add(pending_[(pendingAt_ + pending_.size() - pendingCount_) % pending_.size()]);
  }
  struct Pending {
    std::uint8_t size = 0; // of the fact, whose text the probe holds
    Verdict verdict = Verdict::Right;
    std::int32_t tenths = 0;
    TextIndex::Probe probe{{}};
  };
  void Add(const Pending &pending) {
    char fact[16];
    pending.probe.Spell(fact, pending.size);
    Add(QByteArrayView(fact, pending.size), pending.probe, pending.verdict, pending.tenths);
  }
  void Add(QByteArrayView fact, const TextIndex::Probe &probe, Verdict verdict,
           std::int32_t tenths) {
    const std::int32_t written = facts_->Find(fact, probe);
    if (std::size_t(written) >= groupOf_.size())
      groupOf_.resize(std::max<std::size_t>(std::size_t(written) + 1, groupOf_.size() * 2), 0);
    std::uint32_t &groupPlusOne = groupOf_[std::size_t(written)];
    if (groupPlusOne == 0) {
      counts_.push_back({written});
      groupPlusOne = std::uint32_t(counts_.size());
      // The fact's field, kept with its counts when short, as most are: the
      // report's lines need not look for it in the table of all facts.
      const QByteArrayView field = facts_->IsField(written) ? fact : facts_->Field(written);
      Counts &added = counts_.back();
      if (field.size() <= qsizetype(sizeof added.field)) {
        std::memcpy(added.field, field.data(), std::size_t(field.size()));
        added.fieldSize = std::uint8_t(field.size());
      }
    }
    const std::uint32_t group = groupPlusOne - 1;
    Counts &counts = counts_[group];
    ++(verdict == Verdict::Right   ? counts.right
       : verdict == Verdict::Wrong ? counts.wrong
                                   : counts.gaveUp);
    counts.fluent += IsFluent(verdict, tenths, fluencyTenths_);
    // A fact's first few times are kept beside its counts, the rest apart.
    for (TenthsCount &cell : counts.first) {
      if (cell.count == 0)
        cell.tenths = tenths;
      if (cell.tenths == tenths) {
        ++cell.count;
        return;
      }
    }
    // The times of a fact asked again and again, as the tables are, are
    // counted straight in an array of their own, while arrays are few.
    const bool inArray = tenths >= 0 && std::size_t(tenths) < DenseTenths;
    if (counts.dense == 0 && inArray && denseUsed_ < MaxDenseFacts) {
      counts.dense = ++denseUsed_;
      if (dense_.size() < denseUsed_ * DenseTenths)
        dense_.resize(denseUsed_ * DenseTenths);
      std::fill_n(dense_.begin() + std::ptrdiff_t((denseUsed_ - 1) * DenseTenths), DenseTenths, 0);
    }
    if (counts.dense != 0 && inArray) {
      ++dense_[(counts.dense - 1) * DenseTenths + std::size_t(tenths)];
      return;
    }
    bool added = false;
    ++tenths_.At(std::uint64_t(group) << 32 | std::uint32_t(tenths), added);
    counts.more += added;
  }

  std::array<Pending, 8> pending_;
  std::size_t pendingAt_ = 0;    // where the next row waits
  std::size_t pendingCount_ = 0; // rows waiting, the first at pendingAt_ - pendingCount_
  bool OfChild(QByteArrayView field) {
    if (field.size() == field_.size() &&
        std::memcmp(field.data(), field_.constData(), std::size_t(field.size())) == 0)
      return true;
    const QByteArray utf8 = ChildKeyOf(field);
    if ((utf8.isNull() ? field : QByteArrayView(utf8)) != child_)
      return false;
    field_ = field.toByteArray();
    return true;
  }

  struct Counts {
    std::int32_t fact = 0; // the written form, in the fact table
    int right = 0, wrong = 0, gaveUp = 0, fluent = 0;
    // The answers of its first three tenths of a second; a fact's answers
    // are mostly a few, and their times then need no look-up apart.
    TenthsCount first[3] = {};
    std::uint32_t more = 0;  // its other tenths in tenths_
    std::uint32_t dense = 0; // its array of tenths in dense_, plus one; 0 for none
    char field[15] = {};
    std::uint8_t fieldSize = 0xFF; // of field; 0xFF for a field not kept
  };
  int fluencyTenths_;
  FactTable *facts_ = nullptr;
  QByteArrayView child_;
  std::uint8_t exercise_ = 0;
  QByteArray field_; // the child's field as the last row of the child wrote it
  // Per written form of the fact table, its place in counts_ plus one; 0
  // for a form this part has not met.
  std::vector<std::uint32_t> groupOf_;
  bool ofPart_ = false; // the last row was the part's
  // Arrays of answers per tenth of a second below DenseTenths, for a few
  // facts of the part.
  static constexpr std::size_t DenseTenths = 256, MaxDenseFacts = 256;
  std::vector<std::uint32_t> dense_;
  std::uint32_t denseUsed_ = 0;
  NumberMap tenths_; // place in counts_ and tenths to answers, past first
  std::vector<Counts> counts_;
  std::vector<TenthsCount> cells_;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> order_; // sorting key, place in counts_
  std::vector<std::pair<std::uint64_t, std::uint32_t>> sortScratch_;
  std::vector<TenthsCount> median_;
};

void ExerciseTally::Finish(std::string &lines, std::string_view child, std::string_view mode) {
  AddPending();
  // Room for the lines at once, not by doubling: a part's lines may take
  // hundreds of kilobytes, and the pieces a doubling leaves behind would
  // stay with the process.
  lines.reserve(lines.size() + counts_.size() * (child.size() + mode.size() + 40));
  // The tenths of the facts with more than their first three, together by
  // their fact.
  std::vector<std::uint32_t> cellsOf(counts_.size() + 1, 0);
  for (std::size_t group = 0; group < counts_.size(); ++group)
    cellsOf[group + 1] = cellsOf[group] + counts_[group].more;
  cells_.resize(cellsOf.back());
  if (!cells_.empty()) {
    std::vector<std::uint32_t> next(cellsOf.begin(), cellsOf.end() - 1);
    tenths_.Each([&](std::uint64_t key, std::uint32_t count) {
      cells_[next[std::size_t(key >> 32)]++] = {std::int32_t(key & 0xFFFFFFFF), count};
    });
  }
  const auto byTenths = [](const TenthsCount &a, const TenthsCount &b) {
    return a.tenths < b.tenths;
  };

  // Facts by their numbers, then their keys, which only texts that are not
  // facts and written forms of one fact share; the forms of one fact are
  // counted as one.
  const FactTable &facts = *facts_;
  order_.resize(counts_.size());
  // Facts and counts are met in no order of memory: asked for a few ahead.
  constexpr std::size_t Lookahead = 8;
  for (std::size_t group = 0; group < counts_.size(); ++group) {
    PrefetchAt(facts.order.data() + counts_[std::min(group + Lookahead, counts_.size() - 1)].fact);
    order_[group] = {facts.order[std::size_t(counts_[group].fact)], std::uint32_t(group)};
  }
  SortByNumber(order_, sortScratch_);
  const auto keyOf = [&](std::size_t at) { return facts.Key(counts_[order_[at].second].fact); };
  for (std::size_t begin = 0, end; begin < order_.size(); begin = end) {
    for (end = begin + 1; end < order_.size() && order_[end].first == order_[begin].first;)
      ++end;
    if (end - begin > 1)
      std::sort(order_.begin() + std::ptrdiff_t(begin), order_.begin() + std::ptrdiff_t(end),
                [&](const auto &a, const auto &b) {
                  return QString::fromUtf8(facts.Key(counts_[a.second].fact)) <
                         QString::fromUtf8(facts.Key(counts_[b.second].fact));
                });
  }
  for (std::size_t begin = 0, end; begin < order_.size(); begin = end) {
    end = begin + 1;
    while (end < order_.size() && order_[end].first == order_[begin].first &&
           keyOf(end) == keyOf(begin))
      ++end;
    PrefetchAt(counts_.data() + order_[std::min(end + Lookahead, order_.size() - 1)].second);
    Tally tally;
    for (std::size_t at = begin; at < end; ++at) {
      const Counts &counts = counts_[order_[at].second];
      tally.right += counts.right;
      tally.wrong += counts.wrong;
      tally.gaveUp += counts.gaveUp;
      tally.fluent += counts.fluent;
    }
    tally.asked = tally.right + tally.wrong + tally.gaveUp;
    const std::uint32_t group = order_[begin].second;
    const Counts &first = counts_[group];
    if (end - begin == 1 && first.more == 0 && first.dense == 0) {
      // The usual fact, with answers of a few tenths of a second.
      TenthsCount cells[std::size(first.first)];
      std::size_t used = 0;
      for (const TenthsCount &cell : first.first) {
        if (cell.count == 0)
          break;
        std::size_t at = used++;
        for (; at > 0 && cells[at - 1].tenths > cell.tenths; --at)
          cells[at] = cells[at - 1];
        cells[at] = cell;
      }
      tally.medianSeconds = MedianSeconds(std::span(cells, used));
    } else {
      median_.clear();
      for (std::size_t at = begin; at < end; ++at) {
        const std::uint32_t of = order_[at].second;
        for (const TenthsCount &cell : counts_[of].first)
          if (cell.count != 0)
            median_.push_back(cell);
        if (const std::uint32_t dense = counts_[of].dense; dense != 0)
          for (std::size_t tenths = 0; tenths < DenseTenths; ++tenths)
            if (const std::uint32_t count = dense_[(dense - 1) * DenseTenths + tenths]; count != 0)
              median_.push_back({std::int32_t(tenths), count});
        median_.insert(median_.end(), cells_.begin() + cellsOf[of],
                       cells_.begin() + cellsOf[of + 1]);
      }
      std::sort(median_.begin(), median_.end(), byTenths);
      tally.medianSeconds = MedianSeconds(median_);
    }
    const QByteArrayView field = first.fieldSize != 0xFF
                                     ? QByteArrayView(first.field, first.fieldSize)
                                     : facts.Field(first.fact);
    AppendSummaryLine(lines, child, mode, std::string_view(field.data(), std::size_t(field.size())),
                      tally);
  }
}

// A row of a file that holds more than one child's rows, or more than one
// exercise's, as an older version wrote when a child was renamed mid-run:
// kept whole until its child's exercise is counted.
struct KeptRow {
  std::int32_t child; // in the report's children
  std::int32_t fact;  // as written, in the kept rows' facts
  std::int32_t tenths;
  std::uint8_t exercise;
  Verdict verdict;
};

class KeptRows : public RecordSink {
public:
  explicit KeptRows(TextIndex &children) : children_(children) {}
  void Row(const RecordFields &row) override {
    const QByteArray utf8 = ChildKeyOf(row.child);
    rows.push_back({children_.Find(utf8.isNull() ? row.child : utf8).first,
                    facts.Find(row.fact).first, row.tenths, row.exercise, row.verdict});
  }
  std::vector<KeptRow> rows;
  TextIndex facts;

private:
  TextIndex &children_;
};

// One child's answers of one exercise: the files that hold only them, and
// the kept rows of files that hold others too.
struct ReportPart {
  std::int32_t child = 0;
  std::uint8_t exercise = 0;
  std::vector<std::uint32_t> files;
  std::vector<std::uint32_t> kept;
};

} // namespace

int WriteClassReport(const QString &folder, std::FILE *out, std::FILE *err, int fluencyTenths) {
  // The summary is made a child's exercise at a time, in the order of its
  // lines, each written out before the next is counted: the memory it takes
  // grows with one child's facts of one exercise, not with the class's
  // rows. A quick look at every file first tells whose answers it holds;
  // each child's exercise then reads its own files, on every core.
  FolderCounts counts;
  std::vector<QByteArray> files;
  if (const int status = StatusOfRead(ListRecordFiles(folder, files, counts), folder, err);
      status != 0)
    return status;

  std::mutex countsLock;
  std::vector<FileOwner> owners(files.size());
  std::atomic<std::size_t> nextFile{0};
  OnEveryCore([&](unsigned) {
    std::vector<char> buffer;
    FolderCounts seen;
    for (std::size_t at; (at = nextFile++) < files.size();) {
      FolderCounts ofFile;
      const bool record =
          ReadListedFile(files[at], owners[at], ofFile, buffer, RecordParser::Take::ChildAndMode);
      // A file with no rows is counted here, as it is read no more.
      if (owners[at].kind == FileOwner::Kind::None) {
        ++(record ? ofFile.recordFiles : ofFile.otherFiles);
        AddCounts(seen, ofFile);
      }
    }
    const std::lock_guard hold(countsLock);
    AddCounts(counts, seen);
  });

  // The parts of the report, one per child and exercise.
  TextIndex children;
  KeptRows kept(children);
  std::vector<ReportPart> parts;
  NumberMap partOf;
  const auto partFor = [&](std::int32_t child, std::uint8_t exercise) -> ReportPart & {
    bool added = false;
    std::uint32_t &at = partOf.At(std::uint64_t(child) << 8 | exercise, added);
    if (added) {
      at = std::uint32_t(parts.size());
      parts.push_back({child, exercise, {}, {}});
    }
    return parts[at];
  };
  {
    std::vector<char> buffer;
    for (std::size_t at = 0; at < files.size(); ++at) {
      const FileOwner &owner = owners[at];
      if (owner.kind == FileOwner::Kind::One) {
        partFor(children.Find(owner.child).first, owner.exercise)
            .files.push_back(std::uint32_t(at));
      } else if (owner.kind == FileOwner::Kind::Mixed) {
        ++(ReadListedFile(files[at], kept, counts, buffer) ? counts.recordFiles
                                                           : counts.otherFiles);
      }
    }
    owners = {};
  }
  for (std::size_t at = 0; at < kept.rows.size(); ++at)
    partFor(kept.rows[at].child, kept.rows[at].exercise).kept.push_back(std::uint32_t(at));
  std::vector<QString> names(children.Size());
  std::vector<std::int32_t> rank(children.Size());
  {
    std::vector<std::int32_t> byName(children.Size());
    for (std::size_t child = 0; child < names.size(); ++child) {
      names[child] = ReadCsvText(children.Text(std::int32_t(child)));
      byName[child] = std::int32_t(child);
    }
    std::sort(byName.begin(), byName.end(), [&](std::int32_t a, std::int32_t b) {
      return ChildNameBefore(names[std::size_t(a)], names[std::size_t(b)]);
    });
    for (std::size_t at = 0; at < byName.size(); ++at)
      rank[std::size_t(byName[at])] = std::int32_t(at);
  }
  std::sort(parts.begin(), parts.end(), [&](const ReportPart &a, const ReportPart &b) {
    const std::int32_t rankA = rank[std::size_t(a.child)], rankB = rank[std::size_t(b.child)];
    return rankA != rankB ? rankA < rankB : a.exercise < b.exercise;
  });

  SummaryCsvWriter writer([out](QByteArrayView piece) {
    return std::fwrite(piece.data(), 1, std::size_t(piece.size()), out) ==
           std::size_t(piece.size());
  });
  // Each exercise's facts in one table, which one thread at a time fills:
  // two threads rarely count the same exercise at once.
  std::array<FactTable, Exercises.size()> facts;
  // Parts are written in their order as they are done; a thread that is
  // done before the parts before it leaves its lines for the thread that
  // writes them and goes on, a few parts ahead at most, so that few parts'
  // lines wait at once. Each thread makes its parts' lines itself. Two
  // ahead kept a thread waiting for a long part as often as not.
  constexpr std::size_t Ahead = 3;
  std::map<std::size_t, std::string> done;
  std::mutex turnLock;
  std::condition_variable turnTaken;
  std::size_t nextPart = 0;
  std::size_t turn = 0; // the part whose lines are written next
  const auto writeDone = [&] {
    for (auto first = done.begin(); first != done.end() && first->first == turn;
         first = done.erase(first), ++turn) {
      writer.AddLines(first->second);
    }
  };
  OnEveryCore([&](unsigned) {
    ExerciseTally tally(fluencyTenths);
    std::vector<char> buffer;
    FolderCounts seen;
    for (;;) {
      std::size_t at = 0;
      {
        std::unique_lock hold(turnLock);
        turnTaken.wait(hold, [&] { return nextPart < turn + Ahead; });
        if (nextPart >= parts.size())
          break;
        at = nextPart++;
      }
      const ReportPart &part = parts[at];
      std::string lines;
      {
        FactTable &table = facts[part.exercise];
        const std::lock_guard hold(table.lock);
        tally.Start(table, children.Text(part.child), part.exercise);
        for (const std::uint32_t file : part.files)
          ++(ReadListedFile(files[file], tally, seen, buffer) ? seen.recordFiles : seen.otherFiles);
        for (const std::uint32_t row : part.kept) {
          const KeptRow &keptRow = kept.rows[row];
          tally.Add(kept.facts.Text(keptRow.fact), keptRow.verdict, keptRow.tenths);
        }
        std::string child;
        AppendCsvField(child, names[std::size_t(part.child)]);
        tally.Finish(lines, child, Exercises[part.exercise].name);
      }
      const std::lock_guard hold(turnLock);
      done.emplace(at, std::move(lines));
      writeDone();
      turnTaken.notify_all();
    }
    const std::lock_guard hold(countsLock);
    AddCounts(counts, seen);
  });
  const bool written = writer.Finish();
  if (!written || std::fflush(out) != 0) {
    std::fprintf(err, "taulescorvil: the report could not be written\n");
    return 1;
  }
  TellPassedOver(folder, counts, err);
  return 0;
}
