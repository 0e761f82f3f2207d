// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's share of start-up: the program's steps without the about
// window, up to the main window's first paint.
#include <QApplication>

#include "FirstPaint.h"
#include "FormPrincipal.h"

int main(int argc, char *argv[]) {
  NoteProgramStart();
  QApplication app(argc, argv);

  FormPrincipal = new TFormPrincipal;
  EndAfterFirstPaint(FormPrincipal);
  FormPrincipal->show();
  FormPrincipal->RadioButtonTM1XClick();
  app.exec();
  return 1; // not reached: the first paint ends the process
}
