// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures, drawn in code so that the sources hold all of them.
// The pictures with text need a running QGuiApplication (for its fonts); the
// program icon does not.
#pragma once

#include <QIcon>
#include <QImage>

// The program icon: 32 x 32, sixteen colours (an indexed image).
QImage ProgramIconImage();
QIcon ProgramIcon();

// The about window's pictures, at their own sizes.
QImage ClownPicture();        // 172 x 338, the clown standing
QImage EarPicture();          // 39 x 33, a small photograph-like ear
QImage ComputerPicture();     // 32 x 32, a computer
QImage MakerLogoPicture();    // 226 x 131
QImage FamilyLogoPicture();   // 220 x 112, transparent around the drawing
QImage DedicationPicture();   // 150 x 125, text
QImage IntelligencePicture(); // 242 x 131, text

// The quotation drawn by IntelligencePicture, one line per entry.
extern const char *const IntelligenceQuotation[4];
