// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window over folders of records, driven through its own
// controls: what it reads and leaves out, its filters, its export, another
// folder, a cancelled read, and what a screen reader hears of a cell.
#include "ProgressWindow.h"
#include "ProgressChart.h"
#include "RecordFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSemaphore>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using V = Verdict;

// Each test gets a fresh class folder from init and its own window, which cleanup destroys; open
// waits for the first folder read to finish before it returns.
class TestProgressWindow : public QObject {
  Q_OBJECT
private slots:
  void initTestCase();
  void init();
  void cleanup();
  void readsTheFolder_data();
  void readsTheFolder();
  void filtersByChildAndDates();
  void chartPerDayAndWeek();
  void exportIsTheSummaryShown();
  void exportThatCannotBeWritten();
  void anotherFolder();
  void missingFolder();
  void cancelKeepsWhatWasRead();
  void fitsTheScreenAndClosesWithEscape();
  void chartByKeyboard();
  void classViewOpensAChild();
  void mediansAndColumnsInEveryLanguage_data();
  void mediansAndColumnsInEveryLanguage();

private:
  // Makes the window for a folder and language, shows it, and waits up to 10 s for ReadFinished; a
  // null return means the read never finished, so every caller QVERIFYs it.
  ProgressWindow *open(const QString &folder, Language language = Language::Catalan);
  // The name the accessibility layer gives a cell, the text a screen reader would announce.
  static QString spoken(QTableView *view, int row, int column);
  static void choose(QFileDialog *dialog, const QString &path);

  // Replaced in every init, so the previous test's temporary folder goes away with the old object.
  std::unique_ptr<QTemporaryDir> dir;
  QString classFolder;
  // Owned here rather than by a parent widget, so cleanup can destroy it between tests.
  std::unique_ptr<ProgressWindow> window;
};

void TestProgressWindow::initTestCase() {
  // The Escape test closes the only visible window; without this setting the application could
  // quit with it and end the run.
  QApplication::setQuitOnLastWindowClosed(false);
}

// A class folder as a teacher collects it: two machines' folders, records
// of two children over two days, a record cut off by a kill, another
// program's CSV and a text log.
void TestProgressWindow::init() {
  // A new temporary folder for each test, so no test sees files written by another.
  dir = std::make_unique<QTemporaryDir>();
  QVERIFY(dir->isValid());
  classFolder = dir->filePath(QStringLiteral("classe"));
  // The files sit up to two levels below the class folder, in aula-2/copia, so the read has to
  // search subfolders.
  QVERIFY(QDir().mkpath(classFolder + QStringLiteral("/aula-1")));
  QVERIFY(QDir().mkpath(classFolder + QStringLiteral("/aula-2/copia")));
  QVERIFY(WriteFile(classFolder + QStringLiteral("/aula-1/2026-03-02_10-00-00_Anna_aula-1.csv"),
                    RecordFileText({
                        {"Anna", "2026-03-02", ExerciseMode::TM1X, "7 x 8", V::Right},
                        {"Anna", "2026-03-02", ExerciseMode::TM1X, "7 x 8", V::Wrong},
                        {"Anna", "2026-03-02", ExerciseMode::ME1X, "(-4) . 3", V::Right},
                    })));
  // A second file for the same child: together with the first, that child's 7 x 8 comes to 3 right
  // of 4.
  QVERIFY(WriteFile(classFolder + QStringLiteral("/aula-1/2026-03-09_10-00-00_Anna_aula-1.csv"),
                    RecordFileText({
                        {"Anna", "2026-03-09", ExerciseMode::TM1X, "7 x 8", V::Right},
                        {"Anna", "2026-03-09", ExerciseMode::TM1X, "7 x 8", V::Right},
                    })));
  // Cut off in its last row, with two lines of another version's making.
  QVERIFY(
      WriteFile(classFolder + QStringLiteral("/aula-2/copia/2026-03-09_11-00-00_Biel_aula-2.csv"),
                RecordFileText({{"Biel", "2026-03-09", ExerciseMode::TM1X, "7 x 8", V::GaveUp}}) +
                    "2026-03-09T11:00:05+01:00,Biel,aula-2,TM1X,7 x 8\r\n"
                    "not,a,row\r\n"
                    "2026-03-09T11:00:09+01:00,Biel,aula-2,TM1X,7 x 8,7 x 8,56,ri"));
  // A CSV file without the record columns: the counts in readsTheFolder show that it adds neither
  // records nor skipped lines.
  QVERIFY(WriteFile(classFolder + QStringLiteral("/aula-2/notes.csv"), "a,b,c\r\n1,2,3\r\n"));
  // A log whose name begins like a record file's but which ends in .txt.
  QVERIFY(WriteFile(classFolder + QStringLiteral("/aula-2/2026-03-09_11-00-00.txt"), "log\r\n"));
}

