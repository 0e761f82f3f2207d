// SPDX-License-Identifier: GPL-3.0-or-later
// The main window driven through its real widgets: start-up, keypad, the
// two languages, choosing and restarting exercises, and the Enter key.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "Alert.h"
#include "FormPrincipal.h"
#include "SettingsFile.h"
#include "SpokenForm.h"
#include "WebAddresses.h"

#include "../support/Captions.h"
#include "../support/WriteSetting.h"

namespace {

// The twelve keypad buttons: minus, the ten digits and clear. The tests check their visibility
// together. keypadKeys finds one of them by its shown caption, so the key column of its data must
// match the Catalan captions, such as "-" and "Esborrar".
QList<QPushButton *> KeypadKeys(TFormPrincipal *form) {
  return {form->ButtonMenys, form->Button0, form->Button1, form->Button2,
          form->Button3,     form->Button4, form->Button5, form->Button6,
          form->Button7,     form->Button8, form->Button9, form->ButtonEsborrar};
}

// The ten exercise radio buttons in a fixed order. choosingAnotherExerciseStartsIt_data picks a
// button by its index here (0 is TS1X, 3 is TD1X). languageTexts_data uses the same order for the
// radio rows it appends after the fixed texts.
QList<QRadioButton *> Radios(TFormPrincipal *form) {
  return {form->RadioButtonTS1X,  form->RadioButtonTR1X,  form->RadioButtonTM1X,
          form->RadioButtonTD1X,  form->RadioButtonSE1X,  form->RadioButtonME1X,
          form->RadioButtonS3E1X, form->RadioButtonM3E1X, form->RadioButtonSE2X,
          form->RadioButtonME2X};
}

// Every text a language switch sets, in one list, to compare whole states.
QStringList Texts(TFormPrincipal *form) {
  // Menu captions as shown: the texts of the languages, without the marker
  // of the letter that chooses them.
  QStringList texts = {form->windowTitle(),
                       ShownCaption(form->MenuSortir->text()),
                       ShownCaption(form->MenuOpcions->title()),
                       ShownCaption(form->MenuLlengua->title()),
                       ShownCaption(form->MenuVeureElsBotonsNumerics->text()),
                       ShownCaption(form->MenuLlegirResultatAmbElProgramaVocari->text()),
                       ShownCaption(form->MenuIniciarDeNou->text()),
                       ShownCaption(form->MenuCopiarALaCarpeta->text()),
                       ShownCaption(form->MenuParlantDe->text()),
                       form->ButtonEsborrar->text(),
                       form->BitBtnDAcord->text(),
                       form->ButtonNou->text(),
                       form->QuestionsPrefix,
                       form->CorrectPrefix,
                       form->RightAnswerText,
                       form->WrongAnswerText,
                       form->LabelPreguntes->text(),
                       form->LabelCorrectes->text(),
                       ShownCaption(form->MenuCatala->text()),
                       ShownCaption(form->MenuCastella->text()),
                       form->MenuCatala->isChecked() ? "Catalan ticked" : "-",
                       form->MenuCastella->isChecked() ? "Spanish ticked" : "-"};
  // The fixed entries above fill indices 0 to 21: twenty captions and prefixes, then the two tick
  // markers. The radio captions therefore start at index 22, which languageTexts_data computes as
  // names.size() + 2.
  for (QRadioButton *radio : Radios(form))
    texts << radio->text();
  return texts;
}

} // namespace

// Drives a real TFormPrincipal through its widgets. QtTest runs init before and cleanup after
// every test function and every data row, so each row starts with no settings file. A test that
// needs stored choices writes them with WriteSetting before it calls StartUp, because the form
// reads them when it is built.
class FormPrincipalTest : public QObject {
  Q_OBJECT

  TFormPrincipal *form = nullptr;
  // The check and solution delays as the constructor left them. They are copied before StartUp
  // sets them to zero, so that firstStartIsCatalanWithTheKeypadHidden can still check the values
  // 1500 and 4000.
  int createdCheckDelay = 0;
  int createdSolutionDelay = 0;

