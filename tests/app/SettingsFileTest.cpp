// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk: where it lives, what reads give, what writes
// keep, and files that cannot be read or written.
#include "SettingsFile.h"
#include "ProfileIni.h"

#include "../support/SmallDisk.h"
#include "../support/WriteSetting.h"

#include <QtTest>

#include <cerrno>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The step of a write the fault hook makes fail, and how.
QByteArray faultyStep;
// The error number FailStep reports for the chosen step; 0 when no step is to fail.
int faultErrno = 0;

// Handed to SetProfileFaultHook: given a step's name, returns faultErrno for the step named in
// faultyStep and 0 for every other one. With faultyStep "sync" and faultErrno EIO,
// FailStep("write") gives 0 and FailStep("sync") gives EIO.
int FailStep(const char *step) {
  return faultyStep == step ? faultErrno : 0;
}

// Fifty-two bytes, as a first run leaves them with the other keys.
const QByteArray kSmallFile = "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\n; fifty-two.\n";

// A file of about 9.8 KB whose section comes last.
QByteArray LargeFile() {
  // Lines are added until the text reaches 9800 bytes, so the file ends just past 9800 bytes, more
  // than the 8192 bytes left free in the full-disk test.
  QByteArray bytes = "[Altres]\n";
  for (int i = 0; bytes.size() < 9800; ++i)
    bytes += "CLAU" + QByteArray::number(i) + "=un valor qualsevol de la clau\n";
  // The section comes after the filler, so any change to it means rewriting the whole large file.
  return bytes + "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\n";
}

// True when TAULES_CI is set to anything but empty or "0"; tests that need root then fail rather
// than skip, so a CI run cannot pass them silently.
bool UnderCi() {
  const QByteArray ci = qgetenv("TAULES_CI");
  return !ci.isEmpty() && ci != "0";
}

// Makes a folder and the files in it read-only for as long as it lives.
// Permissions do not stop root, so as root the folder is bind-mounted on
// itself read-only instead, which stops every writer.
class ReadOnlyFolder {
public:
  // Without root, every file is made owner-read-only and the folder read-and-search only, so files
  // can still be opened and read but nothing can be made, renamed or removed there. As root, the
  // folder is bind-mounted onto itself and that mount is then made read-only; mounted_ is set
  // after the first mount, so the destructor unmounts even when the second step fails.
  explicit ReadOnlyFolder(const QString &folder) : folder_(folder), native_(folder.toLocal8Bit()) {
    if (geteuid() != 0) {
      const QDir dir(folder);
      // QDir::Hidden so that files whose names start with a dot are made read-only too.
      for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner);
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
      chmodded_ = true;
      return;
    }
    // The bind mount gives the folder a mount of its own, so the read-only remount below applies
    // to this folder alone.
    if (mount(native_.constData(), native_.constData(), nullptr, MS_BIND, nullptr) != 0) {
      error = QStringLiteral("cannot bind-mount %1: %2").arg(folder, qt_error_string(errno));
      return;
    }
    mounted_ = true;
    if (mount(nullptr, native_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
        0)
      error = QStringLiteral("cannot make %1 read-only: %2").arg(folder, qt_error_string(errno));
  }

  // The folder gets its write permission back so that QTemporaryDir can remove it and the files
  // left in it. MNT_DETACH takes the mount away even while something still uses it.
  ~ReadOnlyFolder() {
    if (mounted_)
      umount2(native_.constData(), MNT_DETACH);
    if (chmodded_)
      QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // A copy would unmount the folder or restore its permissions a second time.
  ReadOnlyFolder(const ReadOnlyFolder &) = delete;
  ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

  // Set only on the root path, when a mount call fails; permission changes are not checked.
  QString error; // why the folder could not be made read-only; empty when it is

private:
  QString folder_;
  QByteArray native_;
  bool chmodded_ = false;
  bool mounted_ = false;
};

} // namespace

