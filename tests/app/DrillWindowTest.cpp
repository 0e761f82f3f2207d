// SPDX-License-Identifier: GPL-3.0-or-later
// The check, the give-up and the log copy, driven through the real main
// window. The waits are shortened through CheckDelay and SolutionDelay; work
// meant to happen during a wait is scheduled before the click and runs inside
// it, because the wait keeps handling events.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "AboutBox.h"
#include "ActivityLog.h"
#include "Alert.h"
#include "Clipboard.h"
#include "FormPrincipal.h"
#include "SpokenForm.h"

namespace {

const QString kMultiplication = QStringLiteral("Taules de multiplicar. 1 xifra");
const QString kAddition = QStringLiteral("Taules de sumar. 1 xifra");

// What the window shows at one moment.
struct Screen {
  QString question, answer, clipboard, questions, correct;
  bool okEnabled = false, newEnabled = false, answerEnabled = false;
};

enum class Action { Right, Wrong, GiveUp };

} // namespace

Q_DECLARE_METATYPE(Action)

class TestDrillWindow : public QObject {
  Q_OBJECT

private:
  TFormPrincipal *form = nullptr;

  Screen Look() const {
    Screen s;
    s.question = form->LabelOperacio->text();
    s.answer = form->EditResultat->text();
    s.clipboard = QGuiApplication::clipboard()->text();
    s.questions = form->LabelPreguntes->text();
    s.correct = form->LabelCorrectes->text();
    s.okEnabled = form->BitBtnDAcord->isEnabled();
    s.newEnabled = form->ButtonNou->isEnabled();
    s.answerEnabled = form->EditResultat->isEnabled();
    return s;
  }

  // Runs work inside the next wait of a handler.
  void DuringWait(std::function<void()> work) { QTimer::singleShot(0, form, std::move(work)); }

  void Pose(const QString &question) { form->LabelOperacio->setText(question); }

  void Check(const QString &question, const QString &typed) {
    Pose(question);
    form->EditResultat->setText(typed);
    form->BitBtnDAcord->click();
  }

  void GiveUp(const QString &question) {
    Pose(question);
    form->ButtonNou->click();
  }

  // Runs one of the three actions on 7 x 8.
  void Act(Action action) {
    switch (action) {
    case Action::Right:
      Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
      break;
    case Action::Wrong:
      Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
      break;
    case Action::GiveUp:
      GiveUp(QStringLiteral("7 x 8"));
      break;
    }
  }

  void SetReading(bool on) {
    if (form->MenuLlegirResultatAmbElProgramaVocari->isChecked() != on)
      form->MenuLlegirResultatAmbElProgramaVocariClick();
  }

  void SetSpanish(bool spanish) {
    if (spanish)
      form->MenuCastellaClick();
    else
      form->MenuCatalaClick();
  }

  static void AddActionRows() {
    QTest::addColumn<Action>("action");
    QTest::newRow("right") << Action::Right;
    QTest::newRow("wrong") << Action::Wrong;
    QTest::newRow("give-up") << Action::GiveUp;
  }

private slots:
  void init() {
    form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    // Whatever an earlier test left in the settings file.
    SetReading(false);
    SetSpanish(false);
    form->CheckDelay = 20;
    form->SolutionDelay = 30;
    form->show();
    form->RadioButtonTM1XClick();
  }

  void cleanup() {
    // Leave the settings file as a first run would find it.
    SetReading(false);
    SetSpanish(false);
    form->FormClose();
    delete form;
    form = nullptr;
    FormPrincipal = nullptr;
    AboutBox = nullptr;
  }