void TestProgressWindow::cleanup() {
  // Destroys the window before the next init replaces the folder it read.
  window.reset();
}

ProgressWindow *TestProgressWindow::open(const QString &folder, Language language) {
  window = std::make_unique<ProgressWindow>(folder, language);
  // The spy is attached before show(), so a finish signalled while the window is shown is still
  // caught.
  QSignalSpy finished(window.get(), &ProgressWindow::ReadFinished);
  window->show();
  // Ten seconds bounds a read that hangs: the caller then fails on the null pointer instead of
  // waiting for ever.
  if (!finished.wait(10000))
    return nullptr;
  return window.get();
}

QString TestProgressWindow::spoken(QTableView *view, int row, int column) {
  // Goes through QAccessible rather than the model, so the test checks what the view itself
  // exposes.
  QAccessibleInterface *table = QAccessible::queryAccessibleInterface(view);
  // Marker strings instead of a crash, so a missing interface shows up as a failed comparison.
  if (!table || !table->tableInterface())
    return QStringLiteral("(no table)");
  QAccessibleInterface *cell = table->tableInterface()->cellAt(row, column);
  return cell ? cell->text(QAccessible::Name) : QStringLiteral("(no cell)");
}

// Types the path into the file dialog's name field and presses Enter.
void TestProgressWindow::choose(QFileDialog *dialog, const QString &path) {
  auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
  QVERIFY(name);
  name->setText(path);
  QTest::keyClick(name, Qt::Key_Return);
}

// Only the words change between the languages; every figure comes from the same folder.
void TestProgressWindow::readsTheFolder_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("skipped");
  QTest::addColumn<QString>("counts");
  QTest::newRow("Catalan") << Language::Catalan << "7 x 8: 3 de 5 bé"
                           << "3 línies no llegides"
                           << "Registres: 3. Respostes: 6.";
  QTest::newRow("Spanish") << Language::Spanish << "7 x 8: 3 de 5 bien"
                           << "3 líneas no leídas"
                           << "Registros: 3. Respuestas: 6.";
}

void TestProgressWindow::readsTheFolder() {
  QFETCH(Language, language);
  ProgressWindow *shown = open(classFolder, language);
  QVERIFY(shown);
  auto *grid = shown->findChild<QTableView *>(QStringLiteral("gridTM1X"));
  QVERIFY(grid);
  // 7 x 8 sums both children: one child's 3 right of 4 over two files, plus the other's single
  // give-up, gives 3 of 5.
  QTEST(spoken(grid, 7, 8), "cell");
  QCOMPARE(grid->model()->index(7, 8).data().toString(), QStringLiteral("3/5"));
  // Three lines are skipped, the three appended to the second child's file: a row with too few
  // fields, a line that is no row, and a row cut off partway.
  auto *skipped = shown->findChild<QLabel *>(QStringLiteral("skipped"));
  QVERIFY(skipped->isVisible());
  QTEST(skipped->text(), "skipped");
  // Three record files and six answers: 3 + 2 from one child's files and 1 from the other's.
  QTEST(shown->findChild<QLabel *>(QStringLiteral("counts"))->text(), "counts");
  QVERIFY(!shown->findChild<QPushButton *>(QStringLiteral("cancel"))->isVisible());
  QVERIFY(shown->findChild<QPushButton *>(QStringLiteral("export"))->isEnabled());
  auto *child = shown->findChild<QComboBox *>(QStringLiteral("child"));
  // Index 0 stands for the whole class (choosing it later brings back 3 of 5), and each child
  // follows with one entry.
  QCOMPARE(child->count(), 3);
  QCOMPARE(child->itemText(1), QStringLiteral("Anna"));
  QCOMPARE(child->itemText(2), QStringLiteral("Biel"));
  auto *signedModes = shown->findChild<QTableView *>(QStringLiteral("signedModes"));
  QCOMPARE(signedModes->model()->index(2, 1).data().toInt(), 1); // ME1X asked once
}

