<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES" sourcelanguage="en_GB">
<context>
    <name>Texts</name>
    <message>
        <source>Projecte Taulescorvil: tables and mental maths</source>
        <comment>WindowTitle</comment>
        <translation>Projecte Taulescorvil: taules i càlcul mental</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>MenuSortir</comment>
        <translation>&amp;Sortir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>MenuOpcions</comment>
        <translation>&amp;Opcions</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>MenuLlengua</comment>
        <translation>&amp;Llengua</translation>
    </message>
    <message>
        <source>Show the &amp;number keys</source>
        <comment>MenuVeureElsBotonsNumerics</comment>
        <translation>&amp;Veure els botons numèrics</translation>
    </message>
    <message>
        <source>Read the &amp;result with the &quot;Vocari&quot; program. Turn on: &quot;Read a text as soon as it is copied to the clipboard&quot;</source>
        <comment>MenuLlegirResultatAmbElProgramaVocari</comment>
        <translation>Llegir &amp;resultat amb el programa &quot;Vocari&quot;. Cal activar: &quot;Quan es copia un text a la carpeta el llegeix directament&quot;</translation>
    </message>
    <message>
        <source>Read al&amp;oud</source>
        <comment>MenuLlegirEnVeuAlta</comment>
        <translation>Llegir &amp;en veu alta</translation>
    </message>
    <message>
        <source>To read aloud, install speech-dispatcher and speech-dispatcher-espeak-ng</source>
        <comment>VoiceMissingHint</comment>
        <translation>Per llegir en veu alta cal instal·lar speech-dispatcher i speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>The voice service (speech-dispatcher) has stopped answering; it is tried again with the next text</source>
        <comment>VoiceStoppedHint</comment>
        <translation>El servei de veu (speech-dispatcher) ha deixat de respondre; es torna a provar amb el text següent</translation>
    </message>
    <message>
        <source>Start a&amp;gain</source>
        <comment>MenuIniciarDeNou</comment>
        <translation>&amp;Iniciar de nou</translation>
    </message>
    <message>
        <source>&amp;Copy what was done to the clipboard</source>
        <comment>MenuCopiarALaCarpeta</comment>
        <translation>&amp;Copiar a la carpeta el que s&apos;ha fet</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>MenuParlantDe</comment>
        <translation>&amp;Parlant de...</translation>
    </message>
    <message>
        <source>Open the records &amp;folder</source>
        <comment>MenuObrirLaCarpetaDelsRegistres</comment>
        <translation>&amp;Obrir la carpeta dels registres</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>ButtonEsborrar</comment>
        <translation>Esborrar</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>BitBtnDAcord</comment>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>New question</source>
        <comment>ButtonNou</comment>
        <translation>Nova pregunta</translation>
    </message>
    <message>
        <source>Adding tables. 1 digit</source>
        <comment>RadioButtonTS1X</comment>
        <translation>Taules de sumar. 1 xifra</translation>
    </message>
    <message>
        <source>Take-away tables. 1 digit</source>
        <comment>RadioButtonTR1X</comment>
        <translation>Taules de restar. 1 xifra</translation>
    </message>
    <message>
        <source>Times tables. 1 digit</source>
        <comment>RadioButtonTM1X</comment>
        <translation>Taules de multiplicar. 1 xifra</translation>
    </message>
    <message>
        <source>Division tables. 1 digit</source>
        <comment>RadioButtonTD1X</comment>
        <translation>Taules de dividir. 1 xifra</translation>
    </message>
    <message>
        <source>Add or subtract 2 integers. 1 digit</source>
        <comment>RadioButtonSE1X</comment>
        <translation>Sumar o restar dos enters. 1 xifra</translation>
    </message>
    <message>
        <source>Multiply 2 integers. 1 digit</source>
        <comment>RadioButtonME1X</comment>
        <translation>Multiplicar dos enters. 1 xifra</translation>
    </message>
    <message>
        <source>Add or subtract 3 integers. 1 digit</source>
        <comment>RadioButtonS3E1X</comment>
        <translation>Sumar o restar tres enters. 1 xifra</translation>
    </message>
    <message>
        <source>Multiply 3 integers. 1 digit</source>
        <comment>RadioButtonM3E1X</comment>
        <translation>Multiplicar tres enters. 1 xifra</translation>
    </message>
    <message>
        <source>Add or subtract integers. 2 digits</source>
        <comment>RadioButtonSE2X</comment>
        <translation>Sumar o restar enters. 2 xifres</translation>
    </message>
    <message>
        <source>Multiply integers. 2 digits</source>
        <comment>RadioButtonME2X</comment>
        <translation>Multiplicar enters. 2 xifres</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>QuestionsPrefix</comment>
        <translation>Preguntes</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>CorrectPrefix</comment>
        <translation>Correctes</translation>
    </message>
    <message>
        <source>Well done</source>
        <comment>RightAnswerText</comment>
        <translation>Molt bé</translation>
    </message>
    <message>
        <source>Not right</source>
        <comment>WrongAnswerText</comment>
        <translation>No és correcte</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>AnswerFieldName</comment>
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Clear the answer</source>
        <comment>ClearKeyName</comment>
        <translation>Esborrar la resposta</translation>
    </message>
    <message>
        <source>Exercises</source>
        <comment>ExercisesGroupName</comment>
        <translation>Exercicis</translation>
    </message>
    <message>
        <source>The record cannot be saved to the disk. It will be tried again with the next line.</source>
        <comment>LabelAvisRegistre</comment>
        <translation>No es pot desar el registre al disc. Es tornarà a provar amb la línia següent.</translation>
    </message>
    <message>
        <source>Choose the &amp;tables...</source>
        <comment>MenuTriarLesTaules</comment>
        <translation>&amp;Triar les taules...</translation>
    </message>
    <message>
        <source>Repeat the &amp;hard ones</source>
        <comment>MenuRepetirLesQueCosten</comment>
        <translation>Re&amp;petir les que costen</translation>
    </message>
    <message>
        <source>Choose the tables</source>
        <comment>TablesDialogTitle</comment>
        <translation>Triar les taules</translation>
    </message>
    <message>
        <source>Tables to practise (in divisions, 0 is never the divisor):</source>
        <comment>TablesDialogPrompt</comment>
        <translation>Taules que es practiquen (a les divisions, el 0 no fa de divisor):</translation>
    </message>
    <message>
        <source>All</source>
        <comment>TablesDialogAll</comment>
        <translation>Totes</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <comment>TablesDialogTableName</comment>
        <translation>Taula del %1</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TablesDialogOk</comment>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TablesDialogCancel</comment>
        <translation>Cancel·lar</translation>
    </message>
    <message>
        <source>Tables: %1</source>
        <comment>TablesLogLine</comment>
        <translation>Taules: %1</translation>
    </message>
    <message>
        <source>Pupil&apos;s na&amp;me...</source>
        <comment>MenuNomDeLAlumne</comment>
        <translation>&amp;Nom de l&apos;alumne...</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <comment>ChildNameTitle</comment>
        <translation>Nom de l&apos;alumne</translation>
    </message>
    <message>
        <source>Name on the records:</source>
        <comment>ChildNameLabel</comment>
        <translation>Nom que porten els registres:</translation>
    </message>
    <message>
        <source>See the &amp;progress</source>
        <comment>MenuVeureElProgres</comment>
        <translation>Veure el pro&amp;grés</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>ProgressWindowTitle</comment>
        <translation>Progrés</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <comment>ProgressChildLabel</comment>
        <translation>Alumne:</translation>
    </message>
    <message>
        <source>All the pupils</source>
        <comment>ProgressEveryChild</comment>
        <translation>Tots els alumnes</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>ProgressFromLabel</comment>
        <translation>Des del:</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>ProgressToLabel</comment>
        <translation>Fins al:</translation>
    </message>
    <message>
        <source>Open another folder...</source>
        <comment>ProgressOtherFolder</comment>
        <translation>Obrir una altra carpeta...</translation>
    </message>
    <message>
        <source>Open another folder</source>
        <comment>ProgressOtherFolderTitle</comment>
        <translation>Obrir una altra carpeta</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <comment>ProgressExportCsv</comment>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <comment>ProgressExportTitle</comment>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <comment>ProgressExportFileName</comment>
        <translation>resum.csv</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <comment>ProgressExportSaved</comment>
        <translation>S&apos;ha desat %1</translation>
    </message>
    <message>
        <source>%1 could not be saved</source>
        <comment>ProgressExportFailed</comment>
        <translation>No s&apos;ha pogut desar %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ProgressCancel</comment>
        <translation>Cancel·lar</translation>
    </message>
    <message>
        <source>Looking for the records...</source>
        <comment>ProgressReading</comment>
        <translation>Buscant els registres...</translation>
    </message>
    <message>
        <source>Reading the records: %1 of %2</source>
        <comment>ProgressReadingFiles</comment>
        <translation>Llegint els registres: %1 de %2</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <comment>ProgressFolderShown</comment>
        <translation>Carpeta: %1</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <comment>ProgressFolderMissing</comment>
        <translation>La carpeta no existeix: %1</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <comment>ProgressFolderUnreadable</comment>
        <translation>No es pot llegir la carpeta: %1</translation>
    </message>
    <message>
        <source>Reading cancelled: what was read is shown.</source>
        <comment>ProgressReadCancelled</comment>
        <translation>Lectura cancel·lada: es mostra el que s&apos;havia llegit.</translation>
    </message>
    <message>
        <source>Records: %1. Answers: %2.</source>
        <comment>ProgressRecordsRead</comment>
        <translation>Registres: %1. Respostes: %2.</translation>
    </message>
    <message>
        <source>1 line not read</source>
        <comment>ProgressSkippedLine</comment>
        <translation>1 línia no llegida</translation>
    </message>
    <message>
        <source>%1 lines not read</source>
        <comment>ProgressSkippedLines</comment>
        <translation>%1 línies no llegides</translation>
    </message>
    <message>
        <source>Adding</source>
        <comment>ProgressTabSumar</comment>
        <translation>Sumar</translation>
    </message>
    <message>
        <source>Take away</source>
        <comment>ProgressTabRestar</comment>
        <translation>Restar</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>ProgressTabMultiplicar</comment>
        <translation>Multiplicar</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>ProgressTabDividir</comment>
        <translation>Dividir</translation>
    </message>
    <message>
        <source>row + column</source>
        <comment>ProgressGridTS1X</comment>
        <translation>fila + columna</translation>
    </message>
    <message>
        <source>(row + column) - column</source>
        <comment>ProgressGridTR1X</comment>
        <translation>(fila + columna) - columna</translation>
    </message>
    <message>
        <source>row x column</source>
        <comment>ProgressGridTM1X</comment>
        <translation>fila x columna</translation>
    </message>
    <message>
        <source>(row x column) / column</source>
        <comment>ProgressGridTD1X</comment>
        <translation>(fila x columna) / columna</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <comment>ProgressCellCounts</comment>
        <translation>%1: %2 de %3 bé</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <comment>ProgressCellNeverAsked</comment>
        <translation>%1: cap resposta</translation>
    </message>
    <message>
        <source>%1 wrong, %2 not answered</source>
        <comment>ProgressCellOthers</comment>
        <translation>%1 malament, %2 sense resposta</translation>
    </message>
    <message>
        <source>Median: %1 s</source>
        <comment>ProgressCellMedian</comment>
        <translation>Mediana: %1 s</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>ProgressStandingNeverAsked</comment>
        <translation>Cap resposta</translation>
    </message>
    <message>
        <source>Almost always wrong</source>
        <comment>ProgressStandingMostlyMissed</comment>
        <translation>Quasi sempre malament</translation>
    </message>
    <message>
        <source>Sometimes right</source>
        <comment>ProgressStandingSometimes</comment>
        <translation>A vegades bé</translation>
    </message>
    <message>
        <source>Colour key</source>
        <comment>ProgressLegendName</comment>
        <translation>Llegenda dels colors</translation>
    </message>
    <message>
        <source>Integers with signs</source>
        <comment>ProgressSignedTitle</comment>
        <translation>Enters amb signe</translation>
    </message>
    <message>
        <source>Exercise</source>
        <comment>ProgressColumnExercise</comment>
        <translation>Exercici</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>ProgressColumnAsked</comment>
        <translation>Preguntes</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ProgressColumnRight</comment>
        <translation>Bé</translation>
    </message>
    <message>
        <source>Wrong</source>
        <comment>ProgressColumnWrong</comment>
        <translation>Malament</translation>
    </message>
    <message>
        <source>Not answered</source>
        <comment>ProgressColumnGaveUp</comment>
        <translation>Sense resposta</translation>
    </message>
    <message>
        <source>Median (s)</source>
        <comment>ProgressColumnMedian</comment>
        <translation>Mediana (s)</translation>
    </message>
    <message>
        <source>By day</source>
        <comment>ProgressPerDay</comment>
        <translation>Per dia</translation>
    </message>
    <message>
        <source>By week</source>
        <comment>ProgressPerWeek</comment>
        <translation>Per setmana</translation>
    </message>
    <message>
        <source>Chart period</source>
        <comment>ProgressChartPeriodName</comment>
        <translation>Període del gràfic</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <comment>ProgressChartName</comment>
        <translation>Gràfic del progrés</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <comment>ProgressChartBars</comment>
        <translation>Preguntes contestades</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressChartLine</comment>
        <translation>% bé</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <comment>ProgressChartNothing</comment>
        <translation>Encara no hi ha respostes.</translation>
    </message>
    <message>
        <source>%1: %2 questions, %3% right</source>
        <comment>ProgressChartDayFigures</comment>
        <translation>%1: %2 preguntes, %3% bé</translation>
    </message>
    <message>
        <source>Week of %1: %2 questions, %3% right</source>
        <comment>ProgressChartWeekFigures</comment>
        <translation>Setmana del %1: %2 preguntes, %3% bé</translation>
    </message>
    <message>
        <source>Records folder</source>
        <comment>FolderNotOpenedTitle</comment>
        <translation>Carpeta dels registres</translation>
    </message>
    <message>
        <source>The records folder could not be opened. The records are in:</source>
        <comment>FolderNotOpenedText</comment>
        <translation>No s&apos;ha pogut obrir la carpeta dels registres. Els registres són a:</translation>
    </message>
    <message>
        <source>Who are you?</source>
        <comment>ClassListTitle</comment>
        <translation>Qui ets?</translation>
    </message>
    <message>
        <source>Choose your name:</source>
        <comment>ClassListPrompt</comment>
        <translation>Tria el teu nom:</translation>
    </message>
    <message>
        <source>Records waiting for the shared folder: %1</source>
        <comment>RecordsWaiting</comment>
        <translation>Registres pendents de la carpeta compartida: %1</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <comment>ProgressStandingRightButSlow</comment>
        <translation>Bé però lent</translation>
    </message>
    <message>
        <source>Right and quick</source>
        <comment>ProgressStandingFluent</comment>
        <translation>Bé i ràpid</translation>
    </message>
    <message>
        <source>%1 right in %2 s or less</source>
        <comment>ProgressCellFluent</comment>
        <translation>%1 bé en %2 s o menys</translation>
    </message>
    <message>
        <source>Class</source>
        <comment>ProgressTabClass</comment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first; Enter opens the pupil&apos;s grids.</source>
        <comment>ProgressClassCaption</comment>
        <translation>Per taula: fets ràpids / lents / quasi sempre malament. Primer, qui necessita ajuda; Retorn obre els quadres de l&apos;alumne.</translation>
    </message>
    <message>
        <source>Class: one pupil per row</source>
        <comment>ProgressClassName</comment>
        <translation>Classe: un alumne per fila</translation>
    </message>
    <message>
        <source>%1: %2 quick, %3 slow, %4 almost always wrong</source>
        <comment>ProgressClassCellSpoken</comment>
        <translation>%1: %2 ràpids, %3 lents, %4 quasi sempre malament</translation>
    </message>
    <message>
        <source>Pupil</source>
        <comment>ProgressColumnChild</comment>
        <translation>Alumne</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <comment>ProgressColumnWeakest</comment>
        <translation>Fets més febles</translation>
    </message>
    <message>
        <source>Last day</source>
        <comment>ProgressColumnLastDay</comment>
        <translation>Últim dia</translation>
    </message>
    <message>
        <source>First and last week</source>
        <comment>ProgressTrendTitle</comment>
        <translation>Primera i última setmana</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>ProgressColumnTable</comment>
        <translation>Taula</translation>
    </message>
    <message>
        <source>First week</source>
        <comment>ProgressColumnFirstWeek</comment>
        <translation>Primera setmana</translation>
    </message>
    <message>
        <source>Last week</source>
        <comment>ProgressColumnLastWeek</comment>
        <translation>Última setmana</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressColumnShareRight</comment>
        <translation>% bé</translation>
    </message>
    <message>
        <source>% quick</source>
        <comment>ProgressColumnShareFluent</comment>
        <translation>% ràpid</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>ProgressPrint</comment>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Print the progress</source>
        <comment>ProgressPrintTitle</comment>
        <translation>Imprimir el progrés</translation>
    </message>
    <message>
        <source>Could not print</source>
        <comment>ProgressPrintFailed</comment>
        <translation>No s&apos;ha pogut imprimir</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first.</source>
        <comment>ProgressPrintClassCaption</comment>
        <translation>Per taula: fets ràpids / lents / quasi sempre malament. Primer, qui necessita ajuda.</translation>
    </message>
    <message>
        <source>Progress of the class</source>
        <comment>ProgressPrintClassTitle</comment>
        <translation>Progrés de la classe</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <comment>ProgressPrintDates</comment>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3 of %4 right, %5 quick, median %6 s</source>
        <comment>ProgressPrintWeakFact</comment>
        <translation>%1 (%2): %3 de %4 bé, %5 ràpides, mediana %6 s</translation>
    </message>
    <message>
        <source>None: every fact answered, right and quick.</source>
        <comment>ProgressPrintNoWeakFact</comment>
        <translation>Cap: tots els fets contestats, bé i ràpid.</translation>
    </message>
    <message>
        <source>Quick: right in %1 s or less.</source>
        <comment>ProgressPrintFluency</comment>
        <translation>Ràpid: bé en %1 s o menys.</translation>
    </message>
</context>
</TS>
