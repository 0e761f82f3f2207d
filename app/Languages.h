// SPDX-License-Identifier: GPL-3.0-or-later
// The interface texts of the main window, one table per language.
#pragma once

#include <QString>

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
  Count
};

QString Text(Language language, TextKey key);
