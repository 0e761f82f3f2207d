// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk: where it lives, what reads give, what writes
// keep, and files that cannot be read or written.
#include "ProfileIni.h"
#include "SettingsFile.h"

#include <QtTest>

#include <unistd.h>

// Qt Test runs each private slot as a test and calls init before every one.
class TestSettingsFile : public QObject {
  Q_OBJECT
private slots:
  // Gives each test a fresh temporary folder as the config home, so it starts with no settings
  // file.
  void init();
  void livesInTheUsersConfigFolder();
  void readSetting_data();
  void readSetting();
  void roundTrip();
  void otherLinesKeptByteForByte();
  void missingFolderIsCreated();
  void unwritablePlaceChangesNothing_data();
  void unwritablePlaceChangesNothing();
  void readOnlyFolderKeepsOldFile();
  void enormousFileIsNeitherReadNorRewritten();
  void largeFileBelowTheLimitIsRead();
  void junkFileGetsTheSection();

private:
  // Sets XDG_CONFIG_HOME, which SettingsFilePath() follows, as livesInTheUsersConfigFolder checks.
  void setConfigFolder(const QString &folder);
  QString path() const { return SettingsFilePath(); }
  static void writeFile(const QString &path, const QByteArray &bytes);
  static QByteArray readFile(const QString &path);

  // Replaced by init before each test; the folder it held is removed when its QTemporaryDir is
  // destroyed.
  std::unique_ptr<QTemporaryDir> dir;
};

void TestSettingsFile::setConfigFolder(const QString &folder) {
  qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
}

// A failing QVERIFY or QCOMPARE here returns from this helper only. The failure is recorded, but
// the calling test runs on.
void TestSettingsFile::writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

// Gives an empty array when the file cannot be opened, so a missing file compares as empty
// content.
QByteArray TestSettingsFile::readFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QByteArray();
  return file.readAll();
}

void TestSettingsFile::init() {
  dir = std::make_unique<QTemporaryDir>();
  QVERIFY(dir->isValid());
  setConfigFolder(dir->path());
}

void TestSettingsFile::livesInTheUsersConfigFolder() {
  QCOMPARE(path(), dir->path() + "/taulescorvil.ini");
}

// The rows show that a value is returned as stored ("si", "22"), except "SIX", which reads as
// "SI". A missing file or a missing key gives the default, and CR LF lines read like LF ones.
void TestSettingsFile::readSetting_data() {
  QTest::addColumn<QByteArray>("file"); // empty: no file at all
  QTest::addColumn<QByteArray>("key");
  QTest::addColumn<QByteArray>("defaultValue");
  QTest::addColumn<QByteArray>("expected");
  QTest::newRow("no file, keypad")
      << QByteArray() << QByteArray("BOTONS") << QByteArray("NO") << QByteArray("NO");
  QTest::newRow("no file, language")
      << QByteArray() << QByteArray("LLENGUA") << QByteArray("1") << QByteArray("1");
  QTest::newRow("lower-case si is not SI")
      << QByteArray("[ZOVEZA]\nBOTONS=si\n") << QByteArray("BOTONS") << QByteArray("NO")
      << QByteArray("si");
  QTest::newRow("SIX reads as SI") << QByteArray("[ZOVEZA]\nLLEGIR=SIX\n") << QByteArray("LLEGIR")
                                   << QByteArray("NO") << QByteArray("SI");
  QTest::newRow("22 is not 2") << QByteArray("[ZOVEZA]\nLLENGUA=22\n") << QByteArray("LLENGUA")
                               << QByteArray("1") << QByteArray("22");
  QTest::newRow("3 for the language")
      << QByteArray("[ZOVEZA]\nLLENGUA=3\n") << QByteArray("LLENGUA") << QByteArray("1")
      << QByteArray("3");
  QTest::newRow("CR LF file") << QByteArray("[ZOVEZA]\r\nBOTONS=SI\r\nLLENGUA=2\r\n")
                              << QByteArray("LLENGUA") << QByteArray("1") << QByteArray("2");
  QTest::newRow("section without the key")
      << QByteArray("[ZOVEZA]\r\nBOTONS=SI\r\n") << QByteArray("LLEGIR") << QByteArray("NO")
      << QByteArray("NO");
}

