// SPDX-License-Identifier: GPL-3.0-or-later
#include "Summary.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

#include "Fact.h"

namespace {

constexpr std::size_t ExerciseCount = Exercises.size();

int ModeIndex(QByteArrayView code) {
  for (std::size_t i = 0; i < ExerciseCount; ++i)
    if (code == QByteArrayView(Exercises[i].name))
      return int(i);
  return -1;
}

} // namespace

std::int32_t ClassRecords::Intern(std::vector<QString> &names,
                                  std::unordered_map<std::string, std::int32_t> &index,
                                  QByteArrayView text) {
  const std::string key(text.data(), std::size_t(text.size()));
  const auto found = index.find(key);
  if (found != index.end())
    return found->second;
  const std::int32_t at = std::int32_t(names.size());
  names.push_back(ReadCsvText(text));
  index.emplace(key, at);
  return at;
}

void ClassRecords::Row(const RecordFields &row) {
  const int mode = ModeIndex(row.mode);
  if (mode < 0) {
    ++badLines;
    return;
  }
  // Rows come a file at a time, and a file is one child's run.
  std::int32_t child = lastChild_;
  if (child < 0 || row.child != QByteArrayView(lastChildBytes_)) {
    child = Intern(children_, childIndex_, row.child);
    lastChild_ = child;
    lastChildBytes_ = row.child.toByteArray();
  }
  std::int32_t fact;
  const std::string key(row.fact.data(), std::size_t(row.fact.size()));
  const auto found = factIndex_.find(key);
  if (found != factIndex_.end()) {
    fact = found->second;
  } else {
    // Every written form of a fact counts as that fact, as the drill reads it.
    const QString text = ReadCsvText(row.fact);
    const QString canonical = FactKeyOf(text);
    fact = Intern(facts_, canonicalFactIndex_, (canonical.isEmpty() ? text : canonical).toUtf8());
    factIndex_.emplace(key, fact);
  }
  rows_.push_back(Row_{std::int32_t(row.day.toJulianDay()), row.tenths, fact, child,
                       std::uint8_t(mode), row.verdict});
}

bool ReadRecordFile(const QString &path, ClassRecords &records,
                    const std::function<bool(qint64 bytesRead)> &goOn) {
  const QByteArray name = QFile::encodeName(path);
  // Not blocking: a pipe or a device named *.csv must not hold the read.
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  RecordParser parser(records);
  constexpr std::size_t ChunkBytes = 128 * 1024;
  std::vector<char> buffer(ChunkBytes);
  qint64 total = 0;
  qint64 nextCall = 1 << 20;
  bool more = true;
  while (more) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    total += got;
    more = parser.Feed(QByteArrayView(buffer.data(), got));
    if (goOn && total >= nextCall) {
      nextCall = total + (1 << 20);
      if (!goOn(total))
        more = false;
    }
  }
  ::close(fd);
  if (!parser.IsRecord())
    return false;
  parser.Finish();
  records.badLines += parser.BadLines();
  return true;
}

