// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

// The about window, created once at start-up and kept hidden between uses.
class TAboutBox : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget *parent = nullptr);

  // Shows the window for one second as the start-up splash, then hides it.
  void ShowAsSplash();
};

extern TAboutBox *AboutBox;
