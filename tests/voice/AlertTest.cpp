// SPDX-License-Identifier: GPL-3.0-or-later
// The alert through the desktop's event sounds, and the X bell where they
// cannot be played. Run once with CANBERRA_DRIVER=alsa and ALSA's null device
// as the default one, and once with a driver that does not exist.
#include <QApplication>
#include <QElapsedTimer>
#include <QtTest>

#include "Alert.h"

class TestAlert : public QObject {
  Q_OBJECT
private slots:
  void alertTakesItsWay() {
    const bool theme = qgetenv("CANBERRA_DRIVER") == "alsa";
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i)
      SoundAlert();
    QVERIFY2(clock.elapsed() < 500, "the alert held up the caller");
    QCOMPARE(AlertCount(), 3);
    if (theme) {
      QTRY_COMPARE(AlertsThroughSoundTheme(), 3);
      QCOMPARE(AlertsThroughBell(), 0);
    } else {
      QTRY_COMPARE(AlertsThroughBell(), 3);
      QCOMPARE(AlertsThroughSoundTheme(), 0);
    }
  }
};

QTEST_MAIN(TestAlert)
#include "AlertTest.moc"
