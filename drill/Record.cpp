// SPDX-License-Identifier: GPL-3.0-or-later
#include "Record.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Exercises.h"

namespace {

// Where c is in text from from on, or -1: memchr itself, which the rows'
// few dozen searches each want without a library call's checks around it.
qsizetype Find(QByteArrayView text, char c, qsizetype from = 0) {
  if (from >= text.size())
    return -1;
  const void *at = std::memchr(text.data() + from, c, std::size_t(text.size() - from));
  return at ? static_cast<const char *>(at) - text.data() : -1;
}

// The commas of up to 64 bytes as the bits of a word, and whether a quote
// or a NUL stands among them: found in one look at the bytes, sixteen at a
// time where the processor can, instead of a search per field.
struct Marks {
  std::uint64_t commas = 0;
  bool quote = false;
  bool nul = false;
};

Marks MarkShort(QByteArrayView text) {
  Marks marks;
  const char *const p = text.data();
  const qsizetype size = text.size();
#if defined(__SSE2__)
  if (size >= 16) {
    const __m128i commas = _mm_set1_epi8(','), quotes = _mm_set1_epi8('"');
    const __m128i nuls = _mm_setzero_si128();
    unsigned quoteBits = 0, nulBits = 0;
    for (qsizetype block = 0; block < size; block += 16) {
      // The last block ends at the text's end, over bytes already looked
      // at, whose commas are shifted out: no byte after the text is read.
      const qsizetype from = std::min(block, size - 16);
      const int skip = int(block - from);
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + from));
      const unsigned commaBits = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, commas)));
      marks.commas |= std::uint64_t(commaBits >> skip) << block;
      quoteBits |= unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, quotes)));
      nulBits |= unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, nuls)));
    }
    marks.quote = quoteBits != 0;
    marks.nul = nulBits != 0;
    return marks;
  }
#endif
  for (qsizetype at = 0; at < size; ++at) {
    if (p[at] == ',')
      marks.commas |= std::uint64_t(1) << at;
    marks.quote |= p[at] == '"';
    marks.nul |= p[at] == '\0';
  }
  return marks;
}

// The fields of a line split at every comma, as if it held no quote, added
// to fields as views into it, with whether it holds a quote (then the split
// is not its fields) or a NUL: 64 bytes at a time.
Marks SplitAtCommas(QByteArrayView line, FieldViews &fields) {
  Marks marks;
  qsizetype start = 0; // of the field being read
  for (qsizetype window = 0; window < line.size(); window += 64) {
    const Marks found =
        MarkShort(line.sliced(window, std::min<qsizetype>(64, line.size() - window)));
    marks.quote |= found.quote;
    marks.nul |= found.nul;
    for (std::uint64_t commas = found.commas; commas != 0; commas &= commas - 1) {
      const qsizetype comma = window + std::countr_zero(commas);
      fields.Add(line.sliced(start, comma - start));
      start = comma + 1;
    }
  }
  fields.Add(line.sliced(start));
  return marks;
}

// Where the first comma is in the first 32 bytes of a line, or -1: where a
// row's time ends, found without a call.
qsizetype FirstComma(QByteArrayView text) {
#if defined(__SSE2__)
  if (text.size() >= 32) {
    const __m128i commas = _mm_set1_epi8(',');
    const auto *const p = reinterpret_cast<const __m128i *>(text.data());
    const unsigned bits =
        unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(p), commas))) |
        unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128(p + 1), commas))) << 16;
    return bits != 0 ? std::countr_zero(bits) : -1;
  }
#endif
  return Find(text.first(std::min<qsizetype>(text.size(), 32)), ',');
}

constexpr const char *Columns[] = {"time", "child",  "machine", "mode",   "question",
                                   "fact", "answer", "verdict", "seconds"};
constexpr qsizetype ColumnCount = sizeof(Columns) / sizeof(Columns[0]);

// A quote may keep a field open over line breaks a paste brought in; more
// lines than this, or more bytes than a line may have, is damage.
constexpr std::size_t MaxOpenLines = 16;

void AppendTwoDigits(QString &text, int value) {
  text += QLatin1Char(char('0' + value / 10));
  text += QLatin1Char(char('0' + value % 10));
}

