// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop speaker where no speech service answers: it says so once, the
// window's thread is never held up, and no text adds a line to the terminal.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include "Voice.h"

namespace {
int messages = 0;
void CountMessage(QtMsgType, const QMessageLogContext &, const QString &) {
  ++messages;
}
} // namespace

class TestNoSpeechService : public QObject {
  Q_OBJECT
private slots:
  void reportsOnceAndStaysQuiet() {
    std::unique_ptr<TSpeaker> speaker = MakeDesktopSpeaker();
    QSignalSpy availability(speaker.get(), &TSpeaker::Availability);
    QElapsedTimer clock;
    clock.start();
    speaker->Say(QStringLiteral("6 per 8"), Language::Catalan);
    // Handing a text over never waits for the service.
    QVERIFY2(clock.elapsed() < 1000, "Say waited for the service");
    QTRY_COMPARE_WITH_TIMEOUT(availability.size(), 1, 30000);
    // Never there: what to install, not a service that stopped.
    QCOMPARE(availability.at(0).at(0).value<VoiceState>(), VoiceState::Missing);

    qInstallMessageHandler(CountMessage);
    for (int i = 0; i < 20; ++i)
      speaker->Say(QStringLiteral("%1 per 8").arg(i % 10),
                   i % 2 ? Language::Spanish : Language::Catalan);
    speaker->Prepare(Language::Spanish);
    // Whatever the thread still has to do is done before it is stopped.
    speaker.reset();
    qInstallMessageHandler(nullptr);
    QCOMPARE(messages, 0);
    QCOMPARE(availability.size(), 1);
  }
};

QTEST_GUILESS_MAIN(TestNoSpeechService)
#include "NoSpeechServiceTest.moc"
