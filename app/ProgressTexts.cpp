// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressTexts.h"

#include <array>

namespace {

// One text in both languages as UTF-8. Its place in Rows must be its key's number.
struct Row {
  ProgressText key;
  const char *catalan;
  const char *spanish;
};

// UTF-8.
constexpr std::array<Row, static_cast<std::size_t>(ProgressText::Count)> Rows{{
    {ProgressText::MenuVeureElProgres, "Veure el progrés", "Ver el progreso"},
    {ProgressText::WindowTitle, "Progrés", "Progreso"},
    {ProgressText::ChildLabel, "Alumne:", "Alumno:"},
    {ProgressText::EveryChild, "Tots els alumnes", "Todos los alumnos"},
    {ProgressText::FromLabel, "Des del:", "Desde el:"},
    {ProgressText::ToLabel, "Fins al:", "Hasta el:"},
    {ProgressText::OtherFolder, "Obrir una altra carpeta...", "Abrir otra carpeta..."},
    {ProgressText::OtherFolderTitle, "Obrir una altra carpeta", "Abrir otra carpeta"},
    {ProgressText::ExportCsv, "Exportar CSV...", "Exportar CSV..."},
    {ProgressText::ExportTitle, "Exportar CSV", "Exportar CSV"},
    {ProgressText::ExportFileName, "resum.csv", "resumen.csv"},
    {ProgressText::ExportSaved, "S'ha desat %1", "Se ha guardado %1"},
    {ProgressText::ExportFailed, "No s'ha pogut desar %1", "No se ha podido guardar %1"},
    {ProgressText::Cancel, "Cancel·lar", "Cancelar"},
    {ProgressText::Reading, "Buscant els registres...", "Buscando los registros..."},
    {ProgressText::ReadingFiles, "Llegint els registres: %1 de %2",
     "Leyendo los registros: %1 de %2"},
    {ProgressText::FolderShown, "Carpeta: %1", "Carpeta: %1"},
    {ProgressText::FolderMissing, "La carpeta no existeix: %1", "La carpeta no existe: %1"},
    {ProgressText::FolderUnreadable, "No es pot llegir la carpeta: %1",
     "No se puede leer la carpeta: %1"},
    {ProgressText::ReadCancelled, "Lectura cancel·lada: es mostra el que s'havia llegit.",
     "Lectura cancelada: se muestra lo que se había leído."},
    {ProgressText::RecordsRead, "Registres: %1. Respostes: %2.", "Registros: %1. Respuestas: %2."},
    {ProgressText::SkippedLine, "1 línia no llegida", "1 línea no leída"},
    {ProgressText::SkippedLines, "%1 línies no llegides", "%1 líneas no leídas"},
    {ProgressText::TabSumar, "Sumar", "Sumar"},
    {ProgressText::TabRestar, "Restar", "Restar"},
    {ProgressText::TabMultiplicar, "Multiplicar", "Multiplicar"},
    {ProgressText::TabDividir, "Dividir", "Dividir"},
    {ProgressText::GridTS1X, "fila + columna", "fila + columna"},
    {ProgressText::GridTR1X, "(fila + columna) - columna", "(fila + columna) - columna"},
    {ProgressText::GridTM1X, "fila x columna", "fila x columna"},
    {ProgressText::GridTD1X, "(fila x columna) / columna", "(fila x columna) / columna"},
    {ProgressText::CellCounts, "%1: %2 de %3 bé", "%1: %2 de %3 bien"},
    {ProgressText::CellNeverAsked, "%1: cap resposta", "%1: ninguna respuesta"},
    {ProgressText::CellOthers, "%1 malament, %2 sense resposta", "%1 mal, %2 sin respuesta"},
    {ProgressText::CellMedian, "Mediana: %1 s", "Mediana: %1 s"},
    {ProgressText::StandingNeverAsked, "Cap resposta", "Ninguna respuesta"},
    {ProgressText::StandingMostlyMissed, "Quasi sempre malament", "Casi siempre mal"},
    {ProgressText::StandingSometimes, "A vegades bé", "A veces bien"},
    {ProgressText::StandingMostlyRight, "Quasi sempre bé", "Casi siempre bien"},
    {ProgressText::LegendName, "Llegenda dels colors", "Leyenda de los colores"},
    {ProgressText::SignedTitle, "Enters amb signe", "Enteros con signo"},
    {ProgressText::ColumnExercise, "Exercici", "Ejercicio"},
    {ProgressText::ColumnAsked, "Preguntes", "Preguntas"},
    {ProgressText::ColumnRight, "Bé", "Bien"},
    {ProgressText::ColumnWrong, "Malament", "Mal"},
    {ProgressText::ColumnGaveUp, "Sense resposta", "Sin respuesta"},
    {ProgressText::ColumnMedian, "Mediana (s)", "Mediana (s)"},
    {ProgressText::PerDay, "Per dia", "Por día"},
    {ProgressText::PerWeek, "Per setmana", "Por semana"},
    {ProgressText::ChartPeriodName, "Període del gràfic", "Periodo del gráfico"},
    {ProgressText::ChartName, "Gràfic del progrés", "Gráfico del progreso"},
    {ProgressText::ChartBars, "Preguntes contestades", "Preguntas contestadas"},
    {ProgressText::ChartLine, "% bé", "% bien"},
    {ProgressText::ChartNothing, "Encara no hi ha respostes.", "Todavía no hay respuestas."},
    {ProgressText::ChartDayFigures, "%1: %2 preguntes, %3% bé", "%1: %2 preguntas, %3% bien"},
    {ProgressText::ChartWeekFigures, "Setmana del %1: %2 preguntes, %3% bé",
     "Semana del %1: %2 preguntas, %3% bien"},
}};

// A row out of place would give one text another's words.
constexpr bool InKeyOrder() {
  // Rows has exactly Count entries, so this proves each key from 0 to Count - 1 has its own row
  // with both texts. A missing initializer would leave a trailing row with key 0 and null texts,
  // and the check fails.
  for (std::size_t i = 0; i < Rows.size(); ++i)
    if (static_cast<std::size_t>(Rows[i].key) != i || !Rows[i].catalan || !Rows[i].spanish)
      return false;
  return true;
}
// A row out of place, or one left empty, stops the build here rather than showing wrong words at
// run time.
static_assert(InKeyOrder());

} // namespace

QString Text(Language language, ProgressText key) {
  // Indexes Rows directly by the key's number. This is correct only because the check above holds,
  // and Count itself would be out of range.
  const Row &row = Rows[static_cast<std::size_t>(key)];
  // Only Spanish picks the Spanish text; every other language gets the Catalan one. Placeholders
  // such as %1 are left for the caller's arg.
  return QString::fromUtf8(language == Language::Spanish ? row.spanish : row.catalan);
}
