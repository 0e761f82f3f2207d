// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of tables and the missed facts coming back, through the real
// dialog and the real main window: keyboard, accessible names, both
// languages, the menu items, the log header and the schedule.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <atomic>
#include <memory>
#include <sys/stat.h>

#include "../support/Captions.h"
#include "AboutBox.h"
#include "AnswerCheck.h"
#include "Fact.h"
#include "FormPrincipal.h"
#include "RecordFixture.h"
#include "TablesDialog.h"

namespace {

QString AccessibleName(QObject *object) {
  QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
  return face ? face->text(QAccessible::Name) : QString();
}

QWidget *Focused() {
  return QApplication::focusWidget();
}

} // namespace

class TestTablesDialog : public QObject {
  Q_OBJECT

private:
  TFormPrincipal *form = nullptr;
  // Each test's runs start with no records: earlier runs' misses would come
  // back when rehearsal is switched on, and upset the schedules checked here.
  std::unique_ptr<QTemporaryDir> data;

  // The dialog the menu item opened, or null.
  TTablesDialog *OpenDialog() {
    form->MenuTriarLesTaules->trigger();
    auto *dialog = form->findChild<TTablesDialog *>();
    if (dialog) {
      dialog->activateWindow();
      if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
        return nullptr;
    }
    return dialog;
  }

  // A record of an earlier run in folder: the child missed 7 x 8.
  bool WriteEarlierMiss(const QString &folder) {
    const QByteArray child = form->ChildName.toUtf8();
    return QDir().mkpath(folder) &&
           WriteFile(folder + QStringLiteral("/2026-03-02-earlier.csv"),
                     RecordFileText({{child.constData(), "2026-03-02", ExerciseMode::TM1X, "7 x 8",
                                      Verdict::Wrong}}));
  }

  // Answers the question on show right, by the calculator's own answer.
  void AnswerRight() {
    form->EditResultat->setText(ExpectedAnswer(form->LabelOperacio->text()));
    form->BitBtnDAcord->click();
  }

private slots:
  void init() {
    data = std::make_unique<QTemporaryDir>();
    QVERIFY(data->isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(data->path()));
    form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    form->MenuCatalaClick();
    form->CheckDelay = 0;
    form->SolutionDelay = 0;
    form->Random.FixedSeed = 1234;
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->RadioButtonTM1XClick();
  }

  void cleanup() {
    delete form;
    form = nullptr;
  }

  void keyboardChoosesOneTable() {
    TTablesDialog dialog(Language::Catalan, TableChoice(), form);
    dialog.show();
    dialog.activateWindow();
    // A window over its parent counts as active while the parent still is;
    // the keys go to the one that is.
    QTRY_COMPARE(QApplication::activeWindow(), &dialog);
    // Every table starts ticked, and "Totes" with them, holding the focus.
    for (QCheckBox *box : dialog.CheckBoxTaula)
      QVERIFY(box->isChecked());
    QVERIFY(dialog.CheckBoxTotes->isChecked());
    QCOMPARE(Focused(), dialog.CheckBoxTotes);

    QTest::keyClick(Focused(), Qt::Key_Space);
    for (QCheckBox *box : dialog.CheckBoxTaula)
      QVERIFY(!box->isChecked());
    // Nothing ticked is nothing to practise.
    QVERIFY(!dialog.ButtonDAcord->isEnabled());

    for (int i = 0; i < 8; ++i)
      QTest::keyClick(Focused(), Qt::Key_Tab);
    QCOMPARE(Focused(), dialog.CheckBoxTaula[7]);
    QTest::keyClick(Focused(), Qt::Key_Space);
    QVERIFY(dialog.ButtonDAcord->isEnabled());
    QVERIFY(!dialog.CheckBoxTotes->isChecked());
    QTest::keyClick(Focused(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.Choice().Text(), QStringLiteral("7"));
  }

  void allTicksByHandAreTotes() {
    TTablesDialog dialog(Language::Catalan, TableChoice{3}, form);
    QVERIFY(!dialog.CheckBoxTotes->isChecked());
    for (QCheckBox *box : dialog.CheckBoxTaula)
      box->setChecked(true);
    QVERIFY(dialog.CheckBoxTotes->isChecked());
    QVERIFY(dialog.Choice().All());
    // Clearing "Totes" clears all ten, ticking it ticks them again.
    dialog.CheckBoxTotes->click();
    QVERIFY(!dialog.CheckBoxTaula[3]->isChecked());
    dialog.CheckBoxTotes->click();
    QVERIFY(dialog.CheckBoxTaula[3]->isChecked());
  }

  void everyControlIsNamed_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("all");
    QTest::addColumn<QString>("seven");
    QTest::newRow("Catalan") << int(Language::Catalan) << QStringLiteral("Triar les taules")
                             << QStringLiteral("Totes") << QStringLiteral("Taula del 7");
    QTest::newRow("Spanish") << int(Language::Spanish) << QStringLiteral("Elegir las tablas")
                             << QStringLiteral("Todas") << QStringLiteral("Tabla del 7");
  }