// Each test runs with XDG_CONFIG_HOME pointing at a fresh temporary folder made in init(), so the
// settings file starts out missing.
class TestSettingsFile : public QObject {
  Q_OBJECT
private slots:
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
  void failedStepKeepsFileByteForByte_data();
  void failedStepKeepsFileByteForByte();
  void fullDiskKeepsFileByteForByte_data();
  void fullDiskKeepsFileByteForByte();
  void neverGrowsPastWhatIsRead_data();
  void neverGrowsPastWhatIsRead();
  void ownerGroupAndModeKept_data();
  void ownerGroupAndModeKept();
  void leftoverTemporaryFileRemoved_data();
  void leftoverTemporaryFileRemoved();
  void symbolicLinkStaysALink();
  void listOfKeysWrittenTogether();

private:
  // SettingsFilePath follows XDG_CONFIG_HOME, as missingFolderIsCreated shows, so this redirects
  // every later read and write.
  void setConfigFolder(const QString &folder);
  QString path() const { return SettingsFilePath(); }
  // Its QVERIFY and QCOMPARE return only from this helper: a failure is recorded, but the calling
  // test goes on.
  static void writeFile(const QString &path, const QByteArray &bytes);
  // Gives an empty array when the file cannot be opened, so a missing file and an empty one
  // compare the same.
  static QByteArray readFile(const QString &path);

  // Replaced in init(); the previous QTemporaryDir removes its folder when it is destroyed.
  std::unique_ptr<QTemporaryDir> dir;
};

void TestSettingsFile::setConfigFolder(const QString &folder) {
  qputenv("XDG_CONFIG_HOME", folder.toLocal8Bit());
}

void TestSettingsFile::writeFile(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray TestSettingsFile::readFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QByteArray();
  return file.readAll();
}

// The hook is cleared first so that a test that failed while the hook was set leaves no faults for
// the next one.
void TestSettingsFile::init() {
  SetProfileFaultHook(nullptr);
  dir = std::make_unique<QTemporaryDir>();
  QVERIFY(dir->isValid());
  setConfigFolder(dir->path());
}

void TestSettingsFile::livesInTheUsersConfigFolder() {
  QCOMPARE(path(), dir->path() + "/taulescorvil.ini");
}

void TestSettingsFile::readSetting_data() {
  // An empty file column means nothing is written at all, so the read finds no file.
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
  // The answer is not always the stored text: SIX comes back as SI.
  QTest::newRow("SIX reads as SI") << QByteArray("[ZOVEZA]\nLLEGIR=SIX\n") << QByteArray("LLEGIR")
                                   << QByteArray("NO") << QByteArray("SI");
  // Whereas 22 comes back whole.
  QTest::newRow("22 is not 2") << QByteArray("[ZOVEZA]\nLLENGUA=22\n") << QByteArray("LLENGUA")
                               << QByteArray("1") << QByteArray("22");
  QTest::newRow("3 for the language")
      << QByteArray("[ZOVEZA]\nLLENGUA=3\n") << QByteArray("LLENGUA") << QByteArray("1")
      << QByteArray("3");
  // The CR before the LF is not part of the value.
  QTest::newRow("CR LF file") << QByteArray("[ZOVEZA]\r\nBOTONS=SI\r\nLLENGUA=2\r\n")
                              << QByteArray("LLENGUA") << QByteArray("1") << QByteArray("2");
  // The section exists but lacks the key, so the default comes back.
  QTest::newRow("section without the key")
      << QByteArray("[ZOVEZA]\r\nBOTONS=SI\r\n") << QByteArray("LLEGIR") << QByteArray("NO")
      << QByteArray("NO");
}

void TestSettingsFile::readSetting() {
  QFETCH(QByteArray, file);
  QFETCH(QByteArray, key);
  QFETCH(QByteArray, defaultValue);
  QFETCH(QByteArray, expected);
  if (!file.isEmpty())
    writeFile(path(), file);
  QCOMPARE(ReadSetting(key.constData(), defaultValue.constData()), expected);
}

// On an empty folder the section is made with the keys in the order they were first written; later
// writes change the values in place and keep that order.
void TestSettingsFile::roundTrip() {
  WriteSetting("BOTONS", "SI");
  WriteSetting("LLEGIR", "SI");
  WriteSetting("LLENGUA", "2");
  QCOMPARE(readFile(path()), QByteArray("[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\n"));
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
  QCOMPARE(ReadSetting("LLEGIR", "NO"), QByteArray("SI"));
  QCOMPARE(ReadSetting("LLENGUA", "1"), QByteArray("2"));

  WriteSetting("BOTONS", "NO");
  WriteSetting("LLEGIR", "NO");
  WriteSetting("LLENGUA", "1");
  QCOMPARE(readFile(path()), QByteArray("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\n"));
  // The new file took the old one's place: nothing else is left in the folder.
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"taulescorvil.ini"});
}