void TestProgressWindow::filtersByChildAndDates() {
  ProgressWindow *shown = open(classFolder);
  QVERIFY(shown);
  auto *grid = shown->findChild<QTableView *>(QStringLiteral("gridTM1X"));
  auto *child = shown->findChild<QComboBox *>(QStringLiteral("child"));
  auto *from = shown->findChild<QDateEdit *>(QStringLiteral("from"));
  auto *to = shown->findChild<QDateEdit *>(QStringLiteral("to"));
  auto *exportButton = shown->findChild<QPushButton *>(QStringLiteral("export"));
  // The date range starts as the first and the last day found in the records.
  QCOMPARE(from->date(), QDate(2026, 3, 2));
  QCOMPARE(to->date(), QDate(2026, 3, 9));
  // A filtered summary is made off the interface thread and shown when ready.
  QSignalSpy summaryShown(shown, &ProgressWindow::SummaryShown);
  // Clears the spy, makes the change and reports whether a summary was shown. The isEmpty check
  // catches a summary shown during the change itself, which wait would miss because it only counts
  // later signals.
  const auto shownAfter = [&](const std::function<void()> &change) {
    summaryShown.clear();
    change();
    return !summaryShown.isEmpty() || summaryShown.wait(10000);
  };

  auto *counts = shown->findChild<QLabel *>(QStringLiteral("counts"));
  QVERIFY(shownAfter([&] { child->setCurrentIndex(child->findText(QStringLiteral("Biel"))); }));
  // The second child alone: a single given-up 7 x 8.
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: 0 de 1 bé"));
  QCOMPARE(counts->text(), QStringLiteral("Registres: 1. Respostes: 1."));
  QVERIFY(exportButton->isEnabled());
  QVERIFY(shownAfter([&] { child->setCurrentIndex(child->findText(QStringLiteral("Anna"))); }));
  // The first child alone: 3 of 4, from two files and five answers.
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: 3 de 4 bé"));
  QCOMPARE(counts->text(), QStringLiteral("Registres: 2. Respostes: 5."));
  // Dates are typed into the fields, as a teacher would; every key changes
  // the date, and only the last one's summary is shown.
  QVERIFY(shownAfter([&] {
    to->setFocus();
    to->setSelectedSection(QDateTimeEdit::DaySection);
    // Typing 05 over the day moves the end of the range so that only the first-day file is left: 7
    // x 8 right once and wrong once, and three answers with the signed one.
    QTest::keyClicks(to, QStringLiteral("05"));
  }));
  QCOMPARE(to->date(), QDate(2026, 3, 5));
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: 1 de 2 bé"));
  QCOMPARE(counts->text(), QStringLiteral("Registres: 1. Respostes: 3."));
  // The export follows what is shown.
  QVERIFY(!shown->Shown().ExportCsv().contains("Biel"));
  // Asked 2, right 1, wrong 1, given up 0, then the median.
  QVERIFY(shown->Shown().ExportCsv().contains("Anna,TM1X,7 x 8,2,1,1,0,"));
  // Index 0 brings back every child, but the other child's only record lies past the end of the
  // range, so the cell stays at 1 of 2.
  QVERIFY(shownAfter([&] { child->setCurrentIndex(0); }));
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: 1 de 2 bé"));
  QVERIFY(shownAfter([&] {
    from->setDate(QDate(2026, 3, 3));
    to->setDate(QDate(2026, 3, 9));
  }));
  // From the later day on: one child's two right answers and the other child's give-up, 2 of 3.
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: 2 de 3 bé"));
  // Back to everything: shown at once.
  from->setDate(QDate(2026, 3, 2));
  // With the full range back, the cell is checked without waiting, because the unfiltered summary
  // is shown at once.
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: 3 de 5 bé"));
  QVERIFY(exportButton->isEnabled());
  // Back again while a child's summary is still being made: that one is
  // never shown, and the export comes back once it is done.
  summaryShown.clear();
  child->setCurrentIndex(child->findText(QStringLiteral("Biel")));
  // Choosing a child starts a background summary and disables the export until it is done.
  QVERIFY(!exportButton->isEnabled());
  child->setCurrentIndex(0);
  // Going back to the whole class shows the full summary at once, so there is exactly one signal
  // before the background job ends.
  QCOMPARE(summaryShown.count(), 1);
  QTRY_VERIFY(exportButton->isEnabled());
  // Still one: the child's summary, which finishes later, is dropped instead of being shown over
  // the full one.
  QCOMPARE(summaryShown.count(), 1);
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: 3 de 5 bé"));
}

