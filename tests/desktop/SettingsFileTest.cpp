// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file on disk: where it lives, what reads give, what writes
// keep, and files that cannot be read or written.
#include "SettingsFile.h"
#include "ProfileIni.h"

#include "../support/SmallDisk.h"
#include "../support/WriteSetting.h"

#include <QLockFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QtTest>

#include <cerrno>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The step of a write the fault hook makes fail, and how.
QByteArray faultyStep;
// The errno that FailStep hands back for the chosen step. Zero here means the hook reports no
// failure even on a match.
int faultErrno = 0;

// The hook given to SetProfileFaultHook, asked by name at each step of a write. For example, with
// faultyStep "rename" and faultErrno EIO, the step "write" gets 0 and "rename" gets EIO.
int FailStep(const char *step) {
  return faultyStep == step ? faultErrno : 0;
}

// Fifty-two bytes, as a first run leaves them with the other keys.
const QByteArray kSmallFile = "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\n; fifty-two.\n";

// A file of about 9.8 KB whose section comes last.
QByteArray LargeFile() {
  // Each line adds a few dozen bytes. The loop stops at the first size of at least 9800, so the
  // section begins past that point and a reader must scan the whole file to reach it.
  QByteArray bytes = "[Altres]\n";
  for (int i = 0; bytes.size() < 9800; ++i)
    bytes += "CLAU" + QByteArray::number(i) + "=un valor qualsevol de la clau\n";
  return bytes + "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\n";
}

// The text as a Windows editor saves it as "Unicode": a byte-order mark,
// then UTF-16 in the given byte order.
QByteArray Utf16(const QString &text, bool littleEndian) {
  // The byte-order mark comes first, FF FE for little-endian and FE FF for big-endian.
  QByteArray bytes = littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  for (const QChar unit : text) {
    // QString already holds characters beyond 16 bits as two surrogate units, so this loop writes
    // both of them. For example, U+20AC becomes AC 20 in little-endian order and 20 AC in
    // big-endian order.
    const char low = char(unit.unicode() & 0xff);
    const char high = char(unit.unicode() >> 8);
    bytes += littleEndian ? low : high;
    bytes += littleEndian ? high : low;
  }
  return bytes;
}