// Whether size bytes at a and b are the same, compared as whole words.
template <std::size_t size> bool SameBytes(const char *a, const char *b) {
  static_assert(size >= 8 && size <= 16);
  std::uint64_t wordA, wordB;
  std::memcpy(&wordA, a, 8);
  std::memcpy(&wordB, b, 8);
  if constexpr (size == 8) {
    return wordA == wordB;
  } else {
    std::uint64_t lastA, lastB;
    std::memcpy(&lastA, a + size - 8, 8);
    std::memcpy(&lastB, b + size - 8, 8);
    return wordA == wordB && lastA == lastB;
  }
}

// Whether size bytes at a and b are the same, eight at a time: the few
// dozen bytes of a row's child, machine and mode cost less so than a call.
bool SameText(const char *a, const char *b, qsizetype size) {
  if (size < 8)
    return std::memcmp(a, b, std::size_t(size)) == 0;
  for (qsizetype at = 0; at + 8 < size; at += 8)
    if (!SameBytes<8>(a + at, b + at))
      return false;
  return SameBytes<8>(a + size - 8, b + size - 8);
}

// Two digits at p, or -1.
int TwoDigits(const char *p) {
  const unsigned tens = unsigned(p[0] - '0');
  const unsigned ones = unsigned(p[1] - '0');
  return tens < 10 && ones < 10 ? int(tens * 10 + ones) : -1;
}

// The date of a time, yyyy-MM-dd at p.
bool ReadDate(const char *p, QDate &day) {
  if (p[4] != '-' || p[7] != '-')
    return false;
  const int century = TwoDigits(p);
  const int yearOfCentury = TwoDigits(p + 2);
  const int year = century * 100 + yearOfCentury;
  const int month = TwoDigits(p + 5);
  const int dayOfMonth = TwoDigits(p + 8);
  // The Gregorian calendar worked out here rather than by QDate's general
  // one: every row has a date, and this was most of a row's cost otherwise.
  static constexpr int MonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  if (century < 0 || yearOfCentury < 0 || year < 1 || month < 1 || month > 12 || dayOfMonth < 1 ||
      dayOfMonth > MonthDays[month - 1] + (month == 2 && leap))
    return false;
  // Julian day number of a Gregorian date (Fliegel and Van Flandern).
  const int a = (14 - month) / 12;
  const int y = year + 4800 - a;
  const int m = month + 12 * a - 3;
  day = QDate::fromJulianDay((153 * m + 2) / 5 + dayOfMonth + 365 * y + y / 4 - y / 100 + y / 400 -
                             32045);
  return true;
}

// The rest of a time after its date: THH:mm:ss followed by Z or an offset
// +HH:MM / -HH:MM.
bool ReadClock(QByteArrayView text) {
  if (text.size() != 20 && text.size() != 25)
    return false;
  const char *p = text.data();
  if (p[10] != 'T' || p[13] != ':' || p[16] != ':')
    return false;
  const int hour = TwoDigits(p + 11);
  const int minute = TwoDigits(p + 14);
  const int second = TwoDigits(p + 17);
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
    return false;
  if (text.size() == 20)
    return p[19] == 'Z';
  if ((p[19] != '+' && p[19] != '-') || p[22] != ':')
    return false;
  const int offsetHours = TwoDigits(p + 20);
  const int offsetMinutes = TwoDigits(p + 23);
  return offsetHours >= 0 && offsetHours <= 14 && offsetMinutes >= 0 && offsetMinutes <= 59;
}

// yyyy-MM-ddTHH:mm:ss followed by Z or an offset +HH:MM / -HH:MM.
bool ReadTime(QByteArrayView text, QDate &day) {
  return ReadClock(text) && ReadDate(text.data(), day);
}

