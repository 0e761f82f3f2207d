// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the main window's start-up: a plain window of the same
// outer size holding as many plain controls (31), built and run the same way.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "FirstPaint.h"

int main(int argc, char *argv[]) {
  NoteProgramStart();
  QApplication app(argc, argv);

  QWidget window;
  window.resize(800, 318);
  for (int i = 0; i < 31; ++i) {
    auto *control = new QPushButton(QString::number(i), &window);
    control->setGeometry(8 + (i % 8) * 96, 8 + (i / 8) * 48, 88, 40);
  }
  EndAfterFirstPaint(&window);
  window.show();
  app.exec();
  return 1; // not reached: the first paint ends the process
}
