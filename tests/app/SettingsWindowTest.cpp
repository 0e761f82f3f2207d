// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file as the main window reads it at creation and writes it at
// closing, and the about window as the start-up splash over the main window.
#include "AboutBox.h"
#include "FormPrincipal.h"
#include "SettingsFile.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

// Each test makes the main window and the about window as start-up does, with XDG_CONFIG_HOME
// pointing at a fresh temporary folder.
class TestSettingsWindow : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanup();
  void settingsOfOneRun_data();
  void settingsOfOneRun();
  void roundTripThroughTheMenu();
  void teacherChoices_data();
  void teacherChoices();
  void unwritableFileEndsNormally();
  void twoInstancesKeepEachOthersChanges_data();
  void twoInstancesKeepEachOthersChanges();
  void fileChangedDuringTheRun_data();
  void fileChangedDuringTheRun();
  void splashOverTheMainWindow();
  void aboutWindowStaysCatalan();

private:
  // The windows as the program creates them at start-up.
  void create();
  void destroy();
  static void writeFile(const QByteArray &bytes);
  static QByteArray readFile();

  std::unique_ptr<QTemporaryDir> dir;
};

// Tests close the main window, and this stops that from asking the application to quit.
void TestSettingsWindow::initTestCase() {
  QApplication::setQuitOnLastWindowClosed(false);
}

void TestSettingsWindow::init() {
  dir = std::make_unique<QTemporaryDir>();
  QVERIFY(dir->isValid());
  qputenv("XDG_CONFIG_HOME", dir->path().toLocal8Bit());
}

// Runs even after a failed test, so windows never carry over from one test to the next.
void TestSettingsWindow::cleanup() {
  destroy();
}

// The about window is a child of the main window, so deleting the main window deletes it too.
void TestSettingsWindow::create() {
  FormPrincipal = new TFormPrincipal;
  AboutBox = new TAboutBox(FormPrincipal);
}

// Both pointers are reset, so a second destroy, as in roundTripThroughTheMenu followed by cleanup,
// deletes nullptr and does nothing.
void TestSettingsWindow::destroy() {
  delete FormPrincipal; // the about window goes with it
  FormPrincipal = nullptr;
  AboutBox = nullptr;
}