  void answers_data() {
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    const QString q78 = QStringLiteral("7 x 8");
    QTest::newRow("56") << q78 << QStringLiteral("56") << true;
    QTest::newRow("+56") << q78 << QStringLiteral("+56") << true;
    QTest::newRow("56+") << q78 << QStringLiteral("56+") << true;
    QTest::newRow("+5+6") << q78 << QStringLiteral("+5+6") << true;
    QTest::newRow("056") << q78 << QStringLiteral("056") << false;
    QTest::newRow("space before") << q78 << QStringLiteral(" 56") << false;
    QTest::newRow("space after") << q78 << QStringLiteral("56 ") << false;
    QTest::newRow("56,0") << q78 << QStringLiteral("56,0") << false;
    QTest::newRow("empty") << q78 << QString() << false;
    // Logged as typed: a no-break space stays one.
    QTest::newRow("no-break space") << q78 << QStringLiteral("5\u00a06") << false;
    QTest::newRow("0 x (-3), 0") << QStringLiteral("0 x (-3)") << QStringLiteral("0") << true;
    QTest::newRow("0 x (-3), -0") << QStringLiteral("0 x (-3)") << QStringLiteral("-0") << false;
    QTest::newRow("(-4) - (+7), -11")
        << QStringLiteral("(-4) - (+7)") << QStringLiteral("-11") << true;
    QTest::newRow("(-4) - (+7), 11")
        << QStringLiteral("(-4) - (+7)") << QStringLiteral("11") << false;
    QTest::newRow("dot sign") << QStringLiteral("(-8) . 6") << QStringLiteral("-48") << true;
  }

  // Counters, log line and what follows the wait, for each typed answer.
  void answers() {
    QFETCH(QString, question);
    QFETCH(QString, typed);
    QFETCH(bool, right);
    const int logLines = form->LogLines().size();
    Check(question, typed);
    QCOMPARE(form->QuestionCount, 1);
    QCOMPARE(form->CorrectCount, right ? 1 : 0);
    QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntes: 1"));
    QCOMPARE(form->LabelCorrectes->text(),
             right ? QStringLiteral("Correctes: 1") : QStringLiteral("Correctes: 0"));
    const QStringList log = form->LogLines();
    QCOMPARE(log.size(), logLines + 1);
    QCOMPARE(log.last(), right ? RightAnswerLine(question, typed, 1, 1)
                               : WrongAnswerLine(question, typed, 1, 0));
    // A wrong answer puts the same question back; a right one moves on to a
    // question of the selected exercise.
    if (right)
      QVERIFY(form->LabelOperacio->text().contains(QStringLiteral(" x ")));
    else
      QCOMPARE(form->LabelOperacio->text(), question);
    QCOMPARE(form->EditResultat->text(), QString());
    QVERIFY(form->EditResultat->isEnabled());
    QVERIFY(form->BitBtnDAcord->isEnabled());
    QVERIFY(form->ButtonNou->isEnabled());
  }

  void screenDuringWait_data() { AddActionRows(); }

  void screenDuringWait() {
    QFETCH(Action, action);
    SetReading(true);
    Screen seen;
    // A give-up comes with an answer already typed: it must go as the
    // solution shows, while what is typed during the wait stays.
    if (action == Action::GiveUp)
      QTest::keyClicks(form->EditResultat, QStringLiteral("54"));
    DuringWait([&] {
      seen = Look();
      if (action == Action::GiveUp)
        QTest::keyClicks(form->EditResultat, QStringLiteral("42"));
    });
    Act(action);
    switch (action) {
    case Action::Right:
      QCOMPARE(seen.question, QStringLiteral("7 x 8 = 56"));
      QCOMPARE(seen.answer, QStringLiteral("Molt bé"));
      QCOMPARE(seen.clipboard, QStringLiteral("Molt bé"));
      QVERIFY(!seen.answerEnabled);
      break;
    case Action::Wrong:
      QCOMPARE(seen.question, QStringLiteral("7 x 8 = No és correcte"));
      QCOMPARE(seen.answer, QStringLiteral("54"));
      QCOMPARE(seen.clipboard, QStringLiteral("No és correcte"));
      QVERIFY(!seen.answerEnabled);
      break;
    case Action::GiveUp:
      QCOMPARE(seen.question, QStringLiteral("7 x 8 = 56"));
      QCOMPARE(seen.answer, QString());
      QCOMPARE(seen.clipboard, QStringLiteral("7 per 8 igual 56"));
      QVERIFY(seen.answerEnabled);
      QCOMPARE(form->EditResultat->text(), QStringLiteral("42"));
      break;
    }
    QVERIFY(!seen.okEnabled);
    QVERIFY(!seen.newEnabled);
    // The counters were written before the wait.
    QCOMPARE(seen.questions, action == Action::GiveUp ? QStringLiteral("Preguntes: 0")
                                                      : QStringLiteral("Preguntes: 1"));
  }

