// SPDX-License-Identifier: GPL-3.0-or-later
// The activity log on disk and the one-line answer field, driven through the
// real main window: the run's file holds what a copy of the log would give,
// line by line; a pasted text can neither split nor shift a log line; a
// folder that cannot be written stops nothing, and the run's record catches
// up with its answers as its log does.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include <cerrno>
#include <set>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "../support/Captions.h"
#include "../support/SmallDisk.h"
#include "AboutBox.h"
#include "ActivityLog.h"
#include "ActivityLogFile.h"
#include "FormPrincipal.h"
#include "Languages.h"
#include "Record.h"

namespace {

QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

uint Mode(const QString &path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

enum class Obstacle { FileInTheWay, ReadOnlyMount, FullDisk };

// What happens to the run's file while the program runs.
enum class Loss { FileDeleted, FolderDeleted, FileMovedAway, AnotherFileInItsPlace };

bool UnderCi() {
  const QByteArray ci = qgetenv("TAULES_CI");
  return !ci.isEmpty() && ci != "0";
}

// Skips the test; under CI, where every row must run, fails it instead.
#define SkipUnlessUnderCi(why)                                                                     \
  do {                                                                                             \
    if (UnderCi())                                                                                 \
      QFAIL(why " (under CI this test must run)");                                                 \
    QSKIP(why);                                                                                    \
  } while (false)

} // namespace

Q_DECLARE_METATYPE(Obstacle)
Q_DECLARE_METATYPE(Loss)

class TestLogFile : public QObject {
  Q_OBJECT

private:
  TFormPrincipal *form = nullptr;
  std::unique_ptr<QTemporaryDir> dir;

  QString DataFolder() const { return dir->filePath(QStringLiteral("data")); }
  QString LogFolder() const { return DataFolder() + QStringLiteral("/taulescorvil"); }

  // The window as the program starts it, with the log's folder under dir.
  void Start() {
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataFolder()));
    form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    form->CheckDelay = 0;
    form->SolutionDelay = 0;
    form->show();
    form->RadioButtonTM1XClick();
  }

  void Check(const QString &question, const QString &typed) {
    form->LabelOperacio->setText(question);
    form->EditResultat->setText(typed);
    form->BitBtnDAcord->click();
  }

  QByteArray CopiedLog() const { return LogClipboardText(form->LogLines()).toUtf8(); }

