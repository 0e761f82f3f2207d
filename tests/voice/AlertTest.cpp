// SPDX-License-Identifier: GPL-3.0-or-later
// The alert through the desktop's event sounds, and the X bell where they
// cannot be played. Run once with CANBERRA_DRIVER=alsa and ALSA's null device
// as the default one, and once with a driver that does not exist.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

#include <link.h>

#include "Alert.h"

namespace {

// Whether the event-sound library is mapped into this process.
bool SoundLibraryLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libcanberra.so");
}

// The names the loader keeps the event-sound library under: the name it was
// opened by, after the folder it was found in.
QStringList SoundLibraryNames() {
  QStringList names;
  dl_iterate_phdr(
      [](dl_phdr_info *info, size_t, void *data) {
        const QString name = QFileInfo(QFile::decodeName(info->dlpi_name)).fileName();
        if (name.startsWith(QStringLiteral("libcanberra.so")))
          static_cast<QStringList *>(data)->append(name);
        return 0;
      },
      &names);
  return names;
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
      // By its run-time name: "libcanberra.so" comes only with the
      // development package, so a user's machine may not have it.
      QCOMPARE(SoundLibraryNames(), QStringList{"libcanberra.so.0"});
      QCOMPARE(AlertsThroughBell(), 0);
    } else {
      QTRY_COMPARE(AlertsThroughBell(), 3);
      QCOMPARE(AlertsThroughSoundTheme(), 0);
    }
  }
};

QTEST_MAIN(TestAlert)
#include "AlertTest.moc"
