// SPDX-License-Identifier: GPL-3.0-or-later
#include "Languages.h"

#include "WebAddresses.h"

#include <QTranslator>

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>

namespace {

// TextKey::Count sits after the last key, so its value is the number of texts; Complete below
// requires exactly this many rows.
constexpr std::size_t KeyCount = static_cast<std::size_t>(TextKey::Count);

// One row per text: its key and its English source, which the translation
// files in translations/ map to each language's text. The key's name goes
// with it as the text's disambiguation: it tells translators where the text
// appears, and keeps apart two texts that read the same in English but may
// not in another language.
struct TextRow {
  // Must equal the row's index in Texts. SourceText, TextDisambiguation and Text find a row by
  // casting the key to an index, with no search.
  TextKey key;
  // QT_TRANSLATE_NOOP3 expands to a brace pair of its source and its comment, so this anonymous
  // struct takes those two strings. Its first argument, the context, is dropped from the expansion
  // and is seen only by the tool that gathers texts for translators.
  struct {
    // The English text. It is both the lookup key in a translator and the text shown when no
    // translation is found.
    const char *source;
    // The key's own name, handed to the translator as the disambiguation. A translation made for
    // one key is therefore never picked up by another key whose English reads the same, such as
    // "OK" for BitBtnDAcord and TablesDialogOk.
    const char *disambiguation;
  } text;
};

// In a menu caption "&" marks the letter that chooses the item from the
// keyboard (Alt and the letter on the menu bar, the letter alone in an open
// menu); it is not part of the text, which is shown, read out and named
// without it. No two items of one menu share a letter in any language.
constexpr TextRow Texts[] = {
    {TextKey::WindowTitle,
     QT_TRANSLATE_NOOP3("Texts", "Projecte Taulescorvil: tables and mental maths", "WindowTitle")},
    {TextKey::MenuSortir, QT_TRANSLATE_NOOP3("Texts", "&Exit", "MenuSortir")},
    {TextKey::MenuOpcions, QT_TRANSLATE_NOOP3("Texts", "&Options", "MenuOpcions")},
    {TextKey::MenuLlengua, QT_TRANSLATE_NOOP3("Texts", "&Language", "MenuLlengua")},
    {TextKey::MenuVeureElsBotonsNumerics,
     QT_TRANSLATE_NOOP3("Texts", "Show the &number keys", "MenuVeureElsBotonsNumerics")},
    {TextKey::MenuLlegirResultatAmbElProgramaVocari,
     QT_TRANSLATE_NOOP3("Texts",
                        "Read the &result with the \"Vocari\" program. Turn on: \"Read a text as "
                        "soon as it is copied to the clipboard\"",
                        "MenuLlegirResultatAmbElProgramaVocari")},
    {TextKey::MenuLlegirEnVeuAlta,
     QT_TRANSLATE_NOOP3("Texts", "Read al&oud", "MenuLlegirEnVeuAlta")},
    {TextKey::VoiceMissingHint,
     QT_TRANSLATE_NOOP3("Texts",
                        "To read aloud, install speech-dispatcher and speech-dispatcher-espeak-ng",
                        "VoiceMissingHint")},
    {TextKey::VoiceStoppedHint,
     QT_TRANSLATE_NOOP3("Texts",
                        "The voice service (speech-dispatcher) has stopped answering; it is tried "
                        "again with the next text",
                        "VoiceStoppedHint")},
    {TextKey::MenuIniciarDeNou, QT_TRANSLATE_NOOP3("Texts", "Start a&gain", "MenuIniciarDeNou")},
    {TextKey::MenuCopiarALaCarpeta,
     QT_TRANSLATE_NOOP3("Texts", "&Copy what was done to the clipboard", "MenuCopiarALaCarpeta")},
    {TextKey::MenuParlantDe, QT_TRANSLATE_NOOP3("Texts", "&About...", "MenuParlantDe")},
    {TextKey::MenuObrirLaCarpetaDelsRegistres,
     QT_TRANSLATE_NOOP3("Texts", "Open the records &folder", "MenuObrirLaCarpetaDelsRegistres")},
    {TextKey::ButtonEsborrar, QT_TRANSLATE_NOOP3("Texts", "Clear", "ButtonEsborrar")},
    {TextKey::BitBtnDAcord, QT_TRANSLATE_NOOP3("Texts", "OK", "BitBtnDAcord")},
    {TextKey::ButtonNou, QT_TRANSLATE_NOOP3("Texts", "New question", "ButtonNou")},
    {TextKey::RadioButtonTS1X,
     QT_TRANSLATE_NOOP3("Texts", "Adding tables. 1 digit", "RadioButtonTS1X")},
    {TextKey::RadioButtonTR1X,
     QT_TRANSLATE_NOOP3("Texts", "Take-away tables. 1 digit", "RadioButtonTR1X")},
    {TextKey::RadioButtonTM1X,
     QT_TRANSLATE_NOOP3("Texts", "Times tables. 1 digit", "RadioButtonTM1X")},
    {TextKey::RadioButtonTD1X,
     QT_TRANSLATE_NOOP3("Texts", "Division tables. 1 digit", "RadioButtonTD1X")},
    {TextKey::RadioButtonSE1X,
     QT_TRANSLATE_NOOP3("Texts", "Add or subtract 2 integers. 1 digit", "RadioButtonSE1X")},
    {TextKey::RadioButtonME1X,
     QT_TRANSLATE_NOOP3("Texts", "Multiply 2 integers. 1 digit", "RadioButtonME1X")},
    {TextKey::RadioButtonS3E1X,
     QT_TRANSLATE_NOOP3("Texts", "Add or subtract 3 integers. 1 digit", "RadioButtonS3E1X")},
    {TextKey::RadioButtonM3E1X,
     QT_TRANSLATE_NOOP3("Texts", "Multiply 3 integers. 1 digit", "RadioButtonM3E1X")},
    {TextKey::RadioButtonSE2X,
     QT_TRANSLATE_NOOP3("Texts", "Add or subtract integers. 2 digits", "RadioButtonSE2X")},
    {TextKey::RadioButtonME2X,
     QT_TRANSLATE_NOOP3("Texts", "Multiply integers. 2 digits", "RadioButtonME2X")},
    {TextKey::QuestionsPrefix, QT_TRANSLATE_NOOP3("Texts", "Questions", "QuestionsPrefix")},
    {TextKey::CorrectPrefix, QT_TRANSLATE_NOOP3("Texts", "Right", "CorrectPrefix")},
    {TextKey::RightAnswerText, QT_TRANSLATE_NOOP3("Texts", "Well done", "RightAnswerText")},
    {TextKey::WrongAnswerText, QT_TRANSLATE_NOOP3("Texts", "Not right", "WrongAnswerText")},
    {TextKey::AnswerFieldName, QT_TRANSLATE_NOOP3("Texts", "Answer", "AnswerFieldName")},
    {TextKey::ClearKeyName, QT_TRANSLATE_NOOP3("Texts", "Clear the answer", "ClearKeyName")},
    {TextKey::ExercisesGroupName, QT_TRANSLATE_NOOP3("Texts", "Exercises", "ExercisesGroupName")},
    {TextKey::LabelAvisRegistre,
     QT_TRANSLATE_NOOP3(
         "Texts",
         "The record cannot be saved to the disk. It will be tried again with the next line.",
         "LabelAvisRegistre")},
    {TextKey::MenuTriarLesTaules,
     QT_TRANSLATE_NOOP3("Texts", "Choose the &tables...", "MenuTriarLesTaules")},
    {TextKey::MenuRepetirLesQueCosten,
     QT_TRANSLATE_NOOP3("Texts", "Repeat the &hard ones", "MenuRepetirLesQueCosten")},
    {TextKey::TablesDialogTitle,
     QT_TRANSLATE_NOOP3("Texts", "Choose the tables", "TablesDialogTitle")},
    {TextKey::TablesDialogPrompt,
     QT_TRANSLATE_NOOP3("Texts", "Tables to practise (in divisions, 0 is never the divisor):",
                        "TablesDialogPrompt")},
    {TextKey::TablesDialogAll, QT_TRANSLATE_NOOP3("Texts", "All", "TablesDialogAll")},
    {TextKey::TablesDialogTableName,
     QT_TRANSLATE_NOOP3("Texts", "Table of %1", "TablesDialogTableName")},
    {TextKey::TablesDialogOk, QT_TRANSLATE_NOOP3("Texts", "OK", "TablesDialogOk")},
    {TextKey::TablesDialogCancel, QT_TRANSLATE_NOOP3("Texts", "Cancel", "TablesDialogCancel")},
    {TextKey::TablesLogLine, QT_TRANSLATE_NOOP3("Texts", "Tables: %1", "TablesLogLine")},
    {TextKey::MenuNomDeLAlumne,
     QT_TRANSLATE_NOOP3("Texts", "Pupil's na&me...", "MenuNomDeLAlumne")},
    {TextKey::ChildNameTitle, QT_TRANSLATE_NOOP3("Texts", "Pupil's name", "ChildNameTitle")},
    {TextKey::ChildNameLabel,
     QT_TRANSLATE_NOOP3("Texts", "Name on the records:", "ChildNameLabel")},
    {TextKey::MenuVeureElProgres,
     QT_TRANSLATE_NOOP3("Texts", "See the &progress", "MenuVeureElProgres")},
    {TextKey::ProgressWindowTitle, QT_TRANSLATE_NOOP3("Texts", "Progress", "ProgressWindowTitle")},
    {TextKey::ProgressChildLabel, QT_TRANSLATE_NOOP3("Texts", "Pupil:", "ProgressChildLabel")},
    {TextKey::ProgressEveryChild,
     QT_TRANSLATE_NOOP3("Texts", "All the pupils", "ProgressEveryChild")},
    {TextKey::ProgressFromLabel, QT_TRANSLATE_NOOP3("Texts", "From:", "ProgressFromLabel")},
    {TextKey::ProgressToLabel, QT_TRANSLATE_NOOP3("Texts", "To:", "ProgressToLabel")},
    {TextKey::ProgressOtherFolder,
     QT_TRANSLATE_NOOP3("Texts", "Open another folder...", "ProgressOtherFolder")},
    {TextKey::ProgressOtherFolderTitle,
     QT_TRANSLATE_NOOP3("Texts", "Open another folder", "ProgressOtherFolderTitle")},
    {TextKey::ProgressExportCsv, QT_TRANSLATE_NOOP3("Texts", "Export CSV...", "ProgressExportCsv")},
    {TextKey::ProgressExportTitle,
     QT_TRANSLATE_NOOP3("Texts", "Export CSV", "ProgressExportTitle")},
    {TextKey::ProgressExportFileName,
     QT_TRANSLATE_NOOP3("Texts", "summary.csv", "ProgressExportFileName")},
    {TextKey::ProgressExportSaved, QT_TRANSLATE_NOOP3("Texts", "%1 saved", "ProgressExportSaved")},
    {TextKey::ProgressExportFailed,
     QT_TRANSLATE_NOOP3("Texts", "%1 could not be saved", "ProgressExportFailed")},
    {TextKey::ProgressCancel, QT_TRANSLATE_NOOP3("Texts", "Cancel", "ProgressCancel")},
    {TextKey::ProgressReading,
     QT_TRANSLATE_NOOP3("Texts", "Looking for the records...", "ProgressReading")},
    {TextKey::ProgressReadingFiles,
     QT_TRANSLATE_NOOP3("Texts", "Reading the records: %1 of %2", "ProgressReadingFiles")},
    {TextKey::ProgressFolderShown,
     QT_TRANSLATE_NOOP3("Texts", "Folder: %1", "ProgressFolderShown")},
    {TextKey::ProgressFolderMissing,
     QT_TRANSLATE_NOOP3("Texts", "The folder does not exist: %1", "ProgressFolderMissing")},
    {TextKey::ProgressFolderUnreadable,
     QT_TRANSLATE_NOOP3("Texts", "The folder cannot be read: %1", "ProgressFolderUnreadable")},
    {TextKey::ProgressReadCancelled,
     QT_TRANSLATE_NOOP3("Texts", "Reading cancelled: what was read is shown.",
                        "ProgressReadCancelled")},
    {TextKey::ProgressRecordsRead,
     QT_TRANSLATE_NOOP3("Texts", "Records: %1. Answers: %2.", "ProgressRecordsRead")},
    {TextKey::ProgressSkippedLine,
     QT_TRANSLATE_NOOP3("Texts", "1 line not read", "ProgressSkippedLine")},
    {TextKey::ProgressSkippedLines,
     QT_TRANSLATE_NOOP3("Texts", "%1 lines not read", "ProgressSkippedLines")},
    {TextKey::ProgressTabSumar, QT_TRANSLATE_NOOP3("Texts", "Adding", "ProgressTabSumar")},
    {TextKey::ProgressTabRestar, QT_TRANSLATE_NOOP3("Texts", "Take away", "ProgressTabRestar")},
    {TextKey::ProgressTabMultiplicar,
     QT_TRANSLATE_NOOP3("Texts", "Times", "ProgressTabMultiplicar")},
    {TextKey::ProgressTabDividir, QT_TRANSLATE_NOOP3("Texts", "Division", "ProgressTabDividir")},
    {TextKey::ProgressGridTS1X, QT_TRANSLATE_NOOP3("Texts", "row + column", "ProgressGridTS1X")},
    {TextKey::ProgressGridTR1X,
     QT_TRANSLATE_NOOP3("Texts", "(row + column) - column", "ProgressGridTR1X")},
    {TextKey::ProgressGridTM1X, QT_TRANSLATE_NOOP3("Texts", "row x column", "ProgressGridTM1X")},
    {TextKey::ProgressGridTD1X,
     QT_TRANSLATE_NOOP3("Texts", "(row x column) / column", "ProgressGridTD1X")},
    {TextKey::ProgressCellCounts,
     QT_TRANSLATE_NOOP3("Texts", "%1: %2 of %3 right", "ProgressCellCounts")},
    {TextKey::ProgressCellNeverAsked,
     QT_TRANSLATE_NOOP3("Texts", "%1: no answer", "ProgressCellNeverAsked")},
    {TextKey::ProgressCellOthers,
     QT_TRANSLATE_NOOP3("Texts", "%1 wrong, %2 not answered", "ProgressCellOthers")},
    {TextKey::ProgressCellMedian,
     QT_TRANSLATE_NOOP3("Texts", "Median: %1 s", "ProgressCellMedian")},
    {TextKey::ProgressStandingNeverAsked,
     QT_TRANSLATE_NOOP3("Texts", "No answer", "ProgressStandingNeverAsked")},
    {TextKey::ProgressStandingMostlyMissed,
     QT_TRANSLATE_NOOP3("Texts", "Almost always wrong", "ProgressStandingMostlyMissed")},
    {TextKey::ProgressStandingSometimes,
     QT_TRANSLATE_NOOP3("Texts", "Sometimes right", "ProgressStandingSometimes")},
    {TextKey::ProgressLegendName, QT_TRANSLATE_NOOP3("Texts", "Colour key", "ProgressLegendName")},
    {TextKey::ProgressSignedTitle,
     QT_TRANSLATE_NOOP3("Texts", "Integers with signs", "ProgressSignedTitle")},
    {TextKey::ProgressColumnExercise,
     QT_TRANSLATE_NOOP3("Texts", "Exercise", "ProgressColumnExercise")},
    {TextKey::ProgressColumnAsked, QT_TRANSLATE_NOOP3("Texts", "Questions", "ProgressColumnAsked")},
    {TextKey::ProgressColumnRight, QT_TRANSLATE_NOOP3("Texts", "Right", "ProgressColumnRight")},
    {TextKey::ProgressColumnWrong, QT_TRANSLATE_NOOP3("Texts", "Wrong", "ProgressColumnWrong")},
    {TextKey::ProgressColumnGaveUp,
     QT_TRANSLATE_NOOP3("Texts", "Not answered", "ProgressColumnGaveUp")},
    {TextKey::ProgressColumnMedian,
     QT_TRANSLATE_NOOP3("Texts", "Median (s)", "ProgressColumnMedian")},
    {TextKey::ProgressPerDay, QT_TRANSLATE_NOOP3("Texts", "By day", "ProgressPerDay")},
    {TextKey::ProgressPerWeek, QT_TRANSLATE_NOOP3("Texts", "By week", "ProgressPerWeek")},
    {TextKey::ProgressChartPeriodName,
     QT_TRANSLATE_NOOP3("Texts", "Chart period", "ProgressChartPeriodName")},
    {TextKey::ProgressChartName,
     QT_TRANSLATE_NOOP3("Texts", "Progress chart", "ProgressChartName")},
    {TextKey::ProgressChartBars,
     QT_TRANSLATE_NOOP3("Texts", "Questions answered", "ProgressChartBars")},
    {TextKey::ProgressChartLine, QT_TRANSLATE_NOOP3("Texts", "% right", "ProgressChartLine")},
    {TextKey::ProgressChartNothing,
     QT_TRANSLATE_NOOP3("Texts", "No answers yet.", "ProgressChartNothing")},
    {TextKey::ProgressChartDayFigures,
     QT_TRANSLATE_NOOP3("Texts", "%1: %2 questions, %3% right", "ProgressChartDayFigures")},
    {TextKey::ProgressChartWeekFigures,
     QT_TRANSLATE_NOOP3("Texts", "Week of %1: %2 questions, %3% right",
                        "ProgressChartWeekFigures")},
    {TextKey::FolderNotOpenedTitle,
     QT_TRANSLATE_NOOP3("Texts", "Records folder", "FolderNotOpenedTitle")},
    {TextKey::FolderNotOpenedText,
     QT_TRANSLATE_NOOP3("Texts", "The records folder could not be opened. The records are in:",
                        "FolderNotOpenedText")},
    {TextKey::ClassListTitle, QT_TRANSLATE_NOOP3("Texts", "Who are you?", "ClassListTitle")},
    {TextKey::ClassListPrompt, QT_TRANSLATE_NOOP3("Texts", "Choose your name:", "ClassListPrompt")},
    {TextKey::RecordsWaiting,
     QT_TRANSLATE_NOOP3("Texts", "Records waiting for the shared folder: %1", "RecordsWaiting")},
    {TextKey::ProgressStandingRightButSlow,
     QT_TRANSLATE_NOOP3("Texts", "Right but slow", "ProgressStandingRightButSlow")},
    {TextKey::ProgressStandingFluent,
     QT_TRANSLATE_NOOP3("Texts", "Right and quick", "ProgressStandingFluent")},
    {TextKey::ProgressCellFluent,
     QT_TRANSLATE_NOOP3("Texts", "%1 right in %2 s or less", "ProgressCellFluent")},
    {TextKey::ProgressTabClass, QT_TRANSLATE_NOOP3("Texts", "Class", "ProgressTabClass")},
    {TextKey::ProgressClassCaption,
     QT_TRANSLATE_NOOP3("Texts",
                        "By table: facts quick / slow / almost always wrong. Who needs help comes "
                        "first; Enter opens the pupil's grids.",
                        "ProgressClassCaption")},
    {TextKey::ProgressClassName,
     QT_TRANSLATE_NOOP3("Texts", "Class: one pupil per row", "ProgressClassName")},
    {TextKey::ProgressClassCellSpoken,
     QT_TRANSLATE_NOOP3("Texts", "%1: %2 quick, %3 slow, %4 almost always wrong",
                        "ProgressClassCellSpoken")},
    {TextKey::ProgressColumnChild, QT_TRANSLATE_NOOP3("Texts", "Pupil", "ProgressColumnChild")},
    {TextKey::ProgressColumnWeakest,
     QT_TRANSLATE_NOOP3("Texts", "Weakest facts", "ProgressColumnWeakest")},
    {TextKey::ProgressColumnLastDay,
     QT_TRANSLATE_NOOP3("Texts", "Last day", "ProgressColumnLastDay")},
    {TextKey::ProgressTrendTitle,
     QT_TRANSLATE_NOOP3("Texts", "First and last week", "ProgressTrendTitle")},
    {TextKey::ProgressColumnTable, QT_TRANSLATE_NOOP3("Texts", "Table", "ProgressColumnTable")},
    {TextKey::ProgressColumnFirstWeek,
     QT_TRANSLATE_NOOP3("Texts", "First week", "ProgressColumnFirstWeek")},
    {TextKey::ProgressColumnLastWeek,
     QT_TRANSLATE_NOOP3("Texts", "Last week", "ProgressColumnLastWeek")},
    {TextKey::ProgressColumnShareRight,
     QT_TRANSLATE_NOOP3("Texts", "% right", "ProgressColumnShareRight")},
    {TextKey::ProgressColumnShareFluent,
     QT_TRANSLATE_NOOP3("Texts", "% quick", "ProgressColumnShareFluent")},
    {TextKey::ProgressPrint, QT_TRANSLATE_NOOP3("Texts", "Print...", "ProgressPrint")},
    {TextKey::ProgressPrintTitle,
     QT_TRANSLATE_NOOP3("Texts", "Print the progress", "ProgressPrintTitle")},
    {TextKey::ProgressPrintFailed,
     QT_TRANSLATE_NOOP3("Texts", "Could not print", "ProgressPrintFailed")},
    {TextKey::ProgressPrintClassCaption,
     QT_TRANSLATE_NOOP3(
         "Texts", "By table: facts quick / slow / almost always wrong. Who needs help comes first.",
         "ProgressPrintClassCaption")},
    {TextKey::ProgressPrintClassTitle,
     QT_TRANSLATE_NOOP3("Texts", "Progress of the class", "ProgressPrintClassTitle")},
    {TextKey::ProgressPrintDates,
     QT_TRANSLATE_NOOP3("Texts", "From %1 to %2", "ProgressPrintDates")},
    {TextKey::ProgressPrintWeakFact,
     QT_TRANSLATE_NOOP3("Texts", "%1 (%2): %3 of %4 right, %5 quick, median %6 s",
                        "ProgressPrintWeakFact")},
    {TextKey::ProgressPrintNoWeakFact,
     QT_TRANSLATE_NOOP3("Texts", "None: every fact answered, right and quick.",
                        "ProgressPrintNoWeakFact")},
    {TextKey::ProgressPrintFluency,
     QT_TRANSLATE_NOOP3("Texts", "Quick: right in %1 s or less.", "ProgressPrintFluency")},
};

// Every key has its row, at the key's own place: a text left out, or two
// rows swapped, stops the build.
constexpr bool Complete() {
  // A key added to TextKey without its row, or a row with no key, makes the count differ from
  // KeyCount. For example, 10 keys with 9 rows gives 9 != 10 and false.
  if (std::size(Texts) != KeyCount)
    return false;
  // Each row must hold the key whose value is its index. If two rows are swapped, the first of
  // them fails: a key of value 2 found at index 1 gives 2 != 1. A null source also fails.
  for (std::size_t i = 0; i < std::size(Texts); ++i)
    if (static_cast<std::size_t>(Texts[i].key) != i || Texts[i].text.source == nullptr)
      return false;
  // Reached only when the size matched and every row passed both checks.
  return true;
}
// Complete is constexpr, so the static_assert runs it at compile time. A table that breaks either
// rule stops the build instead of showing a wrong text at run time.
static_assert(Complete());

// The translator finds a text by context, source and disambiguation together. This must therefore
// be the same "Texts" that every QT_TRANSLATE_NOOP3 row gives as its context, or no translation is
// found.
constexpr const char *Context = "Texts";

// One translator per language, loaded from the program's resources on first
// use; a language whose file is missing gets an empty one, which leaves the
// English source.
const QTranslator &TranslatorOf(Language language) {
  // A function-local static is built once, on the first call to TranslatorOf. That call loads the
  // files of all languages, not only the one asked for, and later calls reuse the same array.
  static const auto translators = [] {
    // Holds one translator per language, placed at the slot whose index is the language's value.
    // The unique_ptrs own the translators, and the static keeps them until the program ends.
    std::array<std::unique_ptr<QTranslator>, LanguageCount> made;
    for (const LanguageRow &row : LanguageRows()) {
      // Each translator starts out empty and stays empty if its file fails to load.
      auto translator = std::make_unique<QTranslator>();
      (void)translator->load(TranslationFile(row.language));
      // Storing by the language's value lets TranslatorOf reach a translator by a plain index
      // rather than a search.
      made[static_cast<std::size_t>(row.language)] = std::move(translator);
    }
    // Returning the array moves the unique_ptrs into the static.
    return made;
  }();
  // The language's value is the index, as it was when the array was filled.
  return *translators[static_cast<std::size_t>(language)];
}

} // namespace

