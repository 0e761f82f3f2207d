// SPDX-License-Identifier: GPL-3.0-or-later
// The alert through the desktop's event sounds, and the X bell where they
// cannot be played. Run once with CANBERRA_DRIVER=alsa and ALSA's null device
// as the default one, and once with a driver that does not exist.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include "Alert.h"

namespace {

// Whether the event-sound library is mapped into this process.
bool SoundLibraryLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcanberra.so");
}

} // namespace

class TestAlert : public QObject {
  Q_OBJECT
private slots:
  void alertTakesItsWay() {
    const bool theme = qgetenv("CANBERRA_DRIVER") == "alsa";
    // Start-up does not load the sound library; the first alert does.
    QVERIFY(!SoundLibraryLoaded());
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 3; ++i)
      SoundAlert();
    QVERIFY2(clock.elapsed() < 500, "the alert held up the caller");
    QCOMPARE(AlertCount(), 3);
    if (theme) {
      QTRY_COMPARE(AlertsThroughSoundTheme(), 3);
      QVERIFY(SoundLibraryLoaded());
      QCOMPARE(AlertsThroughBell(), 0);
    } else {
      QTRY_COMPARE(AlertsThroughBell(), 3);
      QCOMPARE(AlertsThroughSoundTheme(), 0);
    }
  }
};

QTEST_MAIN(TestAlert)
#include "AlertTest.moc"
