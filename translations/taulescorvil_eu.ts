<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="en_GB">
<context>
    <name>Texts</name>
    <message>
        <source>Projecte Taulescorvil: tables and mental maths</source>
        <comment>WindowTitle</comment>
        <translation>Projecte Taulescorvil: taulak eta buruzko kalkulua</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>MenuSortir</comment>
        <translation>&amp;Irten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>MenuOpcions</comment>
        <translation>&amp;Aukerak</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>MenuLlengua</comment>
        <translation>&amp;Hizkuntza</translation>
    </message>
    <message>
        <source>Show the &amp;number keys</source>
        <comment>MenuVeureElsBotonsNumerics</comment>
        <translation>Ikusi &amp;zenbaki-botoiak</translation>
    </message>
    <message>
        <source>Read the &amp;result with the &quot;Vocari&quot; program. Turn on: &quot;Read a text as soon as it is copied to the clipboard&quot;</source>
        <comment>MenuLlegirResultatAmbElProgramaVocari</comment>
        <translation>Irakurri &amp;emaitza &quot;Vocari&quot; programarekin. Aktibatu behar da: &quot;Testu bat arbelera kopiatzean zuzenean irakurtzen du&quot;</translation>
    </message>
    <message>
        <source>Read al&amp;oud</source>
        <comment>MenuLlegirEnVeuAlta</comment>
        <translation>Irakurri &amp;ozenki</translation>
    </message>
    <message>
        <source>To read aloud, install speech-dispatcher and speech-dispatcher-espeak-ng</source>
        <comment>VoiceMissingHint</comment>
        <translation>Ozenki irakurtzeko speech-dispatcher eta speech-dispatcher-espeak-ng instalatu behar dira</translation>
    </message>
    <message>
        <source>The voice service (speech-dispatcher) has stopped answering; it is tried again with the next text</source>
        <comment>VoiceStoppedHint</comment>
        <translation>Ahots zerbitzuak (speech-dispatcher) erantzuteari utzi dio; hurrengo testuarekin berriro saiatuko da</translation>
    </message>
    <message>
        <source>Start a&amp;gain</source>
        <comment>MenuIniciarDeNou</comment>
        <translation>Hasi &amp;berriro</translation>
    </message>
    <message>
        <source>&amp;Copy what was done to the clipboard</source>
        <comment>MenuCopiarALaCarpeta</comment>
        <translation>&amp;Kopiatu egindakoa</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>MenuParlantDe</comment>
        <translation>&amp;Honi buruz...</translation>
    </message>
    <message>
        <source>Open the records &amp;folder</source>
        <comment>MenuObrirLaCarpetaDelsRegistres</comment>
        <translation>Ireki erregistroen &amp;karpeta</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>ButtonEsborrar</comment>
        <translation>Ezabatu</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>BitBtnDAcord</comment>
        <translation>Ados</translation>
    </message>
    <message>
        <source>New question</source>
        <comment>ButtonNou</comment>
        <translation>Galdera berria</translation>
    </message>
    <message>
        <source>Adding tables. 1 digit</source>
        <comment>RadioButtonTS1X</comment>
        <translation>Batuketa taulak. Zifra 1</translation>
    </message>
    <message>
        <source>Take-away tables. 1 digit</source>
        <comment>RadioButtonTR1X</comment>
        <translation>Kenketa taulak. Zifra 1</translation>
    </message>
    <message>
        <source>Times tables. 1 digit</source>
        <comment>RadioButtonTM1X</comment>
        <translation>Biderketa taulak. Zifra 1</translation>
    </message>
    <message>
        <source>Division tables. 1 digit</source>
        <comment>RadioButtonTD1X</comment>
        <translation>Zatiketa taulak. Zifra 1</translation>
    </message>
    <message>
        <source>Add or subtract 2 integers. 1 digit</source>
        <comment>RadioButtonSE1X</comment>
        <translation>2 zenbaki batu edo kendu. Zifra 1</translation>
    </message>
    <message>
        <source>Multiply 2 integers. 1 digit</source>
        <comment>RadioButtonME1X</comment>
        <translation>Bi zenbaki biderkatu. Zifra 1</translation>
    </message>
    <message>
        <source>Add or subtract 3 integers. 1 digit</source>
        <comment>RadioButtonS3E1X</comment>
        <translation>3 zenbaki batu edo kendu. Zifra 1</translation>
    </message>
    <message>
        <source>Multiply 3 integers. 1 digit</source>
        <comment>RadioButtonM3E1X</comment>
        <translation>Hiru zenbaki biderkatu. Zifra 1</translation>
    </message>
    <message>
        <source>Add or subtract integers. 2 digits</source>
        <comment>RadioButtonSE2X</comment>
        <translation>Zenbakiak batu edo kendu. 2 zifra</translation>
    </message>
    <message>
        <source>Multiply integers. 2 digits</source>
        <comment>RadioButtonME2X</comment>
        <translation>Zenbakiak biderkatu. 2 zifra</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>QuestionsPrefix</comment>
        <translation>Galderak</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>CorrectPrefix</comment>
        <translation>Zuzenak</translation>
    </message>
    <message>
        <source>Well done</source>
        <comment>RightAnswerText</comment>
        <translation>Oso ondo</translation>
    </message>
    <message>
        <source>Not right</source>
        <comment>WrongAnswerText</comment>
        <translation>Ez da zuzena</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>AnswerFieldName</comment>
        <translation>Erantzuna</translation>
    </message>
    <message>
        <source>Clear the answer</source>
        <comment>ClearKeyName</comment>
        <translation>Ezabatu erantzuna</translation>
    </message>
    <message>
        <source>Exercises</source>
        <comment>ExercisesGroupName</comment>
        <translation>Ariketak</translation>
    </message>
    <message>
        <source>The record cannot be saved to the disk. It will be tried again with the next line.</source>
        <comment>LabelAvisRegistre</comment>
        <translation>Ezin da erregistroa diskoan gorde. Hurrengo lerroarekin berriro saiatuko da.</translation>
    </message>
    <message>
        <source>Choose the &amp;tables...</source>
        <comment>MenuTriarLesTaules</comment>
        <translation>Aukeratu &amp;taulak...</translation>
    </message>
    <message>
        <source>Repeat the &amp;hard ones</source>
        <comment>MenuRepetirLesQueCosten</comment>
        <translation>E&amp;rrepikatu zailak</translation>
    </message>
    <message>
        <source>Choose the tables</source>
        <comment>TablesDialogTitle</comment>
        <translation>Aukeratu taulak</translation>
    </message>
    <message>
        <source>Tables to practise (in divisions, 0 is never the divisor):</source>
        <comment>TablesDialogPrompt</comment>
        <translation>Landuko diren taulak (zatiketetan 0 ez da zatitzailea):</translation>
    </message>
    <message>
        <source>All</source>
        <comment>TablesDialogAll</comment>
        <translation>Denak</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <comment>TablesDialogTableName</comment>
        <translation>%1 zenbakiaren taula</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TablesDialogOk</comment>
        <translation>Ados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TablesDialogCancel</comment>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Tables: %1</source>
        <comment>TablesLogLine</comment>
        <translation>Taulak: %1</translation>
    </message>
    <message>
        <source>Pupil&apos;s na&amp;me...</source>
        <comment>MenuNomDeLAlumne</comment>
        <translation>Ikaslearen &amp;izena...</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <comment>ChildNameTitle</comment>
        <translation>Ikaslearen izena</translation>
    </message>
    <message>
        <source>Name on the records:</source>
        <comment>ChildNameLabel</comment>
        <translation>Erregistroetan agertzen den izena:</translation>
    </message>
    <message>
        <source>See the &amp;progress</source>
        <comment>MenuVeureElProgres</comment>
        <translation>Ikusi &amp;aurrerapena</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>ProgressWindowTitle</comment>
        <translation>Aurrerapena</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <comment>ProgressChildLabel</comment>
        <translation>Ikaslea:</translation>
    </message>
    <message>
        <source>All the pupils</source>
        <comment>ProgressEveryChild</comment>
        <translation>Ikasle guztiak</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>ProgressFromLabel</comment>
        <translation>Noiztik:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>ProgressToLabel</comment>
        <translation>Noiz arte:</translation>
    </message>
    <message>
        <source>Open another folder...</source>
        <comment>ProgressOtherFolder</comment>
        <translation>Ireki beste karpeta bat...</translation>
    </message>
    <message>
        <source>Open another folder</source>
        <comment>ProgressOtherFolderTitle</comment>
        <translation>Ireki beste karpeta bat</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <comment>ProgressExportCsv</comment>
        <translation>Esportatu CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <comment>ProgressExportTitle</comment>
        <translation>Esportatu CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <comment>ProgressExportFileName</comment>
        <translation>laburpena.csv</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <comment>ProgressExportSaved</comment>
        <translation>%1 gorde da</translation>
    </message>
    <message>
        <source>%1 could not be saved</source>
        <comment>ProgressExportFailed</comment>
        <translation>Ezin izan da %1 gorde</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ProgressCancel</comment>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Looking for the records...</source>
        <comment>ProgressReading</comment>
        <translation>Erregistroak bilatzen...</translation>
    </message>
    <message>
        <source>Reading the records: %1 of %2</source>
        <comment>ProgressReadingFiles</comment>
        <translation>Erregistroak irakurtzen: %1 / %2</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <comment>ProgressFolderShown</comment>
        <translation>Karpeta: %1</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <comment>ProgressFolderMissing</comment>
        <translation>Karpeta ez dago: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <comment>ProgressFolderUnreadable</comment>
        <translation>Ezin da karpeta irakurri: %1</translation>
    </message>
    <message>
        <source>Reading cancelled: what was read is shown.</source>
        <comment>ProgressReadCancelled</comment>
        <translation>Irakurketa bertan behera utzi da: irakurritakoa erakusten da.</translation>
    </message>
    <message>
        <source>Records: %1. Answers: %2.</source>
        <comment>ProgressRecordsRead</comment>
        <translation>Erregistroak: %1. Erantzunak: %2.</translation>
    </message>
    <message>
        <source>1 line not read</source>
        <comment>ProgressSkippedLine</comment>
        <translation>Lerro 1 irakurri gabe</translation>
    </message>
    <message>
        <source>%1 lines not read</source>
        <comment>ProgressSkippedLines</comment>
        <translation>%1 lerro irakurri gabe</translation>
    </message>
    <message>
        <source>Adding</source>
        <comment>ProgressTabSumar</comment>
        <translation>Batu</translation>
    </message>
    <message>
        <source>Take away</source>
        <comment>ProgressTabRestar</comment>
        <translation>Kendu</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>ProgressTabMultiplicar</comment>
        <translation>Biderkatu</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>ProgressTabDividir</comment>
        <translation>Zatitu</translation>
    </message>
    <message>
        <source>row + column</source>
        <comment>ProgressGridTS1X</comment>
        <translation>errenkada + zutabea</translation>
    </message>
    <message>
        <source>(row + column) - column</source>
        <comment>ProgressGridTR1X</comment>
        <translation>(errenkada + zutabea) - zutabea</translation>
    </message>
    <message>
        <source>row x column</source>
        <comment>ProgressGridTM1X</comment>
        <translation>errenkada x zutabea</translation>
    </message>
    <message>
        <source>(row x column) / column</source>
        <comment>ProgressGridTD1X</comment>
        <translation>(errenkada x zutabea) / zutabea</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <comment>ProgressCellCounts</comment>
        <translation>%1: %2/%3 zuzen</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <comment>ProgressCellNeverAsked</comment>
        <translation>%1: erantzunik ez</translation>
    </message>
    <message>
        <source>%1 wrong, %2 not answered</source>
        <comment>ProgressCellOthers</comment>
        <translation>%1 oker, %2 erantzun gabe</translation>
    </message>
    <message>
        <source>Median: %1 s</source>
        <comment>ProgressCellMedian</comment>
        <translation>Mediana: %1 s</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>ProgressStandingNeverAsked</comment>
        <translation>Erantzunik ez</translation>
    </message>
    <message>
        <source>Almost always wrong</source>
        <comment>ProgressStandingMostlyMissed</comment>
        <translation>Ia beti oker</translation>
    </message>
    <message>
        <source>Sometimes right</source>
        <comment>ProgressStandingSometimes</comment>
        <translation>Batzuetan zuzen</translation>
    </message>
    <message>
        <source>Colour key</source>
        <comment>ProgressLegendName</comment>
        <translation>Koloreen legenda</translation>
    </message>
    <message>
        <source>Integers with signs</source>
        <comment>ProgressSignedTitle</comment>
        <translation>Zeinudun zenbaki osoak</translation>
    </message>
    <message>
        <source>Exercise</source>
        <comment>ProgressColumnExercise</comment>
        <translation>Ariketa</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>ProgressColumnAsked</comment>
        <translation>Galderak</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ProgressColumnRight</comment>
        <translation>Zuzen</translation>
    </message>
    <message>
        <source>Wrong</source>
        <comment>ProgressColumnWrong</comment>
        <translation>Oker</translation>
    </message>
    <message>
        <source>Not answered</source>
        <comment>ProgressColumnGaveUp</comment>
        <translation>Erantzun gabe</translation>
    </message>
    <message>
        <source>Median (s)</source>
        <comment>ProgressColumnMedian</comment>
        <translation>Mediana (s)</translation>
    </message>
    <message>
        <source>By day</source>
        <comment>ProgressPerDay</comment>
        <translation>Eguneko</translation>
    </message>
    <message>
        <source>By week</source>
        <comment>ProgressPerWeek</comment>
        <translation>Asteko</translation>
    </message>
    <message>
        <source>Chart period</source>
        <comment>ProgressChartPeriodName</comment>
        <translation>Grafikoaren aldia</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <comment>ProgressChartName</comment>
        <translation>Aurrerapenaren grafikoa</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <comment>ProgressChartBars</comment>
        <translation>Erantzundako galderak</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressChartLine</comment>
        <translation>% zuzen</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <comment>ProgressChartNothing</comment>
        <translation>Oraindik ez dago erantzunik.</translation>
    </message>
    <message>
        <source>%1: %2 questions, %3% right</source>
        <comment>ProgressChartDayFigures</comment>
        <translation>%1: %2 galdera, %%3 zuzen</translation>
    </message>
    <message>
        <source>Week of %1: %2 questions, %3% right</source>
        <comment>ProgressChartWeekFigures</comment>
        <translation>Astea: %1. %2 galdera, %%3 zuzen</translation>
    </message>
    <message>
        <source>Records folder</source>
        <comment>FolderNotOpenedTitle</comment>
        <translation>Erregistroen karpeta</translation>
    </message>
    <message>
        <source>The records folder could not be opened. The records are in:</source>
        <comment>FolderNotOpenedText</comment>
        <translation>Ezin izan da erregistroen karpeta ireki. Erregistroak hemen daude:</translation>
    </message>
    <message>
        <source>Who are you?</source>
        <comment>ClassListTitle</comment>
        <translation>Nor zara?</translation>
    </message>
    <message>
        <source>Choose your name:</source>
        <comment>ClassListPrompt</comment>
        <translation>Aukeratu zure izena:</translation>
    </message>
    <message>
        <source>Records waiting for the shared folder: %1</source>
        <comment>RecordsWaiting</comment>
        <translation>Karpeta partekatuaren zain dauden erregistroak: %1</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <comment>ProgressStandingRightButSlow</comment>
        <translation>Zuzen baina motel</translation>
    </message>
    <message>
        <source>Right and quick</source>
        <comment>ProgressStandingFluent</comment>
        <translation>Zuzen eta azkar</translation>
    </message>
    <message>
        <source>%1 right in %2 s or less</source>
        <comment>ProgressCellFluent</comment>
        <translation>%1 zuzen %2 s-an edo gutxiagoan</translation>
    </message>
    <message>
        <source>Class</source>
        <comment>ProgressTabClass</comment>
        <translation>Ikasgela</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first; Enter opens the pupil&apos;s grids.</source>
        <comment>ProgressClassCaption</comment>
        <translation>Taulaka: eragiketa azkarrak / motelak / ia beti okerrak. Lehenik, laguntza behar dutenak; Sartu teklak ikaslearen laukiak irekitzen ditu.</translation>
    </message>
    <message>
        <source>Class: one pupil per row</source>
        <comment>ProgressClassName</comment>
        <translation>Ikasgela: ikasle bat errenkadako</translation>
    </message>
    <message>
        <source>%1: %2 quick, %3 slow, %4 almost always wrong</source>
        <comment>ProgressClassCellSpoken</comment>
        <translation>%1: %2 azkar, %3 motel, %4 ia beti oker</translation>
    </message>
    <message>
        <source>Pupil</source>
        <comment>ProgressColumnChild</comment>
        <translation>Ikaslea</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <comment>ProgressColumnWeakest</comment>
        <translation>Eragiketa ahulenak</translation>
    </message>
    <message>
        <source>Last day</source>
        <comment>ProgressColumnLastDay</comment>
        <translation>Azken eguna</translation>
    </message>
    <message>
        <source>First and last week</source>
        <comment>ProgressTrendTitle</comment>
        <translation>Lehen eta azken astea</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>ProgressColumnTable</comment>
        <translation>Taula</translation>
    </message>
    <message>
        <source>First week</source>
        <comment>ProgressColumnFirstWeek</comment>
        <translation>Lehen astea</translation>
    </message>
    <message>
        <source>Last week</source>
        <comment>ProgressColumnLastWeek</comment>
        <translation>Azken astea</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressColumnShareRight</comment>
        <translation>% zuzen</translation>
    </message>
    <message>
        <source>% quick</source>
        <comment>ProgressColumnShareFluent</comment>
        <translation>% azkar</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>ProgressPrint</comment>
        <translation>Inprimatu...</translation>
    </message>
    <message>
        <source>Print the progress</source>
        <comment>ProgressPrintTitle</comment>
        <translation>Inprimatu aurrerapena</translation>
    </message>
    <message>
        <source>Could not print</source>
        <comment>ProgressPrintFailed</comment>
        <translation>Ezin izan da inprimatu</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first.</source>
        <comment>ProgressPrintClassCaption</comment>
        <translation>Taulaka: eragiketa azkarrak / motelak / ia beti okerrak. Lehenik, laguntza behar dutenak.</translation>
    </message>
    <message>
        <source>Progress of the class</source>
        <comment>ProgressPrintClassTitle</comment>
        <translation>Ikasgelaren aurrerapena</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <comment>ProgressPrintDates</comment>
        <translation>Noiztik: %1. Noiz arte: %2.</translation>
    </message>
    <message>
        <source>%1 (%2): %3 of %4 right, %5 quick, median %6 s</source>
        <comment>ProgressPrintWeakFact</comment>
        <translation>%1 (%2): %3/%4 zuzen, %5 azkar, mediana %6 s</translation>
    </message>
    <message>
        <source>None: every fact answered, right and quick.</source>
        <comment>ProgressPrintNoWeakFact</comment>
        <translation>Bat ere ez: eragiketa guztiak erantzunda, zuzen eta azkar.</translation>
    </message>
    <message>
        <source>Quick: right in %1 s or less.</source>
        <comment>ProgressPrintFluency</comment>
        <translation>Azkar: zuzen %1 s-an edo gutxiagoan.</translation>
    </message>
</context>
</TS>
