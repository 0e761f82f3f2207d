// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

TAboutBox *AboutBox = nullptr;

// Placeholder until the about window lands.
TAboutBox::TAboutBox(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Parlant de..."));
}

void TAboutBox::ShowAsSplash() {}
