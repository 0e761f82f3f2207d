// SPDX-License-Identifier: GPL-3.0-or-later
#include "Record.h"

#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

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

// Digits only, at most nine of them; -1 otherwise.
int Digits(QByteArrayView text) {
  if (text.isEmpty() || text.size() > 9)
    return -1;
  int value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return -1;
    value = value * 10 + (c - '0');
  }
  return value;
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
  const qsizetype point = Find(text, '.');
  const QByteArrayView whole = point < 0 ? text : text.first(point);
  const int seconds = Digits(whole);
  if (seconds < 0 || seconds > 9999999)
    return false;
  int tenth = 0;
  if (point >= 0) {
    const QByteArrayView decimals = text.sliced(point + 1);
    if (decimals.isEmpty() || Digits(decimals.first(std::min<qsizetype>(decimals.size(), 9))) < 0)
      return false;
    for (const char c : decimals)
      if (c < '0' || c > '9')
        return false;
    tenth = decimals[0] - '0';
    if (decimals.size() > 1 && decimals[1] >= '5')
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
    const bool plain = Find(line, '"') < 0;
    if (plain || QuotesClosed(line)) {
      if (TakeRow(line, plain))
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
// plain: the caller knows the text holds no quote.
bool SplitFields(QByteArrayView text, std::vector<QByteArrayView> &fields, QByteArray &scratch,
                 bool plain = false) {
  fields.clear();
  // The line end of the row; a CR inside quotes belongs to its field.
  if (text.endsWith('\r'))
    text.chop(1);
  if (plain || Find(text, '"') < 0) {
    qsizetype start = 0;
    for (;;) {
      const qsizetype comma = Find(text, ',', start);
      if (comma < 0) {
        fields.push_back(text.sliced(start));
        return true;
      }
      fields.push_back(text.sliced(start, comma - start));
      start = comma + 1;
    }
  }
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
      fields.push_back(QByteArrayView(base + first, scratch.size() - first));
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
      fields.push_back(field);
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
  std::vector<QByteArrayView> fields;
  QByteArray scratch;
  state_ = State::NotRecord;
  if (!SplitFields(line, fields, scratch) || qsizetype(fields.size()) < ColumnCount)
    return;
  for (qsizetype i = 0; i < ColumnCount; ++i)
    if (fields[std::size_t(i)] != QByteArrayView(Columns[i]))
      return;
  columns_ = qsizetype(fields.size());
  state_ = State::Rows;
}

bool RecordParser::TakeRow(QByteArrayView text, bool plain) {
  if (take_ == Take::ChildAndMode && plain) {
    // The second and fourth fields of a line without quotes; a line with
    // quotes is read whole below, as whether it is a row decides how the
    // lines after it are read.
    qsizetype commas[4] = {-1, -1, -1, -1};
    for (qsizetype i = 0, from = 0; i < 4; from = commas[i++] + 1)
      if ((commas[i] = Find(text, ',', from)) < 0)
        return false;
    RecordFields row;
    row.child = text.sliced(commas[0] + 1, commas[1] - commas[0] - 1);
    if (row.child.isEmpty() ||
        !ReadMode(text.sliced(commas[2] + 1, commas[3] - commas[2] - 1), row.exercise))
      return false;
    sink_.Row(row);
    return true;
  }
  if (Find(text, '\0') >= 0)
    return false;
  if (!SplitFields(text, views_, scratch_, plain) || qsizetype(views_.size()) != columns_)
    return false;
  RecordFields row;
  row.time = views_[0];
  row.child = views_[1];
  row.machine = views_[2];
  row.mode = views_[3];
  row.question = views_[4];
  row.fact = views_[5];
  row.answer = views_[6];
  // A run's rows are mostly of one day: its date is worked out once.
  if (!ReadClock(row.time))
    return false;
  if (std::memcmp(row.time.data(), lastDate_, sizeof lastDate_) == 0) {
    row.day = lastDay_;
  } else if (ReadDate(row.time.data(), row.day)) {
    std::memcpy(lastDate_, row.time.data(), sizeof lastDate_);
    lastDay_ = row.day;
  } else {
    return false;
  }
  if (row.child.isEmpty() || !ReadMode(row.mode, row.exercise) || row.fact.isEmpty() ||
      !ReadVerdict(views_[7], row.verdict) || !ReadSeconds(views_[8], row.tenths))
    return false;
  sink_.Row(row);
  return true;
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