void TestSettingsFile::readSetting() {
  QFETCH(QByteArray, file);
  QFETCH(QByteArray, key);
  QFETCH(QByteArray, defaultValue);
  QFETCH(QByteArray, expected);
  // An empty file column writes no file, so the read meets no settings file at all.
  if (!file.isEmpty())
    writeFile(path(), file);
  QCOMPARE(ReadSetting(key.constData(), defaultValue.constData()), expected);
}

void TestSettingsFile::roundTrip() {
  // In a missing file, the keys appear under one section in the order they were written, each line
  // ending in LF.
  WriteSetting("BOTONS", "SI");
  WriteSetting("LLEGIR", "SI");
  WriteSetting("LLENGUA", "2");
  QCOMPARE(readFile(path()), QByteArray("[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\n"));
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
  QCOMPARE(ReadSetting("LLEGIR", "NO"), QByteArray("SI"));
  QCOMPARE(ReadSetting("LLENGUA", "1"), QByteArray("2"));

  // Rewriting existing keys changes their values in place, without moving them or adding a second
  // copy.
  WriteSetting("BOTONS", "NO");
  WriteSetting("LLEGIR", "NO");
  WriteSetting("LLENGUA", "1");
  QCOMPARE(readFile(path()), QByteArray("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\n"));
  // The new file took the old one's place: nothing else is left in the folder.
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"taulescorvil.ini"});
}

// A hand-written file with CR LF lines, a section that differs only in case, a key with a space
// before "=", and a last line without a newline.
void TestSettingsFile::otherLinesKeptByteForByte() {
  const QByteArray before = "; written by hand\r\n"
                            "[Altres]\r\n"
                            "BOTONS=SI\r\n"
                            "\r\n"
                            "[zoveza]\r\n"
                            "botons = si\r\n"
                            "; keep me\r\n"
                            "COLOR=blau\r\n"
                            "\r\n"
                            "[Final]\n"
                            "LLENGUA=9";
  writeFile(path(), before);
  WriteSetting("BOTONS", "NO");
  WriteSetting("LLEGIR", "NO");
  WriteSetting("LLENGUA", "1");
  // The section matches whatever its case, and for "botons " only the value after "=" changes. New
  // keys go after the section's last non-blank line, with its CR LF ends. The other sections, and
  // the file's missing final newline, stay as they were.
  QCOMPARE(readFile(path()), QByteArray("; written by hand\r\n"
                                        "[Altres]\r\n"
                                        "BOTONS=SI\r\n"
                                        "\r\n"
                                        "[zoveza]\r\n"
                                        "botons =NO\r\n"
                                        "; keep me\r\n"
                                        "COLOR=blau\r\n"
                                        "LLEGIR=NO\r\n"
                                        "LLENGUA=1\r\n"
                                        "\r\n"
                                        "[Final]\n"
                                        "LLENGUA=9"));
}

// Both missing folder levels are created by the write.
void TestSettingsFile::missingFolderIsCreated() {
  setConfigFolder(dir->path() + "/a/b");
  WriteSetting("LLENGUA", "2");
  QCOMPARE(readFile(dir->path() + "/a/b/taulescorvil.ini"), QByteArray("[ZOVEZA]\nLLENGUA=2\n"));
}

void TestSettingsFile::unwritablePlaceChangesNothing_data() {
  QTest::addColumn<QString>("configFolder"); // relative to the temporary folder
  QTest::addColumn<QString>("obstacle");     // a regular file placed there first
  QTest::addColumn<QString>("folderAtPath"); // a folder where the settings file should be
  // The folder cannot be made because a file has its name; this stops root too.
  QTest::newRow("folder is a file") << "plain/config"
                                    << "plain"
                                    << "";
  QTest::newRow("folder is a file itself") << "plain"
                                           << "plain"
                                           << "";
  // A folder stands where the settings file belongs.
  QTest::newRow("settings file is a folder") << "cfg"
                                             << ""
                                             << "cfg/taulescorvil.ini";
}

