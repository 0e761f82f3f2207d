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
  // a row (a few lines more than the rows, never fewer). Rows() and
  // BadLines() then count those lines.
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
  // plain: the text holds no quote.
  bool TakeRow(QByteArrayView text, bool plain = false);

  RecordSink &sink_;
  Take take_;
  State state_ = State::Header;
  qsizetype columns_ = 0;
  QByteArray line_;              // the line being fed, when it spans pieces
  bool lineTooLong_ = false;     // its bytes are being dropped
  std::vector<QByteArray> open_; // lines of a row whose quote is still open
  qsizetype openBytes_ = 0;
  std::vector<QByteArrayView> views_;
  QByteArray scratch_;
  char lastDate_[10] = {}; // the date of the last row read, and its day
  QDate lastDay_;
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
