// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassReport.h"

#include <QFile>

#include "Summary.h"

int WriteClassReport(const QString &folder, std::FILE *out, std::FILE *err) {
  ClassRecords records;
  const QByteArray name = QFile::encodeName(folder);
  switch (ReadRecordFolder(folder, records)) {
  case FolderRead::Done:
  case FolderRead::Cancelled:
    break;
  case FolderRead::Missing:
    std::fprintf(err, "taulescorvil: %s: no such folder\n", name.constData());
    return 2;
  case FolderRead::Unreadable:
    std::fprintf(err, "taulescorvil: %s: the folder cannot be read\n", name.constData());
    return 2;
  }
  const QByteArray csv = Summary(records).ExportCsv();
  if (std::fwrite(csv.constData(), 1, std::size_t(csv.size()), out) != std::size_t(csv.size()) ||
      std::fflush(out) != 0) {
    std::fprintf(err, "taulescorvil: the report could not be written\n");
    return 1;
  }
  // What was passed over is told, each kind with its count; none of it is a
  // failure of the report.
  const struct {
    qint64 count;
    const char *one;
    const char *many;
  } passedOver[] = {
      {records.badLines, "line skipped (not a row of a record)",
       "lines skipped (not rows of records)"},
      {records.otherFiles, ".csv file passed over (not a record)",
       ".csv files passed over (not records)"},
      {records.unreadableFiles, ".csv file passed over (cannot be read)",
       ".csv files passed over (cannot be read)"},
      {records.notFiles, ".csv entry passed over (a pipe or a device, not a file)",
       ".csv entries passed over (pipes or devices, not files)"},
      {records.unreadableFolders, "folder passed over (cannot be read)",
       "folders passed over (cannot be read)"},
      {records.tooLongPaths, "entry passed over (its path is too long to open)",
       "entries passed over (their paths are too long to open)"},
  };
  for (const auto &kind : passedOver)
    if (kind.count > 0)
      std::fprintf(err, "taulescorvil: %lld %s\n", static_cast<long long>(kind.count),
                   kind.count == 1 ? kind.one : kind.many);
  if (records.recordFiles == 0)
    std::fprintf(err, "taulescorvil: %s: no records found\n", name.constData());
  return 0;
}