  // The log of a start, a wrong try, a right answer and a give-up.
  void logAfterWrongRightGiveUp() {
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    GiveUp(QStringLiteral("9 x 3"));
    const QString next = form->LabelOperacio->text();
    QVERIFY(next.contains(QStringLiteral(" x ")));
    const QStringList log = form->LogLines();
    QCOMPARE(log.size(), 6);
    QCOMPARE(log[0], QString());
    QCOMPARE(log[2], kMultiplication);
    QCOMPARE(log[3], QStringLiteral("7 x 8 =| \t54\tI\tP:\t1\tC:\t0"));
    QCOMPARE(log[4], QStringLiteral("7 x 8 = \t56\tC\tP:\t2\tC:\t1"));
    // The give-up line carries the question that followed, not 9 x 3.
    QCOMPARE(log[5], next + QStringLiteral("\t\tNC\tP:\t3\tC:\t1"));
    QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntes: 3"));
    QCOMPARE(form->LabelCorrectes->text(), QStringLiteral("Correctes: 1"));
  }

  void alertRule() {
    form->CheckDelay = 0;
    int before = AlertCount();
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    QCOMPARE(AlertCount(), before + 1); // 0 right answers so far
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    before = AlertCount();
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    QCOMPARE(AlertCount(), before); // one right answer
    for (int i = 2; i <= 24; ++i)
      Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QCOMPARE(form->CorrectCount, 24);
    QCOMPARE(AlertCount(), before);
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QCOMPARE(AlertCount(), before + 1); // the 25th
    // Giving up never sounds, even at a multiple of 25.
    GiveUp(QStringLiteral("7 x 8"));
    QCOMPARE(AlertCount(), before + 1);
  }

