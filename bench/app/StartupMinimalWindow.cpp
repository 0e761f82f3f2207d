// SPDX-License-Identifier: GPL-3.0-or-later
// The coarser yardstick for the main window's start-up: a plain window holding
// as many plain controls (31), all numbered push buttons, and no menu, built
// and run the same way (see startup-pair.sh).
// Like the main window on a first start, it is 800 x 318 from the outer edge
// of its frame, and it keeps the same number of its controls hidden (the
// twelve keypad keys and the activity log): only the shown ones are painted.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "FirstPaint.h"

namespace {

constexpr int OuterWidth = 800;
constexpr int OuterHeight = 318;
constexpr int Controls = 31;
constexpr int HiddenControls = 13;

} // namespace

int main(int argc, char *argv[]) {
  NoteProgramStart();
  QApplication app(argc, argv);

  QWidget window;
  SetOuterSizeOnFirstShow(&window, QSize(OuterWidth, OuterHeight));
  for (int i = 0; i < Controls; ++i) {
    auto *control = new QPushButton(QString::number(i), &window);
    control->setGeometry(8 + (i % 8) * 96, 8 + (i / 8) * 48, 88, 40);
    if (i >= Controls - HiddenControls)
      control->hide();
  }
  EndAfterFirstPaint(&window);
  window.show();
  app.exec();
  return 1; // not reached: the first paint ends the process
}
