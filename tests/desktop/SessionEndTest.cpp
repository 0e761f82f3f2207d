// SPDX-License-Identifier: GPL-3.0-or-later
// The session's end reaching the program as signals: each one arrives in the
// event loop, even in the middle of a wait, which it then ends.
#include <QApplication>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <chrono>
#include <csignal>

#include "Delay.h"
#include "SessionEnd.h"

class TestSessionEnd : public QObject {
  Q_OBJECT

private slots:
  void signalReachesTheLoop_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
  }

  void signalReachesTheLoop() {
    QFETCH(int, signalNumber);
    SessionEnd end;
    QSignalSpy requested(&end, &SessionEnd::Requested);
    QCOMPARE(::raise(signalNumber), 0);
    // The handler only wakes the loop: nothing is told before it runs.
    QCOMPARE(requested.count(), 0);
    QTRY_COMPARE(requested.count(), 1);
    QCOMPARE(requested.at(0).at(0).toInt(), signalNumber);
  }

  // Once the object is gone the signals are the system's again (here the
  // test's own handler, to see that).
  void formerHandlerComesBack() {
    struct sigaction mine {};
    mine.sa_handler = [](int) {};
    sigemptyset(&mine.sa_mask);
    struct sigaction before {};
    ::sigaction(SIGHUP, &mine, &before);
    {
      SessionEnd end;
      struct sigaction during {};
      ::sigaction(SIGHUP, nullptr, &during);
      QVERIFY(during.sa_handler != mine.sa_handler);
    }
    struct sigaction after {};
    ::sigaction(SIGHUP, nullptr, &after);
    QVERIFY(after.sa_handler == mine.sa_handler);
    ::sigaction(SIGHUP, &before, nullptr);
  }

  // Last: once ended, every wait of the process returns at once.
  void signalDuringAWaitEndsIt() {
    SessionEnd end;
    connect(&end, &SessionEnd::Requested, this, [] { EndWaits(); });
    QTimer::singleShot(50, this, [] { ::raise(SIGTERM); });
    const auto start = std::chrono::steady_clock::now();
    Delay(60000);
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    qInfo("a 60 s wait ended by SIGTERM after %lld ms", static_cast<long long>(took.count()));
    QVERIFY(took < std::chrono::seconds(30));
    // And a later one does not wait at all.
    const auto again = std::chrono::steady_clock::now();
    Delay(60000);
    QVERIFY(std::chrono::steady_clock::now() - again < std::chrono::seconds(30));
  }
};

QTEST_MAIN(TestSessionEnd)
#include "SessionEndTest.moc"
