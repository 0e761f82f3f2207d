// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in the interface language: the standard buttons of the
// dialogs, the file dialogs, the message boxes and the answer field's
// context menu, from the system's Qt translations (qt6-translations-l10n).
#pragma once

#include <QStringList>

#include "Language.h"

// The files of the language's Qt catalogs, in the order they are installed
// (the last one installed is asked first).
QStringList QtTextFiles(Language language);

// Replaces the Qt translations installed for the previous language with the
// language's own; Qt's English stays for a catalog the system lacks. Returns
// how many catalogs were installed.
int UseQtTexts(Language language);