// The obstacle holds a valid section with BOTONS=SI, so a read that wrongly used it would give SI
// instead of the default.
void TestSettingsFile::unwritablePlaceChangesNothing() {
  QFETCH(QString, configFolder);
  QFETCH(QString, obstacle);
  QFETCH(QString, folderAtPath);
  const QByteArray obstacleBytes = "[ZOVEZA]\nBOTONS=SI\n";
  if (!obstacle.isEmpty())
    writeFile(dir->filePath(obstacle), obstacleBytes);
  if (!folderAtPath.isEmpty())
    QVERIFY(QDir().mkpath(dir->filePath(folderAtPath)));
  setConfigFolder(dir->filePath(configFolder));

  // In "folder is a file itself" the config folder path is the obstacle file, and the read must
  // not take it for the settings.
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("NO"));
  WriteSetting("BOTONS", "NO");
  WriteSetting("LLENGUA", "2");
  QCOMPARE(ReadSetting("LLENGUA", "1"), QByteArray("1"));
  if (!obstacle.isEmpty())
    QCOMPARE(readFile(dir->filePath(obstacle)), obstacleBytes);
  if (!folderAtPath.isEmpty())
    QVERIFY(QFileInfo(dir->filePath(folderAtPath)).isDir());
}

// Both the file and its folder are made read-only, so the write cannot replace or change the old
// file.
void TestSettingsFile::readOnlyFolderKeepsOldFile() {
  if (geteuid() == 0)
    QSKIP("permissions do not stop root");
  const QByteArray before = "[ZOVEZA]\nBOTONS=SI\n";
  writeFile(path(), before);
  QFile::setPermissions(path(), QFile::ReadOwner);
  QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::ExeOwner);
  WriteSetting("BOTONS", "NO");
  // Write permission comes back before the check, so the temporary folder's files can be deleted
  // afterwards.
  QFile::setPermissions(dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QCOMPARE(readFile(path()), before);
}

// A file one byte over MaxProfileFileSize gives the default on reading, and a write leaves it byte
// for byte as it was.
void TestSettingsFile::enormousFileIsNeitherReadNorRewritten() {
  QByteArray bytes = "[ZOVEZA]\nBOTONS=SI\n";
  // Pads with newlines to exactly MaxProfileFileSize + 1 bytes.
  bytes.append(MaxProfileFileSize + 1 - bytes.size(), '\n');
  writeFile(path(), bytes);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("NO"));
  WriteSetting("BOTONS", "NO");
  QCOMPARE(readFile(path()), bytes);
}

// The loop stops when one more 21-byte filler line would reach the limit minus 100, so the text
// before the section stays below that. The 19-byte section and the 10-byte new line then keep the
// file under the limit.
void TestSettingsFile::largeFileBelowTheLimitIsRead() {
  QByteArray bytes = "[Altres]\n";
  const QByteArray filler = "CLAU=valor qualsevol\n";
  while (bytes.size() + filler.size() < MaxProfileFileSize - 100)
    bytes += filler;
  bytes += "[ZOVEZA]\nBOTONS=SI\n";
  writeFile(path(), bytes);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
  WriteSetting("LLEGIR", "SI");
  QCOMPARE(readFile(path()), bytes + "LLEGIR=SI\n");
}

// 4096 bytes of junk with no readable section, so the read gives the default.
void TestSettingsFile::junkFileGetsTheSection() {
  QByteArray junk;
  for (int i = 0; i < 4096; ++i)
    junk += char((i * 7919) % 256);
  writeFile(path(), junk);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("NO"));
  WriteSetting("BOTONS", "SI");
  const QByteArray after = readFile(path());
  // The write keeps the junk bytes and adds a section after them, and the next read finds the new
  // value.
  QVERIFY(after.startsWith(junk));
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
