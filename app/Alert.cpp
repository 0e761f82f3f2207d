// SPDX-License-Identifier: GPL-3.0-or-later
#include "Alert.h"

#include <QApplication>
#include <QThreadPool>

#include <canberra.h>

#include <atomic>
#include <mutex>

namespace {

int alertsSounded = 0;
std::atomic<int> themeAlerts{0};
std::atomic<int> bellAlerts{0};

// Made on the first alert and kept to the end: it holds the connection to
// the sound service. Its calls are safe from any thread.
ca_context *SoundContext() {
  static std::once_flag once;
  static ca_context *context = nullptr;
  std::call_once(once, [] {
    if (ca_context_create(&context) != CA_SUCCESS)
      context = nullptr;
  });
  return context;
}

// Opening the service on the first call can take a while, so this runs on a
// pool thread; the play itself is asynchronous.
bool PlayBell() {
  ca_context *context = SoundContext();
  return context != nullptr &&
         ca_context_play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Alert",
                         nullptr) == CA_SUCCESS;
}

void RingXBell() {
  ++bellAlerts;
  QApplication::beep();
}

} // namespace

void SoundAlert() {
  ++alertsSounded;
  QThreadPool::globalInstance()->start([] {
    if (PlayBell())
      ++themeAlerts;
    else if (QCoreApplication *app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, RingXBell, Qt::QueuedConnection);
  });
}

int AlertCount() {
  return alertsSounded;
}

int AlertsThroughSoundTheme() {
  return themeAlerts;
}

int AlertsThroughBell() {
  return bellAlerts;
}
