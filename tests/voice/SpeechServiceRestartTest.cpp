// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop speaker against a real speech-dispatcher of the test's own that
// is killed and started again: the voice says it has stopped, and comes back
// with the next text once the service answers again, without a restart of
// the program. The service's log shows what reached it.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <unistd.h>

#include "Voice.h"

class TestSpeechServiceRestart : public QObject {
  Q_OBJECT

  QTemporaryDir work;
  QString run;    // the runtime folder the service and the speaker share
  QString config; // the service's configuration
  QProcess service;

  QString LogPath() const { return run + "/speech-dispatcher/log/speech-dispatcher.log"; }

  QByteArray Log() const {
    QFile log(LogPath());
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
  }

  // The service in a process group of its own, with its synthesis modules,
  // its sound going to ALSA's null device.
  void StartService() {
    QFile::remove(run + "/speech-dispatcher/speechd.sock");
    QFile::remove(LogPath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_RUNTIME_DIR", run);
    environment.insert("ALSA_CONFIG_PATH", work.filePath("asound.conf"));
    service.setProcessEnvironment(environment);
    service.setProgram("speech-dispatcher");
    service.setArguments({"-s", "-t", "0", "-l", "5", "-C", config});
    service.setStandardOutputFile(work.filePath("service.out"));
    service.setStandardErrorFile(work.filePath("service.out"));
    service.setChildProcessModifier([] { ::setsid(); });
    service.start();
    QVERIFY(service.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(run + "/speech-dispatcher/speechd.sock"), 60000);
  }

  void KillService() {
    if (service.state() == QProcess::NotRunning)
      return;
    ::kill(-pid_t(service.processId()), SIGKILL);
    service.waitForFinished();
  }

private slots:
  void initTestCase() {
    QVERIFY(work.isValid());
    run = work.filePath("run");
    config = work.filePath("speechd");
    QVERIFY(QDir().mkpath(run));
    QVERIFY(QFile::setPermissions(run, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(QProcess::execute("cp", {"-r", "/etc/speech-dispatcher", config}), 0);
    QFile conf(config + "/speechd.conf");
    QVERIFY(conf.open(QIODevice::Append));
    conf.write("\nAudioOutputMethod \"alsa\"\nAudioALSADevice \"default\"\n");
    conf.close();
    QFile alsa(work.filePath("asound.conf"));
    QVERIFY(alsa.open(QIODevice::WriteOnly));
    alsa.write("</usr/share/alsa/alsa.conf>\npcm.!default { type null }\n");
    alsa.close();
    // The speaker finds the service in this runtime folder, and never
    // starts one of its own: only the test starts and stops it.
    qputenv("XDG_RUNTIME_DIR", run.toLocal8Bit());
    const QString client = work.filePath("client/speech-dispatcher");
    QVERIFY(QDir().mkpath(client));
    QFile noSpawn(client + "/speechd.conf");
    QVERIFY(noSpawn.open(QIODevice::WriteOnly));
    noSpawn.write("DisableAutoSpawn\n");
    noSpawn.close();
    qputenv("XDG_CONFIG_HOME", work.filePath("client").toLocal8Bit());
  }

  void cleanup() { KillService(); }

  void voiceComesBackAfterTheServiceRestarts() {
    StartService();
    // No wait between tries here: each text may make the voice again.
    std::unique_ptr<TSpeaker> speaker = MakeDesktopSpeaker(0);
    QList<VoiceState> states;
    connect(speaker.get(), &TSpeaker::Availability, this,
            [&states](VoiceState state) { states.append(state); });

    speaker->Say(QStringLiteral("2 per 3"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(Log().contains("2 per 3"), 150000);
    QTRY_COMPARE_WITH_TIMEOUT(states, QList<VoiceState>{VoiceState::Ready}, 10000);

    KillService();
    speaker->Say(QStringLiteral("4 per 5"), Language::Catalan);
    QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, 60000);
    QCOMPARE(states.last(), VoiceState::Stopped);

    StartService();
    // The next text makes the voice again and is spoken.
    speaker->Say(QStringLiteral("6 per 7"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(Log().contains("6 per 7"), 150000);
    // The news comes from the speech thread, maybe after the service has the text.
    QTRY_COMPARE_WITH_TIMEOUT(states.last(), VoiceState::Ready, 10000);
    speaker->Say(QStringLiteral("8 per 9"), Language::Catalan);
    QTRY_VERIFY_WITH_TIMEOUT(Log().contains("8 per 9"), 60000);
    QCOMPARE(states.size(), 3);
  }
};

QTEST_GUILESS_MAIN(TestSpeechServiceRestart)
#include "SpeechServiceRestartTest.moc"