// Sets the file's modification time this many milliseconds back.
bool MakeOlder(const QString &path, int ms) {
  // The time is counted in milliseconds and split into seconds and nanoseconds. For example, when
  // = 1500 gives {1, 500000000}. Access and modification times get the same value.
  const qint64 when = QDateTime::currentMSecsSinceEpoch() - ms;
  const struct timespec times[2] = {{when / 1000, (when % 1000) * 1000000},
                                    {when / 1000, (when % 1000) * 1000000}};
  // Flag 0 follows a symbolic link to its target. The function returns true only when utimensat
  // succeeds.
  return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// The id of a process that has come and gone.
qint64 EndedProcessId() {
  // The child exits at once and the parent reaps it with waitpid, so the returned id names no
  // running process of this test.
  const pid_t child = ::fork();
  if (child == 0)
    ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// True when TAULES_CI holds anything other than empty or "0". Tests use it to fail, instead of
// skipping, when they lack what they need.
bool UnderCi() {
  const QByteArray ci = qgetenv("TAULES_CI");
  return !ci.isEmpty() && ci != "0";
}

// Makes a folder and the files in it read-only for as long as it lives.
// Permissions do not stop root, so as root the folder is bind-mounted on
// itself read-only instead, which stops every writer.
class ReadOnlyFolder {
public:
  // native_ keeps the local 8-bit form of the path that mount and umount2 need.
  explicit ReadOnlyFolder(const QString &folder) : folder_(folder), native_(folder.toLocal8Bit()) {
    // A user other than root loses write access through permissions. Each file becomes owner-read
    // only, and the folder becomes read and search only, so nothing can be created or renamed in
    // it.
    if (geteuid() != 0) {
      const QDir dir(folder);
      for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        QFile::setPermissions(dir.filePath(name), QFile::ReadOwner);
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
      // Tells the destructor to give the folder its write bit back.
      chmodded_ = true;
      return;
    }
    // Two steps are needed: the first mount binds the folder onto itself, and only a remount of
    // that bind mount can make it read-only.
    if (mount(native_.constData(), native_.constData(), nullptr, MS_BIND, nullptr) != 0) {
      error = QStringLiteral("cannot bind-mount %1: %2").arg(folder, qt_error_string(errno));
      return;
    }
    // Set before the remount so that a failed remount is still unmounted by the destructor.
    mounted_ = true;
    if (mount(nullptr, native_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) !=
        0)
      error = QStringLiteral("cannot make %1 read-only: %2").arg(folder, qt_error_string(errno));
  }

  // MNT_DETACH unmounts even while the folder is still in use. The chmod case restores owner read,
  // write and search on the folder only.
  ~ReadOnlyFolder() {
    if (mounted_)
      umount2(native_.constData(), MNT_DETACH);
    if (chmodded_)
      QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }

  // A copy would unmount or restore the folder a second time.
  ReadOnlyFolder(const ReadOnlyFolder &) = delete;
  ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

  QString error; // why the folder could not be made read-only; empty when it is

private:
  QString folder_;
  QByteArray native_;
  bool chmodded_ = false;
  bool mounted_ = false;
};

} // namespace

// init gives each test its own empty temporary folder as XDG_CONFIG_HOME, so SettingsFilePath
// points inside it and no test sees another test's files.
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
  void lockLeftBehindIsTakenOver_data();
  void lockLeftBehindIsTakenOver();
  void liveLockIsWaitedForAndReported();
  void fileMarkedReadOnlyIsKept_data();
  void fileMarkedReadOnlyIsKept();
  void utf16FileReadAndWrittenBack_data();
  void utf16FileReadAndWrittenBack();
  void utf16FileThatDoesNotDecodeIsLeftAlone_data();
  void utf16FileThatDoesNotDecodeIsLeftAlone();

private:
  // Changes where the settings file lives. path() calls SettingsFilePath again on each use, so it
  // follows the change.
  void setConfigFolder(const QString &folder);
  QString path() const { return SettingsFilePath(); }
  // Replaces the whole file. The test fails if the file cannot be opened or is written short.
  static void writeFile(const QString &path, const QByteArray &bytes);
  static QByteArray readFile(const QString &path);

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

// A file that cannot be opened reads as empty, so a missing file compares equal to an empty
// QByteArray.
QByteArray TestSettingsFile::readFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QByteArray();
  return file.readAll();
}

// The hook is cleared first, so a test that failed while the hook was set cannot disturb the next
// test. Replacing dir deletes the previous temporary folder.
void TestSettingsFile::init() {
  SetProfileFaultHook(nullptr);
  dir = std::make_unique<QTemporaryDir>();
  QVERIFY(dir->isValid());
  setConfigFolder(dir->path());
}

// The settings file sits directly in the config folder.
void TestSettingsFile::livesInTheUsersConfigFolder() {
  QCOMPARE(path(), dir->path() + "/taulescorvil.ini");
}

// An empty file column means no file is written at all.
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
  // Expected results as listed: lower-case "si" stays "si", "SIX" comes back as "SI", and "22"
  // stays "22".
  QTest::newRow("SIX reads as SI") << QByteArray("[ZOVEZA]\nLLEGIR=SIX\n") << QByteArray("LLEGIR")
                                   << QByteArray("NO") << QByteArray("SI");
  QTest::newRow("22 is not 2") << QByteArray("[ZOVEZA]\nLLENGUA=22\n") << QByteArray("LLENGUA")
                               << QByteArray("1") << QByteArray("22");
  QTest::newRow("3 for the language")
      << QByteArray("[ZOVEZA]\nLLENGUA=3\n") << QByteArray("LLENGUA") << QByteArray("1")
      << QByteArray("3");
  // A CR LF file yields the value without its CR.
  QTest::newRow("CR LF file") << QByteArray("[ZOVEZA]\r\nBOTONS=SI\r\nLLENGUA=2\r\n")
                              << QByteArray("LLENGUA") << QByteArray("1") << QByteArray("2");
  // The section exists but lacks the key, so the default is returned.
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

// The first three writes create the file with the section and the keys in the order written. The
// next three writes replace the values in place.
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

// The section name and the key match regardless of case, and spaces before '=' are kept. Only the
// value is replaced. New keys go at the end of the section, before its blank line and with its CR
// LF. The other sections and the missing final newline stay untouched.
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

