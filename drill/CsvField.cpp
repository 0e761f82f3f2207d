// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvField.h"

#include "Cp1252.h"

#include <string_view>

namespace {

// What a spreadsheet takes a field beginning with for the start of a formula.
constexpr std::string_view FormulaStarts = "=+-@\t\r";

bool IsFormulaStart(QChar c) {
  return c.unicode() < 0x80 && FormulaStarts.find(char(c.unicode())) != std::string_view::npos;
}

// One optional sign, then at least one digit and nothing else: "-11" and "+56" pass, while "", "-"
// and "-1.5" fail.
bool IsPlainWholeNumber(const QString &text) {
  qsizetype at = 0;
  if (at < text.size() && (text[at] == QLatin1Char('+') || text[at] == QLatin1Char('-')))
    ++at;
  if (at == text.size())
    return false;
  for (; at < text.size(); ++at)
    if (text[at] < QLatin1Char('0') || text[at] > QLatin1Char('9'))
      return false;
  return true;
}

// Whether the apostrophe guard goes in front of text.
bool NeedsMark(const QString &text) {
  // A leading apostrophe always gets another, so the reader's single strip gives it back. "=1+1"
  // and "-x" get one, and "-11" gets none.
  return !text.isEmpty() &&
         (text[0] == QLatin1Char('\'') || (IsFormulaStart(text[0]) && !IsPlainWholeNumber(text)));
}

} // namespace

QString CsvField(const QString &text) {
  QString field = text;
  // A NUL would make the line look damaged to every reader, ours included.
  field.replace(QChar(0), QChar(QChar::ReplacementCharacter));
  // The mark goes in before quoting, so it ends up inside the quotes: =a,b is written as "'=a,b".
  if (NeedsMark(field))
    field.prepend(QLatin1Char('\''));
  if (field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('"')) ||
      field.contains(QLatin1Char('\r')) || field.contains(QLatin1Char('\n'))) {
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    field = QLatin1Char('"') + field + QLatin1Char('"');
  }
  return field;
}

QString TabSeparatedCell(const QString &text) {
  QString cell = text;
  cell.replace(QLatin1Char('\t'), QLatin1Char(' '));
  if (NeedsMark(cell))
    cell.prepend(QLatin1Char('\''));
  return cell;
}

void AppendCsvField(std::string &line, const QString &text) {
  // Empty text, or any character outside printable ASCII, a comma or a quote, sends the text
  // through CsvField; otherwise it needs no quoting or UTF-8 work and is appended byte by byte.
  bool plain = !text.isEmpty();
  for (const QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == QLatin1Char(',') ||
        c == QLatin1Char('"')) {
      plain = false;
      break;
    }
  if (!plain || NeedsMark(text)) {
    line += CsvField(text).toStdString();
    return;
  }
  for (const QChar c : text)
    line += char(c.unicode());
}

QString ReadCsvText(QByteArrayView field) {
  // Only an apostrophe followed by another apostrophe or a formula start is taken away, the only
  // cases NeedsMark adds one, so "'abc" keeps its apostrophe.
  if (field.size() >= 2 && field[0] == '\'' &&
      (field[1] == '\'' || FormulaStarts.find(field[1]) != std::string_view::npos))
    field = field.sliced(1);
  return FromUtf8OrCp1252(field);
}

bool IsOwnCsvField(QByteArrayView text) {
  // Stricter than NeedsMark: any leading formula start fails here, even a plain number such as
  // "-11" that CsvField leaves unmarked.
  if (text.isEmpty() || text.front() == '\'' ||
      FormulaStarts.find(text.front()) != std::string_view::npos)
    return false;
  for (const char c : text)
    if (c < 0x20 || c > 0x7E || c == ',' || c == '"')
      return false;
  return true;
}
