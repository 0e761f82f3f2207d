// SPDX-License-Identifier: GPL-3.0-or-later
// The wait that keeps the window alive: never shorter than asked, events
// handled throughout, and a quit request neither cuts it short nor stops it
// handling events.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <limits>

#include "Delay.h"

namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds Since(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

} // namespace

class TestDelay : public QObject {
  Q_OBJECT

private slots:
  void neverEarly_data() {
    QTest::addColumn<int>("milliseconds");
    for (int ms : {0, 1, 2, 15, 40})
      QTest::addRow("%d ms", ms) << ms;
  }

  void neverEarly() {
    QFETCH(int, milliseconds);
    const Clock::time_point start = Clock::now();
    Delay(milliseconds);
    QVERIFY(Clock::now() - start >= std::chrono::milliseconds(milliseconds));
  }

  // Returning at once means handling no event at all: a posted call and a
  // due timer are still waiting afterwards, and the event dispatcher never
  // woke. A wait of the value's size would run both, and so would one that
  // looked at events once before seeing that no time was asked for; one that
  // took the value as unsigned would hang until the test's time limit.
  void negativeReturnsAtOnce_data() {
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("-1") << -1;
    QTest::newRow("-1000") << -1000;
    QTest::newRow("smallest int") << std::numeric_limits<int>::min();
  }

  void negativeReturnsAtOnce() {
    QFETCH(int, milliseconds);
    bool posted = false, timerRan = false;
    int wakes = 0;
    QMetaObject::invokeMethod(
        this, [&] { posted = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, this, [&] { timerRan = true; });
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QVERIFY(dispatcher);
    const auto count = [&] { ++wakes; };
    const QMetaObject::Connection counting[] = {
        connect(dispatcher, &QAbstractEventDispatcher::awake, this, count),
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, count)};
    Delay(milliseconds);
    QCOMPARE(wakes, 0);
    QVERIFY(!posted);
    QVERIFY(!timerRan);
    // What was left waiting runs once the loop is back, and the count of
    // wake-ups sees it.
    QTRY_VERIFY(posted && timerRan);
    QVERIFY(wakes > 0);
    for (const QMetaObject::Connection &connection : counting)
      disconnect(connection);
  }

  void eventsHandledDuringWait() {
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, this, [&] { ++ticks; });
    ticker.start(2);
    bool posted = false;
    QMetaObject::invokeMethod(
        this, [&] { posted = true; }, Qt::QueuedConnection);
    Delay(40);
    QVERIFY(posted);
    QVERIFY(ticks >= 2);
  }

  // Closing the main window during a wait asks the application to quit;
  // the wait must still last its time and keep handling events, and the
  // quit happens once control is back in the main loop.
  void quitDuringWait() {
    bool tickedAfterQuit = false, waitDone = false, timedOut = false;
    std::chrono::milliseconds waited{};
    QTimer::singleShot(0, this, [&] {
      QTimer::singleShot(0, this, [&] {
        QCoreApplication::quit();
        QTimer::singleShot(5, this, [&] { tickedAfterQuit = !waitDone; });
      });
      const Clock::time_point start = Clock::now();
      Delay(50);
      waited = Since(start);
      waitDone = true;
    });
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, qApp, [&] {
      timedOut = true;
      QCoreApplication::quit();
    });
    safety.start(5000);
    QApplication::exec();
    // The quit must end the main loop by itself once the wait is over.
    QVERIFY(!timedOut);
    QVERIFY(waitDone);
    QVERIFY(waited >= std::chrono::milliseconds(50));
    QVERIFY(tickedAfterQuit);
  }
};

QTEST_MAIN(TestDelay)
#include "DelayTest.moc"