// Whole seconds and an optional decimal part, to tenths (rounded half up).
bool ReadSeconds(QByteArrayView text, std::int32_t &tenths) {
  const char *p = text.data();
  const char *const end = p + text.size();
  int seconds = 0;
  int digits = 0;
  for (; p < end && unsigned(*p - '0') < 10; ++p) {
    if (++digits > 9)
      return false;
    seconds = seconds * 10 + (*p - '0');
  }
  if (digits == 0 || seconds > 9999999)
    return false;
  int tenth = 0;
  if (p < end) {
    if (*p++ != '.' || p == end)
      return false;
    const char *const decimals = p;
    for (; p < end; ++p)
      if (unsigned(*p - '0') >= 10)
        return false;
    tenth = decimals[0] - '0';
    if (end - decimals > 1 && decimals[1] >= '5')
      ++tenth;
  }
  tenths = seconds * 10 + tenth;
  return true;
}

bool ReadVerdict(QByteArrayView bytes, Verdict &verdict) {
  const std::string_view text(bytes.data(), std::size_t(bytes.size()));
  if (text == "right")
    verdict = Verdict::Right;
  else if (text == "wrong")
    verdict = Verdict::Wrong;
  else if (text == "gave_up")
    verdict = Verdict::GaveUp;
  else
    return false;
  return true;
}

// A code of at most eight bytes as one number, its first byte lowest: every
// row's mode is found by comparing numbers, not texts.
constexpr std::uint64_t CodeNumber(const char *code, std::size_t size) {
  std::uint64_t number = 0;
  for (std::size_t i = size; i-- > 0;)
    number = number << 8 | std::uint8_t(code[i]);
  return number;
}

constexpr auto ModeCodes = [] {
  std::array<std::uint64_t, Exercises.size()> codes{};
  for (std::size_t i = 0; i < Exercises.size(); ++i)
    codes[i] = CodeNumber(Exercises[i].name, std::string_view(Exercises[i].name).size());
  return codes;
}();

bool ReadMode(QByteArrayView text, std::uint8_t &exercise) {
  // No code is empty or longer than eight bytes, nor ends in a NUL (which
  // would read as the code without it).
  if (text.isEmpty() || text.size() > 8 || text.back() == '\0')
    return false;
  const std::uint64_t code = CodeNumber(text.data(), std::size_t(text.size()));
  for (std::size_t i = 0; i < ModeCodes.size(); ++i)
    if (code == ModeCodes[i]) {
      exercise = std::uint8_t(i);
      return true;
    }
  return false;
}

// Where a line ends a row: false when a quote is still open at its end.
bool QuotesClosed(QByteArrayView line) {
  bool quoted = false;
  for (qsizetype at = Find(line, '"'); at >= 0; at = Find(line, '"', at + 1))
    quoted = !quoted;
  return !quoted;
}

} // namespace

const char *VerdictName(Verdict verdict) {
  switch (verdict) {
  case Verdict::Right:
    return "right";
  case Verdict::Wrong:
    return "wrong";
  case Verdict::GaveUp:
    return "gave_up";
  }
  return "";
}

QString RecordHeader() {
  QString header;
  for (qsizetype i = 0; i < ColumnCount; ++i) {
    if (i > 0)
      header += QLatin1Char(',');
    header += QLatin1String(Columns[i]);
  }
  return header;
}

QString RecordTime(const QDateTime &time) {
  const QDate date = time.date();
  const QTime clock = time.time();
  QString text = QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
  text += QLatin1Char('-');
  AppendTwoDigits(text, date.month());
  text += QLatin1Char('-');
  AppendTwoDigits(text, date.day());
  text += QLatin1Char('T');
  AppendTwoDigits(text, clock.hour());
  text += QLatin1Char(':');
  AppendTwoDigits(text, clock.minute());
  text += QLatin1Char(':');
  AppendTwoDigits(text, clock.second());
  int offset = time.offsetFromUtc() / 60;
  text += offset < 0 ? QLatin1Char('-') : QLatin1Char('+');
  offset = std::abs(offset);
  AppendTwoDigits(text, offset / 60);
  text += QLatin1Char(':');
  AppendTwoDigits(text, offset % 60);
  return text;
}

