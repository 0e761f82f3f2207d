// SPDX-License-Identifier: GPL-3.0-or-later
#include "Languages.h"

#include "WebAddresses.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t KeyCount = static_cast<std::size_t>(TextKey::Count);
using Table = std::array<const char *, KeyCount>;

// UTF-8 here; every letter is one of Windows-1252.
constexpr Table Catalan{
    "Projecte Taulescorvil: taules i càlcul mental",
    "Sortir",
    "Opcions",
    "Llengua",
    "Veure els botons numèrics",
    "Llegir resultat amb el programa \"Vocari\". Cal activar: \"Quan es copia un text a la "
    "carpeta el llegeix directament\"",
    "Llegir en veu alta",
    "Per llegir en veu alta cal instal·lar speech-dispatcher, speech-dispatcher-espeak-ng i "
    "qt6-speech-speechd-plugin",
    "Iniciar de nou",
    "Copiar a la carpeta el que s'ha fet",
    "Parlant de...",
    "Obrir la carpeta dels registres",
    "Esborrar",
    "D'acord",
    "Nova pregunta",
    "Taules de sumar. 1 xifra",
    "Taules de restar. 1 xifra",
    "Taules de multiplicar. 1 xifra",
    "Taules de dividir. 1 xifra",
    "Sumar o restar dos enters. 1 xifra",
    "Multiplicar dos enters. 1 xifra",
    "Sumar o restar tres enters. 1 xifra",
    "Multiplicar tres enters. 1 xifra",
    "Sumar o restar enters. 2 xifres",
    "Multiplicar enters. 2 xifres",
    "Preguntes",
    "Correctes",
    "Molt bé",
    "No és correcte",
    "Resposta",
    "Esborrar la resposta",
    "Exercicis",
    "No es pot desar el registre al disc. Es tornarà a provar amb la línia següent.",
};

constexpr Table Spanish{
    "Projecte Taulescorvil: tablas y cálculo mental",
    "Salir",
    "Opciones",
    "Lenguaje",
    "Ver los botones numéricos",
    "Leer el resultado con el programa \"Vocari\". Se ha de activar: \"Cuando se copia un texto "
    "en el portapapeles se lee directamente\"",
    "Leer en voz alta",
    "Para leer en voz alta hay que instalar speech-dispatcher, speech-dispatcher-espeak-ng y "
    "qt6-speech-speechd-plugin",
    "Iniciar de nuevo",
    "Copiar en el portapapeles lo que se ha hecho",
    "Acerca de...",
    "Abrir la carpeta de los registros",
    "Borrar",
    "Aceptar",
    "Nueva pregunta",
    "Tablas de sumar. 1 cifra",
    "Tablas de restar. 1 cifra",
    "Tablas de multiplicar. 1 cifra",
    "Tablas de dividir. 1 cifra",
    "Sumar o restar dos enteros. 1 cifra",
    "Multiplicar dos enteros. 1 cifra",
    "Sumar o restar tres enteros. 1 cifra",
    "Multiplicar tres enteros. 1 cifra",
    "Sumar o restar enteros. 2 cifras",
    "Multiplicar enteros. 2 cifras",
    "Preguntas",
    "Correctas",
    "Muy bién",
    "No es correcta",
    "Respuesta",
    "Borrar la respuesta",
    "Ejercicios",
    "No se puede guardar el registro en el disco. Se volverá a probar con la línea siguiente.",
};

// A text left out of a table would leave a hole at the end of it.
constexpr bool Complete(const Table &table) {
  return std::ranges::none_of(table, [](const char *text) { return text == nullptr; });
}
static_assert(Complete(Catalan) && Complete(Spanish));

} // namespace

QString Text(Language language, TextKey key) {
  const Table &table = language == Language::Spanish ? Spanish : Catalan;
  QString text = QString::fromUtf8(table[static_cast<std::size_t>(key)]);
  // Both titles end with the author's address.
  if (key == TextKey::WindowTitle)
    text += QStringLiteral(" - ") + QString::fromUtf8(AuthorWebAddress);
  return text;
}
