// SPDX-License-Identifier: GPL-3.0-or-later
// The voice as the main window drives it: what the speaker is given at each
// drill moment and in each language, the "VEU" key, and what the window does
// when there is no voice. A recording speaker stands in for the service.
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "../support/Captions.h"
#include "AboutBox.h"
#include "FormPrincipal.h"
#include "Languages.h"
#include "SettingsFile.h"
#include "SpokenForm.h"
#include "Voice.h"

namespace {

struct Said {
  QString text;
  Language language;
  bool after = false; // once the text before has been spoken
};

class RecordingSpeaker : public TSpeaker {
public:
  QList<Said> said;
  QList<Language> prepared;
  void Say(const QString &text, Language language) override { said.append({text, language}); }
  void SayAfter(const QString &text, Language language) override {
    said.append({text, language, true});
  }
  void Prepare(Language language) override { prepared.append(language); }
  void Report(VoiceState state) { emit Availability(state); }
};

enum class Action { Right, Wrong, GiveUp };

const QString kQuestion = QStringLiteral("(-4) - (+7)");

} // namespace

Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(Language)

class TestVoice : public QObject {
  Q_OBJECT

  TFormPrincipal *form = nullptr;
  RecordingSpeaker *speaker = nullptr;

  void Create() {
    form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    auto recorder = std::make_unique<RecordingSpeaker>();
    speaker = recorder.get();
    form->Speaker = std::move(recorder);
    form->CheckDelay = 20;
    form->SolutionDelay = 30;
  }

  void StartUp() {
    Create();
    form->show();
    form->RadioButtonTM1XClick();
  }

  void SetVoice(bool on) {
    if (form->MenuLlegirEnVeuAlta->isChecked() != on)
      form->MenuLlegirEnVeuAlta->trigger();
  }

  void SetReading(bool on) {
    if (form->MenuLlegirResultatAmbElProgramaVocari->isChecked() != on)
      form->MenuLlegirResultatAmbElProgramaVocari->trigger();
  }

  void Act(Action action) {
    form->LabelOperacio->setText(kQuestion);
    switch (action) {
    case Action::Right:
      form->EditResultat->setText(QStringLiteral("-11"));
      form->BitBtnDAcord->click();
      break;
    case Action::Wrong:
      form->EditResultat->setText(QStringLiteral("11"));
      form->BitBtnDAcord->click();
      break;
    case Action::GiveUp:
      form->ButtonNou->click();
      break;
    }
  }

