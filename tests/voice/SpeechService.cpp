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

// Running, not merely not yet reaped: a copy the library started is the
// child of whoever adopts it, which may never reap it.
bool Alive(pid_t pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly))
    return false;
  const QByteArray text = stat.readAll();
  return text.mid(text.lastIndexOf(')') + 2, 1) != "Z";
}

} // namespace

QByteArray SpeechService::Read(const QString &path) {
  QFile log(path);
  return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
}

bool SpeechService::Prepare(const QByteArray &extraConfig, bool autospawn) {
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
  // Named too: the clients' library takes the runtime folder from GLib,
  // which reads it once per process, and a test may have a second service.
  qputenv("SPEECHD_ADDRESS",
          "unix_socket:" + QFile::encodeName(run_ + "/speech-dispatcher/speechd.sock"));
  const QString client = work_.filePath("client/speech-dispatcher");
  if (autospawn) {
    // The library starts the service with no more than the user's
    // configuration: this one, logging like the test's own.
    if (!QDir().mkpath(work_.filePath("client")) ||
        QProcess::execute("cp", {"-r", config_, client}) != 0 ||
        !WriteFile(client + "/speechd.conf", "\nLogLevel 5\n", QIODevice::Append))
      return false;
  } else if (!QDir().mkpath(client) ||
             !WriteFile(client + "/speechd.conf", "DisableAutoSpawn\n", QIODevice::WriteOnly)) {
    return false;
  }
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

QList<pid_t> SpeechService::Group(pid_t group) {
  QList<pid_t> members;
  for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
    bool number = false;
    const pid_t pid = entry.toInt(&number);
    if (!number)
      continue;
    // pid (name) state ppid pgrp ...: the name may hold spaces.
    const QByteArray stat = Read("/proc/" + entry + "/stat");
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 2 && fields[2].toInt() == group)
      members.insert(pid == group ? 0 : members.size(), pid);
  }
  return members;
}

qint64 SpeechService::RunningPid() const {
  bool number = false;
  const qint64 pid =
      Read(run_ + "/speech-dispatcher/pid/speech-dispatcher.pid").trimmed().toLongLong(&number);
  return number && Alive(pid_t(pid)) ? pid : 0;
}

void SpeechService::Kill() {
  if (service_.state() != QProcess::NotRunning) {
    ::kill(-pid_t(service_.processId()), SIGKILL);
    service_.waitForFinished();
  }
  // A copy started by the library leads a session of its own, its modules
  // with it.
  if (const qint64 copy = RunningPid()) {
    ::kill(-pid_t(copy), SIGKILL);
    ::kill(pid_t(copy), SIGKILL);
    for (int i = 0; i < 100 && Alive(pid_t(copy)); ++i)
      QTest::qWait(50);
  }
}

void SpeechService::HoldModules() {
  for (const pid_t module : Group(pid_t(service_.processId())).mid(1))
    ::kill(module, SIGSTOP);
}