void TestProgressWindow::chartPerDayAndWeek() {
  ProgressWindow *shown = open(classFolder);
  QVERIFY(shown);
  auto *chart = shown->findChild<ProgressChart *>(QStringLiteral("chart"));
  auto *period = shown->findChild<QComboBox *>(QStringLiteral("period"));
  // Per day, as date, asked and right: the first day has 3 answers with 2 right (7 x 8 right and
  // wrong, plus the signed answer), and the later day has the same counts from both children, so
  // each is 67%.
  QCOMPARE(chart->Periods(),
           (std::vector<PeriodTally>{{QDate(2026, 3, 2), 3, 2}, {QDate(2026, 3, 9), 3, 2}}));
  QCOMPARE(chart->accessibleDescription(),
           QStringLiteral("2/3/26: 3 preguntes, 67% bé. 9/3/26: 3 preguntes, 67% bé."));
  // Index 1 groups the answers by week.
  period->setCurrentIndex(1);
  // 2 and 9 March 2026 are Mondays: one week each.
  QCOMPARE(chart->Periods().size(), std::size_t(2));
  QVERIFY(chart->accessibleDescription().startsWith(QStringLiteral("Setmana del 2/3/26: 3")));
  auto *child = shown->findChild<QComboBox *>(QStringLiteral("child"));
  QSignalSpy summaryShown(shown, &ProgressWindow::SummaryShown);
  child->setCurrentIndex(child->findText(QStringLiteral("Biel")));
  QVERIFY(summaryShown.wait(10000));
  // Only the second child's give-up is left: one period, 1 asked, 0 right.
  QCOMPARE(chart->Periods(), (std::vector<PeriodTally>{{QDate(2026, 3, 9), 1, 0}}));
  // Drawn in any size without a fault, however small.
  for (const QSize size : {QSize(600, 240), QSize(30, 20), QSize(1, 1)}) {
    // Each size is rendered into an image of the same size; the only check is that rendering
    // finishes without a fault.
    chart->resize(size);
    QImage image(size, QImage::Format_RGB32);
    chart->render(&image);
  }
}

