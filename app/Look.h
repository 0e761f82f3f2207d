// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own look: the faces its layout names, mapped to installed
// faces of the same widths, and the light palette its colours were chosen for.
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

class QLabel;

// The installed faces that stand for a face the layout names, best first.
// A name with no entry stands for itself.
QStringList FacesFor(const QString &family);

// The installed family used for a face the layout names: the first of
// FacesFor that is installed, else the desktop's plain sans serif face.
QString InstalledFamily(const QString &family);

// A font of the layout: its face, size in pixels and weight.
QFont ProgramFont(const QString &family, int pixels, bool bold = false);

// The light palette of the program's windows, whatever the desktop's theme.
QPalette LightPalette();

// Makes the light palette the application's, and maps the layout's faces, so
// menus, tooltips and dialogs follow too. Each window calls it as it is
// made, so a palette the desktop set meanwhile is replaced again.
void UseProgramLook();

// A fixed-size label keeps its face, colour and the whole of its room under
// a style sheet the user gives the application (its own rules outrank the
// application's). Without such a style sheet nothing is done.
void KeepOwnLook(QLabel *label);