  static void WriteFile(const QByteArray &bytes) {
    QFile file(SettingsFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  static QByteArray ReadFile() {
    QFile file(SettingsFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
  }

private slots:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

  void init() { QFile::remove(SettingsFilePath()); }

  void cleanup() {
    delete form;
    form = nullptr;
    speaker = nullptr;
    FormPrincipal = nullptr;
    AboutBox = nullptr;
    QFile::remove(SettingsFilePath());
  }

  // The feedback or the solution is spoken when the clipboard would get it,
  // before the wait, whether the clipboard hand-off is on or not; a new
  // question follows a right answer and a give-up, and the same question is
  // spoken again when it comes back after a wrong one, the clipboard keeping
  // the feedback.
  void speaksWhatTheReadingOptionHandsOver_data() {
    QTest::addColumn<bool>("spanish");
    QTest::addColumn<bool>("reading");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("duringWait");
    struct Row {
      const char *name;
      bool spanish;
      Action action;
      const char *text;
    };
    const Row rows[] = {
        {"ca right", false, Action::Right, "Molt bé"},
        {"ca wrong", false, Action::Wrong, "No és correcte"},
        {"ca give-up", false, Action::GiveUp, "(menys4) menys (més7) igual menys11"},
        {"es right", true, Action::Right, "Muy bién"},
        {"es wrong", true, Action::Wrong, "No es correcta"},
        {"es give-up", true, Action::GiveUp, "(menos4) menos (más7) igual menos11"},
    };
    for (const Row &row : rows)
      for (bool reading : {false, true})
        QTest::addRow("%s, clipboard %s", row.name, reading ? "on" : "off")
            << row.spanish << reading << row.action << QString::fromUtf8(row.text);
  }

  void speaksWhatTheReadingOptionHandsOver() {
    QFETCH(bool, spanish);
    QFETCH(bool, reading);
    QFETCH(Action, action);
    QFETCH(QString, duringWait);
    StartUp();
    if (spanish)
      form->MenuCastella->trigger();
    SetReading(reading);
    SetVoice(true);
    const Language language = spanish ? Language::Spanish : Language::Catalan;
    const QString sentinel = QStringLiteral("left by someone else");
    QGuiApplication::clipboard()->setText(sentinel);

    qsizetype saidBefore = 0;
    QList<Said> seen;
    QString clipboardSeen;
    QTimer::singleShot(0, form, [&] {
      seen = speaker->said;
      clipboardSeen = QGuiApplication::clipboard()->text();
    });
    saidBefore = speaker->said.size();
    Act(action);

    QCOMPARE(seen.size(), saidBefore + 1);
    QCOMPARE(seen.last().text, duringWait);
    QCOMPARE(seen.last().language, language);
    QCOMPARE(clipboardSeen, reading ? duringWait : sentinel);

    QCOMPARE(speaker->said.size(), seen.size() + 1);
    QCOMPARE(speaker->said.last().text, SpokenQuestion(form->LabelOperacio->text(), &language));
    QCOMPARE(speaker->said.last().language, language);
    // The feedback or solution is never cut off by the question that
    // follows it, whether that question is the same or a new one.
    QVERIFY(!seen.last().after);
    QVERIFY(speaker->said.last().after);
    if (action == Action::Wrong) {
      QCOMPARE(form->LabelOperacio->text(), kQuestion);
      QCOMPARE(QGuiApplication::clipboard()->text(), reading ? duringWait : sentinel);
    }
    if (!reading)
      QCOMPARE(QGuiApplication::clipboard()->text(), sentinel);
  }

  // A new exercise and a restart each speak their first question.
  void newExerciseSpeaksItsFirstQuestion_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("ca") << Language::Catalan;
    QTest::newRow("es") << Language::Spanish;
  }

  void newExerciseSpeaksItsFirstQuestion() {
    QFETCH(Language, language);
    StartUp();
    if (language == Language::Spanish)
      form->MenuCastella->trigger();
    SetVoice(true);
    const std::function<void()> starts[] = {[&] { form->RadioButtonME2X->click(); },
                                            [&] { form->MenuIniciarDeNou->trigger(); },
                                            [&] { form->RadioButtonTD1X->click(); }};
    for (const auto &start : starts) {
      const qsizetype before = speaker->said.size();
      start();
      QCOMPARE(speaker->said.size(), before + 1);
      QCOMPARE(speaker->said.last().text, SpokenQuestion(form->LabelOperacio->text(), &language));
      QCOMPARE(speaker->said.last().language, language);
      // A choice of the child's own cuts off whatever is still being said.
      QVERIFY(!speaker->said.last().after);
    }
  }

  // Off, the voice is given nothing; on, it is never given the log copy.
  void silentWhenOffAndForTheLogCopy() {
    StartUp();
    SetReading(true);
    Act(Action::Right);
    Act(Action::Wrong);
    Act(Action::GiveUp);
    form->RadioButtonSE1X->click();
    QVERIFY(speaker->said.isEmpty());
    SetVoice(true);
    form->MenuCopiarALaCarpeta->trigger();
    QVERIFY(speaker->said.isEmpty());
  }

  // The voice gets the text exactly as the clipboard gets it: cut to 255
  // characters of the code page, a character outside it as '?', decoded
  // back to the letters the code page means.
  void spokenAsTheClipboardGetsIt_data() {
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("spoken");
    const QString long300 = QString(300, QLatin1Char('a'));
    QTest::newRow("300 characters") << long300 << long300.left(255);
    QTest::newRow("code page letters")
        << QStringLiteral("Molt bé € · ñ") << QStringLiteral("Molt bé € · ñ");
    QTest::newRow("outside the code page") << QStringLiteral("a\u0100b") << QStringLiteral("a?b");
    QTest::newRow("NUL") << QStringLiteral("ab") + QChar(0) + QStringLiteral("cd")
                         << QStringLiteral("ab");
  }

  void spokenAsTheClipboardGetsIt() {
    QFETCH(QString, feedback);
    QFETCH(QString, spoken);
    StartUp();
    SetReading(true);
    SetVoice(true);
    form->WrongAnswerText = feedback;
    QString clipboardSeen;
    QString spokenSeen;
    QTimer::singleShot(0, form, [&] {
      clipboardSeen = QGuiApplication::clipboard()->text();
      spokenSeen = speaker->said.last().text;
    });
    Act(Action::Wrong);
    QCOMPARE(spokenSeen, spoken);
    QCOMPARE(clipboardSeen, spoken);
  }

  // "VEU" is read after "LLENGUA" and written after it; an exact "SI" of
  // its first two characters means on, and every other line stays.
  void voiceKey_data() {
    QTest::addColumn<QByteArray>("stored"); // null: no file
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("no file")
        << QByteArray() << false
        << QByteArray(
               "[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\nVEU=NO\nTAULES=\nREPASSAR=NO\nNOM=\n");
    QTest::newRow("SI")
        << QByteArray("[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=2\nVEU=SI\n") << true
        << QByteArray(
               "[ZOVEZA]\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=2\nVEU=SI\nTAULES=\nREPASSAR=NO\nNOM=\n");
    QTest::newRow("lower-case si")
        << QByteArray("[ZOVEZA]\nVEU=si\n") << false
        << QByteArray(
               "[ZOVEZA]\nVEU=NO\nBOTONS=NO\nLLEGIR=NO\nLLENGUA=1\nTAULES=\nREPASSAR=NO\nNOM=\n");
    QTest::newRow("SIX counts as SI")
        << QByteArray("[zoveza]\r\nveu=SIX\r\n[Altres]\r\nVEU=NO\r\n") << true
        << QByteArray("[zoveza]\r\nveu=SI\r\nBOTONS=NO\r\nLLEGIR=NO\r\nLLENGUA=1\r\nTAULES=\r\n"
                      "REPASSAR=NO\r\nNOM=\r\n[Altres]"
                      "\r\nVEU=NO\r\n");
  }

  void voiceKey() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, on);
    QFETCH(QByteArray, written);
    if (!stored.isNull())
      WriteFile(stored);
    Create();
    QCOMPARE(form->MenuLlegirEnVeuAlta->isChecked(), on);
    form->close();
    QCOMPARE(ReadFile(), written);
  }