// Both missing levels, a and b, are created by the write.
void TestSettingsFile::missingFolderIsCreated() {
  setConfigFolder(dir->path() + "/a/b");
  WriteSetting("LLENGUA", "2");
  QCOMPARE(readFile(dir->path() + "/a/b/taulescorvil.ini"), QByteArray("[ZOVEZA]\nLLENGUA=2\n"));
}

// Each row puts something in the way of the folder or of the file.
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
  // A folder sits where the settings file should be.
  QTest::newRow("settings file is a folder") << "cfg"
                                             << ""
                                             << "cfg/taulescorvil.ini";
}

// With the place unusable, reads give the default and writes leave no trace: LLENGUA still reads 1
// after writing 2. The obstacles keep their bytes and their kind.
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
  QCOMPARE(ReadSetting("LLENGUA", "1"), QByteArray("1"));
  if (!obstacle.isEmpty())
    QCOMPARE(readFile(dir->filePath(obstacle)), obstacleBytes);
  if (!folderAtPath.isEmpty())
    QVERIFY(QFileInfo(dir->filePath(folderAtPath)).isDir());
}

// The file exists before the folder becomes read-only.
void TestSettingsFile::readOnlyFolderKeepsOldFile() {
  const QByteArray before = "[ZOVEZA]\nBOTONS=SI\n";
  writeFile(path(), before);
  ReadOnlyFolder readOnly(dir->path());
  // Without permission to mount, the test is skipped locally but fails under CI.
  if (!readOnly.error.isEmpty()) {
    if (UnderCi())
      QFAIL(qPrintable(readOnly.error + " (under CI this test must run)"));
    QSKIP(qPrintable(readOnly.error));
  }
  // The folder really refuses a new file, whoever runs the test.
  QVERIFY(!QFile(dir->filePath("probe")).open(QIODevice::WriteOnly));
  // The write cannot land, yet the old file is still there and still read.
  WriteSetting("BOTONS", "NO");
  QCOMPARE(readFile(path()), before);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
}

// The filler makes the file exactly MaxProfileFileSize + 1 bytes long. Such a file is neither
// read, so BOTONS gives the default, nor rewritten.
void TestSettingsFile::enormousFileIsNeitherReadNorRewritten() {
  QByteArray bytes = "[ZOVEZA]\nBOTONS=SI\n";
  bytes.append(MaxProfileFileSize + 1 - bytes.size(), '\n');
  writeFile(path(), bytes);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("NO"));
  WriteSetting("BOTONS", "NO");
  QCOMPARE(readFile(path()), bytes);
}

// The loop stops before MaxProfileFileSize - 100. The file therefore stays under the limit with
// its section last, and the write appends LLEGIR=SI at the very end.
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

// 7919 is odd, so every run of 256 values of i gives each byte value once, including NUL, newline
// and '['. The write keeps all of the junk and adds the section after it.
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

// Each of the four steps fails on a small file with ENOSPC and on a large one with EIO. One more
// row has no file at all: nine rows in total.
void TestSettingsFile::failedStepKeepsFileByteForByte_data() {
  QTest::addColumn<QByteArray>("before"); // null: no file
  QTest::addColumn<QByteArray>("step");
  QTest::addColumn<int>("error");
  for (const char *step : {"write", "sync", "close", "rename"}) {
    QTest::addRow("%s fails, disk full", step) << kSmallFile << QByteArray(step) << ENOSPC;
    QTest::addRow("%s fails, I/O error", step) << LargeFile() << QByteArray(step) << EIO;
  }
  QTest::newRow("no file yet, write fails") << QByteArray() << QByteArray("write") << ENOSPC;
}

// A null before means no file is written first. Afterwards nothing may remain in the folder,
// neither a temporary file nor a lock. Otherwise only the settings file remains, byte for byte.
void TestSettingsFile::failedStepKeepsFileByteForByte() {
  QFETCH(QByteArray, before);
  QFETCH(QByteArray, step);
  QFETCH(int, error);
  if (!before.isNull())
    writeFile(path(), before);
  faultyStep = step;
  faultErrno = error;
  // The hook is set only around this one write.
  SetProfileFaultHook(FailStep);
  QVERIFY(!WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  SetProfileFaultHook(nullptr);
  if (before.isNull()) {
    QVERIFY(!QFile::exists(path()));
    QVERIFY(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  } else {
    QCOMPARE(readFile(path()), before);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"taulescorvil.ini"});
  }
}

