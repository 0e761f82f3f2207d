// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop speaker against a real speech-dispatcher of the test's own that
// is killed and started again: the voice comes back with the next text,
// without a restart of the program. The service's log shows what reached it.
#include <QSignalSpy>
#include <QtTest>

#include "SpeechService.h"
#include "Voice.h"

class TestSpeechServiceRestart : public QObject {
  Q_OBJECT

private slots:
  // Nothing starts a service but the test: the voice says it has stopped,
  // and comes back once the service answers again.
  void voiceComesBackAfterTheServiceRestarts() {
    SpeechService service;
    QVERIFY(service.Prepare());
    QVERIFY(service.Start());
    // No wait between tries here: each text may connect again.
    std::unique_ptr<TSpeaker> speaker = MakeDesktopSpeaker(0);
    QList<VoiceState> states;
    connect(speaker.get(), &TSpeaker::Availability, this,
            [&states](VoiceState state) { states.append(state); });

    speaker->Say(QStringLiteral("2 per 3"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(service.Log().contains("2 per 3"), 150000);
    QTRY_COMPARE_WITH_TIMEOUT(states, QList<VoiceState>{VoiceState::Ready}, 10000);

    service.Kill();
    speaker->Say(QStringLiteral("4 per 5"), Language::Catalan);
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, 60000);
    QCOMPARE(states.last(), VoiceState::Stopped);

    QVERIFY(service.Start());
    // The next text connects again and is spoken.
    speaker->Say(QStringLiteral("6 per 7"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(service.Log().contains("6 per 7"), 150000);
    // The news comes from the speech thread, maybe after the service has the text.
    QTRY_COMPARE_WITH_TIMEOUT(states.last(), VoiceState::Ready, 10000);
    speaker->Say(QStringLiteral("8 per 9"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(service.Log().contains("8 per 9"), 60000);
    QCOMPARE(states.size(), 3);
  }

  // The user's configuration lets the client library start the service:
  // once it is killed, the next text starts a copy and is spoken by it, with
  // no text lost. A service started again by others meanwhile is the one
  // spoken to, not pushed aside by a copy.
  void copyStartedByTheLibraryTakesOver() {
    std::unique_ptr<TSpeaker> speaker;
    SpeechService service;
    QVERIFY(service.Prepare({}, /*autospawn=*/true));
    QVERIFY(service.Start());
    const qint64 own = service.RunningPid();
    QVERIFY(own != 0);
    speaker = MakeDesktopSpeaker(0);
    QList<VoiceState> states;
    connect(speaker.get(), &TSpeaker::Availability, this,
            [&states](VoiceState state) { states.append(state); });
    speaker->Say(QStringLiteral("2 per 3"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(service.Log().contains("2 per 3"), 150000);

    // Twice: the copy started the first time is killed in its turn.
    for (const char *text : {"4 per 5", "6 per 7"}) {
      service.Kill();
      speaker->Say(QString::fromLatin1(text), Language::Catalan);
      QTRY_VERIFY_WITH_TIMEOUT(service.Log().contains(text), 150000);
      QVERIFY(service.RunningPid() != 0);
    }

    service.Kill();
    QVERIFY(service.Start());
    const qint64 restarted = service.RunningPid();
    speaker->Say(QStringLiteral("8 per 9"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(service.Log().contains("8 per 9"), 150000);
    QCOMPARE(service.RunningPid(), restarted);
    QVERIFY(!states.contains(VoiceState::Stopped));
  }
};

QTEST_GUILESS_MAIN(TestSpeechServiceRestart)
#include "SpeechServiceRestartTest.moc"
