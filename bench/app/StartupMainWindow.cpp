// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own start-up, up to the main window's first paint.
#include <QApplication>

#include "AboutBox.h"
#include "FirstPaint.h"
#include "FormPrincipal.h"

int main(int argc, char *argv[]) {
  NoteProgramStart();
  QApplication app(argc, argv);

  // The same steps as the program's entry point.
  FormPrincipal = new TFormPrincipal;
  EndAfterFirstPaint(FormPrincipal);
  AboutBox = new TAboutBox(FormPrincipal);
  FormPrincipal->show();
  AboutBox->ShowAsSplash();
  FormPrincipal->RadioButtonTM1XClick();
  app.exec();
  return 1; // not reached: the first paint ends the process
}