void TestSettingsFile::fullDiskKeepsFileByteForByte_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::addColumn<int>("freeBytes");
  QTest::newRow("52 bytes, disk full") << kSmallFile << 0;
  QTest::newRow("9.8 KB, 8 KB free") << LargeFile() << 8192;
}

// Fill leaves freeBytes free. The check then requires less room than the old file plus 100 bytes,
// so a full new copy cannot fit beside the old one.
void TestSettingsFile::fullDiskKeepsFileByteForByte() {
  QFETCH(QByteArray, before);
  QFETCH(int, freeBytes);
  const QString folder = dir->filePath("small");
  QVERIFY(QDir().mkpath(folder));
  SmallDisk disk(folder, 64);
  if (!disk.mounted()) {
    if (UnderCi())
      QFAIL("mounting a small file system needs root (under CI this test must run)");
    QSKIP("mounting a small file system needs root");
  }
  setConfigFolder(folder);
  writeFile(path(), before);
  QVERIFY(disk.Fill(freeBytes));
  QVERIFY(disk.FreeBytes() < before.size() + 100);

  QVERIFY(!WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(readFile(path()), before);
  // The "fill" file is the one SmallDisk used to take up the space.
  QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
           (QStringList{"fill", "taulescorvil.ini"}));

  // With room again the same write goes through.
  QVERIFY(disk.Empty());
  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(ReadSetting("LLENGUA", "x"), QByteArray("1"));
}

void TestSettingsFile::neverGrowsPastWhatIsRead_data() {
  QTest::addColumn<int>("room"); // bytes between the file and the limit
  QTest::addColumn<bool>("written");
  // "LLEGIR=SI\n" is ten bytes.
  QTest::newRow("just fits") << 10 << true;
  QTest::newRow("one byte too many") << 9 << false;
}

// The first part is 20 bytes and the rest is one comment line of 'x', so the file is exactly
// MaxProfileFileSize - room bytes. Adding the ten bytes of LLEGIR=SI reaches the limit exactly
// with room 10, which is allowed, and goes one byte over with room 9, which is refused.
void TestSettingsFile::neverGrowsPastWhatIsRead() {
  QFETCH(int, room);
  QFETCH(bool, written);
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

// An owner of 4321 is given group 4322. Both are ids the test does not run as.
void TestSettingsFile::ownerGroupAndModeKept_data() {
  QTest::addColumn<uint>("mode");
  QTest::addColumn<int>("owner"); // -1: the test's own user and group
  QTest::newRow("0640") << 0640u << -1;
  QTest::newRow("0604") << 0604u << -1;
  QTest::newRow("another user's 0600") << 0600u << 4321;
  QTest::newRow("another user's 0664") << 0664u << 4321;
}

// Handing the file to another user needs root. The rename gives a new inode, but the permission
// bits, owner and group must match the old file.
void TestSettingsFile::ownerGroupAndModeKept() {
  QFETCH(uint, mode);
  QFETCH(int, owner);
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
  QVERIFY(after.st_ino != before.st_ino); // really replaced
  QCOMPARE(after.st_mode & 07777, before.st_mode & 07777);
  QCOMPARE(after.st_uid, before.st_uid);
  QCOMPARE(after.st_gid, before.st_gid);
  QCOMPARE(ReadSetting("BOTONS", "x"), QByteArray("NO"));
}

// The leftover must go even when the values are already those written.
void TestSettingsFile::leftoverTemporaryFileRemoved_data() {
  QTest::addColumn<QByteArray>("before");
  QTest::newRow("a change to write") << kSmallFile;
  QTest::newRow("nothing to change") << QByteArray("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\n");
}

// ProfileTemporaryPath names the file that a write prepares before its rename. A truncated copy is
// placed there.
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

// The write changes the target's bytes and leaves the link itself in place.
void TestSettingsFile::symbolicLinkStaysALink() {
  const QString real = dir->filePath("elsewhere/real.ini");
  QVERIFY(QDir().mkpath(dir->filePath("elsewhere")));
  writeFile(real, kSmallFile);
  QVERIFY(QFile::link(real, path()));
  QVERIFY(WriteSetting("LLENGUA", "1"));
  QVERIFY(QFileInfo(path()).isSymLink());
  QCOMPARE(readFile(real), QByteArray(kSmallFile).replace("LLENGUA=2", "LLENGUA=1"));
}

// All four keys go in one write. VEU is new, so it lands at the section's end, after the comment
// line.
void TestSettingsFile::listOfKeysWrittenTogether() {
  writeFile(path(), kSmallFile);
  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}, {"VEU", "SI"}}));
  QCOMPARE(readFile(path()),
           QByteArray("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\n; fifty-two.\nVEU=SI\n"));
  // No lock file is left behind either.
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"taulescorvil.ini"});
}

