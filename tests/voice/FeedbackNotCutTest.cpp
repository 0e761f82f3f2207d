// SPDX-License-Identifier: GPL-3.0-or-later
// After an answer or a give-up the screen moves on after its wait, but the
// voice says the question only once the feedback or the solution has been
// spoken: the real main window and speaker, against a real speech-dispatcher
// of the test's own speaking slowly. The wait is set to nothing, so the
// question is handed over while the feedback is still being spoken; the
// service's log shows the feedback spoken to its end, not cancelled, before
// the question arrives. When the end never comes, the speaker's own bound
// lets the question go.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "AboutBox.h"
#include "AnswerCheck.h"
#include "FormPrincipal.h"
#include "SpeechService.h"
#include "SpokenForm.h"
#include "Voice.h"

namespace {

// What the service's log says of texts: their arrival and their end.
struct Event {
  enum { Text, End, Cancel } kind;
  QByteArray text; // of an arrival
};

QList<Event> Events(const QByteArray &log) {
  QList<Event> events;
  static const QRegularExpression arrival(
      QStringLiteral(R"(Incoming text: \|(?:<speak>)?(.*?)(?:</speak>)?\|)"));
  for (const QByteArray &line : log.split('\n')) {
    const QString text = QString::fromUtf8(line);
    if (const QRegularExpressionMatch m = arrival.match(text); m.hasMatch())
      events.append(Event{Event::Text, m.captured(1).toUtf8()});
    else if (text.contains(QStringLiteral("REPLY:|702-")))
      events.append(Event{Event::End, {}});
    else if (text.contains(QStringLiteral("REPLY:|703-")))
      events.append(Event{Event::Cancel, {}});
  }
  return events;
}

// What followed the arrival of text, up to the next arrival.
QList<int> After(const QList<Event> &events, const QByteArray &text) {
  QList<int> kinds;
  qsizetype i = 0;
  while (i < events.size() && !(events[i].kind == Event::Text && events[i].text == text))
    ++i;
  for (++i; i < events.size() && events[i].kind != Event::Text; ++i)
    kinds.append(events[i].kind);
  return kinds;
}

enum class Action { Wrong, Right, GiveUp };

} // namespace

Q_DECLARE_METATYPE(Action)

class TestFeedbackNotCut : public QObject {
  Q_OBJECT

private slots:
  // A wrong answer brings its question back; a right one and a give-up
  // bring a new one.
  void questionWaitsForTheFeedback_data() {
    QTest::addColumn<Action>("action");
    QTest::newRow("wrong") << Action::Wrong;
    QTest::newRow("right") << Action::Right;
    QTest::newRow("give-up") << Action::GiveUp;
  }

  void questionWaitsForTheFeedback() {
    QFETCH(Action, action);
    SpeechService service;
    QVERIFY(service.Prepare("DefaultRate -50\n"));
    QVERIFY(service.Start());

    auto *form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    form->show();
    form->MenuLlegirEnVeuAlta->trigger();
    form->CheckDelay = 0;
    form->SolutionDelay = 0;
    const Language catalan = Language::Catalan;
    const auto spoken = [&catalan](const QString &question) {
      return SpokenQuestion(question, &catalan).toUtf8();
    };

    // A first question, spoken to its end, so that nothing else is.
    form->RadioButtonTM1XClick();
    const QByteArray first = spoken(form->LabelOperacio->text());
    QTRY_VERIFY_WITH_TIMEOUT(After(Events(service.Log()), first).contains(Event::End), 150000);

    const QString question = first == spoken(QStringLiteral("7 x 8")) ? QStringLiteral("6 x 9")
                                                                      : QStringLiteral("7 x 8");
    const qsizetype before = Events(service.Log()).size();
    form->LabelOperacio->setText(question);
    QByteArray feedback;
    if (action == Action::GiveUp) {
      feedback =
          SpokenSolution(question + QStringLiteral(" = ") + ExpectedAnswer(question), &catalan)
              .toUtf8();
      form->ButtonNou->click();
    } else {
      const bool right = action == Action::Right;
      feedback = (right ? form->RightAnswerText : form->WrongAnswerText).toUtf8();
      form->EditResultat->setText(right ? ExpectedAnswer(question) : QStringLiteral("1"));
      form->BitBtnDAcord->click();
    }
    // The screen has a question at once, the same one after a wrong answer.
    const QString next = form->LabelOperacio->text();
    QVERIFY2(!next.contains(QLatin1Char('=')), qPrintable(next));
    if (action == Action::Wrong)
      QCOMPARE(next, question);
    QTRY_VERIFY_WITH_TIMEOUT(
        After(Events(service.Log()).mid(before), spoken(next)).contains(Event::End), 60000);
    const QList<int> afterFeedback = After(Events(service.Log()).mid(before), feedback);
    QVERIFY2(!afterFeedback.contains(Event::Cancel), "the feedback was cut off");
    QCOMPARE(afterFeedback, QList<int>{Event::End});
    delete form;
    FormPrincipal = nullptr;
    AboutBox = nullptr;
  }

  // The feedback's end never reaches the speaker: the question it holds back
  // goes once the bound is up, to the service that answers then.
  void questionComesWithoutTheEnd_data() {
    QTest::addColumn<bool>("killed");
    QTest::newRow("modules held, the service alive") << false;
    QTest::newRow("service killed mid-feedback and started again") << true;
  }

  void questionComesWithoutTheEnd() {
    QFETCH(bool, killed);
    // Ended after the service: it closes on a service that is gone rather
    // than on one held up.
    std::unique_ptr<TSpeaker> speaker;
    SpeechService service;
    QVERIFY(service.Prepare("DefaultRate -50\n"));
    QVERIFY(service.Start());
    // Each text may connect again; a short bound.
    speaker = MakeDesktopSpeaker(0, 200);
    // Spoken to its end first: the voices are listed then, and the service
    // takes no other command until it has, so the modules are held only
    // after that.
    speaker->Say(QStringLiteral("2 per 3"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(After(Events(service.Log()), "2 per 3").contains(Event::End), 150000);
    const auto listed = [&service] {
      const QByteArray log = service.Log();
      const qsizetype asked = log.indexOf("LIST SYNTHESIS_VOICES");
      return asked >= 0 && log.indexOf("VOICE LIST SENT", asked) >= 0;
    };
    QTRY_VERIFY_WITH_TIMEOUT(listed(), 150000);

    if (!killed)
      service.HoldModules();
    speaker->Say(QStringLiteral("No és correcte"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(service.Log().contains("No és correcte"), 60000);
    if (killed) {
      service.Kill();
      QVERIFY(service.Start());
    }
    speaker->SayAfter(QStringLiteral("6 per 9"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(service.Log().contains("6 per 9"), 60000);
    if (!killed)
      QVERIFY(!After(Events(service.Log()), "No és correcte").contains(Event::End));
  }
};

QTEST_MAIN(TestFeedbackNotCut)
#include "FeedbackNotCutTest.moc"
