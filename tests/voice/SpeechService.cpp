// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechService.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <unistd.h>

namespace {

bool WriteFile(const QString &path, const QByteArray &text, QIODevice::OpenMode mode) {
  QFile file(path);
  return file.open(mode) && file.write(text) == text.size();
}

} // namespace

QByteArray SpeechService::Read(const QString &path) {
  QFile log(path);
  return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

bool SpeechService::Prepare(const QByteArray &extraConfig) {
  if (!work_.isValid())
    return false;
  run_ = work_.filePath("run");
  config_ = work_.filePath("speechd");
  if (!QDir().mkpath(run_) ||
      !QFile::setPermissions(run_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) ||
      QProcess::execute("cp", {"-r", "/etc/speech-dispatcher", config_}) != 0)
    return false;
  const QByteArray lines =
      "\nAudioOutputMethod \"alsa\"\nAudioALSADevice \"default\"\n" + extraConfig;
  if (!WriteFile(config_ + "/speechd.conf", lines, QIODevice::Append) ||
      !WriteFile(work_.filePath("asound.conf"),
                 "</usr/share/alsa/alsa.conf>\npcm.!default { type null }\n", QIODevice::WriteOnly))
    return false;
  qputenv("ALSA_CONFIG_PATH", QFile::encodeName(work_.filePath("asound.conf")));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(run_));
  const QString client = work_.filePath("client/speech-dispatcher");
  if (!QDir().mkpath(client) ||
      !WriteFile(client + "/speechd.conf", "DisableAutoSpawn\n", QIODevice::WriteOnly))
    return false;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(work_.filePath("client")));
  return true;
}

bool SpeechService::Start() {
  QFile::remove(run_ + "/speech-dispatcher/speechd.sock");
  QFile::remove(LogPath());
  service_.setProgram("speech-dispatcher");
  service_.setArguments({"-s", "-t", "0", "-l", "5", "-C", config_});
  service_.setStandardOutputFile(work_.filePath("service.out"));
  service_.setStandardErrorFile(work_.filePath("service.out"));
  service_.setChildProcessModifier([] { ::setsid(); });
  service_.start();
  if (!service_.waitForStarted())
    return false;
  const QString socket = run_ + "/speech-dispatcher/speechd.sock";
  for (int i = 0; i < 600 && !QFile::exists(socket); ++i)
    QTest::qWait(100);
  return QFile::exists(socket);
}

void SpeechService::Kill() {
  if (service_.state() == QProcess::NotRunning)
    return;
  ::kill(-pid_t(service_.processId()), SIGKILL);
  service_.waitForFinished();
}