  // The program's start-up, without the one-second splash.
  void StartUp() {
    // Each test builds its own form, and cleanup deletes it.
    form = new TFormPrincipal;
    // The global pointer the program uses for its main form is set to this instance; cleanup
    // clears it again once the form is deleted.
    FormPrincipal = form;
    // Fixes the seed of the form's Random before any exercise is started.
    form->Random.FixedSeed = 1234;
    createdCheckDelay = form->CheckDelay;
    createdSolutionDelay = form->SolutionDelay;
    // The drill's waits are not what these tests look at.
    form->CheckDelay = 0;
    form->SolutionDelay = 0;
    // The window must be shown and active, otherwise QApplication::focusWidget() would not report
    // the answer field and the focus checks in the tests would fail.
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Calls the multiplication exercise's handler directly. After this the log holds the three
    // lines that firstStartIsCatalanWithTheKeypadHidden checks: a blank line, a non-empty line and
    // the exercise title.
    form->RadioButtonTM1XClick();
  }

private slots:
  // Removing the file makes every choice fall back to its default: Catalan, keypad hidden and
  // reading off.
  void init() { QFile::remove(SettingsFilePath()); }

  // Deleting the form may write the settings file. The file is removed afterwards so that the next
  // test starts clean.
  void cleanup() {
    delete form;
    form = nullptr;
    // Clearing the global stops a later test from reaching a deleted form through it.
    FormPrincipal = nullptr;
    QFile::remove(SettingsFilePath());
  }

