// SPDX-License-Identifier: GPL-3.0-or-later
#include "Delay.h"

#include <QEventLoop>
#include <QTimer>

#include <chrono>

void Delay(int milliseconds) {
  // A monotonic 64-bit clock: no wrap-around, no jumps with the wall clock.
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  // The nested loop sleeps until an event or the timer arrives, instead of
  // spinning. It can end early (an application quit asks every running loop to
  // stop), so the deadline is checked again after each round.
  for (;;) {
    const Clock::duration left = deadline - Clock::now();
    if (left <= Clock::duration::zero())
      return;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left);
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(static_cast<int>(ms.count()));
    loop.exec();
  }
}
