// SPDX-License-Identifier: GPL-3.0-or-later
// The one conversion between the program's texts (QString) and the
// calculator's Windows-1252 bytes.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <string>

// Characters Windows-1252 cannot hold become '?'.
std::string ToCp1252(const QString &text);
QString FromCp1252(const std::string &bytes);

// Bytes as UTF-8, or as Windows-1252 when they are not UTF-8: a text written
// by hand in another editor (a setting, a record saved by a spreadsheet).
QString FromUtf8OrCp1252(QByteArrayView bytes);
