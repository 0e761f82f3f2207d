// SPDX-License-Identifier: GPL-3.0-or-later
// Ended runs' files moving from the machine's folder to the class's shared
// one: whole, once, under their own names, never a file still written, and
// nothing lost when the shared folder is away.
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ActivityLogFile.h"
#include "SharedRecords.h"

namespace {

const QString Run = QStringLiteral("2026-12-17_09-05-00_Anna_aula-3");

void Write(const QString &path, const QByteArray &text) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(text), text.size());
}

QByteArray Read(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList Names(const QString &folder) {
  return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSharedRecords : public QObject {
  Q_OBJECT

  QTemporaryDir root_;
  QString local_, shared_;

private slots:
  void init() {
    local_ = root_.path() + QStringLiteral("/local-") + QTest::currentTestFunction() +
             QTest::currentDataTag();
    shared_ = root_.path() + QStringLiteral("/shared-") + QTest::currentTestFunction() +
              QTest::currentDataTag();
    QVERIFY(QDir().mkpath(local_));
    QVERIFY(QDir().mkpath(shared_));
  }

  void runFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("run");
    QTest::newRow("log") << Run + QStringLiteral(".txt") << true;
    QTest::newRow("record") << Run + QStringLiteral(".csv") << true;
    QTest::newRow("second of the same second")
        << QStringLiteral("2026-12-17_09-05-00_02.csv") << true;
    QTest::newRow("a copy cut short")
        << QStringLiteral(".") + Run + QStringLiteral(".csv.part") << false;
    QTest::newRow("teacher's notes") << QStringLiteral("notes.txt") << false;
    QTest::newRow("another extension") << Run + QStringLiteral(".ods") << false;
  }

  void runFileNames() {
    QFETCH(QString, name);
    QFETCH(bool, run);
    QCOMPARE(IsRunFileName(name), run);
  }

  // Both ends of a run's pair go, texts unchanged, and leave nothing behind:
  // the teacher's own files stay where they are.
  void endedPairMoves() {
    Write(local_ + "/" + Run + ".txt", "log\r\n");
    Write(local_ + "/" + Run + ".csv", "time,child\r\nrow\r\n");
    Write(local_ + "/notes.txt", "mine");
    const SharedMove result = MoveEndedRuns(local_, shared_);
    QCOMPARE(result.moved, 2);
    QCOMPARE(result.waiting, 0);
    QCOMPARE(Names(local_), QStringList{"notes.txt"});
    QCOMPARE(Names(shared_), QStringList({Run + ".csv", Run + ".txt"}));
    QCOMPARE(Read(shared_ + "/" + Run + ".csv"), QByteArray("time,child\r\nrow\r\n"));
    // The teacher's account reads what a child's account moved.
    QVERIFY(QFileInfo(shared_ + "/" + Run + ".csv").permissions() & QFile::ReadOther);
  }

  // A move cut short after the file reached the shared folder: the next one
  // only removes the local copy, so the rows are there once.
  void movedBeforeIsNotMovedTwice() {
    Write(local_ + "/" + Run + ".csv", "rows");
    Write(shared_ + "/" + Run + ".csv", "rows");
    const SharedMove result = MoveEndedRuns(local_, shared_);
    QCOMPARE(result.moved, 1);
    QVERIFY(Names(local_).isEmpty());
    QCOMPARE(Names(shared_), QStringList{Run + ".csv"});
  }

  // Another text under the name is never replaced: the file takes the next
  // free numbered name, and one with its own text there counts as moved.
  void takenNameGetsANumber() {
    Write(local_ + "/" + Run + ".csv", "mine");
    Write(shared_ + "/" + Run + ".csv", "other");
    Write(local_ + "/" + Run + ".txt", "log");
    Write(shared_ + "/" + Run + ".txt", "other log");
    Write(shared_ + "/" + Run + "_m2.txt", "log");
    QCOMPARE(MoveEndedRuns(local_, shared_).moved, 2);
    QCOMPARE(Read(shared_ + "/" + Run + ".csv"), QByteArray("other"));
    QCOMPARE(Read(shared_ + "/" + Run + "_m2.csv"), QByteArray("mine"));
    QCOMPARE(Names(shared_).size(), 4);
  }

  // A file a run still writes stays, and is not news; once the run ends it
  // goes with all its lines.
  void fileBeingWrittenStays() {
    ActivityLogFile log(local_, QDateTime(QDate(2026, 12, 17), QTime(9, 5)));
    QVERIFY(log.Append(QStringLiteral("first")));
    SharedMove result = MoveEndedRuns(local_, shared_);
    QCOMPARE(result.moved, 0);
    QCOMPARE(result.waiting, 0);
    QVERIFY(Names(shared_).isEmpty());
    QVERIFY(log.Append(QStringLiteral("second")));
    const QString name = QFileInfo(log.Path()).fileName();
    log.EndAndStartAgain(QDateTime(QDate(2026, 12, 17), QTime(9, 6)), QStringLiteral("_Biel_x"));
    result = MoveEndedRuns(local_, shared_);
    QCOMPARE(result.moved, 1);
    QCOMPARE(Read(shared_ + "/" + name), QByteArray("first\r\nsecond\r\n"));
    // The next line starts the new file, in the local folder again.
    QVERIFY(log.Append(QStringLiteral("third")));
    QCOMPARE(QFileInfo(log.Path()).fileName(), QStringLiteral("2026-12-17_09-06-00_Biel_x.txt"));
  }

  // An away shared folder (an unmounted share, a removed folder) is never
  // made: the files wait, counted, and move once it is back.
  void awayFolderKeepsFilesWaiting() {
    const QString away = shared_ + QStringLiteral("/classe");
    Write(local_ + "/" + Run + ".csv", "rows");
    SharedMove result = MoveEndedRuns(local_, away);
    QVERIFY(result.unreachable);
    QCOMPARE(result.waiting, 1);
    QVERIFY(!QFileInfo::exists(away));
    QCOMPARE(Names(local_), QStringList{Run + ".csv"});
    QVERIFY(QDir().mkdir(away));
    result = MoveEndedRuns(local_, away);
    QVERIFY(!result.unreachable);
    QCOMPARE(result.moved, 1);
    QCOMPARE(Read(away + "/" + Run + ".csv"), QByteArray("rows"));
  }

  // A read-only shared folder counts as away: a folder its user may not
  // write, or, for root, who writes in any, a file system mounted read-only.
  void readOnlyFolderKeepsFilesWaiting() {
    const QByteArray folder = QFile::encodeName(shared_);
    bool mounted = false;
    if (::geteuid() == 0) {
      mounted = ::mount(folder.constData(), folder.constData(), nullptr, MS_BIND, nullptr) == 0;
      if (!mounted || ::mount(nullptr, folder.constData(), nullptr,
                              MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        if (mounted)
          ::umount(folder.constData());
        QSKIP("root, and no read-only mount allowed here");
      }
    } else {
      QVERIFY(QFile::setPermissions(shared_, QFile::ReadOwner | QFile::ExeOwner));
    }
    Write(local_ + "/" + Run + ".csv", "rows");
    const SharedMove result = MoveEndedRuns(local_, shared_);
    if (mounted)
      QCOMPARE(::umount(folder.constData()), 0);
    else
      QFile::setPermissions(shared_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(result.unreachable);
    QCOMPARE(result.waiting, 1);
    QCOMPARE(Names(local_), QStringList{Run + ".csv"});
  }

  // Across file systems (a network share) the file is copied whole under a
  // hidden name first; a copy left by a crash is overwritten, never read.
  void acrossFileSystems() {
    QTemporaryDir other(QStringLiteral("/dev/shm/taulescorvil-shared-XXXXXX"));
    struct stat a {
    }, b{};
    if (!other.isValid() || ::stat(QFile::encodeName(local_), &a) != 0 ||
        ::stat(QFile::encodeName(other.path()), &b) != 0 || a.st_dev == b.st_dev)
      QSKIP("no second file system here");
    Write(other.path() + "/." + Run + ".csv.part", "half");
    Write(local_ + "/" + Run + ".csv", "time,child\r\nrow\r\n");
    QCOMPARE(MoveEndedRuns(local_, other.path()).moved, 1);
    QCOMPARE(Names(other.path()), QStringList{Run + ".csv"});
    QCOMPARE(Read(other.path() + "/" + Run + ".csv"), QByteArray("time,child\r\nrow\r\n"));
    QVERIFY(Names(local_).isEmpty());
  }
};

QTEST_GUILESS_MAIN(TestSharedRecords)
#include "SharedRecordsTest.moc"
