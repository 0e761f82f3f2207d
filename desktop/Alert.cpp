// SPDX-License-Identifier: GPL-3.0-or-later
#include "Alert.h"

#include <QApplication>
#include <QLibrary>
#include <QThreadPool>

#include <canberra.h>

#include <atomic>
#include <mutex>

namespace {

int alertsSounded = 0;
std::atomic<int> themeAlerts{0};
std::atomic<int> bellAlerts{0};

// The event-sound library is opened on the first alert, not at start-up: most
// runs never sound one, and the library brings five more with it.
struct SoundLibrary {
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_play) play = nullptr;
};

// Made on the first alert and kept to the end: it holds the connection to
// the sound service. Its calls are safe from any thread.
ca_context *SoundContext(SoundLibrary &calls) {
  static std::once_flag once;
  static SoundLibrary found;
  static ca_context *context = nullptr;
  std::call_once(once, [] {
    QLibrary library(QStringLiteral("canberra"), 0);
    found.create = reinterpret_cast<decltype(found.create)>(library.resolve("ca_context_create"));
    found.play = reinterpret_cast<decltype(found.play)>(library.resolve("ca_context_play"));
    if (found.create == nullptr || found.play == nullptr || found.create(&context) != CA_SUCCESS)
      context = nullptr;
  });
  calls = found;
  return context;
}

// Opening the service on the first call can take a while, so this runs on a
// pool thread; the play itself is asynchronous.
bool PlayBell() {
  SoundLibrary calls;
  ca_context *context = SoundContext(calls);
  return context != nullptr &&
         calls.play(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Alert",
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