FolderRead ReadRecordFolder(const QString &folder, ClassRecords &records,
                            const std::function<bool(const ReadProgress &)> &goOn) {
  const QFileInfo info(folder);
  if (!info.exists() || !info.isDir())
    return FolderRead::Missing;
  // Asked of the system itself: a folder may look readable and not be.
  DIR *dir = ::opendir(QFile::encodeName(folder).constData());
  if (dir == nullptr)
    return FolderRead::Unreadable;
  ::closedir(dir);

  ReadProgress progress;
  struct Candidate {
    QString path;
    qint64 size;
  };
  std::vector<Candidate> candidates;
  QDirIterator entries(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
  qint64 seen = 0;
  while (entries.hasNext()) {
    entries.next();
    const QFileInfo entry = entries.fileInfo();
    if (entry.isFile() && entry.fileName().endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
      candidates.push_back({entry.filePath(), entry.size()});
      ++progress.filesListed;
      progress.bytesListed += entry.size();
    }
    if (goOn && ++seen % 256 == 0 && !goOn(progress))
      return FolderRead::Cancelled;
  }
  // In name order, so a run's rows come in the order of its name's time.
  std::sort(candidates.begin(), candidates.end(),
            [](const Candidate &a, const Candidate &b) { return a.path < b.path; });
  progress.listing = false;
  if (goOn && !goOn(progress))
    return FolderRead::Cancelled;

  bool cancelled = false;
  for (const Candidate &candidate : candidates) {
    const qint64 before = progress.bytesRead;
    const bool record = ReadRecordFile(candidate.path, records, [&](qint64 bytes) {
      progress.bytesRead = before + bytes;
      cancelled = goOn && !goOn(progress);
      return !cancelled;
    });
    if (cancelled)
      return FolderRead::Cancelled;
    ++(record ? records.recordFiles : records.otherFiles);
    ++progress.filesRead;
    progress.bytesRead = before + candidate.size;
    if (goOn && !goOn(progress))
      return FolderRead::Cancelled;
  }
  return FolderRead::Done;
}

Standing StandingOf(const Tally &tally) {
  if (tally.asked == 0)
    return Standing::NeverAsked;
  if (tally.right * 4 >= tally.asked * 3)
    return Standing::MostlyRight;
  if (tally.right * 2 < tally.asked)
    return Standing::MostlyMissed;
  return Standing::Sometimes;
}

bool IsTable(ExerciseMode mode) {
  const QuestionKind kind = ExerciseOf(mode).kind;
  return kind == QuestionKind::TableSum || kind == QuestionKind::TableDifference ||
         kind == QuestionKind::TableProduct || kind == QuestionKind::TableQuotient;
}

QString GridCellFact(ExerciseMode table, int row, int column) {
  if (row < 0 || row > 9 || column < 0 || column > 9)
    return {};
  switch (ExerciseOf(table).kind) {
  case QuestionKind::TableSum:
    return QStringLiteral("%1 + %2").arg(row).arg(column);
  case QuestionKind::TableDifference:
    return QStringLiteral("%1 - %2").arg(row + column).arg(column);
  case QuestionKind::TableProduct:
    return QStringLiteral("%1 x %2").arg(row).arg(column);
  case QuestionKind::TableQuotient:
    if (column == 0)
      return {};
    return QStringLiteral("%1 / %2").arg(row * column).arg(column);
  default:
    return {};
  }
}

std::optional<std::pair<int, int>> GridCellOf(ExerciseMode table, const QString &factKey) {
  const std::optional<Fact> fact = FactOf(factKey);
  if (!fact || fact->values.size() != 2)
    return std::nullopt;
  const int a = fact->values[0];
  const int b = fact->values[1];
  const auto digit = [](int v) { return v >= 0 && v <= 9; };
  const QChar op = fact->operators[0];
  switch (ExerciseOf(table).kind) {
  case QuestionKind::TableSum:
    if (op == QLatin1Char('+') && digit(a) && digit(b))
      return std::pair{a, b};
    break;
  case QuestionKind::TableDifference:
    if (op == QLatin1Char('-') && digit(b) && digit(a - b))
      return std::pair{a - b, b};
    break;
  case QuestionKind::TableProduct:
    if (op == QLatin1Char('x') && digit(a) && digit(b))
      return std::pair{a, b};
    break;
  case QuestionKind::TableQuotient:
    if (op == QLatin1Char('/') && b >= 1 && b <= 9 && a >= 0 && a % b == 0 && digit(a / b))
      return std::pair{a / b, b};
    break;
  default:
    break;
  }
  return std::nullopt;
}

namespace {

// Counts of one group of rows and their seconds, for a median.
struct Gather {
  Tally tally;
  std::vector<std::int32_t> tenths;

  void Add(Verdict verdict, std::int32_t seconds) {
    ++tally.asked;
    ++(verdict == Verdict::Right   ? tally.right
       : verdict == Verdict::Wrong ? tally.wrong
                                   : tally.gaveUp);
    tenths.push_back(seconds);
  }

  Tally Done() {
    if (!tenths.empty()) {
      const std::size_t middle = tenths.size() / 2;
      std::nth_element(tenths.begin(), tenths.begin() + std::ptrdiff_t(middle), tenths.end());
      double median = tenths[middle];
      if (tenths.size() % 2 == 0)
        median =
            (median + *std::max_element(tenths.begin(), tenths.begin() + std::ptrdiff_t(middle))) /
            2;
      tally.medianSeconds = median / 10;
    }
    tenths = {};
    return tally;
  }
};

// Facts in the order of their numbers, then their operators; texts that are
// not facts after them, in text order.
bool FactBefore(const QString &a, const std::optional<Fact> &fa, const QString &b,
                const std::optional<Fact> &fb) {
  if (fa.has_value() != fb.has_value())
    return fa.has_value();
  if (fa) {
    if (fa->values != fb->values)
      return fa->values < fb->values;
    if (fa->operators != fb->operators)
      return fa->operators < fb->operators;
  }
  return a < b;
}

bool NameBefore(const QString &a, const QString &b) {
  const int folded = a.compare(b, Qt::CaseInsensitive);
  return folded != 0 ? folded < 0 : a < b;
}

QString SecondsText(double seconds) {
  // Medians fall on twentieths: tenths, or halfway between two of them.
  const qint64 twentieths = std::llround(seconds * 20);
  QString text =
      QString::number(twentieths / 20) + QLatin1Char('.') + QString::number((twentieths % 20) / 2);
  if (twentieths % 2 != 0)
    text += QLatin1Char('5');
  return text;
}

} // namespace

Summary::Summary(const ClassRecords &records, const SummaryFilter &filter) {
  const std::int32_t from = filter.from.isValid() ? std::int32_t(filter.from.toJulianDay())
                                                  : std::numeric_limits<std::int32_t>::min();
  const std::int32_t to = filter.to.isValid() ? std::int32_t(filter.to.toJulianDay())
                                              : std::numeric_limits<std::int32_t>::max();
  std::int32_t onlyChild = -1;
  if (!filter.child.isEmpty()) {
    const auto it = std::find(records.children_.begin(), records.children_.end(), filter.child);
    if (it == records.children_.end())
      return;
    onlyChild = std::int32_t(it - records.children_.begin());
  }

  // Keys: child (or All for the whole filter) and mode, and the fact.
  constexpr std::uint64_t All = 0xFFFFFF;
  const auto key = [](std::uint64_t child, std::uint64_t mode, std::uint64_t fact) {
    return child << 40 | mode << 32 | fact;
  };
  constexpr std::uint64_t NoFact = 0xFFFFFFFF;
  std::unordered_map<std::uint64_t, Gather> gathers;
  std::map<std::pair<std::int32_t, std::int32_t>, PeriodTally> days; // (child, day)
  std::int32_t first = std::numeric_limits<std::int32_t>::max();
  std::int32_t last = std::numeric_limits<std::int32_t>::min();
  for (const ClassRecords::Row_ &row : records.rows_) {
    if (row.day < from || row.day > to || (onlyChild >= 0 && row.child != onlyChild))
      continue;
    first = std::min(first, row.day);
    last = std::max(last, row.day);
    for (const std::uint64_t child : {std::uint64_t(row.child), All}) {
      gathers[key(child, row.mode, std::uint64_t(row.fact))].Add(row.verdict, row.tenths);
      gathers[key(child, row.mode, NoFact)].Add(row.verdict, row.tenths);
      PeriodTally &period = days[{child == All ? -1 : std::int32_t(child), row.day}];
      ++period.asked;
      period.right += row.verdict == Verdict::Right;
    }
  }
  if (gathers.empty())
    return;
  firstDay_ = QDate::fromJulianDay(first);
  lastDay_ = QDate::fromJulianDay(last);

  for (auto &[k, gather] : gathers) {
    const std::uint64_t child = k >> 40;
    const auto mode = ExerciseMode(Exercises[(k >> 32) & 0xFF].mode);
    const std::uint64_t fact = k & 0xFFFFFFFF;
    const QString name = child == All ? QString() : records.children_[child];
    const Tally tally = gather.Done();
    if (fact == NoFact) {
      tallies_.insert(LookupKey(name, mode, QString(), true), tally);
      continue;
    }
    const QString &factText = records.facts_[fact];
    tallies_.insert(LookupKey(name, mode, factText, false), tally);
    if (child != All)
      facts_.push_back({name, mode, factText, tally});
  }

  QHash<QString, std::optional<Fact>> factOf;
  for (const FactTally &entry : facts_)
    if (!factOf.contains(entry.fact))
      factOf.insert(entry.fact, FactOf(entry.fact));
  const auto modeOrder = [](ExerciseMode mode) {
    for (std::size_t i = 0; i < ExerciseCount; ++i)
      if (Exercises[i].mode == mode)
        return i;
    return ExerciseCount;
  };
  std::sort(facts_.begin(), facts_.end(), [&](const FactTally &a, const FactTally &b) {
    if (a.child != b.child)
      return NameBefore(a.child, b.child);
    if (a.mode != b.mode)
      return modeOrder(a.mode) < modeOrder(b.mode);
    return FactBefore(a.fact, factOf[a.fact], b.fact, factOf[b.fact]);
  });

  for (const auto &[childDay, period] : days) {
    const QString name = childDay.first < 0 ? QString() : records.children_[childDay.first];
    PeriodTally tally = period;
    tally.start = QDate::fromJulianDay(childDay.second);
    perDay_[name].push_back(tally);
  }
}

QString Summary::LookupKey(const QString &child, ExerciseMode mode, const QString &fact,
                           bool wholeMode) {
  QString key = child;
  key += QChar(0);
  key += QLatin1String(ExerciseOf(mode).name);
  key += QChar(0);
  if (wholeMode)
    key += QChar(1);
  else
    key += fact;
  return key;
}

QStringList Summary::Children() const {
  QStringList children;
  for (auto it = perDay_.cbegin(); it != perDay_.cend(); ++it)
    if (!it.key().isEmpty())
      children << it.key();
  std::sort(children.begin(), children.end(), NameBefore);
  return children;
}

Tally Summary::FactTallyOf(const QString &child, ExerciseMode mode, const QString &fact) const {
  const QString canonical = FactKeyOf(fact);
  return tallies_.value(LookupKey(child, mode, canonical.isEmpty() ? fact : canonical, false));
}

Tally Summary::ModeTally(const QString &child, ExerciseMode mode) const {
  return tallies_.value(LookupKey(child, mode, QString(), true));
}

Grid Summary::TableGrid(const QString &child, ExerciseMode table) const {
  Grid grid{};
  if (!IsTable(table))
    return grid;
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      const QString fact = GridCellFact(table, row, column);
      if (!fact.isEmpty())
        grid[std::size_t(row)][std::size_t(column)] =
            tallies_.value(LookupKey(child, table, fact, false));
    }
  return grid;
}

