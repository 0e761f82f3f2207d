// SPDX-License-Identifier: GPL-3.0-or-later
// The class report as pages to print, written to a PDF file with no display:
// the same pages as the progress window's "Imprimir...".
#pragma once

#include <QString>

#include <cstdio>

#include "Fluency.h"
#include "Language.h"

// Reads the folder as the class report does (the same messages and exit
// statuses), then writes its pages to file and returns 0; says on err, and
// returns 1, when the file cannot be written. Needs a QGuiApplication, which
// the offscreen platform gives without a display.
int WritePdfReport(const QString &folder, const QString &file, Language language, int fluencyTenths,
                   std::FILE *err);