private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->filePath(QStringLiteral("config"))));
  }

  void cleanup() {
    delete form;
    form = nullptr;
    FormPrincipal = nullptr;
    AboutBox = nullptr;
  }

  void fileHoldsTheWholeRun() {
    const QDateTime before = QDateTime::currentDateTime();
    Start();
    const QString path = form->LogFile.Path();
    QCOMPARE(QFileInfo(path).absolutePath(), LogFolder());
    const QString tail = RunNameTail(form->ChildName, form->MachineName);
    QVERIFY(QFileInfo(path).fileName() == ActivityLogFileName(before, 0, tail) ||
            QFileInfo(path).fileName() == ActivityLogFileName(before.addSecs(1), 0, tail));
    QCOMPARE(Mode(LogFolder()), 0700u);
    QCOMPARE(Mode(path), 0600u);
    QCOMPARE(ReadAll(path), CopiedLog());

    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QCOMPARE(ReadAll(path), CopiedLog()); // written at once, not at the end
    Check(QStringLiteral("7 x 8"), QStringLiteral(" +54é"));
    form->ButtonNou->click();
    form->MenuCopiarALaCarpeta->trigger();
    const QByteArray firstPart = CopiedLog();
    QCOMPARE(ReadAll(path), firstPart);
    QCOMPARE(QString::fromUtf8(firstPart), QGuiApplication::clipboard()->text());

    // Starting again empties the window's log, not the run's file.
    form->MenuIniciarDeNou->trigger();
    Check(QStringLiteral("6 x 6"), QStringLiteral("36"));
    QCOMPARE(form->LogLines().size(), 4);
    QCOMPARE(ReadAll(path), firstPart + CopiedLog());
    QVERIFY(!form->LabelAvisRegistre->isVisible());
  }

  void runsInTheSameSecond() {
    const QDateTime start(QDate(2026, 12, 17), QTime(5, 8, 14));
    QVERIFY(MakeActivityLogFolder(LogFolder()));
    QStringList names;
    std::vector<std::unique_ptr<ActivityLogFile>> runs;
    for (int i = 0; i < 3; ++i) {
      runs.push_back(std::make_unique<ActivityLogFile>(LogFolder(), start));
      QVERIFY(runs.back()->Append(QStringLiteral("run %1").arg(i)));
      names << QFileInfo(runs.back()->Path()).fileName();
    }
    QCOMPARE(names, (QStringList{"2026-12-17_05-08-14.txt", "2026-12-17_05-08-14_02.txt",
                                 "2026-12-17_05-08-14_03.txt"}));
    // In time order when sorted by name, the next second after them all.
    names << ActivityLogFileName(start.addSecs(1), 0);
    QStringList sorted = names;
    sorted.sort();
    QCOMPARE(sorted, names);
    QCOMPARE(ReadAll(runs[1]->Path()), QByteArray("run 1\r\n"));
  }

  void pastedTextStaysOneLine_data() {
    QTest::addColumn<QString>("before");    // in the field already
    QTest::addColumn<int>("cursor");        // where the paste goes
    QTest::addColumn<QString>("clipboard"); // what is pasted
    QTest::addColumn<QString>("field");     // what the field then holds
    QTest::newRow("a forged right-answer line") << "" << 0 << "12\n9 x 9 = \t81\tC\tP:\t99\tC:\t99"
                                                << "12";
    QTest::newRow("carriage return") << "" << 0 << "1\r2"
                                     << "1";
    QTest::newRow("CR LF") << "" << 0 << "1\r\n2"
                           << "1";
    QTest::newRow("line separator") << "" << 0 << QStringLiteral("4\u20285") << "4";
    QTest::newRow("paragraph separator") << "" << 0 << QStringLiteral("4\u20295") << "4";
    QTest::newRow("line break first") << "" << 0 << "\n7"
                                      << "";
    QTest::newRow("into the middle") << "19" << 1 << "2\n3"
                                     << "129";
    QTest::newRow("tabs") << "" << 0 << "\t5\t\t"
                          << "5";
    QTest::newRow("C0, DEL and C1") << "" << 0 << QStringLiteral("5\a\x7f\u0085\u009b4") << "54";
    QTest::newRow("no-break space stays") << "" << 0 << QStringLiteral("5\u00a06") << "5\u00a06";
    QTest::newRow("plain text stays") << "1" << 1 << " +2 "
                                      << "1 +2 ";
  }

  void pastedTextStaysOneLine() {
    QFETCH(QString, before);
    QFETCH(int, cursor);
    QFETCH(QString, clipboard);
    QFETCH(QString, field);
    Start();
    form->EditResultat->setText(before);
    form->EditResultat->setCursorPosition(cursor);
    QGuiApplication::clipboard()->setText(clipboard);
    form->EditResultat->paste();
    QCOMPARE(form->EditResultat->text(), field);

    // 7 x 8 is never any of these: a wrong answer, one line of seven columns.
    form->LabelOperacio->setText(QStringLiteral("7 x 8"));
    form->BitBtnDAcord->click();
    const QString line = form->LogLines().last();
    QCOMPARE(line, WrongAnswerLine(QStringLiteral("7 x 8"), field, 1, 0));
    QCOMPARE(line.split(QLatin1Char('\t')).size(), 7);
    QCOMPARE(ReadAll(form->LogFile.Path()), CopiedLog());
  }

  void setTextStaysOneLine() {
    // Dropped or set text goes the same way as pasted text.
    Start();
    form->EditResultat->setText(QStringLiteral("3\n4"));
    QCOMPARE(form->EditResultat->text(), QStringLiteral("3"));
  }

  void typedAnswerLoggedExactly_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("signs and spaces") << " +5 6 ";
    QTest::newRow("letters") << "cinquanta-sis";
    QTest::newRow("comma") << "5,6";
  }

  void typedAnswerLoggedExactly() {
    QFETCH(QString, typed);
    Start();
    form->LabelOperacio->setText(QStringLiteral("7 x 8"));
    form->EditResultat->clear();
    QTest::keyClicks(form->EditResultat, typed);
    QCOMPARE(form->EditResultat->text(), typed);
    form->BitBtnDAcord->click();
    QCOMPARE(form->LogLines().last(), WrongAnswerLine(QStringLiteral("7 x 8"), typed, 1, 0));
    QCOMPARE(ReadAll(form->LogFile.Path()), CopiedLog());
  }

  void unwritableFolder_data() {
    QTest::addColumn<Obstacle>("obstacle");
    QTest::newRow("a file where the folder should be") << Obstacle::FileInTheWay;
    QTest::newRow("read-only bind mount") << Obstacle::ReadOnlyMount;
    QTest::newRow("full disk") << Obstacle::FullDisk;
  }

  void unwritableFolder() {
    QFETCH(Obstacle, obstacle);
    const QByteArray data = QFile::encodeName(DataFolder());
    std::unique_ptr<SmallDisk> disk;
    bool bound = false;
    auto unbind = qScopeGuard([&] {
      if (bound)
        ::umount2(data.constData(), MNT_DETACH);
    });
    switch (obstacle) {
    case Obstacle::FileInTheWay: {
      QFile file(DataFolder());
      QVERIFY(file.open(QIODevice::WriteOnly));
      break;
    }
    case Obstacle::ReadOnlyMount:
      QVERIFY(QDir().mkpath(DataFolder()));
      if (::geteuid() != 0)
        SkipUnlessUnderCi("a bind mount needs root");
      QCOMPARE(::mount(data.constData(), data.constData(), nullptr, MS_BIND, nullptr), 0);
      bound = true;
      QCOMPARE(
          ::mount(nullptr, data.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr),
          0);
      break;
    case Obstacle::FullDisk:
      QVERIFY(QDir().mkpath(DataFolder()));
      disk = std::make_unique<SmallDisk>(DataFolder(), 64);
      if (!disk->mounted())
        SkipUnlessUnderCi("mounting a small file system needs root");
      QVERIFY(MakeActivityLogFolder(LogFolder()));
      QVERIFY(disk->Fill(0));
      break;
    }

    Start();
    // The drill goes on, and the status line says why the file is missing.
    QLabel *status = form->LabelAvisRegistre;
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), Text(Language::Catalan, TextKey::LabelAvisRegistre));
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QCOMPARE(form->QuestionCount, 1);
    QCOMPARE(form->CorrectCount, 1);
    QVERIFY(status->isVisible());
    form->MenuCastellaClick();
    QCOMPARE(status->text(), Text(Language::Spanish, TextKey::LabelAvisRegistre));
    form->MenuCatalaClick();
    form->MenuCopiarALaCarpeta->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromUtf8(CopiedLog()));
    QCOMPARE(form->LogLines().size(), 3 + 1 + 3);

    // Once the folder can be written, the next line brings the whole log.
    switch (obstacle) {
    case Obstacle::FileInTheWay:
      QVERIFY(QFile::remove(DataFolder()));
      break;
    case Obstacle::ReadOnlyMount:
      QCOMPARE(::umount2(data.constData(), MNT_DETACH), 0);
      bound = false;
      break;
    case Obstacle::FullDisk:
      QVERIFY(disk->Empty());
      break;
    }
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    QVERIFY(!status->isVisible());
    QCOMPARE(ReadAll(form->LogFile.Path()), CopiedLog());
    // The record beside it, the same way: its header, then both answers.
    const ReadRecordsResult record = ReadRecordText(ReadAll(form->RecordFile.Path()));
    QVERIFY(record.isRecord);
    QCOMPARE(record.badLines, 0);
    QCOMPARE(record.rows.size(), 2u);
    QCOMPARE(record.rows[0].verdict, Verdict::Right);
    QCOMPARE(record.rows[1].answer, QStringLiteral("54"));
  }

  // The disk fills in the middle of a line: the part written stays, and the
  // rest follows it once there is room, in the log and in the record alike.
  void diskFullInTheMiddleOfALine() {
    Start();
    static std::set<int> cut; // the files whose line has been cut
    cut.clear();
    SetActivityLogWriteHook([](int fd, const void *data, size_t size) -> ssize_t {
      if (cut.insert(fd).second && size > 1)
        return ::write(fd, data, size / 2);
      errno = ENOSPC;
      return -1;
    });
    auto unhook = qScopeGuard([] { SetActivityLogWriteHook(nullptr); });
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QCOMPARE(cut.size(), 2u);
    QVERIFY(form->LabelAvisRegistre->isVisible());
    SetActivityLogWriteHook(nullptr);
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    QVERIFY(!form->LabelAvisRegistre->isVisible());
    QCOMPARE(ReadAll(form->LogFile.Path()), CopiedLog());
    const ReadRecordsResult record = ReadRecordText(ReadAll(form->RecordFile.Path()));
    QVERIFY(record.isRecord);
    QCOMPARE(record.badLines, 0);
    QCOMPARE(record.rows.size(), 2u);
    QCOMPARE(record.rows[0].answer, QStringLiteral("56"));
    QCOMPARE(record.rows[1].answer, QStringLiteral("54"));
  }

  void fileGoneMidRunIsMadeAgain_data() {
    QTest::addColumn<Loss>("loss");
    QTest::newRow("the file deleted") << Loss::FileDeleted;
    QTest::newRow("the folder deleted") << Loss::FolderDeleted;
    QTest::newRow("the file moved away") << Loss::FileMovedAway;
    QTest::newRow("another file in its place") << Loss::AnotherFileInItsPlace;
  }

  void fileGoneMidRunIsMadeAgain() {
    QFETCH(Loss, loss);
    Start();
    const QString path = form->LogFile.Path();
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QCOMPARE(ReadAll(path), CopiedLog());
    // The run's record, written by the same kind of file, beside it.
    const QString recordPath = form->RecordFile.Path();
    const QByteArray recordBefore = ReadAll(recordPath);
    QVERIFY(recordBefore.count('\n') >= 2);
    const QString elsewhere = dir->filePath(QStringLiteral("elsewhere.txt"));
    switch (loss) {
    case Loss::FileDeleted:
      QVERIFY(QFile::remove(path));
      break;
    case Loss::FolderDeleted:
      QVERIFY(QDir(LogFolder()).removeRecursively());
      break;
    case Loss::FileMovedAway:
      QVERIFY(QFile::rename(path, elsewhere));
      break;
    case Loss::AnotherFileInItsPlace: {
      QFile other(elsewhere);
      QVERIFY(other.open(QIODevice::WriteOnly));
      other.write("not the log\n");
      other.close();
      QCOMPARE(
          ::rename(QFile::encodeName(elsewhere).constData(), QFile::encodeName(path).constData()),
          0);
      break;
    }
    }

    // The next line finds the file gone and makes it again with the whole run.
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    form->ButtonNou->click();
    QVERIFY(!form->LabelAvisRegistre->isVisible());
    QString now = form->LogFile.Path();
    if (loss == Loss::AnotherFileInItsPlace) {
      // That file is left alone; the run goes on under the next free name.
      QCOMPARE(ReadAll(path), QByteArray("not the log\n"));
      // The number comes after the date and time, before the names.
      const QString name = QFileInfo(path).fileName();
      QCOMPARE(QFileInfo(now).fileName(), name.left(19) + QStringLiteral("_02") + name.mid(19));
    } else {
      QCOMPARE(now, path);
    }
    QCOMPARE(ReadAll(now), CopiedLog());
    QCOMPARE(Mode(now), 0600u);
    QCOMPARE(Mode(LogFolder()), 0700u);
    // The moved file keeps what it had; it is no longer written to.
    if (loss == Loss::FileMovedAway)
      QVERIFY(CopiedLog().startsWith(ReadAll(elsewhere)));
    // The record, gone with the folder, is made again too, whole.
    QCOMPARE(form->RecordFile.Path(), recordPath);
    const QByteArray record = ReadAll(recordPath);
    QVERIFY2(record.startsWith(recordBefore) && record.size() > recordBefore.size(),
             record.constData());
  }

  void folderThatCannotBeMadeAgainShowsTheWarningUntilItCan() {
    Start();
    const QString path = form->LogFile.Path();
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QVERIFY(QDir(LogFolder()).removeRecursively());
    {
      QFile inTheWay(LogFolder());
      QVERIFY(inTheWay.open(QIODevice::WriteOnly));
    }
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    QVERIFY(form->LabelAvisRegistre->isVisible());
    Check(QStringLiteral("6 x 6"), QStringLiteral("36"));
    QVERIFY(form->LabelAvisRegistre->isVisible());

    QVERIFY(QFile::remove(LogFolder()));
    Check(QStringLiteral("6 x 6"), QStringLiteral("36"));
    QVERIFY(!form->LabelAvisRegistre->isVisible());
    QCOMPARE(form->LogFile.Path(), path);
    QCOMPARE(ReadAll(path), CopiedLog());
  }

  void openFolderItem() {
    Start();
    const QList<QAction *> items = form->MenuOpcions->actions();
    // Right after "Iniciar de nou"; the teacher's options follow it.
    QCOMPARE(items.value(items.indexOf(form->MenuIniciarDeNou) + 1),
             form->MenuObrirLaCarpetaDelsRegistres);
    QCOMPARE(ShownCaption(form->MenuObrirLaCarpetaDelsRegistres->text()),
             QStringLiteral("Obrir la carpeta dels registres"));
    form->MenuCastellaClick();
    QCOMPARE(ShownCaption(form->MenuObrirLaCarpetaDelsRegistres->text()),
             QStringLiteral("Abrir la carpeta de los registros"));

    // Before any line the folder may not be there: the item makes it first.
    delete form;
    form = nullptr;
    AboutBox = nullptr;
    QVERIFY(QDir(DataFolder()).removeRecursively());
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataFolder()));
    form = new TFormPrincipal;
    FormPrincipal = form;
    QList<QUrl> opened;
    form->OpenFolderUrl = [&opened](const QUrl &url) {
      opened << url;
      return true;
    };
    QVERIFY(!QFileInfo::exists(LogFolder()));
    form->MenuObrirLaCarpetaDelsRegistres->trigger();
    QCOMPARE(opened, QList<QUrl>{QUrl::fromLocalFile(LogFolder())});
    QVERIFY(QFileInfo(LogFolder()).isDir());
    QCOMPARE(Mode(LogFolder()), 0700u);
    // Opened: nothing to say.
    QVERIFY(!form->AvisCarpetaDelsRegistres);
  }

  // No program opens the folder, or the folder cannot be made: a message in
  // the interface language says where the logs are, with the folder's whole
  // path on a line of its own that can be selected and copied. The drill goes
  // on behind it.
  void folderThatCannotBeOpened_data() {
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<bool>("fileInTheWay");
    QTest::newRow("no file manager, ca") << false << false;
    QTest::newRow("no file manager, es") << true << false;
    QTest::newRow("folder cannot be made") << false << true;
  }

  void folderThatCannotBeOpened() {
    QFETCH(bool, spanish);
    QFETCH(bool, fileInTheWay);
    Start();
    if (spanish)
      form->MenuCastellaClick();
    int asked = 0;
    form->OpenFolderUrl = [&asked](const QUrl &) {
      ++asked;
      return false;
    };
    if (fileInTheWay) {
      QVERIFY(QDir(LogFolder()).removeRecursively());
      QFile blocker(LogFolder());
      QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    form->MenuObrirLaCarpetaDelsRegistres->trigger();
    QCOMPARE(asked, fileInTheWay ? 0 : 1);
    const QPointer<QMessageBox> message = form->AvisCarpetaDelsRegistres;
    QVERIFY(message);
    QTRY_VERIFY(message->isVisible());
    const Language language = spanish ? Language::Spanish : Language::Catalan;
    QCOMPARE(message->windowTitle(), Text(language, TextKey::FolderNotOpenedTitle));
    QCOMPARE(message->text(),
             Text(language, TextKey::FolderNotOpenedText) + QStringLiteral("\n") + LogFolder());
    QCOMPARE(message->text().split(QLatin1Char('\n')).last(), LogFolder());
    QVERIFY(message->textInteractionFlags() & Qt::TextSelectableByMouse);
    QVERIFY(message->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    QCOMPARE(message->windowModality(), Qt::NonModal);

    // The drill carries on while it is shown; a second failure replaces it.
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QCOMPARE(form->CorrectCount, 1);
    form->MenuObrirLaCarpetaDelsRegistres->trigger();
    QTRY_VERIFY(!message);
    QVERIFY(form->AvisCarpetaDelsRegistres);
    form->AvisCarpetaDelsRegistres->button(QMessageBox::Ok)->click();
    QTRY_VERIFY(!form->AvisCarpetaDelsRegistres);
  }
};

QTEST_MAIN(TestLogFile)
#include "LogFileTest.moc"