void TestProgressWindow::exportIsTheSummaryShown() {
  ProgressWindow *shown = open(classFolder);
  QVERIFY(shown);
  // The dialog is found by its object name; QTRY_VERIFY polls because it may appear only after the
  // click has returned.
  QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("export")), Qt::LeftButton);
  QFileDialog *dialog = nullptr;
  QTRY_VERIFY((dialog = shown->findChild<QFileDialog *>(QStringLiteral("exportDialog"))));
  QTRY_VERIFY(dialog->isVisible());
  const QString path = dir->filePath(QStringLiteral("resum.csv"));
  choose(dialog, path);
  // The file is polled for, since it is written only after Enter has been handled in the dialog.
  QTRY_VERIFY(QFileInfo::exists(path));
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  // The same as a summary of the folder made apart from the window.
  ClassRecords records;
  // The folder is read again without the window, to build the expected export.
  QCOMPARE(ReadRecordFolder(classFolder, records), FolderRead::Done);
  const QByteArray exported = file.readAll();
  // Byte for byte the same, so the window's export of the unfiltered summary neither adds nor
  // drops anything.
  QCOMPARE(exported, Summary(records).ExportCsv());
  QVERIFY(
      exported.startsWith("child,mode,fact,asked,right,wrong,gave_up,median_seconds,fluent\r\n"));
  // The first child's 7 x 8 across both days: 4 asked, 3 right, 1 wrong, none given up. The \r\n
  // before it shows that rows end in CRLF.
  QVERIFY(exported.contains("\r\nAnna,TM1X,7 x 8,4,3,1,0,2"));
  QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("message"))->text(),
           QStringLiteral("S'ha desat ") + QDir::toNativeSeparators(path));
}

void TestProgressWindow::exportThatCannotBeWritten() {
  ProgressWindow *shown = open(classFolder);
  QVERIFY(shown);
  const QString path = dir->filePath(QStringLiteral("no-such-folder/resum.csv"));
  // The target folder does not exist: ExportTo returns false and puts the failure message in the
  // label.
  QVERIFY(!shown->ExportTo(path));
  QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("message"))->text(),
           QStringLiteral("No s'ha pogut desar ") + QDir::toNativeSeparators(path));
}

void TestProgressWindow::anotherFolder() {
  ProgressWindow *shown = open(classFolder);
  QVERIFY(shown);
  QSignalSpy finished(shown, &ProgressWindow::ReadFinished);
  QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("otherFolder")), Qt::LeftButton);
  QFileDialog *dialog = nullptr;
  QTRY_VERIFY((dialog = shown->findChild<QFileDialog *>(QStringLiteral("folderDialog"))));
  QTRY_VERIFY(dialog->isVisible());
  const QString only = classFolder + QStringLiteral("/aula-2");
  // Only the second machine's folder, whose one record file lies in its copia subfolder.
  choose(dialog, only);
  QVERIFY(finished.wait(10000));
  QCOMPARE(shown->Folder(), only);
  auto *grid = shown->findChild<QTableView *>(QStringLiteral("gridTM1X"));
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: 0 de 1 bé"));
  // The whole-class entry and the one child found there.
  QCOMPARE(shown->findChild<QComboBox *>(QStringLiteral("child"))->count(), 2);
  QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("counts"))->text(),
           QStringLiteral("Registres: 1. Respostes: 1."));
}

void TestProgressWindow::missingFolder() {
  // A path under the temporary folder that is never created.
  const QString missing = dir->filePath(QStringLiteral("cap"));
  ProgressWindow *shown = open(missing, Language::Spanish);
  QVERIFY(shown);
  QCOMPARE(shown->findChild<QLabel *>(QStringLiteral("message"))->text(),
           QStringLiteral("La carpeta no existe: ") + QDir::toNativeSeparators(missing));
  // With nothing read there is nothing skipped and nothing to filter: the skipped label is hidden
  // and the date fields are disabled.
  QVERIFY(!shown->findChild<QLabel *>(QStringLiteral("skipped"))->isVisible());
  QVERIFY(!shown->findChild<QDateEdit *>(QStringLiteral("from"))->isEnabled());
  auto *grid = shown->findChild<QTableView *>(QStringLiteral("gridTM1X"));
  QCOMPARE(spoken(grid, 7, 8), QStringLiteral("7 x 8: ninguna respuesta"));
  // With no records, the export is the header line alone.
  QVERIFY(shown->Shown().ExportCsv() ==
          "child,mode,fact,asked,right,wrong,gave_up,median_seconds,fluent\r\n");
}

