// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a machine of a class: the school's locked settings, the
// class list asked at start, the shared records folder (away, then back) and
// a child renamed in the middle of a run.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "AboutBox.h"
#include "ActivityLogFile.h"
#include "ClassListDialog.h"
#include "FormPrincipal.h"
#include "Record.h"
#include "SettingsFile.h"

namespace {

QByteArray ReadAll(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

void WriteFile(const QString &path, const QByteArray &text) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(text), text.size());
}

QStringList RunFiles(const QString &folder, const QString &extension) {
  return QDir(folder).entryList({QStringLiteral("2*") + extension}, QDir::Files, QDir::Name);
}

} // namespace

class TestClassroom : public QObject {
  Q_OBJECT

  std::unique_ptr<TFormPrincipal> form;
  std::unique_ptr<QTemporaryDir> dir;

  QString SystemFile() const { return dir->filePath(QStringLiteral("xdg/taulescorvil.ini")); }
  QString Shared() const { return dir->filePath(QStringLiteral("server/classe")); }
  QString Local() const { return dir->filePath(QStringLiteral("data/taulescorvil")); }

  void Start() {
    form = std::make_unique<TFormPrincipal>();
    FormPrincipal = form.get();
    AboutBox = new TAboutBox(form.get());
    form->CheckDelay = form->SolutionDelay = 0;
    form->show();
  }

  // A class's machine whose child is Anna, with the rehearsal on, and Biel's
  // earlier run in the shared folder, which missed 7 x 9.
  void AnnaAtAMachineOfBielsClass() {
    WriteFile(SystemFile(), "[ZOVEZA]\nREGISTRES=" + QFile::encodeName(Shared()) + "\n");
    WriteFile(SettingsFilePath(), "[ZOVEZA]\nNOM=Anna\nREPASSAR=SI\n");
    WriteFile(Shared() + QStringLiteral("/2026-12-01_09-00-00_Biel_aula.csv"),
              RecordHeader().toUtf8() +
                  "\r\n2026-12-01T09:00:01+01:00,Biel,aula,TM1X,7 x 9,7x9,62,wrong,2.0\r\n");
  }

  void Answer(const QString &question, const QString &typed) {
    form->LabelOperacio->setText(question);
    form->EditResultat->setText(typed);
    form->BitBtnDAcord->click();
  }

  // The children whose rows a record holds, and how many of each.
  static QMap<QString, int> RowsOf(const QString &path) {
    QMap<QString, int> rows;
    for (const RecordRow &row : ReadRecordText(ReadAll(path)).rows)
      ++rows[row.child];
    return rows;
  }

private slots:
  void init() {
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->filePath(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir->filePath(QStringLiteral("xdg"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir->filePath(QStringLiteral("data"))));
  }

  void cleanup() {
    // The window takes the about box with it.
    form.reset();
    AboutBox = nullptr;
    qunsetenv("XDG_CONFIG_DIRS");
  }

  // Locked keys show the school's values, over the child's own, in items
  // that cannot be used; the close leaves the child's lines of them alone
  // and writes the others.
  void lockedKeysHoldAndStayUnwritten() {
    WriteFile(SystemFile(), "[ZOVEZA]\nTAULES[$i]=7\nBOTONS[$i]=SI\nLLENGUA[$i]=2\nLLEGIR=SI\n");
    WriteFile(SettingsFilePath(), "[ZOVEZA]\nTAULES=3\nBOTONS=NO\n");
    Start();
    QCOMPARE(form->Tables.TablesOf(ExerciseMode::TM1X), std::vector<int>{7});
    QVERIFY(form->KeypadShown());
    QVERIFY(form->InterfaceLanguage() == Language::Spanish);
    // The school's default, not locked: the child may change it.
    QVERIFY(form->ReadingOn());
    QVERIFY(form->MenuLlegirResultatAmbElProgramaVocari->isEnabled());
    QVERIFY(!form->MenuTriarLesTaules->isEnabled());
    QVERIFY(!form->MenuVeureElsBotonsNumerics->isEnabled());
    QVERIFY(!form->MenuLlengua->menuAction()->isEnabled());
    // A disabled item's shortcut or click does nothing.
    form->MenuVeureElsBotonsNumerics->trigger();
    QVERIFY(form->KeypadShown());
    form->MenuLlegirResultatAmbElProgramaVocari->trigger();
    form->close();
    const QByteArray stored = ReadAll(SettingsFilePath());
    QVERIFY2(stored.startsWith("[ZOVEZA]\nTAULES=3\nBOTONS=NO\nLLEGIR=NO\n"), stored.constData());
    QVERIFY2(!stored.contains("LLENGUA") && !stored.contains("TAULES=7"), stored.constData());
  }

  void classListNames_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("one a line, any line end")
        << QByteArray("Anna\r\nBiel\nCarla") << QStringList{"Anna", "Biel", "Carla"};
    QTest::newRow("blank lines, comments and spaces")
        << QByteArray("# 3r B\n\n  Anna  Puig \n\t\n") << QStringList{"Anna Puig"};
    QTest::newRow("a name twice, in any case")
        << QByteArray("Anna\nANNA\nBiel\nanna\n") << QStringList{"Anna", "Biel"};
    QTest::newRow("saved by a spreadsheet in Windows-1252")
        << QByteArray("N\xfaria\nJos\xe9\n") << QStringList{"Núria", "José"};
    QTest::newRow("too long, cut") << QByteArray(70, 'x') << QStringList{QString(60, 'x')};
    QTest::newRow("empty") << QByteArray() << QStringList{};
  }

