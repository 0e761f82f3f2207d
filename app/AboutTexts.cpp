// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutTexts.h"

#include "AboutBox.h"
#include "Pictures.h"

// Shown centred in the comments line from the moment the window is made (FormCreate), until a
// click on that line swaps it for CreditLine.
const QString TAboutBox::AcknowledgementLine = QStringLiteral(
    "Aquest programa s'ha pogut fer gràcies al suport del servei públic d'educació de la "
    "comarca.");
// Set left-aligned by CommentsClick; nothing sets AcknowledgementLine back, so later clicks on the
// line show this same text again.
const QString TAboutBox::CreditLine =
    QStringLiteral("Quelmo el fa colze a colze amb l'escola d'educació especial La Baldufa Blava.");

// The lines are returned one per string, and CreateControls joins them with '\n' into the memo. A
// separator comes before every block but the first, so six blocks carry five separators of four
// lines each, twenty lines in all.
QStringList AboutMemoLines() {
  // Each separator holds two lines of 31 hyphens between two empty lines.
  const QString hyphens(31, QLatin1Char('-'));
  // Block 4 is left empty here: its lines are filled in by the loop below instead.
  const QStringList blocks[6] = {
      // A motto of the project, signed and dated.
      {QStringLiteral("Qui compta amb paciència"), QStringLiteral("sempre arriba al resultat."),
       QStringLiteral("L'equip Corvil"), QStringLiteral("Girona, 7 de novembre de 2012")},
      // A quotation in English, its author and book.
      {QStringLiteral("Numbers are not a wall to climb"),
       QStringLiteral("but a road to walk, one step at a time,"),
       QStringLiteral("and every child may walk it"),
       QStringLiteral("at the pace of their own feet."), QStringLiteral("Hester M. Oakfield"),
       QStringLiteral("\"Small Steps in Counting\"")},
      // A quotation in Catalan, its author and book.
      {QStringLiteral("L'error no és el contrari de l'encert:"),
       QStringLiteral("és el camí que hi porta."),
       QStringLiteral("Qui s'equivoca i torna a provar"), QStringLiteral("aprèn dues vegades."),
       QStringLiteral("Roser Vilafranca i Mas"), QStringLiteral("\"Quaderns de l'aula petita\"")},
      // What the Corvil programs are for.
      {QStringLiteral("Els programes Corvil volen ajudar"),
       QStringLiteral("els infants que aprenen d'una manera"),
       QStringLiteral("diferent: programes senzills, sense"),
       QStringLiteral("anuncis ni distraccions, amb lletres"),
       QStringLiteral("grans, botons grans i poques coses"),
       QStringLiteral("alhora a la pantalla."),
       QStringLiteral("Es poden fer servir amb el teclat,"),
       QStringLiteral("amb el ratolí o amb un programa"),
       QStringLiteral("que llegeix la pantalla en veu alta,"),
       QStringLiteral("perquè ningú no quedi fora de l'aula."),
       QStringLiteral("Són gratuïts, i tothom els pot"),
       QStringLiteral("copiar, estudiar i millorar."),
       QStringLiteral("Les idees i les correccions"), QStringLiteral("sempre són benvingudes.")},
      // The quotation of the intelligence picture, signed by the maker.
      {},
      // A Spanish saying.
      {QStringLiteral("Quien cuenta despacio"), QStringLiteral("no pierde la cuenta,"),
       QStringLiteral("y quien no se rinde, llega."), QStringLiteral("Anónimo")},
  };
  QStringList lines;
  for (int block = 0; block < 6; ++block) {
    if (block > 0)
      lines << QString() << hyphens << hyphens << QString();
    // The intelligence block is read from IntelligenceQuotation, a list of UTF-8 C strings, and
    // then signed with a last line of its own.
    if (block == 4) {
      for (const char *line : IntelligenceQuotation)
        lines << QString::fromUtf8(line);
      lines << QStringLiteral("Quelmo");
    } else {
      lines << blocks[block];
    }
  }
  return lines;
}
