// SPDX-License-Identifier: GPL-3.0-or-later
#include "Languages.h"

#include "WebAddresses.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr std::size_t KeyCount = static_cast<std::size_t>(TextKey::Count);
// One row per text: its key, then the text in each language.
struct TextRow {
  TextKey key;
  const char *catalan;
  const char *spanish;
};

// UTF-8 here; every letter is one of Windows-1252. In a menu caption "&"
// marks the letter that chooses the item from the keyboard (Alt and the
// letter on the menu bar, the letter alone in an open menu); it is not part
// of the text, which is shown, read out and named without it. No two items of
// one menu share a letter in either language.
constexpr TextRow Texts[] = {
    {TextKey::WindowTitle, "Projecte Taulescorvil: taules i càlcul mental",
     "Projecte Taulescorvil: tablas y cálculo mental"},
    {TextKey::MenuSortir, "&Sortir", "&Salir"},
    {TextKey::MenuOpcions, "&Opcions", "&Opciones"},
    {TextKey::MenuLlengua, "&Llengua", "&Lenguaje"},
    {TextKey::MenuVeureElsBotonsNumerics, "&Veure els botons numèrics",
     "&Ver los botones numéricos"},
    {TextKey::MenuLlegirResultatAmbElProgramaVocari,
     "Llegir &resultat amb el programa \"Vocari\". Cal activar: \"Quan es copia un text a la "
     "carpeta el llegeix directament\"",
     "Leer el &resultado con el programa \"Vocari\". Se ha de activar: \"Cuando se copia un texto "
     "en el portapapeles se lee directamente\""},
    {TextKey::MenuLlegirEnVeuAlta, "Llegir &en veu alta", "Leer &en voz alta"},
    {TextKey::VoiceMissingHint,
     "Per llegir en veu alta cal instal·lar speech-dispatcher i speech-dispatcher-espeak-ng",
     "Para leer en voz alta hay que instalar speech-dispatcher y speech-dispatcher-espeak-ng"},
    {TextKey::VoiceStoppedHint,
     "El servei de veu (speech-dispatcher) ha deixat de respondre; es torna a provar amb el "
     "text següent",
     "El servicio de voz (speech-dispatcher) ha dejado de responder; se vuelve a probar con el "
     "texto siguiente"},
    {TextKey::MenuIniciarDeNou, "&Iniciar de nou", "&Iniciar de nuevo"},
    {TextKey::MenuCopiarALaCarpeta, "&Copiar a la carpeta el que s'ha fet",
     "&Copiar en el portapapeles lo que se ha hecho"},
    {TextKey::MenuParlantDe, "&Parlant de...", "&Acerca de..."},
    {TextKey::MenuObrirLaCarpetaDelsRegistres, "&Obrir la carpeta dels registres",
     "&Abrir la carpeta de los registros"},
    {TextKey::ButtonEsborrar, "Esborrar", "Borrar"},
    {TextKey::BitBtnDAcord, "D'acord", "Aceptar"},
    {TextKey::ButtonNou, "Nova pregunta", "Nueva pregunta"},
    {TextKey::RadioButtonTS1X, "Taules de sumar. 1 xifra", "Tablas de sumar. 1 cifra"},
    {TextKey::RadioButtonTR1X, "Taules de restar. 1 xifra", "Tablas de restar. 1 cifra"},
    {TextKey::RadioButtonTM1X, "Taules de multiplicar. 1 xifra", "Tablas de multiplicar. 1 cifra"},
    {TextKey::RadioButtonTD1X, "Taules de dividir. 1 xifra", "Tablas de dividir. 1 cifra"},
    {TextKey::RadioButtonSE1X, "Sumar o restar dos enters. 1 xifra",
     "Sumar o restar dos enteros. 1 cifra"},
    {TextKey::RadioButtonME1X, "Multiplicar dos enters. 1 xifra",
     "Multiplicar dos enteros. 1 cifra"},
    {TextKey::RadioButtonS3E1X, "Sumar o restar tres enters. 1 xifra",
     "Sumar o restar tres enteros. 1 cifra"},
    {TextKey::RadioButtonM3E1X, "Multiplicar tres enters. 1 xifra",
     "Multiplicar tres enteros. 1 cifra"},
    {TextKey::RadioButtonSE2X, "Sumar o restar enters. 2 xifres",
     "Sumar o restar enteros. 2 cifras"},
    {TextKey::RadioButtonME2X, "Multiplicar enters. 2 xifres", "Multiplicar enteros. 2 cifras"},
    {TextKey::QuestionsPrefix, "Preguntes", "Preguntas"},
    {TextKey::CorrectPrefix, "Correctes", "Correctas"},
    // "bién" with its accent is the program's own text, kept as it has always
    // been shown; not a slip to correct.
    {TextKey::RightAnswerText, "Molt bé", "Muy bién"},
    {TextKey::WrongAnswerText, "No és correcte", "No es correcta"},
    {TextKey::AnswerFieldName, "Resposta", "Respuesta"},
    {TextKey::ClearKeyName, "Esborrar la resposta", "Borrar la respuesta"},
    {TextKey::ExercisesGroupName, "Exercicis", "Ejercicios"},
    {TextKey::LabelAvisRegistre,
     "No es pot desar el registre al disc. Es tornarà a provar amb la línia següent.",
     "No se puede guardar el registro en el disco. Se volverá a probar con la línea siguiente."},
    {TextKey::MenuTriarLesTaules, "&Triar les taules...", "Elegir las &tablas..."},
    {TextKey::MenuRepetirLesQueCosten, "Re&petir les que costen", "Re&petir las que cuestan"},
    {TextKey::TablesDialogTitle, "Triar les taules", "Elegir las tablas"},
    {TextKey::TablesDialogPrompt,
     "Taules que es practiquen (a les divisions, el 0 no fa de divisor):",
     "Tablas que se practican (en las divisiones, el 0 no hace de divisor):"},
    {TextKey::TablesDialogAll, "Totes", "Todas"},
    {TextKey::TablesDialogTableName, "Taula del %1", "Tabla del %1"},
    {TextKey::TablesDialogOk, "D'acord", "Aceptar"},
    {TextKey::TablesDialogCancel, "Cancel·lar", "Cancelar"},
    {TextKey::TablesLogLine, "Taules: %1", "Tablas: %1"},
    {TextKey::MenuNomDeLAlumne, "&Nom de l'alumne...", "&Nombre del alumno..."},
    {TextKey::ChildNameTitle, "Nom de l'alumne", "Nombre del alumno"},
    {TextKey::ChildNameLabel, "Nom que porten els registres:", "Nombre que llevan los registros:"},
    {TextKey::MenuVeureElProgres, "Veure el pro&grés", "Ver el pro&greso"},
    {TextKey::ProgressWindowTitle, "Progrés", "Progreso"},
    {TextKey::ProgressChildLabel, "Alumne:", "Alumno:"},
    {TextKey::ProgressEveryChild, "Tots els alumnes", "Todos los alumnos"},
    {TextKey::ProgressFromLabel, "Des del:", "Desde el:"},
    {TextKey::ProgressToLabel, "Fins al:", "Hasta el:"},
    {TextKey::ProgressOtherFolder, "Obrir una altra carpeta...", "Abrir otra carpeta..."},
    {TextKey::ProgressOtherFolderTitle, "Obrir una altra carpeta", "Abrir otra carpeta"},
    {TextKey::ProgressExportCsv, "Exportar CSV...", "Exportar CSV..."},
    {TextKey::ProgressExportTitle, "Exportar CSV", "Exportar CSV"},
    {TextKey::ProgressExportFileName, "resum.csv", "resumen.csv"},
    {TextKey::ProgressExportSaved, "S'ha desat %1", "Se ha guardado %1"},
    {TextKey::ProgressExportFailed, "No s'ha pogut desar %1", "No se ha podido guardar %1"},
    {TextKey::ProgressCancel, "Cancel·lar", "Cancelar"},
    {TextKey::ProgressReading, "Buscant els registres...", "Buscando los registros..."},
    {TextKey::ProgressReadingFiles, "Llegint els registres: %1 de %2",
     "Leyendo los registros: %1 de %2"},
    {TextKey::ProgressFolderShown, "Carpeta: %1", "Carpeta: %1"},
    {TextKey::ProgressFolderMissing, "La carpeta no existeix: %1", "La carpeta no existe: %1"},
    {TextKey::ProgressFolderUnreadable, "No es pot llegir la carpeta: %1",
     "No se puede leer la carpeta: %1"},
    {TextKey::ProgressReadCancelled, "Lectura cancel·lada: es mostra el que s'havia llegit.",
     "Lectura cancelada: se muestra lo que se había leído."},
    {TextKey::ProgressRecordsRead, "Registres: %1. Respostes: %2.",
     "Registros: %1. Respuestas: %2."},
    {TextKey::ProgressSkippedLine, "1 línia no llegida", "1 línea no leída"},
    {TextKey::ProgressSkippedLines, "%1 línies no llegides", "%1 líneas no leídas"},
    {TextKey::ProgressTabSumar, "Sumar", "Sumar"},
    {TextKey::ProgressTabRestar, "Restar", "Restar"},
    {TextKey::ProgressTabMultiplicar, "Multiplicar", "Multiplicar"},
    {TextKey::ProgressTabDividir, "Dividir", "Dividir"},
    {TextKey::ProgressGridTS1X, "fila + columna", "fila + columna"},
    {TextKey::ProgressGridTR1X, "(fila + columna) - columna", "(fila + columna) - columna"},
    {TextKey::ProgressGridTM1X, "fila x columna", "fila x columna"},
    {TextKey::ProgressGridTD1X, "(fila x columna) / columna", "(fila x columna) / columna"},
    {TextKey::ProgressCellCounts, "%1: %2 de %3 bé", "%1: %2 de %3 bien"},
    {TextKey::ProgressCellNeverAsked, "%1: cap resposta", "%1: ninguna respuesta"},
    {TextKey::ProgressCellOthers, "%1 malament, %2 sense resposta", "%1 mal, %2 sin respuesta"},
    {TextKey::ProgressCellMedian, "Mediana: %1 s", "Mediana: %1 s"},
    {TextKey::ProgressStandingNeverAsked, "Cap resposta", "Ninguna respuesta"},
    {TextKey::ProgressStandingMostlyMissed, "Quasi sempre malament", "Casi siempre mal"},
    {TextKey::ProgressStandingSometimes, "A vegades bé", "A veces bien"},
    {TextKey::ProgressStandingMostlyRight, "Quasi sempre bé", "Casi siempre bien"},
    {TextKey::ProgressLegendName, "Llegenda dels colors", "Leyenda de los colores"},
    {TextKey::ProgressSignedTitle, "Enters amb signe", "Enteros con signo"},
    {TextKey::ProgressColumnExercise, "Exercici", "Ejercicio"},
    {TextKey::ProgressColumnAsked, "Preguntes", "Preguntas"},
    {TextKey::ProgressColumnRight, "Bé", "Bien"},
    {TextKey::ProgressColumnWrong, "Malament", "Mal"},
    {TextKey::ProgressColumnGaveUp, "Sense resposta", "Sin respuesta"},
    {TextKey::ProgressColumnMedian, "Mediana (s)", "Mediana (s)"},
    {TextKey::ProgressPerDay, "Per dia", "Por día"},
    {TextKey::ProgressPerWeek, "Per setmana", "Por semana"},
    {TextKey::ProgressChartPeriodName, "Període del gràfic", "Periodo del gráfico"},
    {TextKey::ProgressChartName, "Gràfic del progrés", "Gráfico del progreso"},
    {TextKey::ProgressChartBars, "Preguntes contestades", "Preguntas contestadas"},
    {TextKey::ProgressChartLine, "% bé", "% bien"},
    {TextKey::ProgressChartNothing, "Encara no hi ha respostes.", "Todavía no hay respuestas."},
    {TextKey::ProgressChartDayFigures, "%1: %2 preguntes, %3% bé", "%1: %2 preguntas, %3% bien"},
    {TextKey::ProgressChartWeekFigures, "Setmana del %1: %2 preguntes, %3% bé",
     "Semana del %1: %2 preguntas, %3% bien"},
    {TextKey::FolderNotOpenedTitle, "Carpeta dels registres", "Carpeta de los registros"},
    {TextKey::FolderNotOpenedText,
     "No s'ha pogut obrir la carpeta dels registres. Els registres són a:",
     "No se ha podido abrir la carpeta de los registros. Los registros están en:"},
};

// Every key has its row, at the key's own place, with both languages: a text
// left out, or two rows swapped, stops the build.
constexpr bool Complete() {
  if (std::size(Texts) != KeyCount)
    return false;
  for (std::size_t i = 0; i < std::size(Texts); ++i)
    if (static_cast<std::size_t>(Texts[i].key) != i || Texts[i].catalan == nullptr ||
        Texts[i].spanish == nullptr)
      return false;
  return true;
}
static_assert(Complete());

} // namespace

QString Text(Language language, TextKey key) {
  const TextRow &row = Texts[static_cast<std::size_t>(key)];
  QString text = QString::fromUtf8(language == Language::Spanish ? row.spanish : row.catalan);
  // Both titles end with the author's address.
  if (key == TextKey::WindowTitle)
    text += QStringLiteral(" - ") + QString::fromUtf8(AuthorWebAddress);
  return text;
}