void TestSettingsWindow::writeFile(const QByteArray &bytes) {
  QFile file(SettingsFilePath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// "(no file)" sets a missing file apart from an empty one.
QByteArray TestSettingsWindow::readFile() {
  QFile file(SettingsFilePath());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// At closing, the window writes seven keys. Keys already in the file are rewritten where they
// stand, and the rest are added after them, as the LLENGUA=22 rows show.
void TestSettingsWindow::settingsOfOneRun_data() {
  QTest::addColumn<QByteArray>("stored"); // null: no file
  QTest::addColumn<bool>("keypad");
  QTest::addColumn<bool>("reading");
  QTest::addColumn<bool>("spanish");
  QTest::addColumn<QByteArray>("written");
  QTest::newRow("no file")
      << QByteArray() << false << false << false
      << QByteArray(
             "[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  // Only SI turns an option on, so lower-case si is read as NO and written back as NO.
  QTest::newRow("lower-case si")
      << QByteArray("[ZOVEZA]\nBOTONS=si\nLLEGIR=si\nLLENGUA=1\n") << false << false << false
      << QByteArray(
             "[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  QTest::newRow("SIX counts as SI")
      << QByteArray("[ZOVEZA]\nBOTONS=SIX\nLLEGIR=SIX\n") << true << true << false
      << QByteArray(
             "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=1\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  // Languages other than 1 and 2 fall back to Catalan and are written back as 1.
  QTest::newRow("language 22")
      << QByteArray("[ZOVEZA]\nLLENGUA=22\n") << false << false << false
      << QByteArray(
             "[ZOVEZA]\nLLENGUA=1\nBOTONS=NO\nLLEGIR=NO\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  QTest::newRow("language 3")
      << QByteArray("[ZOVEZA]\nLLENGUA=3\n") << false << false << false
      << QByteArray(
             "[ZOVEZA]\nLLENGUA=1\nBOTONS=NO\nLLEGIR=NO\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  // Names are matched without regard to case and are written back in place, as they were, with CR
  // LF. The [Altres] section is not read.
  QTest::newRow("names in lower case, CR LF, other sections")
      << QByteArray("[Altres]\r\nBOTONS=NO\r\n\r\n[zoveza]\r\nbotons=SI\r\nllegir=SI\r\n"
                    "llengua=2\r\n")
      << true << true << true
      << QByteArray("[Altres]\r\nBOTONS=NO\r\n\r\n[zoveza]\r\nbotons=SI\r\nllegir=SI\r\n"
                    "llengua=2\r\nVEU=NO\r\nTAULES=\r\nREPASSAR=NO\r\nNOM=\r\n");
}

// The keypad choice decides whether Button5 is hidden and the shown window's height. The close
// button alone is enough to write the file.
void TestSettingsWindow::settingsOfOneRun() {
  QFETCH(QByteArray, stored);
  QFETCH(bool, keypad);
  QFETCH(bool, reading);
  QFETCH(bool, spanish);
  QFETCH(QByteArray, written);
  if (!stored.isNull())
    writeFile(stored);
  create();
  QCOMPARE(FormPrincipal->MenuVeureElsBotonsNumerics->isChecked(), keypad);
  QCOMPARE(FormPrincipal->Button5->isHidden(), !keypad);
  QCOMPARE(FormPrincipal->MenuLlegirResultatAmbElProgramaVocari->isChecked(), reading);
  QCOMPARE(FormPrincipal->MenuCastella->isChecked(), spanish);
  QCOMPARE(FormPrincipal->MenuCatala->isChecked(), !spanish);
  FormPrincipal->show();
  QCOMPARE(FormPrincipal->OuterHeight(),
           keypad ? TFormPrincipal::HeightWithKeypad : TFormPrincipal::HeightWithoutKeypad);
  // The window's own close button.
  FormPrincipal->close();
  QCOMPARE(readFile(), written);
}

// TAULES is read as a list of tables from 1 to 9: sorted, without repeats or spaces, and empty for
// every table. Anything else, 10 included, counts as no choice and is written back empty.
void TestSettingsWindow::teacherChoices_data() {
  QTest::addColumn<QByteArray>("stored");
  QTest::addColumn<QString>("tables");
  QTest::addColumn<bool>("rehearsal");
  QTest::addColumn<QByteArray>("written");
  const QByteArray others("BOTONS=NO\nLLEGIR=NO\nLLENGUA=1\nVEU=NO\n");
  QTest::newRow("chosen") << QByteArray("[ZOVEZA]\nTAULES=8,7\nREPASSAR=SI\n") << "7,8" << true
                          << "[ZOVEZA]\nTAULES=7,8\nREPASSAR=SI\n" + others + "NOM=\n";
  QTest::newRow("spaces and repeats") << QByteArray("[ZOVEZA]\nTAULES= 3 , 3 \n") << "3" << false
                                      << "[ZOVEZA]\nTAULES=3\n" + others + "REPASSAR=NO\nNOM=\n";
  QTest::newRow("empty is every table") << QByteArray("[ZOVEZA]\nTAULES=\n") << "" << false
                                        << "[ZOVEZA]\nTAULES=\n" + others + "REPASSAR=NO\nNOM=\n";
  // Anything unreadable is every table, written back clean.
  QTest::newRow("malformed") << QByteArray("[ZOVEZA]\nTAULES=7,x\nREPASSAR=si\n") << "" << false
                             << "[ZOVEZA]\nTAULES=\nREPASSAR=NO\n" + others + "NOM=\n";
  QTest::newRow("ten as one number") << QByteArray("[ZOVEZA]\nTAULES=10\n") << "" << false
                                     << "[ZOVEZA]\nTAULES=\n" + others + "REPASSAR=NO\nNOM=\n";
  // Read whole, not cut to two characters as the marks are.
  QTest::newRow("longer than two characters")
      << QByteArray("[ZOVEZA]\nTAULES=1,2,3,4,5,6,7,8\n") << "1,2,3,4,5,6,7,8" << false
      << "[ZOVEZA]\nTAULES=1,2,3,4,5,6,7,8\n" + others + "REPASSAR=NO\nNOM=\n";
  // Past what is read, a readable start does not count as a choice.
  QTest::newRow("too long") << "[ZOVEZA]\nTAULES=7" + QByteArray(300, ' ') + ",8\n"
                            << "" << false
                            << "[ZOVEZA]\nTAULES=\n" + others + "REPASSAR=NO\nNOM=\n";
}

void TestSettingsWindow::teacherChoices() {
  QFETCH(QByteArray, stored);
  QFETCH(QString, tables);
  QFETCH(bool, rehearsal);
  QFETCH(QByteArray, written);
  writeFile(stored);
  create();
  QCOMPARE(FormPrincipal->Tables.Text(), tables);
  QCOMPARE(FormPrincipal->MenuRepetirLesQueCosten->isChecked(), rehearsal);
  FormPrincipal->close();
  QCOMPARE(readFile(), written);
}

// Each menu click flips its choice, and MenuSortirClick closes the window and writes. The second
// run flips two choices back; the file changes only at the close, and LLEGIR keeps its SI.
void TestSettingsWindow::roundTripThroughTheMenu() {
  create();
  FormPrincipal->MenuVeureElsBotonsNumericsClick();
  FormPrincipal->MenuLlegirResultatAmbElProgramaVocariClick();
  FormPrincipal->MenuCastellaClick();
  FormPrincipal->MenuSortirClick();
  QCOMPARE(readFile(),
           QByteArray(
               "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n"));
  destroy();

  create();
  QVERIFY(FormPrincipal->MenuVeureElsBotonsNumerics->isChecked());
  QVERIFY(FormPrincipal->MenuLlegirResultatAmbElProgramaVocari->isChecked());
  QVERIFY(FormPrincipal->MenuCastella->isChecked());
  // Changed back during the run: nothing is written until the window closes.
  FormPrincipal->MenuVeureElsBotonsNumericsClick();
  FormPrincipal->MenuCatalaClick();
  QCOMPARE(readFile(),
           QByteArray(
               "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n"));
  FormPrincipal->MenuSortirClick();
  QCOMPARE(readFile(),
           QByteArray(
               "[ZOVEZA]\nBOTONS=NO\nLLEGIR=SI\nLLENGUA=1\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n"));
}

// XDG_CONFIG_HOME names a regular file, so the settings cannot be saved. ignoreMessage also makes
// the test fail if the warning never appears.
void TestSettingsWindow::unwritableFileEndsNormally() {
  // The configuration folder's name is taken by a file.
  QFile blocker(dir->filePath("blocked"));
  QVERIFY(blocker.open(QIODevice::WriteOnly));
  blocker.write("not a folder");
  blocker.close();
  qputenv("XDG_CONFIG_HOME", dir->filePath("blocked").toLocal8Bit());
  create();
  QVERIFY(!FormPrincipal->MenuVeureElsBotonsNumerics->isChecked());
  FormPrincipal->MenuVeureElsBotonsNumericsClick();
  // The choice is lost, and that is said where the desktop keeps programs'
  // messages.
  QTest::ignoreMessage(
      QtWarningMsg, QRegularExpression("^taulescorvil: the settings were not saved in .*blocked"));
  FormPrincipal->MenuSortirClick();
  // The window still closes, and the blocking file keeps its bytes.
  QVERIFY(!FormPrincipal->isVisible());
  QVERIFY(blocker.open(QIODevice::ReadOnly));
  QCOMPARE(blocker.readAll(), QByteArray("not a folder"));
}

using Choices = QList<void (TFormPrincipal::*)()>;

// Both windows read the file before either closes. Each one writes only the keys it changed from
// what it read, so the other's changes stay whichever closes first.
void TestSettingsWindow::twoInstancesKeepEachOthersChanges_data() {
  QTest::addColumn<Choices>("first");  // menu choices made in the first window
  QTest::addColumn<Choices>("second"); // in the second, opened before the first closes
  QTest::addColumn<bool>("secondClosesFirst");
  QTest::addColumn<QByteArray>("written");
  const auto keypad = &TFormPrincipal::MenuVeureElsBotonsNumericsClick;
  const auto reading = &TFormPrincipal::MenuLlegirResultatAmbElProgramaVocariClick;
  const auto spanish = &TFormPrincipal::MenuCastellaClick;
  const auto catalan = &TFormPrincipal::MenuCatalaClick;
  QTest::newRow("other keys, the second closes first")
      << Choices{keypad} << Choices{spanish} << true
      << QByteArray(
             "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  QTest::newRow("other keys, the first closes first")
      << Choices{keypad} << Choices{spanish} << false
      << QByteArray(
             "[ZOVEZA]\nBOTONS=SI\nLLEGIR=SI\nLLENGUA=2\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  // The file starts with LLEGIR=SI. The first window turns reading off, and the second turns the
  // keypad and Spanish on; all three changes survive.
  QTest::newRow("a key turned off, another turned on")
      << Choices{reading} << Choices{keypad, spanish} << true
      << QByteArray(
             "[ZOVEZA]\nBOTONS=SI\nLLEGIR=NO\nLLENGUA=2\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  // Changed and changed back is no change: the other window's change stays.
  QTest::newRow("a key changed back")
      << Choices{spanish} << Choices{keypad, keypad, spanish, catalan} << false
      << QByteArray(
             "[ZOVEZA]\nBOTONS=NO\nLLEGIR=SI\nLLENGUA=2\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
}

// The other window belongs to a unique_ptr and is deleted when the test returns. FormPrincipal is
// deleted by cleanup().
void TestSettingsWindow::twoInstancesKeepEachOthersChanges() {
  QFETCH(Choices, first);
  QFETCH(Choices, second);
  QFETCH(bool, secondClosesFirst);
  QFETCH(QByteArray, written);
  writeFile("[ZOVEZA]\nBOTONS=NO\nLLEGIR=SI\nLLENGUA=1\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  create();
  auto other = std::make_unique<TFormPrincipal>();
  // Each choice is a member-function pointer called on its window.
  for (const auto choice : first)
    (FormPrincipal->*choice)();
  for (const auto choice : second)
    (other.get()->*choice)();
  if (secondClosesFirst) {
    other->close();
    FormPrincipal->close();
  } else {
    FormPrincipal->close();
    other->close();
  }
  QCOMPARE(readFile(), written);
}

// The window read a file of the defaults and changed nothing, so at closing it keeps whatever
// another program wrote meanwhile. Values it never writes are replaced with this run's, and
// missing keys are added after VEU.
void TestSettingsWindow::fileChangedDuringTheRun_data() {
  QTest::addColumn<QByteArray>("meanwhile"); // the file as another program left it
  QTest::addColumn<QByteArray>("written");
  const QByteArray rest = "LLEGIR=NO\nLLENGUA=1\nVEU=NO\n";
  QTest::newRow("a mark") << "[ZOVEZA]\nBOTONS=SI\n" + rest + "TAULES=\nREPASSAR=NO\nNOM=\n"
                          << "[ZOVEZA]\nBOTONS=SI\n" + rest + "TAULES=\nREPASSAR=NO\nNOM=\n";
  QTest::newRow("a table choice") << "[ZOVEZA]\nBOTONS=NO\n" + rest +
                                         "TAULES=7,8\nREPASSAR=NO\nNOM=\n"
                                  << "[ZOVEZA]\nBOTONS=NO\n" + rest +
                                         "TAULES=7,8\nREPASSAR=NO\nNOM=\n";
  QTest::newRow("a child's name") << "[ZOVEZA]\nBOTONS=NO\n" + rest +
                                         "TAULES=\nREPASSAR=NO\nNOM=N\xC3\xBAria\n"
                                  << "[ZOVEZA]\nBOTONS=NO\n" + rest +
                                         "TAULES=\nREPASSAR=NO\nNOM=N\xC3\xBAria\n";
  // Values the program never writes, and missing keys, get this run's.
  QTest::newRow("values of no meaning")
      << "[ZOVEZA]\nBOTONS=si\n" + rest + "TAULES= 8 , 7\nREPASSAR=SIX\n"
      << "[ZOVEZA]\nBOTONS=NO\n" + rest + "TAULES=\nREPASSAR=NO\nNOM=\n";
  QTest::newRow("keys gone") << QByteArray("[ZOVEZA]\nVEU=NO\n")
                             << QByteArray("[ZOVEZA]\nVEU=NO\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\n"
                                           "TAULES=\nREPASSAR=NO\nNOM=\n");
}

void TestSettingsWindow::fileChangedDuringTheRun() {
  QFETCH(QByteArray, meanwhile);
  QFETCH(QByteArray, written);
  writeFile("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
  create();
  writeFile(meanwhile);
  FormPrincipal->close();
  QCOMPARE(readFile(), written);
}

// ShowAsSplash returns only after the splash has closed, so the check posted below has to run
// inside it. SplashDelay = 100 keeps the test short.
void TestSettingsWindow::splashOverTheMainWindow() {
  create();
  FormPrincipal->show();
  AboutBox->SplashDelay = 100;
  const int fullHeight = AboutBox->height();
  bool mainVisible = false, splashVisible = false, okHidden = false, timerStopped = false;
  int splashHeight = 0;
  QString question = QStringLiteral("(not looked at)");
  QString typed;
  // Posted before the splash opens, so it runs in the splash's first round
  // of events, ahead of the splash's first paint. A look timed for later
  // (10 ms) came after the splash had closed in most runs on a busy machine:
  // one round that paints the splash and its pictures can outlast it.
  QTimer::singleShot(0, FormPrincipal, [&] {
    mainVisible = FormPrincipal->isVisible();
    splashVisible = AboutBox->isVisible();
    splashHeight = AboutBox->height();
    okHidden = AboutBox->OKButton->isHidden();
    timerStopped = !AboutBox->Timer1->isActive();
    question = FormPrincipal->LabelOperacio->text();
    // The main window takes input meanwhile.
    QTest::keyClicks(FormPrincipal->EditResultat, QStringLiteral("42"));
    typed = FormPrincipal->EditResultat->text();
  });
  AboutBox->ShowAsSplash();
  QVERIFY(mainVisible);
  QVERIFY(splashVisible);
  // As a splash the window is cut by SplashCut, its OK button is hidden and Timer1 is stopped. The
  // main window shows no question yet but already takes typing.
  QCOMPARE(splashHeight, fullHeight - TAboutBox::SplashCut);
  QVERIFY(okHidden);
  QVERIFY(timerStopped);
  QCOMPARE(question, QString());
  QCOMPARE(typed, QStringLiteral("42"));
  QVERIFY(!AboutBox->isVisible());

  // Opened from the menu afterwards: full height, OK shown, timer running.
  bool fullWindow = false;
  // Checks the full about window, then clicks OK, which closes it and lets MenuParlantDeClick
  // return.
  QTimer::singleShot(0, AboutBox, [&] {
    fullWindow = AboutBox->height() == fullHeight && AboutBox->OKButton->isVisible() &&
                 AboutBox->Timer1->isActive() && AboutBox->isModal();
    QTest::mouseClick(AboutBox->OKButton, Qt::LeftButton);
  });
  FormPrincipal->MenuParlantDeClick();
  QVERIFY(fullWindow);
  QVERIFY(!AboutBox->isVisible());
  // Closing with OK stops Timer1 again.
  QVERIFY(!AboutBox->Timer1->isActive());
}

// Switching the main window to Spanish leaves the about window's title, button, version and
// comments in Catalan.
void TestSettingsWindow::aboutWindowStaysCatalan() {
  create();
  const QString version = AboutBox->Version->text();
  const QString comments = AboutBox->Comments->text();
  FormPrincipal->MenuCastellaClick();
  QCOMPARE(AboutBox->windowTitle(), QStringLiteral("Parlant de..."));
  QCOMPARE(AboutBox->OKButton->text(), QStringLiteral("D'acord"));
  QCOMPARE(AboutBox->Version->text(), version);
  QCOMPARE(AboutBox->Comments->text(), comments);
}

// QTEST_MAIN makes a full QApplication, which the windows need.
QTEST_MAIN(TestSettingsWindow)
#include "SettingsWindowTest.moc"
