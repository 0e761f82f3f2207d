// SPDX-License-Identifier: GPL-3.0-or-later
// The class report for a terminal: a teacher who has collected the records
// of many machines into one folder gets the summary a spreadsheet reads,
// with no window and no display.
#pragma once

#include <QString>

#include <cstdio>

// Writes the summary of every record in the folder (and the folders below
// it) to out as CSV, the same as the progress window's export, and returns
// 0. Says on err, and returns 2, when the folder is missing or cannot be
// read; returns 1 when out cannot be written. Skipped lines, and what was
// passed over (files that are not records or cannot be read, pipes and
// devices, folders that cannot be read, paths too long to open), are told on
// err with their counts, not counted as a failure.
int WriteClassReport(const QString &folder, std::FILE *out, std::FILE *err);
