// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "AboutBox.h"
#include "FormPrincipal.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);

  // Created first, so it is the window whose closing ends the program.
  FormPrincipal = new TFormPrincipal;
  AboutBox = new TAboutBox(FormPrincipal);
  FormPrincipal->show();
  AboutBox->ShowAsSplash();
  FormPrincipal->RadioButtonTM1XClick();

  // A window closed during the splash has already asked to quit, before the
  // loop ran; entering the loop then would wait for ever with no window.
  int result = 0;
  if (FormPrincipal->isVisible())
    result = app.exec();

  delete FormPrincipal;
  return result;
}