void TestProgressWindow::cancelKeepsWhatWasRead() {
  // Many runs; the read is held after its first file until Cancel is
  // clicked, so the click surely lands in the middle of it.
  for (int run = 0; run < 40; ++run)
    QVERIFY(
        WriteFile(classFolder + QStringLiteral("/aula-1/2026-03-10_10-%1-00_Anna_aula-1.csv")
                                    .arg(run, 2, 10, QLatin1Char('0')),
                  RecordFileText({{"Anna", "2026-03-10", ExerciseMode::TM1X, "2 x 3", V::Right}})));
  QSemaphore reached, goOn;
  // Starts on an empty folder name, so the window exists, and its hook can be set, before any real
  // read begins.
  window = std::make_unique<ProgressWindow>(QString(), Language::Catalan);
  QSignalSpy finished(window.get(), &ProgressWindow::ReadFinished);
  QVERIFY(finished.wait(10000)); // the empty folder name: nothing to read
  // Runs on the reading thread: once the first file has been read (after listing is over), it
  // signals the test and blocks until goOn is released.
  window->Reader().onReadingThread = [&](const ReadProgress &progress) {
    if (!progress.listing && progress.filesRead == 1) {
      reached.release();
      goOn.acquire();
    }
  };
  // A failed check below must not leave the read held for ever.
  const auto letGo = qScopeGuard([&] { goOn.release(); });
  window->show();
  // ReadFolder returns while the reader works; the test thread keeps handling events while the
  // reader is parked.
  window->ReadFolder(classFolder);
  auto *cancel = window->findChild<QPushButton *>(QStringLiteral("cancel"));
  // Polls, with events running, until the reader is held after its first file.
  QTRY_VERIFY(reached.available() > 0);
  // The window answers while its folder is being read.
  QVERIFY(cancel->isVisible());
  QVERIFY(!window->findChild<QPushButton *>(QStringLiteral("export"))->isEnabled());
  QTest::mouseClick(cancel, Qt::LeftButton);
  // The click only asks the read to stop, and the button stays disabled until the held thread is
  // let go and the read finishes.
  QVERIFY(!cancel->isEnabled());
  goOn.release();
  QVERIFY(finished.wait(10000));
  // The hook refers to this function's semaphores, while the window lives on until cleanup;
  // clearing it keeps any later read from reaching them.
  window->Reader().onReadingThread = {};
  QCOMPARE(window->findChild<QLabel *>(QStringLiteral("message"))->text(),
           QStringLiteral("Lectura cancel·lada: es mostra el que s'havia llegit."));
  // One record with three answers: only the first-day file holds three answers, so it was the
  // single file read before the cancel.
  QCOMPARE(window->findChild<QLabel *>(QStringLiteral("counts"))->text(),
           QStringLiteral("Registres: 1. Respostes: 3."));
  QVERIFY(!cancel->isVisible());
  QVERIFY(window->findChild<QPushButton *>(QStringLiteral("export"))->isEnabled());
}

QTEST_MAIN(TestProgressWindow)
#include "ProgressWindowTest.moc"

