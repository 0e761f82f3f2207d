// SPDX-License-Identifier: GPL-3.0-or-later
// The program's pictures, drawn in code so that the sources hold all of them.
// The pictures with text need a running QGuiApplication (for its fonts); the
// program icon does not.
#pragma once

#include <QIcon>
#include <QImage>

// The program icon: 32 x 32, sixteen colours (an indexed image). The icon
// also holds it at twice the size, each pixel doubled, for dense screens.
QImage ProgramIconImage();
QIcon ProgramIcon();

// The about window's pictures, at their own sizes in logical pixels, drawn
// for a screen of this many device pixels per logical pixel: the image is
// that much larger and says so (its device pixel ratio), so that a dense
// screen shows it sharp rather than enlarged.
QImage ClownPicture(qreal scale = 1);        // 172 x 338, the clown standing
QImage EarPicture(qreal scale = 1);          // 39 x 33, a small photograph-like ear
QImage ComputerPicture(qreal scale = 1);     // 32 x 32, a computer
QImage MakerLogoPicture(qreal scale = 1);    // 226 x 131
QImage FamilyLogoPicture(qreal scale = 1);   // 220 x 112, transparent around the drawing
QImage DedicationPicture(qreal scale = 1);   // 150 x 125, text
QImage IntelligencePicture(qreal scale = 1); // 242 x 131, text

// The quotation drawn by IntelligencePicture, one line per entry.
extern const char *const IntelligenceQuotation[4];