  // An exercise chosen, or the current one restarted, while a check or a
  // give-up waits: the handler finishes against the new state.
  void exerciseChangedDuringWait_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<bool>("restart");
    for (bool restart : {false, true}) {
      const char *how = restart ? "restart" : "choose";
      QTest::addRow("right, %s", how) << Action::Right << restart;
      QTest::addRow("wrong, %s", how) << Action::Wrong << restart;
      QTest::addRow("give-up, %s", how) << Action::GiveUp << restart;
    }
  }

  void exerciseChangedDuringWait() {
    QFETCH(Action, action);
    QFETCH(bool, restart);
    const int alerts = AlertCount();
    QString madeDuringWait;
    DuringWait([&] {
      if (restart)
        form->MenuIniciarDeNou->trigger();
      else
        form->RadioButtonTS1X->click();
      madeDuringWait = form->LabelOperacio->text();
    });
    Act(action);
    const QString title = restart ? kMultiplication : kAddition;
    const QString shown = form->LabelOperacio->text();
    QStringList log = form->LogLines();
    switch (action) {
    case Action::Right:
      // The new exercise's question is replaced by yet another one.
      QCOMPARE(form->QuestionCount, 0);
      QCOMPARE(form->CorrectCount, 0);
      QCOMPARE(log.last(), title);
      QVERIFY(shown.contains(restart ? QStringLiteral(" x ") : QStringLiteral(" + ")));
      QCOMPARE(AlertCount(), alerts + 1 + (restart ? 1 : 0)); // the reset left 0
      break;
    case Action::Wrong:
      // The remembered question of the previous exercise comes back and can
      // be answered as usual.
      QCOMPARE(shown, QStringLiteral("7 x 8"));
      QCOMPARE(form->QuestionCount, 0);
      QCOMPARE(log.last(), title);
      form->EditResultat->setText(QStringLiteral("56"));
      form->BitBtnDAcord->click();
      QCOMPARE(form->QuestionCount, 1);
      QCOMPARE(form->CorrectCount, 1);
      log = form->LogLines();
      QCOMPARE(log.last(), RightAnswerLine(QStringLiteral("7 x 8"), QStringLiteral("56"), 1, 1));
      break;
    case Action::GiveUp:
      // Another question is made and counted.
      QCOMPARE(form->QuestionCount, 1);
      QCOMPARE(form->CorrectCount, 0);
      QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntes: 1"));
      QCOMPARE(log.last(), GiveUpLine(shown, 1, 0));
      QCOMPARE(log[log.size() - 2], title);
      QCOMPARE(AlertCount(), alerts + (restart ? 1 : 0));
      break;
    }
    QVERIFY(!madeDuringWait.isEmpty());
    if (restart) {
      QVERIFY(form->RadioButtonTM1X->isChecked());
      QCOMPARE(log.first(), QString()); // the restart emptied the log
      QCOMPARE(log[2], kMultiplication);
    } else {
      QVERIFY(form->RadioButtonTS1X->isChecked());
      QCOMPARE(form->ExerciseTitle, kAddition);
    }
    QVERIFY(form->BitBtnDAcord->isEnabled());
    QVERIFY(form->ButtonNou->isEnabled());
    QVERIFY(form->EditResultat->isEnabled());
  }

  // Texts already shown keep their language; the counters take the new one.
  void languageChangedDuringWait() {
    Screen afterSwitch;
    DuringWait([&] {
      form->MenuCastellaClick();
      afterSwitch = Look();
    });
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    QCOMPARE(afterSwitch.question, QStringLiteral("7 x 8 = No és correcte"));
    QCOMPARE(afterSwitch.questions, QStringLiteral("Preguntas: 1"));
    QCOMPARE(form->LabelOperacio->text(), QStringLiteral("7 x 8"));
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    QCOMPARE(form->LabelCorrectes->text(), QStringLiteral("Correctas: 0"));
  }

  // The copy takes the log as written so far; the reading option turned on
  // during the wait applies from the next copy on.
  void menuDuringWait() {
    QString copied;
    DuringWait([&] {
      form->MenuCopiarALaCarpeta->trigger();
      copied = QGuiApplication::clipboard()->text();
      form->MenuLlegirResultatAmbElProgramaVocari->trigger();
    });
    Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
    QVERIFY(copied.contains(RightAnswerLine(QStringLiteral("7 x 8"), QStringLiteral("56"), 1, 1) +
                            QStringLiteral("\r\n")));
    QVERIFY(form->MenuLlegirResultatAmbElProgramaVocari->isChecked());
    const Language catalan = Language::Catalan;
    QCOMPARE(QGuiApplication::clipboard()->text(),
             SpokenQuestion(form->LabelOperacio->text(), &catalan));
  }

  void typingDuringGiveUpStays() {
    DuringWait([&] { QTest::keyClicks(form->EditResultat, QStringLiteral("42")); });
    GiveUp(QStringLiteral("7 x 8"));
    QCOMPARE(form->EditResultat->text(), QStringLiteral("42"));
  }

  // The keypad works during a check's wait; what it adds to the disabled
  // field is gone when the wait ends.
  void keypadDuringCheck_data() {
    QTest::addColumn<Action>("action");
    QTest::newRow("right") << Action::Right;
    QTest::newRow("wrong") << Action::Wrong;
  }

  void keypadDuringCheck() {
    QFETCH(Action, action);
    QString duringWait;
    DuringWait([&] {
      form->Button5->click();
      duringWait = form->EditResultat->text();
    });
    Act(action);
    QVERIFY(duringWait.endsWith(QLatin1Char('5')));
    QCOMPARE(form->EditResultat->text(), QString());
  }

  // Enter and both action buttons do nothing while a check or a give-up
  // waits: the question counter grows by the one action only.
  void actionsIgnoredDuringWait_data() { AddActionRows(); }

  void actionsIgnoredDuringWait() {
    QFETCH(Action, action);
    DuringWait([&] {
      QTest::keyClick(form->EditResultat, Qt::Key_Return);
      QTest::keyClick(form, Qt::Key_Return);
      form->BitBtnDAcord->click();
      form->ButtonNou->click();
      // Straight calls too, as a stray signal would make them.
      form->BitBtnDAcordClick();
      form->ButtonNouClick();
    });
    const int logLines = form->LogLines().size();
    Act(action);
    QCOMPARE(form->QuestionCount, 1);
    QCOMPARE(form->LogLines().size(), logLines + 1);
  }

  // The control that held the focus when a handler disabled it keeps the
  // keys pressed during the wait to itself: Enter and Space reach no keypad
  // key and no exercise choice, so nothing changes meanwhile and nothing is
  // left behind for the next question.
  void keysDuringWaitReachNothing_data() {
    QTest::addColumn<bool>("keypad");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("focus");
    for (bool keypad : {false, true}) {
      const char *shown = keypad ? "keypad shown" : "keypad hidden";
      QTest::addRow("check from the answer field, %s", shown)
          << keypad << Action::Wrong << QStringLiteral("EditResultat");
      QTest::addRow("check from D'acord, %s", shown)
          << keypad << Action::Wrong << QStringLiteral("BitBtnDAcord");
      QTest::addRow("give-up from Nova pregunta, %s", shown)
          << keypad << Action::GiveUp << QStringLiteral("ButtonNou");
    }
  }

  void keysDuringWaitReachNothing() {
    QFETCH(bool, keypad);
    QFETCH(Action, action);
    QFETCH(QString, focus);
    if (form->KeypadShown() != keypad)
      form->MenuVeureElsBotonsNumericsClick();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto *start = form->findChild<QWidget *>(focus);
    QVERIFY(start);
    start->setFocus();
    QCOMPARE(QApplication::focusWidget(), start);
    const int logLines = form->LogLines().size();
    QString shownBefore, shownAfter;
    DuringWait([&] {
      shownBefore = form->EditResultat->text();
      // Sent to whatever holds the keyboard, as a real key press would be.
      for (Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(static_cast<QWidget *>(nullptr), key);
      shownAfter = form->EditResultat->text();
    });
    Act(action);
    QCOMPARE(shownAfter, shownBefore);
    QCOMPARE(form->EditResultat->text(), QString());
    QVERIFY(form->RadioButtonTM1X->isChecked());
    QCOMPARE(form->ExerciseTitle, kMultiplication);
    QCOMPARE(form->QuestionCount, 1);
    QCOMPARE(form->LogLines().size(), logLines + 1);
    QCOMPARE(QApplication::focusWidget(), form->EditResultat);
  }

  // The about window opened during a wait holds it until it is closed.
  void modalWindowHoldsWait() {
    QVERIFY(AboutBox);
    Screen whileOpen;
    bool aboutShown = false;
    DuringWait([&] {
      QTimer::singleShot(form->CheckDelay * 4, form, [&] {
        aboutShown = AboutBox->isVisible();
        whileOpen = Look();
        AboutBox->reject();
      });
      form->MenuParlantDe->trigger();
    });
    Check(QStringLiteral("7 x 8"), QStringLiteral("54"));
    QVERIFY(aboutShown);
    // Well past the wait's time, the outcome was still on screen.
    QCOMPARE(whileOpen.question, QStringLiteral("7 x 8 = No és correcte"));
    QVERIFY(!whileOpen.okEnabled);
    QCOMPARE(form->LabelOperacio->text(), QStringLiteral("7 x 8"));
    QVERIFY(form->BitBtnDAcord->isEnabled());
  }

  // Closing the window during a wait ends the program only once the handler
  // has finished; events keep being handled until then.
  void closeDuringWait() {
    form->CheckDelay = 60;
    bool handlerDone = false, closed = false, eventAfterClose = false, timedOut = false;
    Screen afterHandler;
    QTimer::singleShot(0, form, [&] {
      DuringWait([&] {
        form->MenuSortir->trigger();
        closed = !form->isVisible();
        QTimer::singleShot(5, form, [&] { eventAfterClose = !handlerDone; });
      });
      Check(QStringLiteral("7 x 8"), QStringLiteral("56"));
      afterHandler = Look();
      handlerDone = true;
    });
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, qApp, [&] {
      timedOut = true;
      QCoreApplication::quit();
    });
    safety.start(10000);
    QApplication::exec();
    QVERIFY(!timedOut);
    QVERIFY(closed);
    QVERIFY(handlerDone);
    QVERIFY(eventAfterClose);
    QCOMPARE(form->CorrectCount, 1);
    QVERIFY(afterHandler.okEnabled);
    QVERIFY(!afterHandler.question.contains(QLatin1Char('=')));
  }

  // With the reading option on, in either language: feedback before the
  // wait, the next question after a right answer, nothing more after a
  // wrong one, the spoken solution when giving up.
  void clipboardWithReading_data() {
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("duringWait");
    QTest::newRow("ca right") << false << Action::Right << QStringLiteral("Molt bé");
    QTest::newRow("ca wrong") << false << Action::Wrong << QStringLiteral("No és correcte");
    QTest::newRow("ca give-up") << false << Action::GiveUp
                                << QStringLiteral("(menys4) menys (més7) igual menys11");
    QTest::newRow("es right") << true << Action::Right << QStringLiteral("Muy bién");
    QTest::newRow("es wrong") << true << Action::Wrong << QStringLiteral("No es correcta");
    QTest::newRow("es give-up") << true << Action::GiveUp
                                << QStringLiteral("(menos4) menos (más7) igual menos11");
  }

  void clipboardWithReading() {
    QFETCH(bool, spanish);
    QFETCH(Action, action);
    QFETCH(QString, duringWait);
    SetSpanish(spanish);
    SetReading(true);
    const QString question = QStringLiteral("(-4) - (+7)");
    QString seen;
    DuringWait([&] { seen = QGuiApplication::clipboard()->text(); });
    QSignalSpy copies(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    switch (action) {
    case Action::Right:
      Check(question, QStringLiteral("-11"));
      break;
    case Action::Wrong:
      Check(question, QStringLiteral("11"));
      break;
    case Action::GiveUp:
      GiveUp(question);
      break;
    }
    QCOMPARE(seen, duringWait);
    const QString after = QGuiApplication::clipboard()->text();
    if (action == Action::Wrong) {
      QCOMPARE(after, duringWait);
      QCOMPARE(copies.size(), 1);
    } else {
      const Language language = spanish ? Language::Spanish : Language::Catalan;
      QCOMPARE(after, SpokenQuestion(form->LabelOperacio->text(), &language));
      QCOMPARE(copies.size(), 2);
    }
  }

  void clipboardUntouchedWithReadingOff() {
    const QString sentinel = QStringLiteral("left by someone else");
    QGuiApplication::clipboard()->setText(sentinel);
    QSignalSpy copies(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    DuringWait([&] { form->RadioButtonSE1X->click(); });
    Act(Action::Right);
    Act(Action::Wrong);
    Act(Action::GiveUp);
    form->MenuIniciarDeNou->trigger();
    QCOMPARE(copies.size(), 0);
    QCOMPARE(QGuiApplication::clipboard()->text(), sentinel);
  }

  // Each copy sounds, leaves its stamp in the log and puts the whole log on
  // the clipboard, every line ended by CR LF.
  void copyLog() {
    form->CheckDelay = 0;
    for (int i = 0; i < 10; ++i)
      Check(QStringLiteral("7 x 8"), QStringLiteral("+54"));
    const int alerts = AlertCount();
    form->MenuCopiarALaCarpeta->trigger();
    const QString first = QGuiApplication::clipboard()->text();
    form->MenuCopiarALaCarpeta->trigger();
    const QString second = QGuiApplication::clipboard()->text();
    QCOMPARE(AlertCount(), alerts + 2);

    const QStringList log = form->LogLines();
    QCOMPARE(log.size(), 3 + 10 + 3 + 3);
    QCOMPARE(log[3], WrongAnswerLine(QStringLiteral("7 x 8"), QStringLiteral("+54"), 1, 0));
    for (int stamp : {13, 16}) {
      QCOMPARE(log[stamp], QString());
      QVERIFY(!log[stamp + 1].isEmpty());
      QCOMPARE(log[stamp + 2], QString());
    }
    QCOMPARE(second, LogClipboardText(log));
    QVERIFY(second.startsWith(first));
    QVERIFY(first.endsWith(QStringLiteral("\r\n")));
    QVERIFY(second.endsWith(QStringLiteral("\r\n")));
    QCOMPARE(second.count(QStringLiteral("\r\n")), log.size());
    QCOMPARE(second.count(QLatin1Char('\n')), log.size());
    QVERIFY(second.size() > 255); // not cut like the reading texts
  }

  void copyTextCutsAt255_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copied");
    const QString long300 = QString(300, QLatin1Char('a'));
    QTest::newRow("300") << long300 << long300.left(255);
    QTest::newRow("255") << long300.left(255) << long300.left(255);
    QTest::newRow("accents") << QStringLiteral("Molt bé") << QStringLiteral("Molt bé");
    QTest::newRow("nul") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")
                         << QStringLiteral("ab");
  }

  void copyTextCutsAt255() {
    QFETCH(QString, text);
    QFETCH(QString, copied);
    CopyTextToClipboard(text);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  }
};

QTEST_MAIN(TestDrillWindow)
#include "DrillWindowTest.moc"