// The section and key names are matched without regard to case. The value after '=' is replaced,
// while the name keeps its space. Keys that were missing are added after the section's last
// non-blank line, ahead of the blank line, with the file's CR LF. The other sections, the comments
// and a last line without a newline stay as they were.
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

// Both missing levels, a and b, are made before the file is written.
void TestSettingsFile::missingFolderIsCreated() {
  setConfigFolder(dir->path() + "/a/b");
  WriteSetting("LLENGUA", "2");
  QCOMPARE(readFile(dir->path() + "/a/b/taulescorvil.ini"), QByteArray("[ZOVEZA]\nLLENGUA=2\n"));
}

// Each row makes the settings file's place unusable in a different way: a regular file where a
// folder must be, or a folder where the file must be.
void TestSettingsFile::unwritablePlaceChangesNothing_data() {
  QTest::addColumn<QString>("configFolder"); // relative to the temporary folder
  QTest::addColumn<QString>("obstacle");     // a regular file placed there first
  QTest::addColumn<QString>("folderAtPath"); // a folder where the settings file should be
  // The folder cannot be made because a file has its name; this stops root too.
  QTest::newRow("folder is a file") << "plain/config"
                                    << "plain"
                                    << "";
  // The configuration folder itself is a regular file.
  QTest::newRow("folder is a file itself") << "plain"
                                           << "plain"
                                           << "";
  // A folder sits at the settings file's own path.
  QTest::newRow("settings file is a folder") << "cfg"
                                             << ""
                                             << "cfg/taulescorvil.ini";
}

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

  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("NO"));
  WriteSetting("BOTONS", "NO");
  WriteSetting("LLENGUA", "2");
  // The LLENGUA=2 just written left nothing that can be read back.
  QCOMPARE(ReadSetting("LLENGUA", "1"), QByteArray("1"));
  if (!obstacle.isEmpty())
    QCOMPARE(readFile(dir->filePath(obstacle)), obstacleBytes);
  if (!folderAtPath.isEmpty())
    QVERIFY(QFileInfo(dir->filePath(folderAtPath)).isDir());
}

// Checks that a write into a folder that refuses new files leaves the old file whole and still
// readable.
void TestSettingsFile::readOnlyFolderKeepsOldFile() {
  const QByteArray before = "[ZOVEZA]\nBOTONS=SI\n";
  writeFile(path(), before);
  ReadOnlyFolder readOnly(dir->path());
  // Not empty only when a mount step failed as root.
  if (!readOnly.error.isEmpty()) {
    if (UnderCi())
      QFAIL(qPrintable(readOnly.error + " (under CI this test must run)"));
    QSKIP(qPrintable(readOnly.error));
  }
  // The folder really refuses a new file, whoever runs the test.
  QVERIFY(!QFile(dir->filePath("probe")).open(QIODevice::WriteOnly));
  // The new file cannot be made in the folder, so the old one must stay as it was.
  WriteSetting("BOTONS", "NO");
  QCOMPARE(readFile(path()), before);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
}

// The file is one byte over MaxProfileFileSize: the section at its start, then newlines. It is not
// read, so the default comes back, and it is not rewritten.
void TestSettingsFile::enormousFileIsNeitherReadNorRewritten() {
  QByteArray bytes = "[ZOVEZA]\nBOTONS=SI\n";
  // Newlines fill the file up to MaxProfileFileSize + 1 bytes in all.
  bytes.append(MaxProfileFileSize + 1 - bytes.size(), '\n');
  writeFile(path(), bytes);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("NO"));
  WriteSetting("BOTONS", "NO");
  QCOMPARE(readFile(path()), bytes);
}

// Filler is added while the file stays under MaxProfileFileSize - 100, so even with the section
// the file is below the limit. Because the section comes last, the new key lands at the very end
// of the file.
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

// 7919 is odd, so i * 7919 % 256 runs through all 256 byte values in each block of 256, NUL, CR,
// LF and '[' included. The write keeps the junk as it is and adds a readable section after it.
void TestSettingsFile::junkFileGetsTheSection() {
  QByteArray junk;
  for (int i = 0; i < 4096; ++i)
    junk += char((i * 7919) % 256);
  writeFile(path(), junk);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("NO"));
  WriteSetting("BOTONS", "SI");
  const QByteArray after = readFile(path());
  QVERIFY(after.startsWith(junk));
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
}