void TestProgressWindow::fitsTheScreenAndClosesWithEscape() {
  // The screen here is smaller than the size the window wants.
  ProgressWindow *shown = open(classFolder);
  QVERIFY(shown);
  const QRect workArea = shown->screen()->availableGeometry();
  // The whole frame, title bar included, lies inside the screen's work area.
  QVERIFY2(workArea.contains(shown->frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                     .arg(shown->x())
                                                                     .arg(shown->y())
                                                                     .arg(shown->width())
                                                                     .arg(shown->height())));
  QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(shown);
  QVERIFY(accessible);
  QCOMPARE(accessible->role(), QAccessible::Window);
  // What does not fit scrolls into view as the keyboard reaches it.
  auto *page = shown->findChild<QScrollArea *>(QStringLiteral("page"));
  auto *exportButton = shown->findChild<QPushButton *>(QStringLiteral("export"));
  // The export button may lie outside the visible part of the page; ensureWidgetVisible scrolls
  // the area until it lies fully inside the viewport.
  page->ensureWidgetVisible(exportButton);
  const QRect onPage(exportButton->mapTo(page->viewport(), QPoint()), exportButton->size());
  QVERIFY(page->viewport()->rect().contains(onPage));

  QSignalSpy closing(shown, &ProgressWindow::Closing);
  shown->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(shown));
  // Escape, pressed while the child list has focus, closes the whole window.
  QTest::keyClick(shown->findChild<QComboBox *>(QStringLiteral("child")), Qt::Key_Escape);
  QVERIFY(!shown->isVisible());
  QCOMPARE(closing.count(), 1);
  // Closing was emitted once and carries the window's size at that moment.
  QCOMPARE(closing.at(0).at(0).toSize(), shown->size());
}

void TestProgressWindow::chartByKeyboard() {
  ProgressWindow *shown = open(classFolder);
  QVERIFY(shown);
  auto *chart = shown->findChild<ProgressChart *>(QStringLiteral("chart"));
  // Strong focus lets both Tab and a click give the chart the keyboard.
  QCOMPARE(chart->focusPolicy(), Qt::StrongFocus);
  // -1 means no period is chosen, and the description then covers every period.
  QCOMPARE(chart->Current(), -1);
  // The first arrow chooses the newest period, the next ones go along.
  struct Step {
    Qt::Key key;
    int current;
    const char *description;
  };
  // Left on the first period stays there; End and Home go to the last and the first period.
  for (const Step &step : {Step{Qt::Key_Right, 1, "9/3/26: 3 preguntes, 67% bé."},
                           Step{Qt::Key_Left, 0, "2/3/26: 3 preguntes, 67% bé."},
                           Step{Qt::Key_Left, 0, "2/3/26: 3 preguntes, 67% bé."},
                           Step{Qt::Key_End, 1, "9/3/26: 3 preguntes, 67% bé."},
                           Step{Qt::Key_Home, 0, "2/3/26: 3 preguntes, 67% bé."}}) {
    QTest::keyClick(chart, step.key);
    QCOMPARE(chart->Current(), step.current);
    QCOMPARE(chart->accessibleDescription(), QString::fromUtf8(step.description));
  }
  // Other figures start again from the whole.
  shown->findChild<QComboBox *>(QStringLiteral("period"))->setCurrentIndex(1);
  // Changing the grouping clears the choice back to the whole.
  QCOMPARE(chart->Current(), -1);
  QVERIFY(chart->accessibleDescription().startsWith(QStringLiteral("Setmana del 2/3/26: 3")));
}

void TestProgressWindow::mediansAndColumnsInEveryLanguage_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QString>("median");
  // Both languages write the median with a decimal comma.
  QTest::newRow("Catalan") << Language::Catalan << "10,2";
  QTest::newRow("Spanish") << Language::Spanish << "10,2";
}

void TestProgressWindow::mediansAndColumnsInEveryLanguage() {
  QFETCH(Language, language);
  const QString folder = dir->filePath(QStringLiteral("lents"));
  QVERIFY(QDir().mkpath(folder));
  // The times are 10.2, 1234.5 and 3.5 s, so the median is the middle one, 10.2.
  QVERIFY(WriteFile(folder + QStringLiteral("/2026-03-02_10-00-00_Anna_aula-1.csv"),
                    RecordFileText({
                        {"Anna", "2026-03-02", ExerciseMode::ME1X, "(-4) . 3", V::Right, 10.2},
                        {"Anna", "2026-03-02", ExerciseMode::ME1X, "(-4) . 3", V::Wrong, 1234.5},
                        {"Anna", "2026-03-02", ExerciseMode::ME1X, "(-4) . 3", V::Right, 3.5},
                    })));
  ProgressWindow *shown = open(folder, language);
  QVERIFY(shown);
  auto *modes = shown->findChild<QTableView *>(QStringLiteral("signedModes"));
  // Row 2 is ME1X and column 5 holds its median.
  QTEST(modes->model()->index(2, 5).data().toString(), "median");
  // Every column at least as wide as its widest text, header included.
  const QFontMetrics metrics = modes->fontMetrics();
  for (int column = 0; column < modes->model()->columnCount(); ++column) {
    // The header's own size hint is the starting width, so the header text counts too.
    int widest = modes->horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < modes->model()->rowCount(); ++row)
      widest =
          std::max(widest, modes->sizeHintForIndex(modes->model()->index(row, column)).width());
    QVERIFY2(modes->columnWidth(column) >= widest, qPrintable(QString::number(column)));
  }
  // The viewport is at least as wide as all the columns together, so no column is left off to the
  // side.
  QVERIFY(modes->viewport()->width() >= modes->horizontalHeader()->length());
}

