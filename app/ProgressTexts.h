// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's texts in both interface languages.
#pragma once

#include <QString>

#include "Language.h"

enum class ProgressText {
  MenuVeureElProgres,
  WindowTitle,
  ChildLabel,
  EveryChild,
  FromLabel,
  ToLabel,
  OtherFolder,
  OtherFolderTitle,
  ExportCsv,
  ExportTitle,
  ExportFileName,
  ExportSaved,  // %1: the file
  ExportFailed, // %1: the file
  Cancel,
  Reading,       // while the files are looked for
  ReadingFiles,  // %1 of %2 files read
  FolderShown,   // %1: the folder
  FolderMissing, // %1: the folder
  FolderUnreadable,
  ReadCancelled,
  RecordsRead,  // %1 record files, %2 answers
  SkippedLine,  // one line
  SkippedLines, // %1 lines, more than one
  TabSumar,
  TabRestar,
  TabMultiplicar,
  TabDividir,
  GridTS1X, // how a cell's row and column make its fact
  GridTR1X,
  GridTM1X,
  GridTD1X,
  CellCounts,     // %1: the fact, %2 right of %3 asked
  CellNeverAsked, // %1: the fact
  CellOthers,     // %1 wrong, %2 given up
  CellMedian,     // %1 seconds
  StandingNeverAsked,
  StandingMostlyMissed,
  StandingSometimes,
  StandingMostlyRight,
  LegendName,
  SignedTitle,
  ColumnExercise,
  ColumnAsked,
  ColumnRight,
  ColumnWrong,
  ColumnGaveUp,
  ColumnMedian,
  PerDay,
  PerWeek,
  ChartPeriodName,
  ChartName,
  ChartBars,
  ChartLine,
  ChartNothing,
  ChartDayFigures,  // %1 day, %2 answered, %3 per cent right
  ChartWeekFigures, // %1 the week's Monday, %2 answered, %3 per cent right
  Count
};

QString Text(Language language, ProgressText key);