  // Ticked in the settings file, the voice gets ready only once the window
  // has been painted, in the interface language, and is never made before.
  void storedVoiceGetsReadyAfterFirstPaint_data() {
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<Language>("voice");
    QTest::newRow("ca") << QByteArray("1") << Language::Catalan;
    QTest::newRow("es") << QByteArray("2") << Language::Spanish;
  }

  void storedVoiceGetsReadyAfterFirstPaint() {
    QFETCH(QByteArray, language);
    QFETCH(Language, voice);
    WriteFile("[ZOVEZA]\nLLENGUA=" + language + "\nVEU=SI\n");
    form = new TFormPrincipal;
    FormPrincipal = form;
    QVERIFY(form->MenuLlegirEnVeuAlta->isChecked());
    QVERIFY(!form->Speaker); // nothing made during creation
    auto recorder = std::make_unique<RecordingSpeaker>();
    speaker = recorder.get();
    form->Speaker = std::move(recorder);
    QVERIFY(speaker->prepared.isEmpty());
    form->show();
    QTRY_COMPARE(speaker->prepared, QList<Language>{voice});
  }

  // Without a voice the item is disabled and its hint, in the interface
  // language, says what to install; the drill goes on as before; a voice
  // found later enables it again. A language switch asks for its voice.
  void noVoiceDisablesTheItem() {
    StartUp();
    SetVoice(true);
    QTRY_COMPARE(speaker->prepared, QList<Language>{Language::Catalan});
    speaker->Report(VoiceState::Missing);
    QVERIFY(!form->MenuLlegirEnVeuAlta->isEnabled());
    QVERIFY(form->MenuLlegirEnVeuAlta->isChecked());
    const QString catalanHint = Text(Language::Catalan, TextKey::VoiceMissingHint);
    QVERIFY(catalanHint.contains(QStringLiteral("instal·lar speech-dispatcher")));
    QCOMPARE(form->MenuLlegirEnVeuAlta->toolTip(), catalanHint);
    QCOMPARE(form->MenuLlegirEnVeuAlta->statusTip(), catalanHint);

    form->MenuCastella->trigger();
    QCOMPARE(speaker->prepared.last(), Language::Spanish);
    const QString spanishHint = Text(Language::Spanish, TextKey::VoiceMissingHint);
    QVERIFY(spanishHint.contains(QStringLiteral("instalar speech-dispatcher")));
    QCOMPARE(form->MenuLlegirEnVeuAlta->toolTip(), spanishHint);
    QCOMPARE(ShownCaption(form->MenuLlegirEnVeuAlta->text()), QStringLiteral("Leer en voz alta"));

    Act(Action::Right);
    QCOMPARE(form->LabelCorrectes->text(), QStringLiteral("Correctas: 1"));

    speaker->Report(VoiceState::Ready);
    QVERIFY(form->MenuLlegirEnVeuAlta->isEnabled());
    QCOMPARE(form->MenuLlegirEnVeuAlta->statusTip(), QString());
    form->MenuCatala->trigger();
    QCOMPARE(ShownCaption(form->MenuLlegirEnVeuAlta->text()), QStringLiteral("Llegir en veu alta"));
  }