QString RecordLine(const RecordRow &row) {
  const qint64 tenths = std::max<qint64>(0, std::llround(row.seconds * 10));
  const QString seconds =
      QString::number(tenths / 10) + QLatin1Char('.') + QLatin1Char(char('0' + tenths % 10));
  QString line = RecordTime(row.time);
  for (const QString *text :
       {&row.child, &row.machine, &row.mode, &row.question, &row.fact, &row.answer})
    line += QLatin1Char(',') + CsvField(*text);
  line += QLatin1Char(',') + QLatin1String(VerdictName(row.verdict));
  line += QLatin1Char(',') + seconds;
  return line;
}

RecordParser::RecordParser(RecordSink &sink, Take take) : sink_(sink), take_(take) {}

bool RecordParser::Feed(QByteArrayView bytes) {
  // Where the next quote stands in what is fed, searched for from a line on
  // when the last one found is behind it: a line before it holds none.
  const char *const fedEnd = bytes.data() + bytes.size();
  const char *quote = nullptr;
  bool quoteSought = false;
  const auto quoteFree = [&](QByteArrayView line) {
    if (!quoteSought || (quote != nullptr && quote < line.data())) {
      quoteSought = true;
      quote = static_cast<const char *>(
          std::memchr(line.data(), '"', std::size_t(fedEnd - line.data())));
    }
    return quote == nullptr || quote >= line.data() + line.size();
  };
  while (!bytes.isEmpty() && state_ != State::NotRecord) {
    const qsizetype end = Find(bytes, '\n');
    const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
    if (!lineTooLong_) {
      if (line_.size() + piece.size() > MaxLineBytes) {
        // Kept no further: the rest of the line is dropped as it comes.
        lineTooLong_ = true;
        line_.clear();
        line_.squeeze();
      } else if (end >= 0 && line_.isEmpty()) {
        // The usual case, a whole line in the piece: no copy.
        if (take_ == Take::ChildAndMode && SameChildAndMode(piece) && quoteFree(piece))
          ++rows_;
        else
          Line(piece);
        bytes = bytes.sliced(end + 1);
        continue;
      } else {
        line_.append(piece);
      }
    }
    if (end < 0)
      break;
    if (lineTooLong_) {
      lineTooLong_ = false;
      TooLong();
    } else {
      const QByteArray line = std::move(line_);
      line_ = QByteArray();
      Line(line);
    }
    bytes = bytes.sliced(end + 1);
  }
  return state_ != State::NotRecord;
}

void RecordParser::Finish() {
  if (lineTooLong_) {
    lineTooLong_ = false;
    TooLong();
  } else if (line_.endsWith('\r')) {
    // Cut between CR and LF: the row itself is whole.
    const QByteArray line = std::move(line_);
    line_ = QByteArray();
    Line(line);
  } else if (!line_.isEmpty()) {
    // Every row of ours ends with its line end, written in the same write:
    // a last line without one was cut off, and what is left of it could
    // still read as a row with a wrong number in its last field.
    if (state_ == State::Header)
      state_ = State::NotRecord;
    else if (state_ == State::Rows)
      ++badLines_;
    line_.clear();
  }
  while (!open_.empty())
    Damaged();
}

void RecordParser::TooLong() {
  if (state_ == State::Header) {
    state_ = State::NotRecord;
    return;
  }
  while (!open_.empty())
    Damaged();
  ++badLines_;
}

void RecordParser::Line(QByteArrayView line) {
  if (state_ == State::Header) {
    TakeHeader(line);
    return;
  }
  if (state_ != State::Rows)
    return;
  if (open_.empty()) {
    if (line.isEmpty() || line == "\r")
      return;
    // A row without quotes, nearly every row, is split in one look.
    const QByteArrayView text = line.endsWith('\r') ? line.chopped(1) : line;
    if (const int taken = TakeLikeLast(text); taken >= 0) {
      ++(taken != 0 ? rows_ : badLines_);
      return;
    }
    views_.Clear();
    const Marks marks = SplitAtCommas(text, views_);
    if (!marks.quote || QuotesClosed(line)) {
      if (marks.quote ? TakeRow(line) : TakeFields(true, marks.nul))
        ++rows_;
      else
        ++badLines_;
      return;
    }
    // Only a line that begins as a row does may open a row of several
    // lines: garbage full of stray quotes is skipped a line at a time.
    QDate day;
    const qsizetype comma = Find(line, ',');
    if (comma < 0 || !ReadTime(line.first(comma), day)) {
      ++badLines_;
      return;
    }
    open_.emplace_back(line.toByteArray());
    openBytes_ = line.size();
    return;
  }
  // A row whose quoted field holds line breaks, as a paste may bring.
  open_.emplace_back(line.toByteArray());
  openBytes_ += line.size() + 1;
  if (openBytes_ > MaxLineBytes) {
    Damaged();
    return;
  }
  if (QuotesClosed(line)) {
    // An even number of quotes leaves the field open.
    if (open_.size() > MaxOpenLines)
      Damaged();
    return;
  }
  QByteArray joined;
  joined.reserve(openBytes_);
  for (std::size_t i = 0; i < open_.size(); ++i) {
    if (i > 0)
      joined += '\n';
    joined += open_[i];
  }
  if (TakeRow(joined)) {
    ++rows_;
    open_.clear();
  } else {
    Damaged();
  }
}

