// SPDX-License-Identifier: GPL-3.0-or-later
#include "Delay.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {
bool waitsEnded = false;
} // namespace

void EndWaits() {
  waitsEnded = true;
  if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
    dispatcher->wakeUp();
}

void Delay(int milliseconds) {
  // A monotonic 64-bit clock: it never wraps in the life of the program and
  // does not jump when the wall clock is set.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  if (waitsEnded)
    return;
  if (QCoreApplication::instance() == nullptr) {
    std::this_thread::sleep_until(deadline);
    return;
  }
  // Each round sleeps until an event arrives, handles what is pending and
  // looks at the clock again; the timer is only there to wake the last round.
  // processEvents() is used rather than a nested QEventLoop::exec(): once the
  // application has been asked to quit (the main window closed during the
  // wait), exec() returns at once and the wait would spin, while here the
  // wait goes on and the quit takes effect when the caller is back in the
  // main loop. A modal window opened meanwhile runs its own loop inside one
  // round, so it holds the wait until it closes.
  //
  // Whatever the wait did, the loop that called it looks for work once more:
  // a quit asked for during the wait woke a dispatcher that these rounds
  // then put back to sleep, and the caller's loop must still see it.
  struct WakeCaller {
    ~WakeCaller() {
      if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance())
        dispatcher->wakeUp();
    }
  } wakeCaller;
  QTimer wake;
  wake.setTimerType(Qt::PreciseTimer);
  wake.setSingleShot(true);
  for (;;) {
    const Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero() || waitsEnded)
      return;
    if (!wake.isActive()) {
      // Timers count whole milliseconds and wake up to one late; the last
      // fraction of a millisecond is slept here rather than rounded up.
      const auto ms = std::chrono::floor<std::chrono::milliseconds>(left);
      if (ms.count() == 0) {
        std::this_thread::sleep_until(deadline);
        return;
      }
      wake.start(static_cast<int>(ms.count()));
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
}