  // A service that stops answering: the item is disabled but stays ticked,
  // its hint says the service stopped (not what to install), texts still go
  // to the speaker, which tries the service again with them, and the item
  // comes back when it answers.
  void stoppedServiceIsTriedAgainWithTheNextText() {
    StartUp();
    SetVoice(true);
    QTRY_COMPARE(speaker->prepared, QList<Language>{Language::Catalan});
    speaker->Report(VoiceState::Ready);
    speaker->Report(VoiceState::Stopped);
    QVERIFY(!form->MenuLlegirEnVeuAlta->isEnabled());
    QVERIFY(form->MenuLlegirEnVeuAlta->isChecked());
    const QString catalanHint = Text(Language::Catalan, TextKey::VoiceStoppedHint);
    QVERIFY(catalanHint.contains(QStringLiteral("speech-dispatcher")));
    QVERIFY(!catalanHint.contains(QStringLiteral("instal")));
    QCOMPARE(form->MenuLlegirEnVeuAlta->toolTip(), catalanHint);
    QCOMPARE(form->MenuLlegirEnVeuAlta->statusTip(), catalanHint);
    form->MenuCastella->trigger();
    QCOMPARE(form->MenuLlegirEnVeuAlta->toolTip(),
             Text(Language::Spanish, TextKey::VoiceStoppedHint));

    const qsizetype before = speaker->said.size();
    Act(Action::Right);
    QVERIFY(speaker->said.size() > before);

    speaker->Report(VoiceState::Ready);
    QVERIFY(form->MenuLlegirEnVeuAlta->isEnabled());
    QVERIFY(form->MenuLlegirEnVeuAlta->isChecked());
    QCOMPARE(form->MenuLlegirEnVeuAlta->statusTip(), QString());
  }

  void voiceLocale_data() {
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("chosen"); // empty: none
    const Language es = Language::Spanish;
    const Language ca = Language::Catalan;
    QTest::newRow("Spain's after Mexico's") << QStringList{"es_MX", "es_ES"} << es << "es_ES";
    QTest::newRow("Spain's first") << QStringList{"es_ES", "es_MX"} << es << "es_ES";
    QTest::newRow("Latin America's before plain Spanish")
        << QStringList{"en_GB", "es_419", "es"} << es << "es_ES";
    QTest::newRow("none of Spain: the first of the language")
        << QStringList{"fr_FR", "es_US", "es_MX"} << es << "es_US";
    QTest::newRow("Catalan among others")
        << QStringList{"es_ES", "ca_AD", "ca_ES"} << ca << "ca_ES";
    QTest::newRow("Catalan of Andorra only") << QStringList{"es_ES", "ca_AD"} << ca << "ca_AD";
    QTest::newRow("no Catalan") << QStringList{"es_ES", "en_GB"} << ca << "";
    QTest::newRow("nothing offered") << QStringList{} << es << "";
  }

  void voiceLocale() {
    QFETCH(QStringList, offered);
    QFETCH(Language, language);
    QFETCH(QString, chosen);
    QList<QLocale> locales;
    for (const QString &name : offered)
      locales.append(QLocale(name));
    const std::optional<QLocale> found = VoiceLocale(locales, language);
    QCOMPARE(found ? found->name() : QString(), chosen);
  }

  // Right after the reading option, checkable, off by default.
  void menuItemPlace() {
    StartUp();
    const QList<QAction *> items = form->MenuOpcions->actions();
    const qsizetype reading = items.indexOf(form->MenuLlegirResultatAmbElProgramaVocari);
    QVERIFY(reading >= 0);
    QCOMPARE(items.value(reading + 1), form->MenuLlegirEnVeuAlta);
    QVERIFY(form->MenuLlegirEnVeuAlta->isCheckable());
    QVERIFY(!form->MenuLlegirEnVeuAlta->isChecked());
    QVERIFY(speaker->prepared.isEmpty());
  }
};

QTEST_MAIN(TestVoice)
#include "VoiceTest.moc"