void RecordParser::Damaged() {
  // The first line opened a quote that never closed into a row: it alone is
  // skipped, and the lines after it are read again as lines of their own.
  std::vector<QByteArray> rest(std::make_move_iterator(open_.begin() + 1),
                               std::make_move_iterator(open_.end()));
  open_.clear();
  ++badLines_;
  for (const QByteArray &line : rest)
    Line(line);
}

namespace {

// Splits one row of CSV into fields, unquoting them. False when it is not
// well-formed: a quote inside an unquoted field, text after a closing quote.
// The views point into text or into scratch, which must not grow meanwhile.
bool SplitFields(QByteArrayView text, FieldViews &fields, QByteArray &scratch) {
  fields.Clear();
  // The line end of the row; a CR inside quotes belongs to its field.
  if (text.endsWith('\r'))
    text.chop(1);
  if (!SplitAtCommas(text, fields).quote)
    return true;
  fields.Clear();
  scratch.clear();
  scratch.reserve(text.size());
  const char *const base = scratch.constData();
  qsizetype at = 0;
  for (;;) {
    if (at < text.size() && text[at] == '"') {
      const qsizetype first = scratch.size();
      ++at;
      for (;;) {
        if (at >= text.size())
          return false;
        if (text[at] == '"') {
          if (at + 1 < text.size() && text[at + 1] == '"') {
            scratch += '"';
            at += 2;
            continue;
          }
          ++at;
          break;
        }
        scratch += text[at++];
      }
      if (scratch.constData() != base)
        return false; // cannot happen: reserved for the whole row
      fields.Add(QByteArrayView(base + first, scratch.size() - first));
      if (at == text.size())
        return true;
      if (text[at] != ',')
        return false;
      ++at;
    } else {
      qsizetype comma = Find(text, ',', at);
      if (comma < 0)
        comma = text.size();
      const QByteArrayView field = text.sliced(at, comma - at);
      if (Find(field, '"') >= 0)
        return false;
      fields.Add(field);
      if (comma == text.size())
        return true;
      at = comma + 1;
    }
  }
}

} // namespace

void RecordParser::TakeHeader(QByteArrayView line) {
  if (line.startsWith("\xEF\xBB\xBF"))
    line = line.sliced(3);
  FieldViews fields;
  QByteArray scratch;
  state_ = State::NotRecord;
  if (!SplitFields(line, fields, scratch) || fields.count < ColumnCount)
    return;
  for (qsizetype i = 0; i < ColumnCount; ++i)
    if (fields[i] != QByteArrayView(Columns[i]))
      return;
  columns_ = fields.count;
  state_ = State::Rows;
}

bool RecordParser::TakeRow(QByteArrayView text) {
  if (Find(text, '\0') >= 0 || !SplitFields(text, views_, scratch_))
    return false;
  return TakeFields(false, false);
}

qsizetype RecordParser::LikeLastAt(QByteArrayView text) const {
  if (like_.isEmpty())
    return -1;
  // The time, up to its comma, is the row's own.
  const qsizetype comma = FirstComma(text);
  return comma >= 0 && GoesOnAsLike(text, comma) ? comma : -1;
}