void TestProgressWindow::classViewOpensAChild() {
  ProgressWindow *shown = open(classFolder);
  QVERIFY(shown);
  auto *classView = shown->findChild<QTableView *>(QStringLiteral("classView"));
  QVERIFY(classView);
  // Biel gave up his only fact: he comes first.
  QCOMPARE(classView->model()->rowCount(), 2);
  // Two children, and the one whose only answer is a give-up is sorted first.
  QCOMPARE(classView->model()->index(0, 0).data().toString(), QStringLiteral("Biel"));
  // Fast, slow and mostly-missed counts for multiplication, written out in full in the spoken
  // text.
  QCOMPARE(classView->model()->index(0, 3).data().toString(), QStringLiteral("0 / 0 / 1"));
  QCOMPARE(classView->model()->index(0, 3).data(Qt::AccessibleTextRole).toString(),
           QStringLiteral("Multiplicar: 0 ràpids, 0 lents, 1 quasi sempre malament"));
  // The fact listed for that child, the single 7 x 8.
  QCOMPARE(classView->model()->index(0, 5).data().toString(), QStringLiteral("7 x 8"));
  QCOMPARE(classView->model()->index(1, 6).data().toString(), QStringLiteral("09/03/2026"));
  auto *trend = shown->findChild<QTableView *>(QStringLiteral("trend"));
  QCOMPARE(trend->model()->index(2, 1).data().toString(), QStringLiteral("02/03/2026"));
  QCOMPARE(trend->model()->index(2, 2).data().toString(), QStringLiteral("50%"));

  auto *tabs = shown->findChild<QTabWidget *>(QStringLiteral("tables"));
  // The last tab is made current first, so reaching tab 2 shows that Return took effect.
  tabs->setCurrentIndex(tabs->count() - 1);
  QSignalSpy summaryShown(shown, &ProgressWindow::SummaryShown);
  classView->setFocus();
  classView->setCurrentIndex(classView->model()->index(0, 0));
  // Return on a class-view row chooses that child in the filter and switches to tab 2.
  QTest::keyClick(classView, Qt::Key_Return);
  QCOMPARE(shown->findChild<QComboBox *>(QStringLiteral("child"))->currentText(),
           QStringLiteral("Biel"));
  QCOMPARE(tabs->currentIndex(), 2);
  // The child's summary is made in the background, so the grid is checked only once it has been
  // shown.
  QVERIFY(summaryShown.wait(10000));
  QCOMPARE(spoken(shown->findChild<QTableView *>(QStringLiteral("gridTM1X")), 7, 8),
           QStringLiteral("7 x 8: 0 de 1 bé"));

  // The pages to print of what is shown.
  const QString path = dir->filePath(QStringLiteral("progres.pdf"));
  {
    QPdfWriter pdf(path);
    // PrintTo draws what is shown onto the writer's pages and returns whether it succeeded.
    QVERIFY(shown->PrintTo(pdf));
  }
  // The braces end the writer before the file is opened; a PDF file starts with %PDF-.
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY(file.read(5) == "%PDF-");
}
