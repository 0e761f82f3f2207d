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
  if (records.badLines > 0)
    std::fprintf(err, "taulescorvil: %lld %s\n", static_cast<long long>(records.badLines),
                 records.badLines == 1 ? "line skipped (not a row of a record)"
                                       : "lines skipped (not rows of records)");
  if (records.otherFiles > 0)
    std::fprintf(err, "taulescorvil: %lld %s\n", static_cast<long long>(records.otherFiles),
                 records.otherFiles == 1 ? ".csv file passed over (not a record)"
                                         : ".csv files passed over (not records)");
  if (records.copiedFiles > 0)
    std::fprintf(err, "taulescorvil: %lld %s\n", static_cast<long long>(records.copiedFiles),
                 records.copiedFiles == 1 ? ".csv file passed over (a copy of one read)"
                                          : ".csv files passed over (copies of ones read)");
  if (records.recordFiles == 0)
    std::fprintf(err, "taulescorvil: %s: no records found\n", name.constData());
  return 0;
}