// The lock contents follow QLockFile's lines: process id, program name and host name.
void TestSettingsFile::lockLeftBehindIsTakenOver_data() {
  QTest::addColumn<QByteArray>("lock");
  QTest::addColumn<int>("ageMs");
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  // A kill between making the lock file and writing the process id into it.
  QTest::newRow("empty, a while ago") << QByteArray() << 3000;
  // Its maker gets a second to write into it, then it counts as left behind.
  QTest::newRow("empty, just made") << QByteArray() << 0;
  // The contents match no lock format.
  QTest::newRow("not a lock") << QByteArray("\x01\x02 garbage\n\xff") << 0;
  QTest::newRow("no process id") << QByteArray("\ntaulescorvil\n" + host + "\n") << 0;
  QTest::newRow("a process that has ended")
      << QByteArray::number(EndedProcessId()) + "\ntaulescorvil\n" + host + "\n"
      << 0;
  // The process id is this live test, but the host name differs, so the process check cannot apply
  // to it.
  QTest::newRow("another machine")
      << QByteArray::number(::getpid()) + "\ntaulescorvil\nanother-machine-" + host + "\n"
      << 2000;
}

// In every row the write succeeds, and the stale lock is gone afterwards.
void TestSettingsFile::lockLeftBehindIsTakenOver() {
  QFETCH(QByteArray, lock);
  QFETCH(int, ageMs);
  writeFile(path(), kSmallFile);
  const QString lockPath = path() + ".lock";
  writeFile(lockPath, lock);
  if (ageMs > 0)
    QVERIFY(MakeOlder(lockPath, ageMs));

  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(ReadSetting("BOTONS", "x"), QByteArray("NO"));
  QCOMPARE(ReadSetting("LLENGUA", "x"), QByteArray("1"));
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"taulescorvil.ini"});
}

