// SPDX-License-Identifier: GPL-3.0-or-later
// Opening an address is judged by what the desktop's opener answers, not by
// its start: the real opener of a desktop without a file manager, and stand-in
// openers that succeed, fail, or keep running the program they found.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <csignal>

#include "OpenAddress.h"

class TestOpenAddress : public QObject {
  Q_OBJECT

  QTemporaryDir work;

  // An opener on its own folder, ahead of the system's on the search path.
  void PutOpener(const QByteArray &script) {
    const QString bin = work.filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    QFile opener(bin + "/xdg-open");
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\necho \"$1\" >>'" + QFile::encodeName(work.filePath("asked")) + "'\n" +
                 script + "\n");
    opener.close();
    QVERIFY(opener.setPermissions(opener.permissions() | QFile::ExeOwner));
    qputenv("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");
  }

  QStringList Asked() const {
    QFile asked(work.filePath("asked"));
    if (!asked.open(QIODevice::ReadOnly))
      return {};
    return QString::fromLocal8Bit(asked.readAll()).split('\n', Qt::SkipEmptyParts);
  }

private slots:
  void init() {
    QFile::remove(work.filePath("asked"));
    QDir(work.filePath("bin")).removeRecursively();
  }

  void judgedByTheOpenersAnswer_data() {
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<bool>("opened");
    QTest::newRow("opened") << QByteArray("exit 0") << true;
    QTest::newRow("no method available") << QByteArray("exit 3") << false;
    QTest::newRow("file not found") << QByteArray("exit 2") << false;
    QTest::newRow("killed") << QByteArray("kill -9 $$") << false;
    // The program it found runs in the foreground: found, and left running.
    QTest::newRow("still running") << QByteArray("exec sleep 30") << true;
  }

  void judgedByTheOpenersAnswer() {
    QFETCH(QByteArray, script);
    QFETCH(bool, opened);
    PutOpener(script);
    const QString folder = work.filePath("logs dir");
    QCOMPARE(OpenAddress(QUrl::fromLocalFile(folder), 1000), opened);
    QCOMPARE(Asked(), QStringList{folder});
  }

  // What is left running is not stopped by the wait's end.
  void openerLeftRunning() {
    PutOpener("exec sleep 30");
    QVERIFY(OpenAddress(QUrl::fromLocalFile(work.path()), 200));
    QTest::qWait(300);
    QProcess pgrep;
    pgrep.start("pgrep", {"-f", "-x", "sleep 30", "-P",
                          QString::number(QCoreApplication::applicationPid())});
    QVERIFY(pgrep.waitForFinished());
    QCOMPARE(pgrep.exitCode(), 0);
  }

  void noOpener() {
    qputenv("PATH", QFile::encodeName(work.filePath("empty")));
    QVERIFY(!OpenAddress(QUrl::fromLocalFile(work.path()), 1000));
  }

  // The system's own opener on a desktop with no file manager, no browser and
  // no desktop environment it knows: it answers "no method available".
  void systemOpenerWithoutAFileManager() {
    qputenv("PATH", "/usr/bin:/bin");
    const QString empty = work.filePath("empty-data");
    QVERIFY(QDir().mkpath(empty));
    for (const char *name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                             "GNOME_DESKTOP_SESSION_ID", "DE"})
      qunsetenv(name);
    qputenv("XDG_DATA_DIRS", QFile::encodeName(empty));
    qputenv("XDG_DATA_HOME", QFile::encodeName(empty));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(empty));
    qputenv("BROWSER", "false");
    QVERIFY(!OpenAddress(QUrl::fromLocalFile(work.path())));
  }
};

QTEST_MAIN(TestOpenAddress)
#include "OpenAddressTest.moc"