std::vector<PeriodTally> Summary::PerDay(const QString &child) const {
  return perDay_.value(child);
}

std::vector<PeriodTally> Summary::PerWeek(const QString &child) const {
  std::vector<PeriodTally> weeks;
  for (const PeriodTally &day : perDay_.value(child)) {
    const QDate monday = day.start.addDays(1 - day.start.dayOfWeek());
    if (weeks.empty() || weeks.back().start != monday)
      weeks.push_back({monday, 0, 0});
    weeks.back().asked += day.asked;
    weeks.back().right += day.right;
  }
  return weeks;
}

QByteArray Summary::ExportCsv() const {
  QString text = QStringLiteral("child,mode,fact,asked,right,wrong,gave_up,median_seconds\r\n");
  for (const FactTally &entry : facts_) {
    const Tally &t = entry.tally;
    text += CsvField(entry.child) + QLatin1Char(',') + QLatin1String(ExerciseOf(entry.mode).name) +
            QLatin1Char(',') + CsvField(entry.fact) + QLatin1Char(',') + QString::number(t.asked) +
            QLatin1Char(',') + QString::number(t.right) + QLatin1Char(',') +
            QString::number(t.wrong) + QLatin1Char(',') + QString::number(t.gaveUp) +
            QLatin1Char(',') + SecondsText(t.medianSeconds) + QStringLiteral("\r\n");
  }
  return text.toUtf8();
}
