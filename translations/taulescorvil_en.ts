<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en_GB">
<context>
    <name>Texts</name>
    <message>
        <source>Projecte Taulescorvil: tables and mental maths</source>
        <comment>WindowTitle</comment>
        <translation>Projecte Taulescorvil: tables and mental maths</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>MenuSortir</comment>
        <translation>&amp;Exit</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>MenuOpcions</comment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>MenuLlengua</comment>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Show the &amp;number keys</source>
        <comment>MenuVeureElsBotonsNumerics</comment>
        <translation>Show the &amp;number keys</translation>
    </message>
    <message>
        <source>Read the &amp;result with the &quot;Vocari&quot; program. Turn on: &quot;Read a text as soon as it is copied to the clipboard&quot;</source>
        <comment>MenuLlegirResultatAmbElProgramaVocari</comment>
        <translation>Read the &amp;result with the &quot;Vocari&quot; program. Turn on: &quot;Read a text as soon as it is copied to the clipboard&quot;</translation>
    </message>
    <message>
        <source>Read al&amp;oud</source>
        <comment>MenuLlegirEnVeuAlta</comment>
        <translation>Read al&amp;oud</translation>
    </message>
    <message>
        <source>To read aloud, install speech-dispatcher and speech-dispatcher-espeak-ng</source>
        <comment>VoiceMissingHint</comment>
        <translation>To read aloud, install speech-dispatcher and speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>The voice service (speech-dispatcher) has stopped answering; it is tried again with the next text</source>
        <comment>VoiceStoppedHint</comment>
        <translation>The voice service (speech-dispatcher) has stopped answering; it is tried again with the next text</translation>
    </message>
    <message>
        <source>Start a&amp;gain</source>
        <comment>MenuIniciarDeNou</comment>
        <translation>Start a&amp;gain</translation>
    </message>
    <message>
        <source>&amp;Copy what was done to the clipboard</source>
        <comment>MenuCopiarALaCarpeta</comment>
        <translation>&amp;Copy what was done to the clipboard</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>MenuParlantDe</comment>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Open the records &amp;folder</source>
        <comment>MenuObrirLaCarpetaDelsRegistres</comment>
        <translation>Open the records &amp;folder</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>ButtonEsborrar</comment>
        <translation>Clear</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>BitBtnDAcord</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>New question</source>
        <comment>ButtonNou</comment>
        <translation>New question</translation>
    </message>
    <message>
        <source>Adding tables. 1 digit</source>
        <comment>RadioButtonTS1X</comment>
        <translation>Adding tables. 1 digit</translation>
    </message>
    <message>
        <source>Take-away tables. 1 digit</source>
        <comment>RadioButtonTR1X</comment>
        <translation>Take-away tables. 1 digit</translation>
    </message>
    <message>
        <source>Times tables. 1 digit</source>
        <comment>RadioButtonTM1X</comment>
        <translation>Times tables. 1 digit</translation>
    </message>
    <message>
        <source>Division tables. 1 digit</source>
        <comment>RadioButtonTD1X</comment>
        <translation>Division tables. 1 digit</translation>
    </message>
    <message>
        <source>Add or subtract 2 integers. 1 digit</source>
        <comment>RadioButtonSE1X</comment>
        <translation>Add or subtract 2 integers. 1 digit</translation>
    </message>
    <message>
        <source>Multiply 2 integers. 1 digit</source>
        <comment>RadioButtonME1X</comment>
        <translation>Multiply 2 integers. 1 digit</translation>
    </message>
    <message>
        <source>Add or subtract 3 integers. 1 digit</source>
        <comment>RadioButtonS3E1X</comment>
        <translation>Add or subtract 3 integers. 1 digit</translation>
    </message>
    <message>
        <source>Multiply 3 integers. 1 digit</source>
        <comment>RadioButtonM3E1X</comment>
        <translation>Multiply 3 integers. 1 digit</translation>
    </message>
    <message>
        <source>Add or subtract integers. 2 digits</source>
        <comment>RadioButtonSE2X</comment>
        <translation>Add or subtract integers. 2 digits</translation>
    </message>
    <message>
        <source>Multiply integers. 2 digits</source>
        <comment>RadioButtonME2X</comment>
        <translation>Multiply integers. 2 digits</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>QuestionsPrefix</comment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>CorrectPrefix</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Well done</source>
        <comment>RightAnswerText</comment>
        <translation>Well done</translation>
    </message>
    <message>
        <source>Not right</source>
        <comment>WrongAnswerText</comment>
        <translation>Not right</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>AnswerFieldName</comment>
        <translation>Answer</translation>
    </message>
    <message>
        <source>Clear the answer</source>
        <comment>ClearKeyName</comment>
        <translation>Clear the answer</translation>
    </message>
    <message>
        <source>Exercises</source>
        <comment>ExercisesGroupName</comment>
        <translation>Exercises</translation>
    </message>
    <message>
        <source>The record cannot be saved to the disk. It will be tried again with the next line.</source>
        <comment>LabelAvisRegistre</comment>
        <translation>The record cannot be saved to the disk. It will be tried again with the next line.</translation>
    </message>
    <message>
        <source>Choose the &amp;tables...</source>
        <comment>MenuTriarLesTaules</comment>
        <translation>Choose the &amp;tables...</translation>
    </message>
    <message>
        <source>Repeat the &amp;hard ones</source>
        <comment>MenuRepetirLesQueCosten</comment>
        <translation>Repeat the &amp;hard ones</translation>
    </message>
    <message>
        <source>Choose the tables</source>
        <comment>TablesDialogTitle</comment>
        <translation>Choose the tables</translation>
    </message>
    <message>
        <source>Tables to practise (in divisions, 0 is never the divisor):</source>
        <comment>TablesDialogPrompt</comment>
        <translation>Tables to practise (in divisions, 0 is never the divisor):</translation>
    </message>
    <message>
        <source>All</source>
        <comment>TablesDialogAll</comment>
        <translation>All</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <comment>TablesDialogTableName</comment>
        <translation>Table of %1</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TablesDialogOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TablesDialogCancel</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tables: %1</source>
        <comment>TablesLogLine</comment>
        <translation>Tables: %1</translation>
    </message>
    <message>
        <source>Pupil&apos;s na&amp;me...</source>
        <comment>MenuNomDeLAlumne</comment>
        <translation>Pupil&apos;s na&amp;me...</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <comment>ChildNameTitle</comment>
        <translation>Pupil&apos;s name</translation>
    </message>
    <message>
        <source>Name on the records:</source>
        <comment>ChildNameLabel</comment>
        <translation>Name on the records:</translation>
    </message>
    <message>
        <source>See the &amp;progress</source>
        <comment>MenuVeureElProgres</comment>
        <translation>See the &amp;progress</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>ProgressWindowTitle</comment>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <comment>ProgressChildLabel</comment>
        <translation>Pupil:</translation>
    </message>
    <message>
        <source>All the pupils</source>
        <comment>ProgressEveryChild</comment>
        <translation>All the pupils</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>ProgressFromLabel</comment>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>ProgressToLabel</comment>
        <translation>To:</translation>
    </message>
    <message>
        <source>Open another folder...</source>
        <comment>ProgressOtherFolder</comment>
        <translation>Open another folder...</translation>
    </message>
    <message>
        <source>Open another folder</source>
        <comment>ProgressOtherFolderTitle</comment>
        <translation>Open another folder</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <comment>ProgressExportCsv</comment>
        <translation>Export CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <comment>ProgressExportTitle</comment>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <comment>ProgressExportFileName</comment>
        <translation>summary.csv</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <comment>ProgressExportSaved</comment>
        <translation>%1 saved</translation>
    </message>
    <message>
        <source>%1 could not be saved</source>
        <comment>ProgressExportFailed</comment>
        <translation>%1 could not be saved</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ProgressCancel</comment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Looking for the records...</source>
        <comment>ProgressReading</comment>
        <translation>Looking for the records...</translation>
    </message>
    <message>
        <source>Reading the records: %1 of %2</source>
        <comment>ProgressReadingFiles</comment>
        <translation>Reading the records: %1 of %2</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <comment>ProgressFolderShown</comment>
        <translation>Folder: %1</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <comment>ProgressFolderMissing</comment>
        <translation>The folder does not exist: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <comment>ProgressFolderUnreadable</comment>
        <translation>The folder cannot be read: %1</translation>
    </message>
    <message>
        <source>Reading cancelled: what was read is shown.</source>
        <comment>ProgressReadCancelled</comment>
        <translation>Reading cancelled: what was read is shown.</translation>
    </message>
    <message>
        <source>Records: %1. Answers: %2.</source>
        <comment>ProgressRecordsRead</comment>
        <translation>Records: %1. Answers: %2.</translation>
    </message>
    <message>
        <source>1 line not read</source>
        <comment>ProgressSkippedLine</comment>
        <translation>1 line not read</translation>
    </message>
    <message>
        <source>%1 lines not read</source>
        <comment>ProgressSkippedLines</comment>
        <translation>%1 lines not read</translation>
    </message>
    <message>
        <source>Adding</source>
        <comment>ProgressTabSumar</comment>
        <translation>Adding</translation>
    </message>
    <message>
        <source>Take away</source>
        <comment>ProgressTabRestar</comment>
        <translation>Take away</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>ProgressTabMultiplicar</comment>
        <translation>Times</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>ProgressTabDividir</comment>
        <translation>Division</translation>
    </message>
    <message>
        <source>row + column</source>
        <comment>ProgressGridTS1X</comment>
        <translation>row + column</translation>
    </message>
    <message>
        <source>(row + column) - column</source>
        <comment>ProgressGridTR1X</comment>
        <translation>(row + column) - column</translation>
    </message>
    <message>
        <source>row x column</source>
        <comment>ProgressGridTM1X</comment>
        <translation>row x column</translation>
    </message>
    <message>
        <source>(row x column) / column</source>
        <comment>ProgressGridTD1X</comment>
        <translation>(row x column) / column</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <comment>ProgressCellCounts</comment>
        <translation>%1: %2 of %3 right</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <comment>ProgressCellNeverAsked</comment>
        <translation>%1: no answer</translation>
    </message>
    <message>
        <source>%1 wrong, %2 not answered</source>
        <comment>ProgressCellOthers</comment>
        <translation>%1 wrong, %2 not answered</translation>
    </message>
    <message>
        <source>Median: %1 s</source>
        <comment>ProgressCellMedian</comment>
        <translation>Median: %1 s</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>ProgressStandingNeverAsked</comment>
        <translation>No answer</translation>
    </message>
    <message>
        <source>Almost always wrong</source>
        <comment>ProgressStandingMostlyMissed</comment>
        <translation>Almost always wrong</translation>
    </message>
    <message>
        <source>Sometimes right</source>
        <comment>ProgressStandingSometimes</comment>
        <translation>Sometimes right</translation>
    </message>
    <message>
        <source>Colour key</source>
        <comment>ProgressLegendName</comment>
        <translation>Colour key</translation>
    </message>
    <message>
        <source>Integers with signs</source>
        <comment>ProgressSignedTitle</comment>
        <translation>Integers with signs</translation>
    </message>
    <message>
        <source>Exercise</source>
        <comment>ProgressColumnExercise</comment>
        <translation>Exercise</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>ProgressColumnAsked</comment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ProgressColumnRight</comment>
        <translation>Right</translation>
    </message>
    <message>
        <source>Wrong</source>
        <comment>ProgressColumnWrong</comment>
        <translation>Wrong</translation>
    </message>
    <message>
        <source>Not answered</source>
        <comment>ProgressColumnGaveUp</comment>
        <translation>Not answered</translation>
    </message>
    <message>
        <source>Median (s)</source>
        <comment>ProgressColumnMedian</comment>
        <translation>Median (s)</translation>
    </message>
    <message>
        <source>By day</source>
        <comment>ProgressPerDay</comment>
        <translation>By day</translation>
    </message>
    <message>
        <source>By week</source>
        <comment>ProgressPerWeek</comment>
        <translation>By week</translation>
    </message>
    <message>
        <source>Chart period</source>
        <comment>ProgressChartPeriodName</comment>
        <translation>Chart period</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <comment>ProgressChartName</comment>
        <translation>Progress chart</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <comment>ProgressChartBars</comment>
        <translation>Questions answered</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressChartLine</comment>
        <translation>% right</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <comment>ProgressChartNothing</comment>
        <translation>No answers yet.</translation>
    </message>
    <message>
        <source>%1: %2 questions, %3% right</source>
        <comment>ProgressChartDayFigures</comment>
        <translation>%1: %2 questions, %3% right</translation>
    </message>
    <message>
        <source>Week of %1: %2 questions, %3% right</source>
        <comment>ProgressChartWeekFigures</comment>
        <translation>Week of %1: %2 questions, %3% right</translation>
    </message>
    <message>
        <source>Records folder</source>
        <comment>FolderNotOpenedTitle</comment>
        <translation>Records folder</translation>
    </message>
    <message>
        <source>The records folder could not be opened. The records are in:</source>
        <comment>FolderNotOpenedText</comment>
        <translation>The records folder could not be opened. The records are in:</translation>
    </message>
    <message>
        <source>Who are you?</source>
        <comment>ClassListTitle</comment>
        <translation>Who are you?</translation>
    </message>
    <message>
        <source>Choose your name:</source>
        <comment>ClassListPrompt</comment>
        <translation>Choose your name:</translation>
    </message>
    <message>
        <source>Records waiting for the shared folder: %1</source>
        <comment>RecordsWaiting</comment>
        <translation>Records waiting for the shared folder: %1</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <comment>ProgressStandingRightButSlow</comment>
        <translation>Right but slow</translation>
    </message>
    <message>
        <source>Right and quick</source>
        <comment>ProgressStandingFluent</comment>
        <translation>Right and quick</translation>
    </message>
    <message>
        <source>%1 right in %2 s or less</source>
        <comment>ProgressCellFluent</comment>
        <translation>%1 right in %2 s or less</translation>
    </message>
    <message>
        <source>Class</source>
        <comment>ProgressTabClass</comment>
        <translation>Class</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first; Enter opens the pupil&apos;s grids.</source>
        <comment>ProgressClassCaption</comment>
        <translation>By table: facts quick / slow / almost always wrong. Who needs help comes first; Enter opens the pupil&apos;s grids.</translation>
    </message>
    <message>
        <source>Class: one pupil per row</source>
        <comment>ProgressClassName</comment>
        <translation>Class: one pupil per row</translation>
    </message>
    <message>
        <source>%1: %2 quick, %3 slow, %4 almost always wrong</source>
        <comment>ProgressClassCellSpoken</comment>
        <translation>%1: %2 quick, %3 slow, %4 almost always wrong</translation>
    </message>
    <message>
        <source>Pupil</source>
        <comment>ProgressColumnChild</comment>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <comment>ProgressColumnWeakest</comment>
        <translation>Weakest facts</translation>
    </message>
    <message>
        <source>Last day</source>
        <comment>ProgressColumnLastDay</comment>
        <translation>Last day</translation>
    </message>
    <message>
        <source>First and last week</source>
        <comment>ProgressTrendTitle</comment>
        <translation>First and last week</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>ProgressColumnTable</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>First week</source>
        <comment>ProgressColumnFirstWeek</comment>
        <translation>First week</translation>
    </message>
    <message>
        <source>Last week</source>
        <comment>ProgressColumnLastWeek</comment>
        <translation>Last week</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressColumnShareRight</comment>
        <translation>% right</translation>
    </message>
    <message>
        <source>% quick</source>
        <comment>ProgressColumnShareFluent</comment>
        <translation>% quick</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>ProgressPrint</comment>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Print the progress</source>
        <comment>ProgressPrintTitle</comment>
        <translation>Print the progress</translation>
    </message>
    <message>
        <source>Could not print</source>
        <comment>ProgressPrintFailed</comment>
        <translation>Could not print</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first.</source>
        <comment>ProgressPrintClassCaption</comment>
        <translation>By table: facts quick / slow / almost always wrong. Who needs help comes first.</translation>
    </message>
    <message>
        <source>Progress of the class</source>
        <comment>ProgressPrintClassTitle</comment>
        <translation>Progress of the class</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <comment>ProgressPrintDates</comment>
        <translation>From %1 to %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3 of %4 right, %5 quick, median %6 s</source>
        <comment>ProgressPrintWeakFact</comment>
        <translation>%1 (%2): %3 of %4 right, %5 quick, median %6 s</translation>
    </message>
    <message>
        <source>None: every fact answered, right and quick.</source>
        <comment>ProgressPrintNoWeakFact</comment>
        <translation>None: every fact answered, right and quick.</translation>
    </message>
    <message>
        <source>Quick: right in %1 s or less.</source>
        <comment>ProgressPrintFluency</comment>
        <translation>Quick: right in %1 s or less.</translation>
    </message>
</context>
</TS>
