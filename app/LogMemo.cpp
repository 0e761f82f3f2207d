// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogMemo.h"

void AppendLogLine(QString &log, const QString &line) {
  log += line;
  log += QLatin1Char('\n');
}

// Each "\n", "\r" or U+2029 ends a line, so "a\r\n" gives "a" and "". Text after the last break is
// dropped, so "a\nb" gives only "a".
QStringList LogLinesOf(const QString &log) {
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i < log.size(); ++i) {
    const char16_t c = log.at(i).unicode();
    if (c == u'\n' || c == u'\r' || c == 0x2029) {
      lines << log.mid(start, i - start);
      start = i + 1;
    }
  }
  return lines;
}
