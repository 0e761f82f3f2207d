// SPDX-License-Identifier: GPL-3.0-or-later
// One CSV field, as the records and the summary's export write it and as the
// record reader takes it back: RFC 4180 quoting, and the guard that keeps a
// spreadsheet from taking a text for a formula. Both sides keep to these
// rules only, so what one writes the other reads back exactly.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>

// A text as one CSV field. Quoted when it holds a comma, a quote, CR or LF,
// quotes doubled. A text a spreadsheet would take for a formula (one that
// begins with '=', '+', '-', '@', TAB or CR and is not a plain whole number
// such as "-11" or "+56") gets an apostrophe in front, the spreadsheets' own
// mark for "this is text"; so does a text that already begins with one, so
// that ReadCsvText can take exactly one away again.
QString CsvField(const QString &text);

// CsvField's text appended in UTF-8, without its work for the plain ASCII
// texts that facts and most names are.
void AppendCsvField(std::string &line, const QString &text);

// A text as one cell of a tab-separated line that a spreadsheet may open:
// each tab becomes a space, so the text stays in its column, and the text
// gets CsvField's apostrophe guard; nothing is quoted. A plain whole number
// comes back unchanged.
QString TabSeparatedCell(const QString &text);

// Whether the UTF-8 text is its own field both ways: printable ASCII that
// CsvField writes as it is and ReadCsvText reads as it is.
bool IsOwnCsvField(QByteArrayView text);

// The inverse of the apostrophe CsvField may add, from UTF-8; a field that
// is not UTF-8 (a record saved again by a spreadsheet) is read as
// Windows-1252, as the settings file is.
QString ReadCsvText(QByteArrayView field);
