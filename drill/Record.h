// SPDX-License-Identifier: GPL-3.0-or-later
// The record of a run: one CSV row per answer, beside the run's text log, for
// a teacher's spreadsheet and for the progress summary. Rows are written as
// answers are given and read back line by line; anything that is not a row
// of ours (another version's file, a hand-edited line, a line cut off by a
// kill, a damaged disk block) is skipped and counted, never trusted.
//
// A record file is RFC 4180 CSV in UTF-8 without a byte order mark, lines
// ended by CR LF, whose first line is RecordHeader(). Its columns:
//   time      when the answer was given, local time with its offset
//             (2026-12-17T10:19:19+01:00)
//   child     the child's name
//   machine   the computer's name
//   mode      the exercise's code (TM1X, SE2X, ...)
//   question  as the question label showed it ("(-4) . 3")
//   fact      the question's fact in one written form ("(-4) x 3")
//   answer    as typed, empty for a give-up
//   verdict   right, wrong or gave_up
//   seconds   from the question shown to the answer, one decimal, '.'
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

#include "CsvField.h"

enum class Verdict : std::uint8_t { Right, Wrong, GaveUp };

// "right", "wrong" or "gave_up", as the record writes it.
const char *VerdictName(Verdict verdict);

struct RecordRow {
  QDateTime time;
  QString child;
  QString machine;
  QString mode;
  QString question;
  QString fact;
  QString answer;
  Verdict verdict = Verdict::Right;
  double seconds = 0;

  bool operator==(const RecordRow &) const = default;
};

// The first line of every record, without its line end.
QString RecordHeader();

// One row, without its line end.
QString RecordLine(const RecordRow &row);

// The time as its own time zone tells it (the program passes local time),
// with its offset from UTC, to the second.
QString RecordTime(const QDateTime &time);

// One row as the reader sees it: the texts are views into the reader's
// buffer, UTF-8, unquoted, valid until the next line is fed.
struct RecordFields {
  QByteArrayView time, child, machine, mode, question, fact, answer;
  std::uint8_t exercise = 0; // the mode's place in Exercises
  Verdict verdict = Verdict::Right;
  QDate day;               // the date written in time: the child's own day
  std::int32_t tenths = 0; // seconds, in tenths
  // The row writes its child, machine and mode as the row handed on before
  // it in the same file did: a sink that judged that row's may take its
  // judgement for this one.
  bool likeLast = false;
};

// The fields of a line as views into it: the first few kept, every one
// counted, without an allocation.
struct FieldViews {
  static constexpr qsizetype Kept = 16;
  QByteArrayView at[Kept];
  qsizetype count = 0;
  void Clear() { count = 0; }
  void Add(QByteArrayView field) {
    if (count < Kept)
      at[count] = field;
    ++count;
  }
  QByteArrayView operator[](qsizetype i) const { return at[i]; }
};

// Whatever takes the rows of a reader.
class RecordSink {
public:
  virtual ~RecordSink() = default;
  virtual void Row(const RecordFields &row) = 0;
  // The rows that follow come from another file.
  virtual void BeginFile() {}
};

// Reads one file's text, fed in pieces of any size. The first line decides:
// a file whose header is not ours (a byte order mark allowed, and columns
// after our nine, which a later version may add) is not a record, and the
// reader stops (Feed returns false). Rows must have as many fields as the
// header; a row that does not, or whose time, child, mode, fact, verdict or
// seconds do not read, or that holds a NUL, is skipped and counted; so is a
// last line without its line end, which a row of ours always has (it was cut
// off). Empty lines are passed over. A field may hold line breaks when
// quoted, in a row whose first line begins with a time; a quote left open
// for more than a few lines is taken as damage: its first line is skipped and
// the lines after it are read as lines of their own. Lines longer than
// MaxLineBytes are skipped without being kept. Whatever the bytes fed, the
// work stays within a small multiple of their number.
class RecordParser {
public:
  static constexpr qsizetype MaxLineBytes = 16 * 1024;