bool RecordParser::GoesOnAsLike(QByteArrayView text, qsizetype comma) const {
  return text.size() - comma >= like_.size() &&
         SameText(text.data() + comma, like_.constData(), like_.size());
}

bool RecordParser::SameChildAndMode(QByteArrayView line) const {
  return state_ == State::Rows && open_.empty() && LikeLastAt(line) >= 0;
}

int RecordParser::TakeLikeLast(QByteArrayView text) {
  if (like_.isEmpty())
    return -1;
  qsizetype comma = -1;
  if (take_ == Take::Rows) {
    // A time that reads holds neither a comma nor a quote: the comma after
    // it, where a time's length puts it, is the line's first.
    for (const qsizetype at : {25, 20})
      if (text.size() > at && text[at] == ',' && TimeReads(text.first(at))) {
        comma = at;
        break;
      }
    if (comma < 0 || !GoesOnAsLike(text, comma))
      return -1;
    if (const QByteArrayView rest = text.sliced(comma + like_.size()); rest.size() <= 64)
      return TakeLikeRow(text.first(comma), rest);
  } else if ((comma = LikeLastAt(text)) < 0) {
    return -1;
  }
  views_.Clear();
  views_.Add(text.first(comma));
  views_.Add(text.sliced(comma + 1, likeCommas_[0] - 1));
  views_.Add(text.sliced(comma + likeCommas_[0] + 1, likeCommas_[1] - likeCommas_[0] - 1));
  views_.Add(text.sliced(comma + likeCommas_[1] + 1, like_.size() - likeCommas_[1] - 2));
  const Marks marks = SplitAtCommas(text.sliced(comma + like_.size()), views_);
  // A quote anywhere is left to the reading of quoted rows.
  if (marks.quote || (take_ != Take::Rows && Find(views_[0], '"') >= 0))
    return -1;
  return TakeFields(true, marks.nul, true) ? 1 : 0;
}

int RecordParser::TakeLikeRow(QByteArrayView time, QByteArrayView rest) {
  // The question, fact, answer, verdict and seconds, and any columns a
  // later version wrote after them.
  const Marks marks = MarkShort(rest);
  if (marks.quote)
    return -1;
  qsizetype ends[5];
  qsizetype found = 0;
  for (std::uint64_t commas = marks.commas; commas != 0; commas &= commas - 1, ++found)
    if (found < 5)
      ends[found] = std::countr_zero(commas);
  if (marks.nul || found != columns_ - 5)
    return 0;
  for (qsizetype at = found; at < 5; ++at)
    ends[at] = rest.size();
  RecordFields &row = row_;
  row.time = time;
  row.child = QByteArrayView(time.end() + 1, likeCommas_[0] - 1);
  row.machine =
      QByteArrayView(time.end() + likeCommas_[0] + 1, likeCommas_[1] - likeCommas_[0] - 1);
  row.mode = QByteArrayView(time.end() + likeCommas_[1] + 1, like_.size() - likeCommas_[1] - 2);
  row.question = rest.first(ends[0]);
  row.fact = rest.sliced(ends[0] + 1, ends[1] - ends[0] - 1);
  row.answer = rest.sliced(ends[1] + 1, ends[2] - ends[1] - 1);
  row.exercise = likeExercise_;
  if (!DayOf(time, row.day))
    return 0;
  if (row.fact.isEmpty() ||
      !ReadVerdict(rest.sliced(ends[2] + 1, ends[3] - ends[2] - 1), row.verdict) ||
      !ReadSeconds(rest.sliced(ends[3] + 1, ends[4] - ends[3] - 1), row.tenths))
    return 0;
  HandOn(row, true);
  return 1;
}

void RecordParser::RememberLike() {
  // From the comma after the time to the comma after the mode.
  const char *const begin = views_[1].data() - 1;
  like_ = QByteArray(begin, views_[4].data() - begin);
  likeHandedOn_ = false;
  likeCommas_[0] = views_[2].data() - 1 - begin;
  likeCommas_[1] = views_[3].data() - 1 - begin;
}