  // With no settings file, the form must open in Catalan with the keypad and the reading option
  // off. It must also be on the multiplication exercise with zero counts and a question of two
  // digits joined by " x ".
  void firstStartIsCatalanWithTheKeypadHidden() {
    StartUp();
    QCOMPARE(form->OuterHeight(), TFormPrincipal::HeightWithoutKeypad);
    QCOMPARE(form->frameGeometry().width(), TFormPrincipal::OuterWidth);
    QVERIFY(!form->MenuVeureElsBotonsNumerics->isChecked());
    for (QPushButton *key : KeypadKeys(form))
      QVERIFY2(!key->isVisible(), qPrintable(key->objectName()));
    QVERIFY(!form->MenuLlegirResultatAmbElProgramaVocari->isChecked());
    QVERIFY(form->MenuCatala->isChecked());
    QVERIFY(!form->MenuCastella->isChecked());
    QVERIFY(form->RadioButtonTM1X->isChecked());
    QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntes: 0"));
    QCOMPARE(form->LabelCorrectes->text(), QStringLiteral("Correctes: 0"));
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9] x [0-9]$"))
                .match(form->LabelOperacio->text())
                .hasMatch());
    // A new exercise writes three log lines: a blank separator, a non-empty line and the exercise
    // caption.
    const QStringList log = form->LogLines();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log[0], QString());
    QVERIFY(!log[1].isEmpty());
    QCOMPARE(log[2], QStringLiteral("Taules de multiplicar. 1 xifra"));
    QCOMPARE(form->ExerciseTitle, QStringLiteral("Taules de multiplicar. 1 xifra"));
    QVERIFY(!form->MemoCarpeta->isVisible());
    // The answer field takes the focus at start, so typing goes straight into it.
    QCOMPARE(QApplication::focusWidget(), form->EditResultat);
    QVERIFY(form->windowTitle().contains(QStringLiteral("Projecte")));
    QVERIFY(form->windowTitle().endsWith(QStringLiteral(" - ") + AuthorWebAddress));
    QCOMPARE(createdCheckDelay, 1500);
    QCOMPARE(createdSolutionDelay, 4000);

    // Centred on the screen with the height it had when first shown.
    const QRect screen = form->screen()->geometry();
    // The expected corner is (screen − frame) / 2, clamped at 0. For example, a 1920-pixel-wide
    // screen and a 400-pixel frame give a left edge of 760. A frame wider than the screen stays at
    // 0 instead of going negative.
    const QRect frame = form->frameGeometry();
    QCOMPARE(frame.left(), std::max(0, (screen.width() - frame.width()) / 2));
    QCOMPARE(frame.top(), std::max(0, (screen.height() - frame.height()) / 2));
  }

  // The three stored choices are BOTONS=SI, which shows the keypad, LLEGIR=SI, which ticks the
  // reading option, and LLENGUA=2, which selects Spanish. They must all take effect on start-up,
  // including the Spanish caption in the log.
  void storedChoicesAreRestored() {
    WriteSetting("BOTONS", "SI");
    WriteSetting("LLEGIR", "SI");
    WriteSetting("LLENGUA", "2");
    StartUp();
    QCOMPARE(form->OuterHeight(), TFormPrincipal::HeightWithKeypad);
    for (QPushButton *key : KeypadKeys(form))
      QVERIFY2(key->isVisible(), qPrintable(key->objectName()));
    QVERIFY(form->MenuLlegirResultatAmbElProgramaVocari->isChecked());
    QVERIFY(form->MenuCastella->isChecked());
    QVERIFY(!form->MenuCatala->isChecked());
    // value(2) yields an empty string rather than failing if the log is shorter, so a short log
    // shows up as a mismatch in the comparison.
    QCOMPARE(form->LogLines().value(2), QStringLiteral("Tablas de multiplicar. 1 cifra"));
  }

  // Both ways of closing must store the choices: the exit menu item and an ordinary close().
  void closingWritesTheChoices_data() {
    QTest::addColumn<bool>("throughMenu");
    QTest::newRow("MenuSortir") << true;
    QTest::newRow("close button") << false;
  }

  void closingWritesTheChoices() {
    QFETCH(bool, throughMenu);
    StartUp();
    // Each trigger turns one choice away from its default, so every value read back shows that it
    // was actually written.
    form->MenuVeureElsBotonsNumerics->trigger();
    form->MenuLlegirResultatAmbElProgramaVocari->trigger();
    form->MenuCastella->trigger();
    if (throughMenu)
      form->MenuSortir->trigger();
    else
      form->close();
    QVERIFY(!form->isVisible());
    // The default "?" is not a stored value, so a missing key fails the comparison instead of
    // passing as a default.
    QCOMPARE(ReadSetting("BOTONS", "?"), QByteArray("SI"));
    QCOMPARE(ReadSetting("LLEGIR", "?"), QByteArray("SI"));
    QCOMPARE(ReadSetting("LLENGUA", "?"), QByteArray("2"));
  }

  // Showing the keypad adds height while keeping the width and the top-left corner. Hiding it
  // again must give back exactly the earlier geometry.
  void keypadToggleTwiceRestoresEverything() {
    StartUp();
    const QRect before = form->frameGeometry();
    form->MenuVeureElsBotonsNumerics->trigger();
    QVERIFY(form->MenuVeureElsBotonsNumerics->isChecked());
    QCOMPARE(form->OuterHeight(), TFormPrincipal::HeightWithKeypad);
    for (QPushButton *key : KeypadKeys(form))
      QVERIFY2(key->isVisible(), qPrintable(key->objectName()));
    // Width and the top-left corner stay.
    QCOMPARE(form->frameGeometry().topLeft(), before.topLeft());
    QCOMPARE(form->frameGeometry().width(), before.width());

    // This calls the handler directly instead of trigger(). The test still expects the tick to
    // clear, so the handler on its own has to leave the action unticked.
    form->MenuVeureElsBotonsNumericsClick();
    QVERIFY(!form->MenuVeureElsBotonsNumerics->isChecked());
    // Comparing the whole rectangle also checks that the height returns exactly to the height
    // without the keypad.
    QCOMPARE(form->frameGeometry(), before);
    for (QPushButton *key : KeypadKeys(form))
      QVERIFY2(!key->isVisible(), qPrintable(key->objectName()));
  }

  // Each row gives the text before, a selection or a caret, the caption of the key pressed and the
  // text expected after. The rows show the rules. A digit is added at the end, whatever the caret
  // or selection. The minus key removes one leading '-' or adds one, and looks only at the first
  // character: " -5" gains a minus in front. Clear empties the field.
  void keypadKeys_data() {
    QTest::addColumn<QString>("before");
    // When selectionStart is -1 no selection is made, and the caret column is used instead.
    QTest::addColumn<int>("selectionStart"); // -1: caret only
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");

    QTest::newRow("digit with the caret at the start") << "12" << -1 << 0 << 0 << "3"
                                                       << "123";
    QTest::newRow("digit over a whole selection") << "12" << 0 << 2 << 0 << "3"
                                                  << "123";
    QTest::newRow("digit on empty") << "" << -1 << 0 << 0 << "0"
                                    << "0";
    QTest::newRow("sign on empty") << "" << -1 << 0 << 0 << "-"
                                   << "-";
    QTest::newRow("sign on a lone minus") << "-" << -1 << 0 << 0 << "-"
                                          << "";
    QTest::newRow("sign on 5") << "5" << -1 << 0 << 0 << "-"
                               << "-5";
    // The caret sits after the minus; the sign is still taken off the front.
    QTest::newRow("sign on -5") << "-5" << -1 << 0 << 1 << "-"
                                << "5";
    // Only one minus comes off: "--5" becomes "-5".
    QTest::newRow("sign on --5") << "--5" << -1 << 0 << 3 << "-"
                                 << "-5";
    QTest::newRow("sign behind a space") << " -5" << -1 << 0 << 0 << "-"
                                         << "- -5";
    // The selected "7" is not replaced: the sign goes in front of the whole text.
    QTest::newRow("sign over a selection") << "75" << 0 << 1 << 0 << "-"
                                           << "-75";
    QTest::newRow("clear") << "123" << 0 << 3 << 0 << "Esborrar"
                           << "";
    QTest::newRow("clear on empty") << "" << -1 << 0 << 0 << "Esborrar"
                                    << "";
    // The field has no length limit of its own: nothing is cut off.
    const QString longest = QString(32767, QLatin1Char('1'));
    // 32767 is QLineEdit's default maxLength. These rows expect 32768-character results, so they
    // hold only if the form's field allows more than that default.
    QTest::newRow("digit on a very long answer") << longest << -1 << 0 << 0 << "3" << longest + "3";
    QTest::newRow("sign on a very long answer") << longest << -1 << 0 << 0 << "-"
                                                << "-" + longest;
  }

  // Each keypad key must change only the answer field. Afterwards the focus is back in the field,
  // the caret is at the end and nothing is selected.
  void keypadKeys() {
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, caret);
    QFETCH(QString, key);
    QFETCH(QString, after);

    // The keypad is shown, so the buttons are on screen as the user would see them.
    WriteSetting("BOTONS", "SI");
    StartUp();
    const QString question = form->LabelOperacio->text();
    const QStringList log = form->LogLines();

    form->EditResultat->setText(before);
    if (selectionStart >= 0)
      form->EditResultat->setSelection(selectionStart, selectionLength);
    else
      form->EditResultat->setCursorPosition(caret);
    // When more than one key had the same caption, the last match would win. The QVERIFY below
    // fails when no key carries the caption.
    QPushButton *button = nullptr;
    for (QPushButton *candidate : KeypadKeys(form))
      if (candidate->text() == key)
        button = candidate;
    QVERIFY(button);
    // click() leaves the focus and the selection where they are, as a key
    // pressed with the mouse would not: the handler alone must put them right.
    button->click();

    QCOMPARE(form->EditResultat->text(), after);
    QCOMPARE(QApplication::focusWidget(), form->EditResultat);
    QCOMPARE(form->EditResultat->cursorPosition(), after.size());
    QVERIFY(!form->EditResultat->hasSelectedText());
    // The keypad touches nothing else.
    QCOMPARE(form->LabelOperacio->text(), question);
    QCOMPARE(form->LogLines(), log);
    QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntes: 0"));
    QCOMPARE(form->LabelCorrectes->text(), QStringLiteral("Correctes: 0"));
  }

  // With the answer field disabled, the key handlers still edit its text: 7, then the sign, gives
  // "-7". A disabled field cannot take the focus, so the focus stays on ButtonNou.
  void keypadOnADisabledAnswerFieldDoesNoHarm() {
    WriteSetting("BOTONS", "SI");
    StartUp();
    form->ButtonNou->setFocus();
    form->EditResultat->setEnabled(false);
    form->Button7Click();
    form->ButtonMenysClick();
    QCOMPARE(form->EditResultat->text(), QStringLiteral("-7"));
    QCOMPARE(QApplication::focusWidget(), form->ButtonNou);
    // Choosing an exercise then still completes.
    form->RadioButtonTS1X->click();
    QCOMPARE(form->ExerciseTitle, QStringLiteral("Taules de sumar. 1 xifra"));
    QCOMPARE(form->LogLines().last(), QStringLiteral("Taules de sumar. 1 xifra"));
  }

  // Each row is one entry of Texts(): its index, its Catalan text and its Spanish text.
  void languageTexts_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("catalan");
    QTest::addColumn<QString>("spanish");
    const QStringList names = {"title",
                               "MenuSortir",
                               "MenuOpcions",
                               "MenuLlengua",
                               "MenuVeureElsBotonsNumerics",
                               "MenuLlegirResultatAmbElProgramaVocari",
                               "MenuIniciarDeNou",
                               "MenuCopiarALaCarpeta",
                               "MenuParlantDe",
                               "ButtonEsborrar",
                               "BitBtnDAcord",
                               "ButtonNou",
                               "QuestionsPrefix",
                               "CorrectPrefix",
                               "RightAnswerText",
                               "WrongAnswerText",
                               "LabelPreguntes",
                               "LabelCorrectes",
                               "MenuCatala",
                               "MenuCastella"};
    const QStringList catalan = {
        "",
        "Sortir",
        "Opcions",
        "Llengua",
        "Veure els botons numèrics",
        "Llegir resultat amb el programa \"Vocari\". Cal activar: \"Quan es copia un text a la "
        "carpeta el llegeix directament\"",
        "Iniciar de nou",
        "Copiar a la carpeta el que s'ha fet",
        "Parlant de...",
        "Esborrar",
        "D'acord",
        "Nova pregunta",
        "Preguntes",
        "Correctes",
        "Molt bé",
        "No és correcte",
        "Preguntes: 0",
        "Correctes: 0",
        "Català",
        "Castellano"};
    const QStringList spanish = {
        "",
        "Salir",
        "Opciones",
        "Lenguaje",
        "Ver los botones numéricos",
        "Leer el resultado con el programa \"Vocari\". Se ha de activar: \"Cuando se copia un "
        "texto en el portapapeles se lee directamente\"",
        "Iniciar de nuevo",
        "Copiar en el portapapeles lo que se ha hecho",
        "Acerca de...",
        "Borrar",
        "Aceptar",
        "Nueva pregunta",
        "Preguntas",
        "Correctas",
        "Muy bién",
        "No es correcta",
        "Preguntas: 0",
        "Correctas: 0",
        "Català",
        "Castellano"};
    // The loop starts at 1, so the title never becomes a row; languageRoundTripRestoresEveryText
    // checks the title instead.
    for (int i = 1; i < names.size(); ++i)
      QTest::newRow(qPrintable(names[i])) << i << catalan[i] << spanish[i];
    const QStringList radioNames = {"TS1X", "TR1X",  "TM1X",  "TD1X", "SE1X",
                                    "ME1X", "S3E1X", "M3E1X", "SE2X", "ME2X"};
    const QStringList radioCatalan = {"Taules de sumar. 1 xifra",
                                      "Taules de restar. 1 xifra",
                                      "Taules de multiplicar. 1 xifra",
                                      "Taules de dividir. 1 xifra",
                                      "Sumar o restar dos enters. 1 xifra",
                                      "Multiplicar dos enters. 1 xifra",
                                      "Sumar o restar tres enters. 1 xifra",
                                      "Multiplicar tres enters. 1 xifra",
                                      "Sumar o restar enters. 2 xifres",
                                      "Multiplicar enters. 2 xifres"};
    const QStringList radioSpanish = {"Tablas de sumar. 1 cifra",
                                      "Tablas de restar. 1 cifra",
                                      "Tablas de multiplicar. 1 cifra",
                                      "Tablas de dividir. 1 cifra",
                                      "Sumar o restar dos enteros. 1 cifra",
                                      "Multiplicar dos enteros. 1 cifra",
                                      "Sumar o restar tres enteros. 1 cifra",
                                      "Multiplicar tres enteros. 1 cifra",
                                      "Sumar o restar enteros. 2 cifras",
                                      "Multiplicar enteros. 2 cifras"};
    // The radio buttons follow the ticks in Texts().
    for (int i = 0; i < radioNames.size(); ++i)
      QTest::newRow(qPrintable("RadioButton" + radioNames[i]))
          << int(names.size() + 2 + i) << radioCatalan[i] << radioSpanish[i];
  }

  // Starts in Catalan, checks the entry, then switches to Spanish and checks the same index again.
  void languageTexts() {
    QFETCH(int, index);
    QFETCH(QString, catalan);
    QFETCH(QString, spanish);
    StartUp();
    QCOMPARE(Texts(form).at(index), catalan);
    form->MenuCastella->trigger();
    QCOMPARE(Texts(form).at(index), spanish);
  }

  // Every menu caption marks a letter that chooses it from the keyboard, in
  // both languages, and no two items of one menu share one.
  void everyMenuItemHasALetterOfItsOwn_data() {
    QTest::addColumn<bool>("spanish");
    QTest::newRow("ca") << false;
    QTest::newRow("es") << true;
  }

  // Each menu keeps its own set of letters. The same letter may appear in two different menus but
  // not twice in one.
  void everyMenuItemHasALetterOfItsOwn() {
    QFETCH(bool, spanish);
    StartUp();
    if (spanish)
      form->MenuCastella->trigger();
    for (const QWidget *menu : std::initializer_list<const QWidget *>{
             form->MainMenu1, form->MenuOpcions, form->MenuLlengua}) {
      QString letters;
      for (const QAction *item : menu->actions()) {
        // Separators have no caption, so they have no letter to check.
        if (item->isSeparator())
          continue;
        // A null character means the caption marks no letter.
        const QChar letter = MnemonicOf(item->text());
        QVERIFY2(!letter.isNull(), qPrintable(item->text()));
        // The marked letter must appear, in either case, in the caption as shown.
        QVERIFY2(ShownCaption(item->text()).contains(letter, Qt::CaseInsensitive),
                 qPrintable(item->text()));
        QVERIFY2(!letters.contains(letter), qPrintable(item->text() + " repeats a letter"));
        letters += letter;
      }
    }
  }

  // Switching to Spanish and back to Catalan must restore every entry of Texts(). The window title
  // keeps the " - " + AuthorWebAddress ending in both languages.
  void languageRoundTripRestoresEveryText() {
    StartUp();
    const QStringList catalan = Texts(form);
    QVERIFY(form->windowTitle().endsWith(QStringLiteral(" - ") + AuthorWebAddress));
    form->MenuCastella->trigger();
    const QStringList spanish = Texts(form);
    QVERIFY(form->MenuCastella->isChecked());
    QVERIFY(!form->MenuCatala->isChecked());
    QVERIFY(form->windowTitle().contains(QStringLiteral("Projecte")));
    QVERIFY(form->windowTitle().endsWith(QStringLiteral(" - ") + AuthorWebAddress));
    // The title must actually change with the language; otherwise the round trip would prove
    // nothing about the title.
    QVERIFY(form->windowTitle() != catalan.first());
    // Choosing the ticked language again changes nothing.
    form->MenuCastella->trigger();
    QCOMPARE(Texts(form), spanish);
    form->MenuCatala->trigger();
    QCOMPARE(Texts(form), catalan);
  }

  // A language switch rebuilds the counter labels from the counts with the new prefixes: 7 and 3
  // become "Preguntas: 7" and "Correctas: 3". It must leave the question, the typed answer, the
  // log and the stored exercise title untouched.
  void languageSwitchKeepsCountsQuestionAndLog() {
    StartUp();
    form->QuestionCount = 7;
    form->CorrectCount = 3;
    form->EditResultat->setText(QStringLiteral("42"));
    const QString question = form->LabelOperacio->text();
    const QStringList log = form->LogLines();
    form->MenuCastella->trigger();
    QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntas: 7"));
    QCOMPARE(form->LabelCorrectes->text(), QStringLiteral("Correctas: 3"));
    QCOMPARE(form->QuestionCount, 7);
    QCOMPARE(form->CorrectCount, 3);
    QCOMPARE(form->LabelOperacio->text(), question);
    QCOMPARE(form->EditResultat->text(), QStringLiteral("42"));
    QCOMPARE(form->LogLines(), log);
    QCOMPARE(form->ExerciseTitle, QStringLiteral("Taules de multiplicar. 1 xifra"));
  }

  // A day's answers must not make the program grow beyond the log's own
  // text: the lines are kept as plain text, and the hidden memo's document,
  // which would spend hundreds of bytes on each, holds none of them.
  void logKeepsOnlyItsText() {
    StartUp();
    form->CheckDelay = 0;
    // Three answers to 7 x 8: right, wrong, right. The log grows from 3 to 6 lines, one per
    // answer. The last line is tab-separated: the question with the answer, a mark, then P: 3
    // questions and C: 2 correct.
    for (const char *typed : {"56", "54", "56"}) {
      form->LabelOperacio->setText(QStringLiteral("7 x 8"));
      form->EditResultat->setText(QString::fromLatin1(typed));
      form->BitBtnDAcord->click();
    }
    QCOMPARE(form->LogLines().size(), 6);
    QCOMPARE(form->LogLines().last(), QStringLiteral("7 x 8 = \t56\tC\tP:\t3\tC:\t2"));
    // An empty QTextDocument still has one block. One block together with isEmpty() shows that no
    // log line ever went into the memo.
    QTextDocument *document = form->MemoCarpeta->document();
    QCOMPARE(document->blockCount(), 1);
    QVERIFY(document->isEmpty());
  }

  // The count is set to 4 and the label is refreshed to match. A click on the radio that is
  // already checked must not start the exercise again: the count, the label, the question and the
  // log all stay as they were.
  void choosingTheSelectedExerciseChangesNothing() {
    StartUp();
    form->QuestionCount = 4;
    form->WriteQuestionCount();
    const QString question = form->LabelOperacio->text();
    const QStringList log = form->LogLines();
    QTest::mouseClick(form->RadioButtonTM1X, Qt::LeftButton);
    QVERIFY(form->RadioButtonTM1X->isChecked());
    QCOMPARE(form->QuestionCount, 4);
    QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntes: 4"));
    QCOMPARE(form->LabelOperacio->text(), question);
    QCOMPARE(form->LogLines(), log);
  }

  // radio is an index into Radios(). shape is a pattern the new question must match; for example,
  // the subtraction tables allow a first number up to 19, and the division tables never divide by
  // 0. The multiplication tables are left out because they are the starting exercise and clicking
  // them again restarts nothing.
  void choosingAnotherExerciseStartsIt_data() {
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shape");
    QTest::newRow("TS1X") << 0 << "Taules de sumar. 1 xifra"
                          << "^[0-9] \\+ [0-9]$";
    QTest::newRow("TR1X") << 1 << "Taules de restar. 1 xifra"
                          << "^1?[0-9] - [0-9]$";
    QTest::newRow("TD1X") << 3 << "Taules de dividir. 1 xifra"
                          << "^[0-9]+ / [1-9]$";
    QTest::newRow("SE1X") << 4 << "Sumar o restar dos enters. 1 xifra"
                          << "^\\S+ [-+] \\S+$";
    QTest::newRow("ME1X") << 5 << "Multiplicar dos enters. 1 xifra"
                          << "^\\S+ [x.] \\S+$";
    QTest::newRow("S3E1X") << 6 << "Sumar o restar tres enters. 1 xifra"
                           << "^\\S+ [-+] \\S+ [-+] \\S+$";
    QTest::newRow("M3E1X") << 7 << "Multiplicar tres enters. 1 xifra"
                           << "^\\S+ [x.] \\S+ [x.] \\S+$";
    QTest::newRow("SE2X") << 8 << "Sumar o restar enters. 2 xifres"
                          << "^\\S+ [-+] \\S+$";
    QTest::newRow("ME2X") << 9 << "Multiplicar enters. 2 xifres"
                          << "^\\S+ [x.] \\S+$";
  }

  // Counts of 5 and 2 and a typed answer are set up first. Choosing a different exercise must
  // bring both counts back to 0, empty the field, give it the focus and ask a question of the new
  // shape.
  void choosingAnotherExerciseStartsIt() {
    QFETCH(int, radio);
    QFETCH(QString, caption);
    QFETCH(QString, shape);
    StartUp();
    form->QuestionCount = 5;
    form->CorrectCount = 2;
    form->EditResultat->setText(QStringLiteral("9"));
    const QStringList before = form->LogLines();
    QTest::mouseClick(Radios(form).at(radio), Qt::LeftButton);
    QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntes: 0"));
    QCOMPARE(form->LabelCorrectes->text(), QStringLiteral("Correctes: 0"));
    QCOMPARE(form->EditResultat->text(), QString());
    QCOMPARE(QApplication::focusWidget(), form->EditResultat);
    QVERIFY2(QRegularExpression(shape).match(form->LabelOperacio->text()).hasMatch(),
             qPrintable(form->LabelOperacio->text()));
    // The old log stays as a prefix, and three lines follow it: a blank line, a second line and
    // the new caption.
    const QStringList log = form->LogLines();
    QCOMPARE(log.mid(0, before.size()), before);
    QCOMPARE(log.size(), before.size() + 3);
    QCOMPARE(log[before.size()], QString());
    QCOMPARE(log[before.size() + 2], caption);
    QCOMPARE(form->ExerciseTitle, caption);
  }

  // The log gets an answer line and the language switches to Spanish before restarting. The
  // restart must raise exactly one alert and reset the log to three lines. The logged title stays
  // the Catalan one stored before the switch, while the counter labels use the Spanish prefixes.
  void restartAfterALanguageSwitchLogsTheOldTitle() {
    StartUp();
    form->AppendLogLine(QStringLiteral("7 x 8 = \t56\tC\tP:\t1\tC:\t1"));
    form->QuestionCount = 1;
    form->CorrectCount = 1;
    form->MenuCastella->trigger();
    const int alerts = AlertCount();
    form->MenuIniciarDeNou->trigger();
    QCOMPARE(AlertCount(), alerts + 1);
    const QStringList log = form->LogLines();
    QCOMPARE(log.size(), 3);
    QCOMPARE(log[0], QString());
    QCOMPARE(log[2], QStringLiteral("Taules de multiplicar. 1 xifra"));
    QCOMPARE(form->LabelPreguntes->text(), QStringLiteral("Preguntas: 0"));
    QCOMPARE(form->LabelCorrectes->text(), QStringLiteral("Correctas: 0"));
    QVERIFY(form->RadioButtonTM1X->isChecked());

    // Another exercise takes its caption in the new language.
    form->RadioButtonTS1X->click();
    QCOMPARE(form->LogLines().last(), QStringLiteral("Tablas de sumar. 1 cifra"));
  }

  void readingOptionCopiesTheSpokenQuestion_data() {
    QTest::addColumn<bool>("spanish");
    QTest::newRow("Catalan") << false;
    QTest::newRow("Spanish") << true;
  }

  // With the reading option off, a new question leaves the clipboard as it was. With the option
  // on, choosing SE1X puts the spoken form of the question, in the current language, on the
  // clipboard.
  void readingOptionCopiesTheSpokenQuestion() {
    QFETCH(bool, spanish);
    StartUp();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setText(QStringLiteral("untouched"));
    form->MakeQuestion();
    QCOMPARE(clipboard->text(), QStringLiteral("untouched"));

    if (spanish)
      form->MenuCastella->trigger();
    form->MenuLlegirResultatAmbElProgramaVocari->trigger();
    QVERIFY(form->MenuLlegirResultatAmbElProgramaVocari->isChecked());
    form->RadioButtonSE1X->click();
    const Language language = spanish ? Language::Spanish : Language::Catalan;
    QCOMPARE(clipboard->text(), SpokenQuestion(form->LabelOperacio->text(), &language));
    // SE1X questions can contain a minus, as the shape pattern above allows; the spoken form must
    // carry no '-' character.
    QVERIFY(!clipboard->text().contains(QLatin1Char('-')));

    // A second trigger removes the tick again.
    form->MenuLlegirResultatAmbElProgramaVocari->trigger();
    QVERIFY(!form->MenuLlegirResultatAmbElProgramaVocari->isChecked());
  }

  // Each row gives the focused widget's objectName, the key, whether D'acord is enabled, and how
  // many times D'acord should be clicked. The answer field and a radio button pass Enter on to
  // D'acord. A disabled D'acord receives nothing. A focused push button, such as ButtonNou or
  // keypad key 5, keeps Enter for itself.
  void enterReachesTheDefaultButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expected");
    QTest::newRow("answer field, Return") << "EditResultat" << int(Qt::Key_Return) << true << 1;
    QTest::newRow("answer field, keypad Enter")
        << "EditResultat" << int(Qt::Key_Enter) << true << 1;
    QTest::newRow("radio button") << "RadioButtonTS1X" << int(Qt::Key_Return) << true << 1;
    QTest::newRow("disabled D'acord") << "EditResultat" << int(Qt::Key_Return) << false << 0;
    QTest::newRow("push button Nova pregunta") << "ButtonNou" << int(Qt::Key_Return) << true << 0;
    QTest::newRow("keypad key") << "Button5" << int(Qt::Key_Return) << true << 0;
  }

  void enterReachesTheDefaultButton() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(bool, enabled);
    QFETCH(int, expected);
    // The keypad is shown so that Button5 is on screen and can take the focus.
    WriteSetting("BOTONS", "SI");
    StartUp();
    auto *target = form->findChild<QWidget *>(focus);
    QVERIFY(target);
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    form->BitBtnDAcord->setEnabled(enabled);
    auto *pushButton = qobject_cast<QPushButton *>(target);
    // It looks like the default button whenever it would take Enter.
    QCOMPARE(form->BitBtnDAcord->isDefault(), pushButton == nullptr);
    QSignalSpy dAcord(form->BitBtnDAcord, &QPushButton::clicked);
    std::unique_ptr<QSignalSpy> own;
    if (pushButton)
      own = std::make_unique<QSignalSpy>(pushButton, &QPushButton::clicked);
    // Key_Enter is sent with KeypadModifier, as it comes from the numeric keypad.
    const Qt::KeyboardModifiers modifiers =
        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(target, Qt::Key(key), modifiers);
    QCOMPARE(dAcord.count(), expected);
    // A focused push button takes Enter for itself.
    if (own)
      QCOMPARE(own->count(), 1);
    // Enter on a radio button chooses nothing.
    QVERIFY(form->RadioButtonTM1X->isChecked());
    QCOMPARE(form->ExerciseTitle, QStringLiteral("Taules de multiplicar. 1 xifra"));
  }

  // Records the geometry of every widget under ClientArea; findChildren also returns nested
  // widgets. After the window grows by 100 by 150 pixels, Panel2 must fill the client area while
  // every other control keeps its exact place.
  void resizingMovesNoControl() {
    StartUp();
    QList<QPair<QWidget *, QRect>> places;
    for (QWidget *child : form->ClientArea->findChildren<QWidget *>())
      places.append({child, child->geometry()});
    form->resize(form->width() + 100, form->height() + 150);
    QCOMPARE(form->Panel2->geometry(), form->ClientArea->rect());
    for (const auto &[child, place] : places)
      if (child != form->Panel2)
        QCOMPARE(child->geometry(), place);
  }
};

// QTEST_MAIN creates the application and runs each private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FormPrincipalTest)
#include "FormPrincipalTest.moc"
