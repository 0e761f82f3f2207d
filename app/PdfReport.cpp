// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfReport.h"

#include "ClassReport.h"
#include "ProgressPrint.h"
#include "Summary.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>

// Fluency is given as tenths and goes both into the filter that builds the summary and into what
// is printed, so the pages and the figures under them use the same threshold.
int WritePdfReport(const QString &folder, const QString &file, Language language, int fluencyTenths,
                   std::FILE *err) {
  ClassRecords records;
  // A nonzero status from reading the folder is passed on unchanged, before any output file is
  // opened, so a failed read creates no file at all.
  if (const int status = ReadReportFolder(folder, records, err); status != 0)
    return status;
  SummaryFilter filter;
  filter.fluencyTenths = fluencyTenths;
  PrintedProgress what;
  what.language = language;
  what.folder = folder;
  what.summary = std::make_shared<const Summary>(records, filter);
  what.fluencyTenths = fluencyTenths;

  // Written whole or not at all: a half-written report is never left behind
  // under the name asked for.
  QSaveFile saved(file);
  bool written = saved.open(QIODevice::WriteOnly);
  if (written) {
    QPdfWriter pdf(&saved);
    pdf.setTitle(QStringLiteral("taulescorvil"));
    pdf.setCreator(QStringLiteral("taulescorvil"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    written = PaintProgressPages(pdf, what);
  }
  // The commit is tried only when opening and painting both succeeded; without a commit the
  // QSaveFile discards its temporary copy, and the file named keeps its earlier content.
  written = written && saved.commit();
  if (!written) {
    std::fprintf(err, "taulescorvil: %s: the report could not be written\n",
                 QFile::encodeName(file).constData());
    return 1;
  }
  // This runs only once the report is in place under its name.
  TellPassedOver(folder, records, err);
  return 0;
}