  void classListNames() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, names);
    QCOMPARE(ClassListNames(text, 60), names);
  }

  // The big buttons are a grid the arrows move in; Enter picks the focused
  // name, Escape none.
  void classListColumns_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("columns");
    QTest::newRow("25 short names: 5 by 5") << 25 << 166 << 1800 << 5;
    QTest::newRow("26 names: 6 columns") << 26 << 166 << 1800 << 6;
    QTest::newRow("long names on a small screen") << 25 << 240 << 920 << 3;
    QTest::newRow("a name wider than the screen") << 25 << 2000 << 920 << 1;
    QTest::newRow("one name") << 1 << 166 << 1800 << 1;
  }

  // As many columns as rows, unless the screen is too narrow for them.
  void classListColumns() {
    QFETCH(int, count);
    QFETCH(int, buttonWidth);
    QFETCH(int, room);
    QFETCH(int, columns);
    QCOMPARE(ClassListColumns(count, buttonWidth, room), columns);
  }

  void classListDialogByKeyboard() {
    const QStringList names{"Anna", "Biel", "Carla", "Dani", "Emma"};
    ClassListDialog dialog(Language::Catalan, names);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The first name has the focus from the start, for a keyboard alone.
    QTRY_COMPARE(dialog.focusWidget(),
                 dialog.findChild<QPushButton *>(QStringLiteral("ClassListName0")));
    // Three columns for five names: right, then down, is the fifth.
    QTest::keyClick(&dialog, Qt::Key_Right);
    QTest::keyClick(&dialog, Qt::Key_Down);
    QTest::keyClick(&dialog, Qt::Key_Down);
    QTest::keyClick(&dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Choice(), QStringLiteral("Emma"));

    ClassListDialog other(Language::Spanish, names);
    QCOMPARE(other.windowTitle(), QStringLiteral("¿Quién eres?"));
    other.show();
    QTest::keyClick(&other, Qt::Key_Escape);
    QCOMPARE(other.result(), int(QDialog::Rejected));
    QVERIFY(other.Choice().isEmpty());
  }

  // The class list of the shared folder asks at start, and the child picked
  // names the run's files; a name the school set for the machine asks
  // nothing.
  void classListAskedAtStart() {
    WriteFile(SystemFile(), "[ZOVEZA]\nREGISTRES=" + QFile::encodeName(Shared()) + "\n");
    WriteFile(Shared() + QStringLiteral("/classe.txt"), "Anna\nBiel\n");
    Start();
    QStringList offered;
    form->AskClassChild = [&](const QStringList &names) {
      offered = names;
      return std::optional<QString>(QStringLiteral("Biel"));
    };
    form->AskWhichChildAtStart();
    form->StartDefaultExercise();
    QCOMPARE(offered, QStringList({"Anna", "Biel"}));
    QCOMPARE(form->ChildName, QStringLiteral("Biel"));
    QVERIFY(form->LogFile.Path().contains(QStringLiteral("_Biel_")));
    cleanup();

    init();
    WriteFile(SystemFile(), "[ZOVEZA]\nNOM=Carla\nREGISTRES=" + QFile::encodeName(Shared()) + "\n");
    WriteFile(Shared() + QStringLiteral("/classe.txt"), "Anna\nBiel\n");
    Start();
    form->AskClassChild = [&](const QStringList &) -> std::optional<QString> {
      QTest::qFail("asked", __FILE__, __LINE__);
      return std::nullopt;
    };
    form->AskWhichChildAtStart();
    QCOMPARE(form->ChildName, QStringLiteral("Carla"));
  }

  // A new child mid-run: the first child's files end whole, a new pair is
  // named after the new child and holds only the new child's answers, and
  // the rehearsal brings back the new child's own misses. While the shared
  // folder is away the window says quietly that files wait; back, they go.
  void renamedMidRunWhileTheFolderIsAway() {
    AnnaAtAMachineOfBielsClass();
    QVERIFY(QDir().rename(Shared(), Shared() + QStringLiteral(".away")));
    Start();
    form->StartDefaultExercise();
    QCOMPARE(form->MissedFacts.Waiting(ExerciseMode::TM1X), 0);
    Answer(QStringLiteral("7 x 8"), QStringLiteral("56"));
    Answer(QStringLiteral("7 x 7"), QStringLiteral("48"));
    const QString annaRecord = form->RecordFile.Path();
    const QString annaLog = form->LogFile.Path();

    form->AskChildName = [](const QString &) { return std::optional<QString>("Biel"); };
    form->MenuNomDeLAlumne->trigger();
    QCOMPARE(form->ChildName, QStringLiteral("Biel"));
    // Anna's pair waits: the folder is away.
    QVERIFY(form->LabelRegistresPendents->isVisibleTo(form.get()));
    QVERIFY(form->LabelRegistresPendents->text().endsWith(QStringLiteral(": 2")));
    Answer(QStringLiteral("6 x 6"), QStringLiteral("36"));
    QVERIFY(form->RecordFile.Path() != annaRecord);
    QVERIFY(form->RecordFile.Path().contains(QStringLiteral("_Biel_")));
    QCOMPARE(RowsOf(annaRecord), (QMap<QString, int>{{"Anna", 2}}));
    QCOMPARE(RowsOf(form->RecordFile.Path()), (QMap<QString, int>{{"Biel", 1}}));
    // The new log begins with the exercise's header, as a run's does.
    QVERIFY(ReadAll(form->LogFile.Path()).startsWith("\r\n"));
    QVERIFY(ReadAll(annaLog).contains("7 x 7"));
    QVERIFY(!ReadAll(form->LogFile.Path()).contains("7 x 7"));

    QVERIFY(QDir().rename(Shared() + QStringLiteral(".away"), Shared()));
    form->MoveRecordsToSharedFolder();
    QVERIFY(!form->LabelRegistresPendents->isVisibleTo(form.get()));
    QCOMPARE(RunFiles(Local(), QStringLiteral(".csv")),
             QStringList{QFileInfo(form->RecordFile.Path()).fileName()});
    form->close();
    form->EndRunFiles();
    QVERIFY(RunFiles(Local(), QStringLiteral(".csv")).isEmpty());
    QVERIFY(RunFiles(Local(), QStringLiteral(".txt")).isEmpty());
    QCOMPARE(RunFiles(Shared(), QStringLiteral(".csv")).size(), 3);
    QCOMPARE(RunFiles(Shared(), QStringLiteral(".txt")).size(), 2);
    QCOMPARE(RowsOf(Shared() + QLatin1Char('/') + QFileInfo(annaRecord).fileName()),
             (QMap<QString, int>{{"Anna", 2}}));
  }

  // A new name given while a right answer's feedback shows: the feedback
  // stays to the end of its wait, and the question after it is the new
  // run's first, with no question in between that the wait would replace.
  void renamedDuringTheCheckWait() {
    AnnaAtAMachineOfBielsClass();
    Start();
    form->StartDefaultExercise();
    form->CheckDelay = 200;
    QString labelAfterRename, fieldAfterRename;
    form->AskChildName = [](const QString &) { return std::optional<QString>("Biel"); };
    QTimer::singleShot(0, this, [&] {
      form->MenuNomDeLAlumne->trigger();
      labelAfterRename = form->LabelOperacio->text();
      fieldAfterRename = form->EditResultat->text();
    });
    Answer(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QCOMPARE(form->ChildName, QStringLiteral("Biel"));
    QCOMPARE(labelAfterRename, QStringLiteral("7 x 8 = 56"));
    QCOMPARE(fieldAfterRename, form->RightAnswerText);
    // The wait's own question is the one to answer, in the new run.
    QVERIFY(form->EditResultat->isEnabled());
    QVERIFY(form->EditResultat->text().isEmpty());
    QVERIFY(!form->LabelOperacio->text().contains(QLatin1Char('=')));
    QCOMPARE(form->QuestionCount, 0);
    QVERIFY(form->LogFile.Path().contains(QStringLiteral("_Biel_")));
  }

  // Biel's misses come back once Biel sits at the machine.
  void rehearsalIsTheNewChilds() {
    AnnaAtAMachineOfBielsClass();
    Start();
    form->StartDefaultExercise();
    QTRY_VERIFY(!form->PastMissesRead.Reading());
    QCOMPARE(form->MissedFacts.Waiting(ExerciseMode::TM1X), 0);
    form->TakeChildName(QStringLiteral("Biel"));
    QTRY_VERIFY(!form->PastMissesRead.Reading());
    QCOMPARE(form->MissedFacts.Waiting(ExerciseMode::TM1X), 1);
    form->TakeChildName(QStringLiteral("Anna"));
    QTRY_VERIFY(!form->PastMissesRead.Reading());
    QCOMPARE(form->MissedFacts.Waiting(ExerciseMode::TM1X), 0);
  }
};

QTEST_MAIN(TestClassroom)
#include "ClassroomTest.moc"