// Rows cover each of the four steps failing with either error, for the 52-byte file and for the
// large one, and one row with no file at all.
void TestSettingsFile::failedStepKeepsFileByteForByte_data() {
  QTest::addColumn<QByteArray>("before"); // null: no file
  QTest::addColumn<QByteArray>("step");
  QTest::addColumn<int>("error");
  for (const char *step : {"write", "sync", "close", "rename"}) {
    QTest::addRow("%s fails, disk full", step) << kSmallFile << QByteArray(step) << ENOSPC;
    QTest::addRow("%s fails, I/O error", step) << LargeFile() << QByteArray(step) << EIO;
  }
  // A null QByteArray, as opposed to an empty one, tells the test to write no file first.
  QTest::newRow("no file yet, write fails") << QByteArray() << QByteArray("write") << ENOSPC;
}

// The hook is removed before the checks so that the reads that follow are not faulted.
void TestSettingsFile::failedStepKeepsFileByteForByte() {
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, step);
  QFETCH(int, error);
  if (!before.isNull())
    writeFile(path(), before);
  faultyStep = step;
  faultErrno = error;
  SetProfileFaultHook(FailStep);
  QVERIFY(!WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  SetProfileFaultHook(nullptr);
  // With no file beforehand, a failed write must leave the folder empty: no settings file and no
  // partial one.
  if (before.isNull()) {
    QVERIFY(!QFile::exists(path()));
    QVERIFY(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  } else {
    QCOMPARE(readFile(path()), before);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"taulescorvil.ini"});
  }
}

// 0 bytes free for the small file. 8192 bytes for the large one, so part of a new copy fits, but
// not all of it.
void TestSettingsFile::fullDiskKeepsFileByteForByte_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<int>("freeBytes");
  QTest::newRow("52 bytes, disk full") << kSmallFile << 0;
  QTest::newRow("9.8 KB, 8 KB free") << LargeFile() << 8192;
}

void TestSettingsFile::fullDiskKeepsFileByteForByte() {
  QFETCH(QByteArray, before);
  QFETCH(int, freeBytes);
  const QString folder = dir->filePath("small");
  QVERIFY(QDir().mkpath(folder));
  SmallDisk disk(folder, 64);
  // SmallDisk reports whether it could mount a file system on the folder; without root it cannot.
  if (!disk.mounted()) {
    if (UnderCi())
      QFAIL("mounting a small file system needs root (under CI this test must run)");
    QSKIP("mounting a small file system needs root");
  }
  setConfigFolder(folder);
  writeFile(path(), before);
  QVERIFY(disk.Fill(freeBytes));
  // Less than the file plus 100 bytes is free, so a rewritten copy cannot be written whole.
  QVERIFY(disk.FreeBytes() < before.size() + 100);

  QVERIFY(!WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(readFile(path()), before);
  // Only the file that takes up the space, "fill", sits beside the settings file: no partial copy
  // is left behind.
  QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
           (QStringList{"fill", "taulescorvil.ini"}));

  // With room again the same write goes through.
  QVERIFY(disk.Empty());
  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(ReadSetting("LLENGUA", "x"), QByteArray("1"));
}

// The file is MaxProfileFileSize - room bytes. Adding "LLEGIR=SI\n" makes it exactly the limit
// when room is 10, and one byte over when room is 9, so that write is refused.
void TestSettingsFile::neverGrowsPastWhatIsRead_data() {
  QTest::addColumn<int>("room"); // bytes between the file and the limit
  QTest::addColumn<bool>("written");
  // "LLEGIR=SI\n" is ten bytes.
  QTest::newRow("just fits") << 10 << true;
  QTest::newRow("one byte too many") << 9 << false;
}