  // What the rows handed on hold: every field, read and checked; or, for a
  // reader that only wants to know whose rows of which exercise a file
  // holds, the child and the exercise, handed on for every line that may be
  // a row (a few lines more than the rows, never fewer) unless a line
  // handed on before it wrote them alike. Rows() and BadLines() then count
  // those lines.
  enum class Take { Rows, ChildAndMode };
  explicit RecordParser(RecordSink &sink, Take take = Take::Rows);
  RecordParser(const RecordParser &) = delete;
  RecordParser &operator=(const RecordParser &) = delete;

  // False once the file has shown it is not a record.
  bool Feed(QByteArrayView bytes);
  // The end of the file.
  void Finish();

  bool IsRecord() const { return state_ == State::Rows; }
  qint64 Rows() const { return rows_; }
  qint64 BadLines() const { return badLines_; }

private:
  enum class State { Header, Rows, NotRecord };
  void Line(QByteArrayView line);
  void TooLong();
  void Damaged();
  void TakeHeader(QByteArrayView line);
  // A row that holds quotes, or lines joined into one: split here.
  bool TakeRow(QByteArrayView text);
  // The row split into views_. plain: it holds no quote; nul: it holds a NUL;
  // like: its child, machine and mode are those of like_.
  bool TakeFields(bool plain, bool nul, bool like = false);
  // A line without quotes whose child, machine and mode are written as
  // the last such row's: 1 for a row, 0 for a line skipped, -1 for another
  // line, which is read as any other.
  int TakeLikeLast(QByteArrayView text);
  // The rest of such a row, of a time read already, after its mode.
  int TakeLikeRow(QByteArrayView time, QByteArrayView rest);
  // Where the time's comma is in a text that goes on as like_, or -1.
  qsizetype LikeLastAt(QByteArrayView text) const;
  // A row's line whose child and mode are written as the last row's, for a
  // reader that wants only these: whether it holds a quote is asked apart.
  bool SameChildAndMode(QByteArrayView line) const;
  void RememberLike();
  // Whether text goes on as like_ from its time's comma.
  bool GoesOnAsLike(QByteArrayView text, qsizetype comma) const;
  // Whether a time's clock reads, and the day of its date.
  bool TimeReads(QByteArrayView time);
  bool DayOf(QByteArrayView time, QDate &day);
  // Hands the row on to the sink. plain: it holds no quote.
  void HandOn(RecordFields &row, bool plain);

  RecordSink &sink_;
  Take take_;
  State state_ = State::Header;
  qsizetype columns_ = 0;
  QByteArray line_;              // the line being fed, when it spans pieces
  bool lineTooLong_ = false;     // its bytes are being dropped
  std::vector<QByteArray> open_; // lines of a row whose quote is still open
  qsizetype openBytes_ = 0;
  FieldViews views_;
  // ",child,machine,mode," as the last row without quotes wrote them, with
  // where the machine's and the mode's commas stand in it, and the mode's
  // exercise: the rows of a run repeat them, and a row that does is split
  // after them only.
  QByteArray like_;
  RecordFields row_;   // the row handed on
  RecordFields owner_; // the child and mode handed on, the rest left empty
  qsizetype likeCommas_[2] = {};
  std::uint8_t likeExercise_ = 0;
  bool likeHandedOn_ = false; // the last row handed on wrote them as like_
  QByteArray scratch_;
  char lastDate_[10] = {}; // the date of the last row read, and its day
  QDate lastDay_;
  // The last time read, whose date, hour and offset the next row's mostly
  // repeats: only its minutes and seconds are read again.
  char lastTime_[25] = {};
  qsizetype lastTimeSize_ = 0;
  qint64 rows_ = 0;
  qint64 badLines_ = 0;
};

// A whole record's text read into rows, for tests and small tools.
struct ReadRecordsResult {
  bool isRecord = false;
  std::vector<RecordRow> rows;
  qint64 badLines = 0;
};
ReadRecordsResult ReadRecordText(QByteArrayView text);
