<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_GB">
<context>
    <name>Texts</name>
    <message>
        <source>Projecte Taulescorvil: tables and mental maths</source>
        <comment>WindowTitle</comment>
        <translation>Projecte Taulescorvil: Einmaleins und Kopfrechnen</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>MenuSortir</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>MenuOpcions</comment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>MenuLlengua</comment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Show the &amp;number keys</source>
        <comment>MenuVeureElsBotonsNumerics</comment>
        <translation>&amp;Zifferntasten zeigen</translation>
    </message>
    <message>
        <source>Read the &amp;result with the &quot;Vocari&quot; program. Turn on: &quot;Read a text as soon as it is copied to the clipboard&quot;</source>
        <comment>MenuLlegirResultatAmbElProgramaVocari</comment>
        <translation>&amp;Ergebnis mit dem Programm &quot;Vocari&quot; lesen. Dort einschalten: &quot;Text beim Kopieren in die Zwischenablage gleich vorlesen&quot;</translation>
    </message>
    <message>
        <source>Read al&amp;oud</source>
        <comment>MenuLlegirEnVeuAlta</comment>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>To read aloud, install speech-dispatcher and speech-dispatcher-espeak-ng</source>
        <comment>VoiceMissingHint</comment>
        <translation>Zum Vorlesen müssen speech-dispatcher und speech-dispatcher-espeak-ng installiert sein</translation>
    </message>
    <message>
        <source>The voice service (speech-dispatcher) has stopped answering; it is tried again with the next text</source>
        <comment>VoiceStoppedHint</comment>
        <translation>Der Sprachdienst (speech-dispatcher) antwortet nicht mehr; beim nächsten Text wird es wieder versucht</translation>
    </message>
    <message>
        <source>Start a&amp;gain</source>
        <comment>MenuIniciarDeNou</comment>
        <translation>Neu &amp;beginnen</translation>
    </message>
    <message>
        <source>&amp;Copy what was done to the clipboard</source>
        <comment>MenuCopiarALaCarpeta</comment>
        <translation>&amp;Kopieren, was gemacht wurde</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>MenuParlantDe</comment>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>Open the records &amp;folder</source>
        <comment>MenuObrirLaCarpetaDelsRegistres</comment>
        <translation>Ordner der &amp;Aufzeichnungen öffnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>ButtonEsborrar</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>BitBtnDAcord</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>New question</source>
        <comment>ButtonNou</comment>
        <translation>Neue Aufgabe</translation>
    </message>
    <message>
        <source>Adding tables. 1 digit</source>
        <comment>RadioButtonTS1X</comment>
        <translation>Plusaufgaben. 1 Ziffer</translation>
    </message>
    <message>
        <source>Take-away tables. 1 digit</source>
        <comment>RadioButtonTR1X</comment>
        <translation>Minusaufgaben. 1 Ziffer</translation>
    </message>
    <message>
        <source>Times tables. 1 digit</source>
        <comment>RadioButtonTM1X</comment>
        <translation>Einmaleins. 1 Ziffer</translation>
    </message>
    <message>
        <source>Division tables. 1 digit</source>
        <comment>RadioButtonTD1X</comment>
        <translation>Geteiltaufgaben. 1 Ziffer</translation>
    </message>
    <message>
        <source>Add or subtract 2 integers. 1 digit</source>
        <comment>RadioButtonSE1X</comment>
        <translation>Zwei Zahlen plus/minus. 1 Ziffer</translation>
    </message>
    <message>
        <source>Multiply 2 integers. 1 digit</source>
        <comment>RadioButtonME1X</comment>
        <translation>Zwei Zahlen mal. 1 Ziffer</translation>
    </message>
    <message>
        <source>Add or subtract 3 integers. 1 digit</source>
        <comment>RadioButtonS3E1X</comment>
        <translation>Drei Zahlen plus/minus. 1 Ziffer</translation>
    </message>
    <message>
        <source>Multiply 3 integers. 1 digit</source>
        <comment>RadioButtonM3E1X</comment>
        <translation>Drei Zahlen mal. 1 Ziffer</translation>
    </message>
    <message>
        <source>Add or subtract integers. 2 digits</source>
        <comment>RadioButtonSE2X</comment>
        <translation>Zahlen plus/minus. 2 Ziffern</translation>
    </message>
    <message>
        <source>Multiply integers. 2 digits</source>
        <comment>RadioButtonME2X</comment>
        <translation>Zahlen mal. 2 Ziffern</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>QuestionsPrefix</comment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>CorrectPrefix</comment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Well done</source>
        <comment>RightAnswerText</comment>
        <translation>Sehr gut</translation>
    </message>
    <message>
        <source>Not right</source>
        <comment>WrongAnswerText</comment>
        <translation>Nicht richtig</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>AnswerFieldName</comment>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Clear the answer</source>
        <comment>ClearKeyName</comment>
        <translation>Antwort löschen</translation>
    </message>
    <message>
        <source>Exercises</source>
        <comment>ExercisesGroupName</comment>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>The record cannot be saved to the disk. It will be tried again with the next line.</source>
        <comment>LabelAvisRegistre</comment>
        <translation>Die Aufzeichnung kann nicht gespeichert werden. Mit der nächsten Zeile wird es wieder versucht.</translation>
    </message>
    <message>
        <source>Choose the &amp;tables...</source>
        <comment>MenuTriarLesTaules</comment>
        <translation>&amp;Reihen wählen...</translation>
    </message>
    <message>
        <source>Repeat the &amp;hard ones</source>
        <comment>MenuRepetirLesQueCosten</comment>
        <translation>Schwierige &amp;wiederholen</translation>
    </message>
    <message>
        <source>Choose the tables</source>
        <comment>TablesDialogTitle</comment>
        <translation>Reihen wählen</translation>
    </message>
    <message>
        <source>Tables to practise (in divisions, 0 is never the divisor):</source>
        <comment>TablesDialogPrompt</comment>
        <translation>Reihen zum Üben (beim Teilen ist die 0 nie der Teiler):</translation>
    </message>
    <message>
        <source>All</source>
        <comment>TablesDialogAll</comment>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <comment>TablesDialogTableName</comment>
        <translation>%1er-Reihe</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TablesDialogOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TablesDialogCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Tables: %1</source>
        <comment>TablesLogLine</comment>
        <translation>Reihen: %1</translation>
    </message>
    <message>
        <source>Pupil&apos;s na&amp;me...</source>
        <comment>MenuNomDeLAlumne</comment>
        <translation>&amp;Name des Kindes...</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <comment>ChildNameTitle</comment>
        <translation>Name des Kindes</translation>
    </message>
    <message>
        <source>Name on the records:</source>
        <comment>ChildNameLabel</comment>
        <translation>Name in den Aufzeichnungen:</translation>
    </message>
    <message>
        <source>See the &amp;progress</source>
        <comment>MenuVeureElProgres</comment>
        <translation>&amp;Fortschritt ansehen</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>ProgressWindowTitle</comment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <comment>ProgressChildLabel</comment>
        <translation>Kind:</translation>
    </message>
    <message>
        <source>All the pupils</source>
        <comment>ProgressEveryChild</comment>
        <translation>Alle Kinder</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>ProgressFromLabel</comment>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>ProgressToLabel</comment>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Open another folder...</source>
        <comment>ProgressOtherFolder</comment>
        <translation>Anderen Ordner öffnen...</translation>
    </message>
    <message>
        <source>Open another folder</source>
        <comment>ProgressOtherFolderTitle</comment>
        <translation>Anderen Ordner öffnen</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <comment>ProgressExportCsv</comment>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <comment>ProgressExportTitle</comment>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <comment>ProgressExportFileName</comment>
        <translation>zusammenfassung.csv</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <comment>ProgressExportSaved</comment>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>%1 could not be saved</source>
        <comment>ProgressExportFailed</comment>
        <translation>%1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ProgressCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Looking for the records...</source>
        <comment>ProgressReading</comment>
        <translation>Aufzeichnungen werden gesucht...</translation>
    </message>
    <message>
        <source>Reading the records: %1 of %2</source>
        <comment>ProgressReadingFiles</comment>
        <translation>Aufzeichnungen lesen: %1 von %2</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <comment>ProgressFolderShown</comment>
        <translation>Ordner: %1</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <comment>ProgressFolderMissing</comment>
        <translation>Den Ordner gibt es nicht: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <comment>ProgressFolderUnreadable</comment>
        <translation>Der Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Reading cancelled: what was read is shown.</source>
        <comment>ProgressReadCancelled</comment>
        <translation>Lesen abgebrochen: Das bisher Gelesene wird gezeigt.</translation>
    </message>
    <message>
        <source>Records: %1. Answers: %2.</source>
        <comment>ProgressRecordsRead</comment>
        <translation>Aufzeichnungen: %1. Antworten: %2.</translation>
    </message>
    <message>
        <source>1 line not read</source>
        <comment>ProgressSkippedLine</comment>
        <translation>1 Zeile nicht gelesen</translation>
    </message>
    <message>
        <source>%1 lines not read</source>
        <comment>ProgressSkippedLines</comment>
        <translation>%1 Zeilen nicht gelesen</translation>
    </message>
    <message>
        <source>Adding</source>
        <comment>ProgressTabSumar</comment>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Take away</source>
        <comment>ProgressTabRestar</comment>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>ProgressTabMultiplicar</comment>
        <translation>Mal</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>ProgressTabDividir</comment>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>row + column</source>
        <comment>ProgressGridTS1X</comment>
        <translation>Zeile + Spalte</translation>
    </message>
    <message>
        <source>(row + column) - column</source>
        <comment>ProgressGridTR1X</comment>
        <translation>(Zeile + Spalte) - Spalte</translation>
    </message>
    <message>
        <source>row x column</source>
        <comment>ProgressGridTM1X</comment>
        <translation>Zeile x Spalte</translation>
    </message>
    <message>
        <source>(row x column) / column</source>
        <comment>ProgressGridTD1X</comment>
        <translation>(Zeile x Spalte) / Spalte</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <comment>ProgressCellCounts</comment>
        <translation>%1: %2 von %3 richtig</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <comment>ProgressCellNeverAsked</comment>
        <translation>%1: keine Antwort</translation>
    </message>
    <message>
        <source>%1 wrong, %2 not answered</source>
        <comment>ProgressCellOthers</comment>
        <translation>%1 falsch, %2 ohne Antwort</translation>
    </message>
    <message>
        <source>Median: %1 s</source>
        <comment>ProgressCellMedian</comment>
        <translation>Median: %1 s</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>ProgressStandingNeverAsked</comment>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Almost always wrong</source>
        <comment>ProgressStandingMostlyMissed</comment>
        <translation>Fast immer falsch</translation>
    </message>
    <message>
        <source>Sometimes right</source>
        <comment>ProgressStandingSometimes</comment>
        <translation>Manchmal richtig</translation>
    </message>
    <message>
        <source>Colour key</source>
        <comment>ProgressLegendName</comment>
        <translation>Farblegende</translation>
    </message>
    <message>
        <source>Integers with signs</source>
        <comment>ProgressSignedTitle</comment>
        <translation>Ganze Zahlen mit Vorzeichen</translation>
    </message>
    <message>
        <source>Exercise</source>
        <comment>ProgressColumnExercise</comment>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>ProgressColumnAsked</comment>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ProgressColumnRight</comment>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Wrong</source>
        <comment>ProgressColumnWrong</comment>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Not answered</source>
        <comment>ProgressColumnGaveUp</comment>
        <translation>Ohne Antwort</translation>
    </message>
    <message>
        <source>Median (s)</source>
        <comment>ProgressColumnMedian</comment>
        <translation>Median (s)</translation>
    </message>
    <message>
        <source>By day</source>
        <comment>ProgressPerDay</comment>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>By week</source>
        <comment>ProgressPerWeek</comment>
        <translation>Pro Woche</translation>
    </message>
    <message>
        <source>Chart period</source>
        <comment>ProgressChartPeriodName</comment>
        <translation>Zeitraum der Grafik</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <comment>ProgressChartName</comment>
        <translation>Grafik des Fortschritts</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <comment>ProgressChartBars</comment>
        <translation>Beantwortete Aufgaben</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressChartLine</comment>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <comment>ProgressChartNothing</comment>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>%1: %2 questions, %3% right</source>
        <comment>ProgressChartDayFigures</comment>
        <translation>%1: %2 Aufgaben, %3 % richtig</translation>
    </message>
    <message>
        <source>Week of %1: %2 questions, %3% right</source>
        <comment>ProgressChartWeekFigures</comment>
        <translation>Woche vom %1: %2 Aufgaben, %3 % richtig</translation>
    </message>
    <message>
        <source>Records folder</source>
        <comment>FolderNotOpenedTitle</comment>
        <translation>Ordner der Aufzeichnungen</translation>
    </message>
    <message>
        <source>The records folder could not be opened. The records are in:</source>
        <comment>FolderNotOpenedText</comment>
        <translation>Der Ordner der Aufzeichnungen ließ sich nicht öffnen. Die Aufzeichnungen liegen in:</translation>
    </message>
    <message>
        <source>Who are you?</source>
        <comment>ClassListTitle</comment>
        <translation>Wer bist du?</translation>
    </message>
    <message>
        <source>Choose your name:</source>
        <comment>ClassListPrompt</comment>
        <translation>Wähle deinen Namen:</translation>
    </message>
    <message>
        <source>Records waiting for the shared folder: %1</source>
        <comment>RecordsWaiting</comment>
        <translation>Aufzeichnungen, die auf den gemeinsamen Ordner warten: %1</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <comment>ProgressStandingRightButSlow</comment>
        <translation>Richtig, aber langsam</translation>
    </message>
    <message>
        <source>Right and quick</source>
        <comment>ProgressStandingFluent</comment>
        <translation>Richtig und schnell</translation>
    </message>
    <message>
        <source>%1 right in %2 s or less</source>
        <comment>ProgressCellFluent</comment>
        <translation>%1 richtig in %2 s oder weniger</translation>
    </message>
    <message>
        <source>Class</source>
        <comment>ProgressTabClass</comment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first; Enter opens the pupil&apos;s grids.</source>
        <comment>ProgressClassCaption</comment>
        <translation>Je Reihe: Aufgaben schnell / langsam / fast immer falsch. Zuerst, wer Hilfe braucht; Eingabe öffnet die Raster des Kindes.</translation>
    </message>
    <message>
        <source>Class: one pupil per row</source>
        <comment>ProgressClassName</comment>
        <translation>Klasse: ein Kind pro Zeile</translation>
    </message>
    <message>
        <source>%1: %2 quick, %3 slow, %4 almost always wrong</source>
        <comment>ProgressClassCellSpoken</comment>
        <translation>%1: %2 schnell, %3 langsam, %4 fast immer falsch</translation>
    </message>
    <message>
        <source>Pupil</source>
        <comment>ProgressColumnChild</comment>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <comment>ProgressColumnWeakest</comment>
        <translation>Schwächste Aufgaben</translation>
    </message>
    <message>
        <source>Last day</source>
        <comment>ProgressColumnLastDay</comment>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>First and last week</source>
        <comment>ProgressTrendTitle</comment>
        <translation>Erste und letzte Woche</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>ProgressColumnTable</comment>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>First week</source>
        <comment>ProgressColumnFirstWeek</comment>
        <translation>Erste Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <comment>ProgressColumnLastWeek</comment>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressColumnShareRight</comment>
        <translation>% richtig</translation>
    </message>
    <message>
        <source>% quick</source>
        <comment>ProgressColumnShareFluent</comment>
        <translation>% schnell</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>ProgressPrint</comment>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Print the progress</source>
        <comment>ProgressPrintTitle</comment>
        <translation>Fortschritt drucken</translation>
    </message>
    <message>
        <source>Could not print</source>
        <comment>ProgressPrintFailed</comment>
        <translation>Drucken nicht möglich</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first.</source>
        <comment>ProgressPrintClassCaption</comment>
        <translation>Je Reihe: Aufgaben schnell / langsam / fast immer falsch. Zuerst, wer Hilfe braucht.</translation>
    </message>
    <message>
        <source>Progress of the class</source>
        <comment>ProgressPrintClassTitle</comment>
        <translation>Fortschritt der Klasse</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <comment>ProgressPrintDates</comment>
        <translation>Vom %1 bis %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3 of %4 right, %5 quick, median %6 s</source>
        <comment>ProgressPrintWeakFact</comment>
        <translation>%1 (%2): %3 von %4 richtig, %5 schnell, Median %6 s</translation>
    </message>
    <message>
        <source>None: every fact answered, right and quick.</source>
        <comment>ProgressPrintNoWeakFact</comment>
        <translation>Keine: alle Aufgaben beantwortet, richtig und schnell.</translation>
    </message>
    <message>
        <source>Quick: right in %1 s or less.</source>
        <comment>ProgressPrintFluency</comment>
        <translation>Schnell: richtig in %1 s oder weniger.</translation>
    </message>
</context>
</TS>