// tryLock(0) takes the lock without waiting, held by this very process on this machine.
void TestSettingsFile::liveLockIsWaitedForAndReported() {
  writeFile(path(), kSmallFile);
  // A program of this machine that is still running holds the lock.
  QLockFile held(path() + ".lock");
  QVERIFY(held.tryLock(0));
  // ignoreMessage also makes the test fail unless this warning appears.
  QTest::ignoreMessage(QtWarningMsg,
                       QRegularExpression("^taulescorvil: the settings were not saved in .*"
                                          "taulescorvil\\.ini: another program kept its lock"));
  QVERIFY(!WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(readFile(path()), kSmallFile);

  // Once the lock is released, the same write succeeds.
  held.unlock();
  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(ReadSetting("BOTONS", "x"), QByteArray("NO"));
}

// Each mode lacks the owner's write bit.
void TestSettingsFile::fileMarkedReadOnlyIsKept_data() {
  QTest::addColumn<uint>("mode");
  QTest::newRow("0444") << 0444u;
  QTest::newRow("0400") << 0400u;
  // The owner's bit is what marks it, whatever the group and others may do.
  QTest::newRow("0466") << 0466u;
}

// Any warning at all fails the test. The refused write must leave the same inode, mode and bytes,
// and must leave no other file behind.
void TestSettingsFile::fileMarkedReadOnlyIsKept() {
  QFETCH(uint, mode);
  writeFile(path(), kSmallFile);
  const QByteArray name = QFile::encodeName(path());
  QCOMPARE(::chmod(name.constData(), mode), 0);
  struct stat before {};
  QCOMPARE(::stat(name.constData(), &before), 0);

  // Kept on purpose: nothing to report.
  QTest::failOnWarning(QRegularExpression("."));
  QVERIFY(!WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  struct stat after {};
  QCOMPARE(::stat(name.constData(), &after), 0);
  QCOMPARE(after.st_ino, before.st_ino);
  QCOMPARE(after.st_mode & 07777, mode);
  QCOMPARE(readFile(path()), kSmallFile);
  // The program runs with what it read.
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
  QCOMPARE(ReadSetting("LLENGUA", "1"), QByteArray("2"));
  QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
           QStringList{"taulescorvil.ini"});

  // Once writable again it is written as ever.
  QCOMPARE(::chmod(name.constData(), 0644), 0);
  QVERIFY(WriteSettings({{"BOTONS", "NO"}}));
  QCOMPARE(ReadSetting("BOTONS", "x"), QByteArray("NO"));
}

void TestSettingsFile::utf16FileReadAndWrittenBack_data() {
  QTest::addColumn<bool>("littleEndian");
  QTest::newRow("little-endian") << true;
  QTest::newRow("big-endian") << false;
}

// U+1D11E is stored as a surrogate pair. The written file must keep the byte-order mark, the byte
// order and CR LF. BOTONS is changed in place, and LLEGIR is added after LLENGUA, the section's
// last line.
void TestSettingsFile::utf16FileReadAndWrittenBack() {
  QFETCH(bool, littleEndian);
  // Other lines hold letters beyond ASCII, one of them beyond 16 bits.
  const QString before = QStringLiteral("; Configuració de l'escola \u20ac \U0001D11E\r\n"
                                        "[Alumne]\r\nNom=N\u00faria\r\n\r\n"
                                        "[ZOVEZA]\r\nBOTONS=SI\r\nLLENGUA=2\r\n");
  writeFile(path(), Utf16(before, littleEndian));
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("SI"));
  QCOMPARE(ReadSetting("LLENGUA", "1"), QByteArray("2"));
  QCOMPARE(ReadSetting("LLEGIR", "NO"), QByteArray("NO"));

  QVERIFY(WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "SI"}, {"LLENGUA", "1"}}));
  QString after = before;
  after.replace("BOTONS=SI", "BOTONS=NO").replace("LLENGUA=2\r\n", "LLENGUA=1\r\nLLEGIR=SI\r\n");
  QCOMPARE(readFile(path()), Utf16(after, littleEndian));
  QCOMPARE(ReadSetting("LLEGIR", "NO"), QByteArray("SI"));
}

// Each row breaks decoding: one stray byte, or a surrogate without its partner.
void TestSettingsFile::utf16FileThatDoesNotDecodeIsLeftAlone_data() {
  QTest::addColumn<QByteArray>("bytes");
  const QByteArray good = Utf16(QStringLiteral("[ZOVEZA]\r\nBOTONS=SI\r\n"), true);
  QTest::newRow("odd length") << good + 'x';
  // In little-endian order, 00 D8 is a high surrogate and the unit after it is 'A' rather than a
  // low surrogate.
  QTest::newRow("lone surrogate") << good + QByteArray("\x00\xD8\x41\x00", 4);
  // DC 00 in big-endian order is a low surrogate with nothing before it. This row uses LF line
  // ends.
  QTest::newRow("big-endian, lone low surrogate")
      << Utf16(QStringLiteral("[ZOVEZA]\nBOTONS=SI\n"), false) + QByteArray("\xDC\x00", 2);
}

// A file that does not decode is treated as unreadable: reads give the default, and the write is
// refused with a warning and leaves every byte in place.
void TestSettingsFile::utf16FileThatDoesNotDecodeIsLeftAlone() {
  QFETCH(QByteArray, bytes);
  writeFile(path(), bytes);
  QCOMPARE(ReadSetting("BOTONS", "NO"), QByteArray("NO"));
  QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be read as a settings file"));
  QVERIFY(!WriteSettings({{"BOTONS", "NO"}, {"LLEGIR", "NO"}, {"LLENGUA", "1"}}));
  QCOMPARE(readFile(path()), bytes);
}

// The tests need only a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(TestSettingsFile)
#include "SettingsFileTest.moc"