  void everyControlIsNamed() {
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, all);
    QFETCH(QString, seven);
    TTablesDialog dialog(static_cast<Language>(language), TableChoice(), form);
    QCOMPARE(dialog.windowTitle(), title);
    QCOMPARE(AccessibleName(dialog.CheckBoxTotes), all);
    QCOMPARE(AccessibleName(dialog.CheckBoxTaula[7]), seven);
    for (QWidget *control : dialog.findChildren<QWidget *>()) {
      if (control->focusPolicy() == Qt::NoFocus)
        continue;
      QVERIFY2(!AccessibleName(control).isEmpty(), qPrintable(control->objectName()));
    }
    QVERIFY(!AccessibleName(dialog.ButtonDAcord).isEmpty());
    QVERIFY(!AccessibleName(dialog.ButtonCancellar).isEmpty());
    QVERIFY(!dialog.LabelTaules->text().isEmpty());
  }

  void menuItemsFollowTheOptionsItems_data() {
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("repeat");
    QTest::newRow("Catalan") << false << QStringLiteral("Triar les taules...")
                             << QStringLiteral("Repetir les que costen");
    QTest::newRow("Spanish") << true << QStringLiteral("Elegir las tablas...")
                             << QStringLiteral("Repetir las que cuestan");
  }

  void menuItemsFollowTheOptionsItems() {
    QFETCH(bool, spanish);
    QFETCH(QString, choose);
    QFETCH(QString, repeat);
    if (spanish)
      form->MenuCastellaClick();
    const QList<QAction *> items = form->MenuOpcions->actions();
    QVERIFY(items.size() >= 2);
    QCOMPARE(items[items.size() - 2], form->MenuTriarLesTaules);
    QCOMPARE(items.last(), form->MenuRepetirLesQueCosten);
    QCOMPARE(ShownCaption(form->MenuTriarLesTaules->text()), choose);
    QCOMPARE(ShownCaption(form->MenuRepetirLesQueCosten->text()), repeat);
    QVERIFY(!form->MenuTriarLesTaules->isCheckable());
    QVERIFY(form->MenuRepetirLesQueCosten->isCheckable());
    QVERIFY(!form->MenuRepetirLesQueCosten->isChecked());
    // The item flips its own mark, once per click.
    form->MenuRepetirLesQueCosten->trigger();
    QVERIFY(form->MenuRepetirLesQueCosten->isChecked());
    form->MenuRepetirLesQueCosten->trigger();
    QVERIFY(!form->MenuRepetirLesQueCosten->isChecked());
  }

  void choosingTablesRestartsTheExerciseWithThem() {
    TTablesDialog *dialog = OpenDialog();
    QVERIFY(dialog);
    dialog->CheckBoxTotes->click();
    dialog->CheckBoxTaula[7]->click();
    dialog->ButtonDAcord->click();
    QCOMPARE(form->Tables.Text(), QStringLiteral("7"));
    QCOMPARE(form->QuestionCount, 0);
    // The header's own line stays as it was, and the tables follow it.
    const QStringList lines = form->LogLines();
    QCOMPARE(lines.last(), QStringLiteral("Taules: 7"));
    QCOMPARE(lines[lines.size() - 2], QStringLiteral("Taules de multiplicar. 1 xifra"));
    for (int i = 0; i < 20; ++i) {
      const std::optional<Fact> fact = FactOf(form->LabelOperacio->text());
      QVERIFY(fact);
      QVERIFY2(fact->values[0] == 7 || fact->values[1] == 7,
               qPrintable(form->LabelOperacio->text()));
      AnswerRight();
    }
    // A signed exercise has no tables: nothing is added to its header.
    form->RadioButtonSE1X->click();
    QCOMPARE(form->LogLines().last(), form->RadioButtonSE1X->text());
  }

  void cancelKeepsTheChoiceAndTheExercise() {
    form->Tables = TableChoice({2, 5});
    TTablesDialog *dialog = OpenDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->CheckBoxTaula[2]->isChecked());
    QVERIFY(!dialog->CheckBoxTaula[3]->isChecked());
    dialog->CheckBoxTaula[3]->click();
    const QStringList before = form->LogLines();
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(form->Tables.Text(), QStringLiteral("2,5"));
    QCOMPARE(form->LogLines(), before);
  }

  void missedQuestionComesBackUntilRightTwice() {
    form->MenuRepetirLesQueCosten->trigger();
    const QString missed = form->LabelOperacio->text();
    form->ButtonNou->click();
    // Back as the third question after the give-up, as it was written.
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
      seen << form->LabelOperacio->text();
      if (i < 2)
        AnswerRight();
    }
    QCOMPARE(seen.last(), missed);
    AnswerRight();
    for (int i = 0; i < 5; ++i) {
      seen << form->LabelOperacio->text();
      if (i < 4)
        AnswerRight();
    }
    QCOMPARE(seen.last(), missed);
    AnswerRight();
    QCOMPARE(form->MissedFacts.Waiting(ExerciseMode::TM1X), 0);
  }

  void earlierMissesAreReadAwayFromTheWindow() {
    // An earlier run's miss, and a pipe named like a record beside it.
    const QString folder = ActivityLogFolder();
    QVERIFY(WriteEarlierMiss(folder));
    QCOMPARE(mkfifo(QFile::encodeName(folder + QStringLiteral("/z.csv")).constData(), 0600), 0);
    // The read is held until the window has gone on without it.
    std::atomic<bool> entered{false}, onInterface{false};
    QSemaphore hold;
    form->PastMissesRead.onReadingThread = [&] {
      onInterface = QThread::currentThread() == qApp->thread();
      entered = true;
      hold.tryAcquire(1, 10000);
    };
    form->MenuRepetirLesQueCosten->trigger();
    QVERIFY(QTest::qWaitFor([&] { return entered.load(); }));
    QVERIFY(!onInterface);
    QCOMPARE(form->MissedFacts.Waiting(ExerciseMode::TM1X), 0);
    AnswerRight(); // the window answers meanwhile
    hold.release();
    QTRY_COMPARE(form->MissedFacts.Waiting(ExerciseMode::TM1X), 1);
    QVERIFY(!form->PastMissesRead.Reading());
  }

  void closingStopsTheReadAndTakesNothing() {
    QVERIFY(WriteEarlierMiss(ActivityLogFolder()));
    std::atomic<bool> entered{false};
    QSemaphore hold;
    form->PastMissesRead.onReadingThread = [&] {
      entered = true;
      hold.tryAcquire(1, 10000);
    };
    form->MenuRepetirLesQueCosten->trigger();
    QVERIFY(QTest::qWaitFor([&] { return entered.load(); }));
    hold.release();
    // Off again, so that the settings the close writes start the next
    // tests as they expect.
    form->MenuRepetirLesQueCosten->trigger();
    form->close();
    QVERIFY(!form->PastMissesRead.Reading());
    QTest::qWait(50);
    QCOMPARE(form->MissedFacts.Waiting(ExerciseMode::TM1X), 0);
  }
};

QTEST_MAIN(TestTablesDialog)
#include "TablesDialogTest.moc"