// Builds a path in Qt's resource system, marked by the ":/" prefix. It joins a fixed prefix, the
// language's code and ".qm". If CodeOf gave "ca", for instance, the path would be
// ":/translations/taulescorvil_ca.qm". TranslatorOf loads from this path.
QString TranslationFile(Language language) {
  return QStringLiteral(":/translations/taulescorvil_") + CodeOf(language) + QStringLiteral(".qm");
}

// Gives the English text as written in the table: no translator is asked and no address is added,
// unlike Text.
QString SourceText(TextKey key) {
  return QString::fromUtf8(Texts[static_cast<std::size_t>(key)].text.source);
}

// Gives the same string that Text hands the translator as the disambiguation, which is the key's
// name.
QString TextDisambiguation(TextKey key) {
  return QString::fromUtf8(Texts[static_cast<std::size_t>(key)].text.disambiguation);
}

// Gives the same context that Text looks translations up under.
QString TextContext() {
  return QString::fromLatin1(Context);
}

// The row is found by index; Complete guarantees that the key at that index is this key.
QString Text(Language language, TextKey key) {
  const TextRow &row = Texts[static_cast<std::size_t>(key)];
  // The lookup uses the same context, source and disambiguation that the row carries, so it finds
  // only the translation made for this very key.
  QString text =
      TranslatorOf(language).translate(Context, row.text.source, row.text.disambiguation);
  // QTranslator gives an empty string when it has no translation, for example when the language's
  // file is missing or lacks this text. The English source is then shown instead.
  if (text.isEmpty())
    text = QString::fromUtf8(row.text.source);
  // Every title ends with the author's address.
  if (key == TextKey::WindowTitle)
    text += QStringLiteral(" - ") + QString::fromUtf8(AuthorWebAddress);
  // Any text other than the window title comes back as the translator gave it, or as its English
  // source.
  return text;
}