void TestSettingsFile::neverGrowsPastWhatIsRead() {
  QFETCH(int, room);
  QFETCH(bool, written);
  // "[ZOVEZA]\nBOTONS=SI\n;" is 20 bytes. The ';' turns the filler of 'x' into one comment line,
  // which with its '\n' brings the file to MaxProfileFileSize - room bytes.
  QByteArray bytes = "[ZOVEZA]\nBOTONS=SI\n;";
  bytes.append(MaxProfileFileSize - room - bytes.size() - 1, 'x');
  bytes += '\n';
  QCOMPARE(bytes.size(), MaxProfileFileSize - room);
  writeFile(path(), bytes);
  QCOMPARE(WriteSetting("LLEGIR", "SI"), written);
  // Whatever happened, the file is still read.
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
  QCOMPARE(ReadSetting("LLEGIR", "NO"), written ? QByteArray("SI") : QByteArray("NO"));
  if (!written)
    QCOMPARE(readFile(path()), bytes);
}

// The other owner's group is owner + 1, so the user and the group differ and a mix-up between them
// would show.
void TestSettingsFile::ownerGroupAndModeKept_data() {
  QTest::addColumn<uint>("mode");
  QTest::addColumn<int>("owner"); // -1: the test's own user and group
  QTest::newRow("0640") << 0640u << -1;
  QTest::newRow("0604") << 0604u << -1;
  QTest::newRow("another user's 0600") << 0600u << 4321;
  QTest::newRow("another user's 0664") << 0664u << 4321;
}

void TestSettingsFile::ownerGroupAndModeKept() {
  QFETCH(uint, mode);
  QFETCH(int, owner);
  // Only root can give a file to another user.
  if (owner >= 0 && geteuid() != 0) {
    if (UnderCi())
      QFAIL("giving a file to another user needs root (under CI this test must run)");
    QSKIP("giving a file to another user needs root");
  }
  writeFile(path(), kSmallFile);
  const QByteArray name = QFile::encodeName(path());
  QCOMPARE(::chmod(name.constData(), mode), 0);
  if (owner >= 0)
    QCOMPARE(::chown(name.constData(), owner, owner + 1), 0);
  struct stat before {};
  QCOMPARE(::stat(name.constData(), &before), 0);

  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  struct stat after {};
  QCOMPARE(::stat(name.constData(), &after), 0);
  // A new inode shows that the file was replaced, not rewritten in place, yet its mode, owner and
  // group are carried over.
  QVERIFY(after.st_ino != before.st_ino); // really replaced
  // 07777 also takes in the setuid, setgid and sticky bits.
  QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
  QCOMPARE(after.st_uid, before.st_uid);
  QCOMPARE(after.st_gid, before.st_gid);
  QCOMPARE(ReadSetting("BOTONS", "x"), QByteArray("NO"));
}

// The second row changes no value, and the leftover must still be removed.
void TestSettingsFile::leftoverTemporaryFileRemoved_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::newRow("a change to write") << kSmallFile;
  QTest::newRow("nothing to change") << QByteArray("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\n");
}

// A half-written file at ProfileTemporaryPath must neither survive the write nor be taken for the
// settings.
void TestSettingsFile::leftoverTemporaryFileRemoved() {
  QFETCH(QByteArray, before);
  writeFile(path(), before);
  // What a write killed before its rename leaves behind.
  writeFile(ProfileTemporaryPath(path()), "[ZOVEZA]\nBOTONS=S");
  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"taulescorvil.ini"});
  QCOMPARE(ReadSetting("BOTONS", "x"), QByteArray("NO"));
}

// The write goes through the link into the file it names, and the link itself stays a link.
void TestSettingsFile::symbolicLinkStaysALink() {
  const QString real = dir->filePath("elsewhere/real.ini");
  QVERIFY(QDir().mkpath(dir->filePath("elsewhere")));
  writeFile(real, kSmallFile);
  QVERIFY(QFile::link(real, path()));
  QVERIFY(WriteSetting("LLENGUA", "1"));
  QVERIFY(QFileInfo(path()).isSymLink());
  QCOMPARE(readFile(real), QByteArray(kSmallFile).replace("LLENGUA=2", "LLENGUA=1"));
}

// The three keys are changed in place. VEU, which was missing, is added after the comment line at
// the end of the section, all in one write.
void TestSettingsFile::listOfKeysWrittenTogether() {
  writeFile(path(), kSmallFile);
  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}, {"VEU", "SI"}}));
  QCOMPARE(readFile(path()),
           QByteArray("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\n; fifty-two.\nVEU=SI\n"));
  // No lock file is left behind either.
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"taulescorvil.ini"});
}

// QTEST_GUILESS_MAIN: these tests make no windows.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "SettingsFileTest.moc"