bool RecordParser::TakeFields(bool plain, bool nul, bool like) {
  if (take_ == Take::ChildAndMode && plain) {
    // The second and fourth fields of a line without quotes; a line with
    // quotes is read whole below, as whether it is a row decides how the
    // lines after it are read.
    if (views_.count < 5)
      return false;
    // Kept from row to row: a row's worth of fields, made anew for every
    // line, cost as much as the rest of its reading.
    RecordFields &row = owner_;
    row.child = views_[1];
    if (like) {
      row.exercise = likeExercise_;
    } else {
      if (row.child.isEmpty() || !ReadMode(views_[3], row.exercise))
        return false;
      likeExercise_ = row.exercise;
      RememberLike();
    }
    HandOn(row, true);
    return true;
  }
  if (nul || views_.count != columns_)
    return false;
  RecordFields &row = row_; // every field set below
  row.time = views_[0];
  row.child = views_[1];
  row.machine = views_[2];
  row.mode = views_[3];
  row.question = views_[4];
  row.fact = views_[5];
  row.answer = views_[6];
  // A row like the last has had its time read already.
  if ((!like && !TimeReads(row.time)) || !DayOf(row.time, row.day))
    return false;
  if (like) {
    row.exercise = likeExercise_;
  } else {
    if (row.child.isEmpty() || !ReadMode(row.mode, row.exercise))
      return false;
    if (plain) {
      likeExercise_ = row.exercise;
      RememberLike();
    }
  }
  if (row.fact.isEmpty() || !ReadVerdict(views_[7], row.verdict) ||
      !ReadSeconds(views_[8], row.tenths))
    return false;
  HandOn(row, plain);
  return true;
}

bool RecordParser::DayOf(QByteArrayView time, QDate &day) {
  // A run's rows are mostly of one day: its date is worked out once.
  if (SameBytes<sizeof lastDate_>(time.data(), lastDate_)) {
    day = lastDay_;
    return true;
  }
  if (!ReadDate(time.data(), day))
    return false;
  std::memcpy(lastDate_, time.data(), sizeof lastDate_);
  lastDay_ = day;
  return true;
}

bool RecordParser::TimeReads(QByteArrayView time) {
  const char *const p = time.data();
  // Its date, hour and offset as the last time's: its minutes and seconds.
  if (time.size() == lastTimeSize_ && SameBytes<14>(p, lastTime_) &&
      (time.size() == 20 ? p[19] == lastTime_[19] : std::memcmp(p + 19, lastTime_ + 19, 6) == 0)) {
    const int minute = TwoDigits(p + 14);
    const int second = TwoDigits(p + 17);
    return p[16] == ':' && minute >= 0 && minute <= 59 && second >= 0 && second <= 60;
  }
  if (!ReadClock(time))
    return false;
  std::memcpy(lastTime_, p, std::size_t(time.size()));
  lastTimeSize_ = time.size();
  return true;
}

void RecordParser::HandOn(RecordFields &row, bool plain) {
  // A row without quotes writes its child, machine and mode as like_ does:
  // it is either like the last or what like_ was taken from.
  row.likeLast = plain && likeHandedOn_;
  sink_.Row(row);
  likeHandedOn_ = plain;
}

namespace {

class RowCollector : public RecordSink {
public:
  std::vector<RecordRow> rows;

  void Row(const RecordFields &fields) override {
    RecordRow row;
    row.time = QDateTime::fromString(QString::fromLatin1(fields.time), Qt::ISODate);
    row.child = ReadCsvText(fields.child);
    row.machine = ReadCsvText(fields.machine);
    row.mode = ReadCsvText(fields.mode);
    row.question = ReadCsvText(fields.question);
    row.fact = ReadCsvText(fields.fact);
    row.answer = ReadCsvText(fields.answer);
    row.verdict = fields.verdict;
    row.seconds = fields.tenths / 10.0;
    rows.push_back(std::move(row));
  }
};

} // namespace

ReadRecordsResult ReadRecordText(QByteArrayView text) {
  RowCollector collector;
  RecordParser parser(collector);
  parser.Feed(text);
  parser.Finish();
  ReadRecordsResult result;
  result.isRecord = parser.IsRecord();
  result.rows = std::move(collector.rows);
  result.badLines = parser.BadLines();
  return result;
}
