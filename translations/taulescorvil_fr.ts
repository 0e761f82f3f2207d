<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_GB">
<context>
    <name>Texts</name>
    <message>
        <source>Projecte Taulescorvil: tables and mental maths</source>
        <comment>WindowTitle</comment>
        <translation>Projecte Taulescorvil : tables et calcul mental</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>MenuSortir</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>MenuOpcions</comment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>MenuLlengua</comment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Show the &amp;number keys</source>
        <comment>MenuVeureElsBotonsNumerics</comment>
        <translation>Afficher les &amp;touches des chiffres</translation>
    </message>
    <message>
        <source>Read the &amp;result with the &quot;Vocari&quot; program. Turn on: &quot;Read a text as soon as it is copied to the clipboard&quot;</source>
        <comment>MenuLlegirResultatAmbElProgramaVocari</comment>
        <translation>Lire le &amp;résultat avec le programme &quot;Vocari&quot;. Il faut activer : &quot;Lire un texte dès qu&apos;il est copié dans le presse-papiers&quot;</translation>
    </message>
    <message>
        <source>Read al&amp;oud</source>
        <comment>MenuLlegirEnVeuAlta</comment>
        <translation>Lire à &amp;voix haute</translation>
    </message>
    <message>
        <source>To read aloud, install speech-dispatcher and speech-dispatcher-espeak-ng</source>
        <comment>VoiceMissingHint</comment>
        <translation>Pour lire à voix haute, il faut installer speech-dispatcher et speech-dispatcher-espeak-ng</translation>
    </message>
    <message>
        <source>The voice service (speech-dispatcher) has stopped answering; it is tried again with the next text</source>
        <comment>VoiceStoppedHint</comment>
        <translation>Le service de voix (speech-dispatcher) ne répond plus ; il sera essayé de nouveau avec le texte suivant</translation>
    </message>
    <message>
        <source>Start a&amp;gain</source>
        <comment>MenuIniciarDeNou</comment>
        <translation>Re&amp;commencer</translation>
    </message>
    <message>
        <source>&amp;Copy what was done to the clipboard</source>
        <comment>MenuCopiarALaCarpeta</comment>
        <translation>&amp;Copier ce qui a été fait</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <comment>MenuParlantDe</comment>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Open the records &amp;folder</source>
        <comment>MenuObrirLaCarpetaDelsRegistres</comment>
        <translation>&amp;Ouvrir le dossier des relevés</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>ButtonEsborrar</comment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>BitBtnDAcord</comment>
        <translation>Valider</translation>
    </message>
    <message>
        <source>New question</source>
        <comment>ButtonNou</comment>
        <translation>Autre question</translation>
    </message>
    <message>
        <source>Adding tables. 1 digit</source>
        <comment>RadioButtonTS1X</comment>
        <translation>Additions. 1 chiffre</translation>
    </message>
    <message>
        <source>Take-away tables. 1 digit</source>
        <comment>RadioButtonTR1X</comment>
        <translation>Soustractions. 1 chiffre</translation>
    </message>
    <message>
        <source>Times tables. 1 digit</source>
        <comment>RadioButtonTM1X</comment>
        <translation>Multiplications. 1 chiffre</translation>
    </message>
    <message>
        <source>Division tables. 1 digit</source>
        <comment>RadioButtonTD1X</comment>
        <translation>Divisions. 1 chiffre</translation>
    </message>
    <message>
        <source>Add or subtract 2 integers. 1 digit</source>
        <comment>RadioButtonSE1X</comment>
        <translation>Plus et moins, 2 entiers. 1 chiffre</translation>
    </message>
    <message>
        <source>Multiply 2 integers. 1 digit</source>
        <comment>RadioButtonME1X</comment>
        <translation>Multiplier deux entiers. 1 chiffre</translation>
    </message>
    <message>
        <source>Add or subtract 3 integers. 1 digit</source>
        <comment>RadioButtonS3E1X</comment>
        <translation>Plus et moins, 3 entiers. 1 chiffre</translation>
    </message>
    <message>
        <source>Multiply 3 integers. 1 digit</source>
        <comment>RadioButtonM3E1X</comment>
        <translation>Multiplier trois entiers. 1 chiffre</translation>
    </message>
    <message>
        <source>Add or subtract integers. 2 digits</source>
        <comment>RadioButtonSE2X</comment>
        <translation>Plus et moins, entiers. 2 chiffres</translation>
    </message>
    <message>
        <source>Multiply integers. 2 digits</source>
        <comment>RadioButtonME2X</comment>
        <translation>Multiplier des entiers. 2 chiffres</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>QuestionsPrefix</comment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>CorrectPrefix</comment>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Well done</source>
        <comment>RightAnswerText</comment>
        <translation>Très bien</translation>
    </message>
    <message>
        <source>Not right</source>
        <comment>WrongAnswerText</comment>
        <translation>Ce n&apos;est pas juste</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>AnswerFieldName</comment>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Clear the answer</source>
        <comment>ClearKeyName</comment>
        <translation>Effacer la réponse</translation>
    </message>
    <message>
        <source>Exercises</source>
        <comment>ExercisesGroupName</comment>
        <translation>Exercices</translation>
    </message>
    <message>
        <source>The record cannot be saved to the disk. It will be tried again with the next line.</source>
        <comment>LabelAvisRegistre</comment>
        <translation>Le relevé ne peut pas être enregistré sur le disque. Nouvel essai avec la ligne suivante.</translation>
    </message>
    <message>
        <source>Choose the &amp;tables...</source>
        <comment>MenuTriarLesTaules</comment>
        <translation>Choisir les t&amp;ables...</translation>
    </message>
    <message>
        <source>Repeat the &amp;hard ones</source>
        <comment>MenuRepetirLesQueCosten</comment>
        <translation>Revoir les &amp;difficiles</translation>
    </message>
    <message>
        <source>Choose the tables</source>
        <comment>TablesDialogTitle</comment>
        <translation>Choisir les tables</translation>
    </message>
    <message>
        <source>Tables to practise (in divisions, 0 is never the divisor):</source>
        <comment>TablesDialogPrompt</comment>
        <translation>Tables à travailler (pour diviser, le 0 n&apos;est jamais le diviseur) :</translation>
    </message>
    <message>
        <source>All</source>
        <comment>TablesDialogAll</comment>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Table of %1</source>
        <comment>TablesDialogTableName</comment>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>TablesDialogOk</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>TablesDialogCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Tables: %1</source>
        <comment>TablesLogLine</comment>
        <translation>Tables : %1</translation>
    </message>
    <message>
        <source>Pupil&apos;s na&amp;me...</source>
        <comment>MenuNomDeLAlumne</comment>
        <translation>&amp;Nom de l&apos;élève...</translation>
    </message>
    <message>
        <source>Pupil&apos;s name</source>
        <comment>ChildNameTitle</comment>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <source>Name on the records:</source>
        <comment>ChildNameLabel</comment>
        <translation>Nom inscrit dans les relevés :</translation>
    </message>
    <message>
        <source>See the &amp;progress</source>
        <comment>MenuVeureElProgres</comment>
        <translation>Voir les &amp;progrès</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>ProgressWindowTitle</comment>
        <translation>Progrès</translation>
    </message>
    <message>
        <source>Pupil:</source>
        <comment>ProgressChildLabel</comment>
        <translation>Élève :</translation>
    </message>
    <message>
        <source>All the pupils</source>
        <comment>ProgressEveryChild</comment>
        <translation>Tous les élèves</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>ProgressFromLabel</comment>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>ProgressToLabel</comment>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Open another folder...</source>
        <comment>ProgressOtherFolder</comment>
        <translation>Ouvrir un autre dossier...</translation>
    </message>
    <message>
        <source>Open another folder</source>
        <comment>ProgressOtherFolderTitle</comment>
        <translation>Ouvrir un autre dossier</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <comment>ProgressExportCsv</comment>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <comment>ProgressExportTitle</comment>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>summary.csv</source>
        <comment>ProgressExportFileName</comment>
        <translation>resume.csv</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <comment>ProgressExportSaved</comment>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>%1 could not be saved</source>
        <comment>ProgressExportFailed</comment>
        <translation>Impossible d&apos;enregistrer %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>ProgressCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Looking for the records...</source>
        <comment>ProgressReading</comment>
        <translation>Recherche des relevés...</translation>
    </message>
    <message>
        <source>Reading the records: %1 of %2</source>
        <comment>ProgressReadingFiles</comment>
        <translation>Lecture des relevés : %1 sur %2</translation>
    </message>
    <message>
        <source>Folder: %1</source>
        <comment>ProgressFolderShown</comment>
        <translation>Dossier : %1</translation>
    </message>
    <message>
        <source>The folder does not exist: %1</source>
        <comment>ProgressFolderMissing</comment>
        <translation>Le dossier n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>The folder cannot be read: %1</source>
        <comment>ProgressFolderUnreadable</comment>
        <translation>Impossible de lire le dossier : %1</translation>
    </message>
    <message>
        <source>Reading cancelled: what was read is shown.</source>
        <comment>ProgressReadCancelled</comment>
        <translation>Lecture annulée : voici ce qui a été lu.</translation>
    </message>
    <message>
        <source>Records: %1. Answers: %2.</source>
        <comment>ProgressRecordsRead</comment>
        <translation>Relevés : %1. Réponses : %2.</translation>
    </message>
    <message>
        <source>1 line not read</source>
        <comment>ProgressSkippedLine</comment>
        <translation>1 ligne non lue</translation>
    </message>
    <message>
        <source>%1 lines not read</source>
        <comment>ProgressSkippedLines</comment>
        <translation>%1 lignes non lues</translation>
    </message>
    <message>
        <source>Adding</source>
        <comment>ProgressTabSumar</comment>
        <translation>Addition</translation>
    </message>
    <message>
        <source>Take away</source>
        <comment>ProgressTabRestar</comment>
        <translation>Soustraction</translation>
    </message>
    <message>
        <source>Times</source>
        <comment>ProgressTabMultiplicar</comment>
        <translation>Multiplication</translation>
    </message>
    <message>
        <source>Division</source>
        <comment>ProgressTabDividir</comment>
        <translation>Division</translation>
    </message>
    <message>
        <source>row + column</source>
        <comment>ProgressGridTS1X</comment>
        <translation>ligne + colonne</translation>
    </message>
    <message>
        <source>(row + column) - column</source>
        <comment>ProgressGridTR1X</comment>
        <translation>(ligne + colonne) - colonne</translation>
    </message>
    <message>
        <source>row x column</source>
        <comment>ProgressGridTM1X</comment>
        <translation>ligne x colonne</translation>
    </message>
    <message>
        <source>(row x column) / column</source>
        <comment>ProgressGridTD1X</comment>
        <translation>(ligne x colonne) / colonne</translation>
    </message>
    <message>
        <source>%1: %2 of %3 right</source>
        <comment>ProgressCellCounts</comment>
        <translation>%1 : %2 justes sur %3</translation>
    </message>
    <message>
        <source>%1: no answer</source>
        <comment>ProgressCellNeverAsked</comment>
        <translation>%1 : aucune réponse</translation>
    </message>
    <message>
        <source>%1 wrong, %2 not answered</source>
        <comment>ProgressCellOthers</comment>
        <translation>%1 fausses, %2 sans réponse</translation>
    </message>
    <message>
        <source>Median: %1 s</source>
        <comment>ProgressCellMedian</comment>
        <translation>Médiane : %1 s</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>ProgressStandingNeverAsked</comment>
        <translation>Aucune réponse</translation>
    </message>
    <message>
        <source>Almost always wrong</source>
        <comment>ProgressStandingMostlyMissed</comment>
        <translation>Presque toujours faux</translation>
    </message>
    <message>
        <source>Sometimes right</source>
        <comment>ProgressStandingSometimes</comment>
        <translation>Parfois juste</translation>
    </message>
    <message>
        <source>Colour key</source>
        <comment>ProgressLegendName</comment>
        <translation>Légende des couleurs</translation>
    </message>
    <message>
        <source>Integers with signs</source>
        <comment>ProgressSignedTitle</comment>
        <translation>Entiers avec signe</translation>
    </message>
    <message>
        <source>Exercise</source>
        <comment>ProgressColumnExercise</comment>
        <translation>Exercice</translation>
    </message>
    <message>
        <source>Questions</source>
        <comment>ProgressColumnAsked</comment>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>ProgressColumnRight</comment>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Wrong</source>
        <comment>ProgressColumnWrong</comment>
        <translation>Fausses</translation>
    </message>
    <message>
        <source>Not answered</source>
        <comment>ProgressColumnGaveUp</comment>
        <translation>Sans réponse</translation>
    </message>
    <message>
        <source>Median (s)</source>
        <comment>ProgressColumnMedian</comment>
        <translation>Médiane (s)</translation>
    </message>
    <message>
        <source>By day</source>
        <comment>ProgressPerDay</comment>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>By week</source>
        <comment>ProgressPerWeek</comment>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Chart period</source>
        <comment>ProgressChartPeriodName</comment>
        <translation>Période du graphique</translation>
    </message>
    <message>
        <source>Progress chart</source>
        <comment>ProgressChartName</comment>
        <translation>Graphique des progrès</translation>
    </message>
    <message>
        <source>Questions answered</source>
        <comment>ProgressChartBars</comment>
        <translation>Questions répondues</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressChartLine</comment>
        <translation>% juste</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <comment>ProgressChartNothing</comment>
        <translation>Pas encore de réponses.</translation>
    </message>
    <message>
        <source>%1: %2 questions, %3% right</source>
        <comment>ProgressChartDayFigures</comment>
        <translation>%1 : %2 questions, %3 % justes</translation>
    </message>
    <message>
        <source>Week of %1: %2 questions, %3% right</source>
        <comment>ProgressChartWeekFigures</comment>
        <translation>Semaine du %1 : %2 questions, %3 % justes</translation>
    </message>
    <message>
        <source>Records folder</source>
        <comment>FolderNotOpenedTitle</comment>
        <translation>Dossier des relevés</translation>
    </message>
    <message>
        <source>The records folder could not be opened. The records are in:</source>
        <comment>FolderNotOpenedText</comment>
        <translation>Impossible d&apos;ouvrir le dossier des relevés. Les relevés sont dans :</translation>
    </message>
    <message>
        <source>Who are you?</source>
        <comment>ClassListTitle</comment>
        <translation>Qui es-tu ?</translation>
    </message>
    <message>
        <source>Choose your name:</source>
        <comment>ClassListPrompt</comment>
        <translation>Choisis ton nom :</translation>
    </message>
    <message>
        <source>Records waiting for the shared folder: %1</source>
        <comment>RecordsWaiting</comment>
        <translation>Relevés en attente du dossier partagé : %1</translation>
    </message>
    <message>
        <source>Right but slow</source>
        <comment>ProgressStandingRightButSlow</comment>
        <translation>Juste mais lent</translation>
    </message>
    <message>
        <source>Right and quick</source>
        <comment>ProgressStandingFluent</comment>
        <translation>Juste et rapide</translation>
    </message>
    <message>
        <source>%1 right in %2 s or less</source>
        <comment>ProgressCellFluent</comment>
        <translation>%1 justes en %2 s ou moins</translation>
    </message>
    <message>
        <source>Class</source>
        <comment>ProgressTabClass</comment>
        <translation>Classe</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first; Enter opens the pupil&apos;s grids.</source>
        <comment>ProgressClassCaption</comment>
        <translation>Par table : faits rapides / lents / presque toujours faux. D&apos;abord, qui a besoin d&apos;aide ; Entrée ouvre les grilles de l&apos;élève.</translation>
    </message>
    <message>
        <source>Class: one pupil per row</source>
        <comment>ProgressClassName</comment>
        <translation>Classe : un élève par ligne</translation>
    </message>
    <message>
        <source>%1: %2 quick, %3 slow, %4 almost always wrong</source>
        <comment>ProgressClassCellSpoken</comment>
        <translation>%1 : %2 rapides, %3 lents, %4 presque toujours faux</translation>
    </message>
    <message>
        <source>Pupil</source>
        <comment>ProgressColumnChild</comment>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Weakest facts</source>
        <comment>ProgressColumnWeakest</comment>
        <translation>Faits les plus faibles</translation>
    </message>
    <message>
        <source>Last day</source>
        <comment>ProgressColumnLastDay</comment>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>First and last week</source>
        <comment>ProgressTrendTitle</comment>
        <translation>Première et dernière semaine</translation>
    </message>
    <message>
        <source>Table</source>
        <comment>ProgressColumnTable</comment>
        <translation>Table</translation>
    </message>
    <message>
        <source>First week</source>
        <comment>ProgressColumnFirstWeek</comment>
        <translation>Première semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <comment>ProgressColumnLastWeek</comment>
        <translation>Dernière semaine</translation>
    </message>
    <message>
        <source>% right</source>
        <comment>ProgressColumnShareRight</comment>
        <translation>% juste</translation>
    </message>
    <message>
        <source>% quick</source>
        <comment>ProgressColumnShareFluent</comment>
        <translation>% rapide</translation>
    </message>
    <message>
        <source>Print...</source>
        <comment>ProgressPrint</comment>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Print the progress</source>
        <comment>ProgressPrintTitle</comment>
        <translation>Imprimer les progrès</translation>
    </message>
    <message>
        <source>Could not print</source>
        <comment>ProgressPrintFailed</comment>
        <translation>Impossible d&apos;imprimer</translation>
    </message>
    <message>
        <source>By table: facts quick / slow / almost always wrong. Who needs help comes first.</source>
        <comment>ProgressPrintClassCaption</comment>
        <translation>Par table : faits rapides / lents / presque toujours faux. D&apos;abord, qui a besoin d&apos;aide.</translation>
    </message>
    <message>
        <source>Progress of the class</source>
        <comment>ProgressPrintClassTitle</comment>
        <translation>Progrès de la classe</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <comment>ProgressPrintDates</comment>
        <translation>Du %1 au %2</translation>
    </message>
    <message>
        <source>%1 (%2): %3 of %4 right, %5 quick, median %6 s</source>
        <comment>ProgressPrintWeakFact</comment>
        <translation>%1 (%2) : %3 justes sur %4, %5 rapides, médiane %6 s</translation>
    </message>
    <message>
        <source>None: every fact answered, right and quick.</source>
        <comment>ProgressPrintNoWeakFact</comment>
        <translation>Aucun : tous les faits ont une réponse, juste et rapide.</translation>
    </message>
    <message>
        <source>Quick: right in %1 s or less.</source>
        <comment>ProgressPrintFluency</comment>
        <translation>Rapide : juste en %1 s ou moins.</translation>
    </message>
</context>
</TS>
