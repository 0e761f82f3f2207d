// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader gets from the main window: names, roles, the events
// that announce a new question or outcome, and a drill run from the keyboard.
#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "FormPrincipal.h"
#include "SettingsFile.h"

namespace {

struct SeenEvent {
  QAccessible::Event type;
  QObject *object;
};

QList<SeenEvent> seenEvents;

void RecordEvent(QAccessibleEvent *event) {
  seenEvents.append({event->type(), event->object()});
}

QString AccessibleName(QObject *object) {
  QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
  return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

bool Announced(QObject *object, std::initializer_list<QAccessible::Event> types) {
  for (const SeenEvent &seen : seenEvents)
    if (seen.object == object && std::find(types.begin(), types.end(), seen.type) != types.end())
      return true;
  return false;
}

} // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

  TFormPrincipal *form = nullptr;

private slots:
  void initTestCase() {
    // Accessibility is on once the desktop's accessibility bus has answered.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(RecordEvent);
  }

  void init() {
    QFile::remove(SettingsFilePath());
    form = new TFormPrincipal;
    FormPrincipal = form;
    form->CheckDelay = 0;
    form->SolutionDelay = 0;
    form->show();
    // No window manager here: the test asks for the keyboard focus itself.
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
    form->RadioButtonTM1XClick();
    seenEvents.clear();
  }

  void cleanup() {
    delete form;
    form = nullptr;
    FormPrincipal = nullptr;
    QFile::remove(SettingsFilePath());
  }

  // A screen reader reads the labels' own words, never a word about them.
  void labelsAreReadAsTheyAreShown() {
    form->LabelOperacio->setText(QStringLiteral("7 x 8"));
    QCOMPARE(AccessibleName(form->LabelOperacio), QStringLiteral("7 x 8"));
    form->QuestionCount = 3;
    form->WriteQuestionCount();
    QCOMPARE(AccessibleName(form->LabelPreguntes), QStringLiteral("Preguntes: 3"));
    QCOMPARE(AccessibleName(form->LabelCorrectes), QStringLiteral("Correctes: 0"));
    QCOMPARE(AccessibleName(form->BitBtnDAcord), QStringLiteral("D'acord"));
    QCOMPARE(AccessibleName(form->RadioButtonTM1X),
             QStringLiteral("Taules de multiplicar. 1 xifra"));
  }

  void namesFollowTheInterfaceLanguage_data() {
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Catalan") << false
                             << QStringList{"Resposta", "menys", "Esborrar la resposta",
                                            "Exercicis"};
    QTest::newRow("Spanish") << true
                             << QStringList{"Respuesta", "menos", "Borrar la respuesta",
                                            "Ejercicios"};
  }

  void namesFollowTheInterfaceLanguage() {
    QFETCH(bool, spanish);
    QFETCH(QStringList, names);
    if (spanish)
      form->MenuCastellaClick();
    const QList<QWidget *> widgets = {form->EditResultat, form->ButtonMenys, form->ButtonEsborrar,
                                      form->Panel1};
    for (int i = 0; i < widgets.size(); ++i)
      QCOMPARE(AccessibleName(widgets[i]), names[i]);
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Panel1)->role(), QAccessible::Grouping);
    // Back again: the names switch with the language.
    form->MenuCatalaClick();
    QCOMPARE(AccessibleName(form->EditResultat), QStringLiteral("Resposta"));
  }

  void newQuestionSolutionAndFeedbackAreAnnounced() {
    // The question drawn may be the one already shown (about one time in a
    // hundred for these tables): a label given its own text again changes
    // nothing and announces nothing. From a text no question has, every new
    // question is a change.
    form->LabelOperacio->clear();
    seenEvents.clear();
    form->MakeQuestion();
    QVERIFY(Announced(form->LabelOperacio, {QAccessible::NameChanged}));

    seenEvents.clear();
    form->ButtonNouClick();
    QVERIFY(Announced(form->LabelOperacio, {QAccessible::NameChanged}));

    seenEvents.clear();
    form->EditResultat->setText(QStringLiteral("not a number"));
    form->BitBtnDAcordClick();
    QVERIFY(Announced(form->LabelOperacio, {QAccessible::NameChanged}));

    seenEvents.clear();
    form->LabelOperacio->setText(QStringLiteral("7 x 8"));
    form->EditResultat->setText(QStringLiteral("56"));
    seenEvents.clear();
    form->BitBtnDAcordClick();
    // The right-answer text appears in the answer field.
    QVERIFY(Announced(form->EditResultat, {QAccessible::TextUpdated, QAccessible::TextInserted,
                                           QAccessible::TextRemoved, QAccessible::ValueChanged}));
    QVERIFY(Announced(form->LabelOperacio, {QAccessible::NameChanged}));
  }

  // Typing, Enter, Tab and the menu: nothing needs the mouse.
  void theDrillRunsFromTheKeyboardAlone() {
    QCOMPARE(QApplication::focusWidget(), form->EditResultat);
    form->LabelOperacio->setText(QStringLiteral("7 x 8"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("56"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(form->CorrectCount, 1);
    QCOMPARE(QApplication::focusWidget(), form->EditResultat);

    // Tab leaves the answer field for the next control in the window's order.
    QTest::keyClick(form->EditResultat, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != form->EditResultat);

    // The menu bar can be reached from the keyboard.
    // Alt alone opens the menu bar; the arrows walk it and Enter runs a command.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
    QCOMPARE(form->menuBar()->activeAction(), form->MenuSortir);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(form->menuBar()->activeAction(), form->MenuCopiarALaCarpeta);
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(QGuiApplication::clipboard()->text().contains(QStringLiteral("\tC\t")));
  }

  // From the answer field, Alt+O opens the options instead of typing "o",
  // and the item's letter alone shows or hides the keypad; in both
  // languages, twice.
  void altOOpensTheOptionsAndVTogglesTheKeypad_data() {
    QTest::addColumn<bool>("spanish");
    QTest::newRow("ca") << false;
    QTest::newRow("es") << true;
  }

  void altOOpensTheOptionsAndVTogglesTheKeypad() {
    QFETCH(bool, spanish);
    if (spanish)
      form->MenuCastellaClick();
    form->EditResultat->setFocus();
    QTest::keyClicks(form->EditResultat, QStringLiteral("5"));
    for (const bool shown : {true, false}) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
      QTRY_VERIFY(form->MenuOpcions->isVisible());
      QCOMPARE(form->EditResultat->text(), QStringLiteral("5"));
      QTest::keyClick(form->MenuOpcions, Qt::Key_V);
      QTRY_VERIFY(!form->MenuOpcions->isVisible());
      QCOMPARE(form->KeypadShown(), shown);
      QCOMPARE(form->OuterHeight(),
               shown ? TFormPrincipal::HeightWithKeypad : TFormPrincipal::HeightWithoutKeypad);
      QCOMPARE(form->EditResultat->text(), QStringLiteral("5"));
    }
  }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
