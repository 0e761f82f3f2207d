// SPDX-License-Identifier: GPL-3.0-or-later
#include "Alert.h"

#include <QApplication>

namespace {
int alertsSounded = 0;
}

void SoundAlert() {
  ++alertsSounded;
  QApplication::beep();
}

int AlertCount() {
  return alertsSounded;
}
