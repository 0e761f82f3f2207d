// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs closing at the same moment, many times over: the settings file
// must hold each one's keys as it wrote them, never an old value or a mix.
#include "ProfileIni.h"
#include "SettingsFile.h"

#include <QProcess>
#include <QtTest>

namespace {

using Values = QMap<QByteArray, QByteArray>;

// Each pair becomes KEY=VALUE, in the map's key order. It is used both as a writer's command line
// and to show the stored values when a run fails.
QStringList Arguments(const Values &values) {
  QStringList arguments;
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    arguments << QString::fromLatin1(it.key() + '=' + it.value());
  return arguments;
}

// "(none)" stands for a key missing from the section, so a lost key never matches an expected
// value.
Values Stored(const QList<QByteArray> &keys) {
  Values values;
  for (const QByteArray &key : keys)
    values[key] = GetProfileString(SettingsFilePath(), "ZOVEZA", key, "(none)", 100);
  return values;
}

} // namespace

class TestSettingsRace : public QObject {
  Q_OBJECT
private slots:
  void init();
  void twoClosingAtOnce_data();
  void twoClosingAtOnce();

private:
  std::unique_ptr<QTemporaryDir> dir;
};

void TestSettingsRace::init() {
  dir = std::make_unique<QTemporaryDir>();
  QVERIFY(dir->isValid());
  qputenv("XDG_CONFIG_HOME", dir->path().toLocal8Bit());
}

void TestSettingsRace::twoClosingAtOnce_data() {
  QTest::addColumn<Values>("first");
  QTest::addColumn<Values>("second");
  QTest::addColumn<bool>("sameKeys");
  QTest::newRow("the same three keys")
      << Values{{"BOTONS", "SI"}, {"LLEGIR", "SI"}, {"LLENGUA", "2"}}
      << Values{{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}} << true;
  // Only a lock over read, change and replace keeps both of these.
  QTest::newRow("different keys") << Values{{"BOTONS", "SI"}, {"LLEGIR", "SI"}}
                                  << Values{{"LLENGUA", "2"}, {"VEU", "SI"}} << false;
}

// Each run puts back XX values, starts two SETTINGS_WRITER processes and sends both "go" before
// waiting on either, so that they close together. The stored values are then checked, and the
// folder is checked for leftovers.
void TestSettingsRace::twoClosingAtOnce() {
  QFETCH(Values, first);
  QFETCH(Values, second);
  QFETCH(bool, sameKeys);
  const QList<QByteArray> keys = {"BOTONS", "LLEGIR", "LLENGUA", "VEU"};
  constexpr int runs = 40;
  for (int run = 0; run < runs; ++run) {
    // Old values neither program writes.
    QFile old(SettingsFilePath());
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("[ZOVEZA]\nBOTONS=XX\nLLEGIR=XX\nLLENGUA=XX\nVEU=XX\n");
    old.close();

    // QProcess cannot be copied, so the pair lives in a plain array.
    QProcess writers[2];
    writers[0].start(QStringLiteral(SETTINGS_WRITER), Arguments(first));
    writers[1].start(QStringLiteral(SETTINGS_WRITER), Arguments(second));
    for (QProcess &writer : writers)
      QVERIFY(writer.waitForStarted());
    // Both hear "go" before either is waited for.
    for (QProcess &writer : writers)
      writer.write("go\n");
    for (QProcess &writer : writers)
      QVERIFY(writer.bytesToWrite() == 0 || writer.waitForBytesWritten());
    for (QProcess &writer : writers) {
      QVERIFY(writer.waitForFinished(20000));
      QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
    }

    const Values stored = Stored(keys);
    // With the same keys, the file must hold exactly one writer's set, whichever finished last.
    // With different keys, both sets must be there.
    if (sameKeys) {
      Values a = first, b = second;
      // Neither writer sets VEU, so it must keep its old XX.
      a["VEU"] = b["VEU"] = "XX";
      if (stored != a && stored != b)
        QFAIL(qPrintable(QStringLiteral("run %1: a mix or an old value: %2")
                             .arg(run)
                             .arg(Arguments(stored).join(' '))));
    } else {
      Values all = first;
      all.insert(second);
      if (stored != all)
        QFAIL(qPrintable(QStringLiteral("run %1: a key was lost: %2")
                             .arg(run)
                             .arg(Arguments(stored).join(' '))));
    }
    // Neither process may leave a temporary or lock file behind.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"taulescorvil.ini"});
  }
}

QTEST_GUILESS_MAIN(TestSettingsRace)
#include "SettingsRaceTest.moc"
