// SPDX-License-Identifier: GPL-3.0-or-later
// The class report for a terminal: a teacher who has collected the records
// of many machines into one folder gets the summary a spreadsheet reads,
// with no window and no display.
#pragma once

#include <QString>

#include <cstdint>
#include <cstdio>
#include <span>

#include "Fluency.h"

class ClassRecords;
struct FolderCounts;

// Writes the summary of every record in the folder (and the folders below
// it) to out as CSV, the same as the progress window's export, and returns
// 0. Says on err, and returns 2, when the folder is missing or cannot be
// read; returns 1 when out cannot be written. Skipped lines, and what was
// passed over (files that are not records or cannot be read, pipes and
// devices, folders that cannot be read, paths too long to open), are told on
// err with their counts, not counted as a failure. Right answers within
// fluencyTenths tenths of a second count as fluent. Its memory grows with one
// child's facts of one exercise, not with the class's rows; it reads the
// files on every core.
int WriteClassReport(const QString &folder, std::FILE *out, std::FILE *err,
                     int fluencyTenths = DefaultFluencyTenths);

// How many answers took so many tenths of a second.
struct TenthsCount {
  std::int32_t tenths = 0;
  std::uint32_t count = 0;
};
// The median of counted answers, in seconds, as the summary gives it: the
// middle answer's, or halfway between the two middle ones; 0 for none. The
// counts in the order of their tenths.
double MedianSeconds(std::span<const TenthsCount> counts);

// The reading of a report that needs every row (the printed one): reads
// the folder into records and returns 0, or says on err, as the class
// report does, why not and returns 2.
int ReadReportFolder(const QString &folder, ClassRecords &records, std::FILE *err);
// Tells on err the lines skipped and what was passed over, each kind with its
// count, and a folder with no records at all.
void TellPassedOver(const QString &folder, const FolderCounts &records, std::FILE *err);
