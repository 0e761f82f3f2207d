// SPDX-License-Identifier: GPL-3.0-or-later
// The interface texts: an English source for each, translated into every
// interface language by the files in translations/.
#pragma once

#include <QString>

#include <optional>

#include "Language.h"

enum class TextKey {
  WindowTitle,
  MenuSortir,
  MenuOpcions,
  MenuLlengua,
  MenuVeureElsBotonsNumerics,
  MenuLlegirResultatAmbElProgramaVocari,
  MenuLlegirEnVeuAlta,
  // The hint of MenuLlegirEnVeuAlta while there is no voice to speak with.
  VoiceMissingHint,
  VoiceStoppedHint,
  MenuIniciarDeNou,
  MenuCopiarALaCarpeta,
  MenuParlantDe,
  MenuObrirLaCarpetaDelsRegistres,
  ButtonEsborrar,
  BitBtnDAcord,
  ButtonNou,
  RadioButtonTS1X,
  RadioButtonTR1X,
  RadioButtonTM1X,
  RadioButtonTD1X,
  RadioButtonSE1X,
  RadioButtonME1X,
  RadioButtonS3E1X,
  RadioButtonM3E1X,
  RadioButtonSE2X,
  RadioButtonME2X,
  QuestionsPrefix,
  CorrectPrefix,
  RightAnswerText,
  WrongAnswerText,
  // Names a screen reader gives the controls whose caption says little.
  AnswerFieldName,
  ClearKeyName,
  ExercisesGroupName,
  // The status line shown while the run's log cannot reach its file.
  LabelAvisRegistre,
  // The teacher's choices: which tables, and whether missed facts come back.
  MenuTriarLesTaules,
  MenuRepetirLesQueCosten,
  TablesDialogTitle,
  TablesDialogPrompt,
  TablesDialogAll,
  // "%1" is the table's number.
  TablesDialogTableName,
  TablesDialogOk,
  TablesDialogCancel,
  // The activity log's line after an exercise's header; "%1" lists the
  // tables, "7, 8".
  TablesLogLine,
  // The child's name that the records carry: the menu item, and the title
  // and question of the small window that asks for it.
  MenuNomDeLAlumne,
  ChildNameTitle,
  ChildNameLabel,
  // The progress window's texts, and its menu item. Those with "%1" and
  // more are filled in with arg(), in the order noted.
  MenuVeureElProgres,
  ProgressWindowTitle,
  ProgressChildLabel,
  ProgressEveryChild,
  ProgressFromLabel,
  ProgressToLabel,
  ProgressOtherFolder,
  ProgressOtherFolderTitle,
  ProgressExportCsv,
  ProgressExportTitle,
  ProgressExportFileName,
  ProgressExportSaved,  // %1: the file
  ProgressExportFailed, // %1: the file
  ProgressCancel,
  ProgressReading,       // while the files are looked for
  ProgressReadingFiles,  // %1 of %2 files read
  ProgressFolderShown,   // %1: the folder
  ProgressFolderMissing, // %1: the folder
  ProgressFolderUnreadable,
  ProgressReadCancelled,
  ProgressRecordsRead,  // %1 record files, %2 answers
  ProgressSkippedLine,  // one line
  ProgressSkippedLines, // %1 lines, more than one
  ProgressTabSumar,
  ProgressTabRestar,
  ProgressTabMultiplicar,
  ProgressTabDividir,
  ProgressGridTS1X, // how a cell's row and column make its fact
  ProgressGridTR1X,
  ProgressGridTM1X,
  ProgressGridTD1X,
  ProgressCellCounts,     // %1: the fact, %2 right of %3 asked
  ProgressCellNeverAsked, // %1: the fact
  ProgressCellOthers,     // %1 wrong, %2 given up
  ProgressCellMedian,     // %1 seconds
  ProgressStandingNeverAsked,
  ProgressStandingMostlyMissed,
  ProgressStandingSometimes,
  ProgressStandingMostlyRight,
  ProgressLegendName,
  ProgressSignedTitle,
  ProgressColumnExercise,
  ProgressColumnAsked,
  ProgressColumnRight,
  ProgressColumnWrong,
  ProgressColumnGaveUp,
  ProgressColumnMedian,
  ProgressPerDay,
  ProgressPerWeek,
  ProgressChartPeriodName,
  ProgressChartName,
  ProgressChartBars,
  ProgressChartLine,
  ProgressChartNothing,
  ProgressChartDayFigures,  // %1 day, %2 answered, %3 per cent right
  ProgressChartWeekFigures, // %1 the week's Monday, %2 answered, %3 per cent right
  // The message shown when the log folder cannot be opened (its title and
  // its words before the folder's path).
  FolderNotOpenedTitle,
  FolderNotOpenedText,
  Count
};

QString Text(Language language, TextKey key);

// The language the interface speaks in, with the ticks of the language items:
// the ticked one, Catalan while none is.
inline Language InterfaceLanguage(std::optional<Language> ticked) {
  return ticked.value_or(Language::Catalan);
}

// What the translation files are checked against: the English source, the
// disambiguation and context each text is looked up with, and where a
// language's compiled file sits among the program's resources.
QString SourceText(TextKey key);
QString TextDisambiguation(TextKey key);
QString TextContext();
QString TranslationFile(Language language);
