// SPDX-License-Identifier: GPL-3.0-or-later
// A speech-dispatcher of a test's own, on a private runtime folder, logging
// every command, with its sound going to ALSA's null device: started, killed
// with its synthesis modules, and started again; or started by the clients'
// library itself, where the test lets it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <sys/types.h>

class SpeechService {
public:
  // Fills the work folder with the service's configuration (the system's,
  // with the extra lines given) and points this process's clients at its
  // runtime folder. Unless autospawn, their own configuration forbids them
  // to start a service of their own, so only the test starts and stops it;
  // with it, a service they start has the same configuration. False on
  // failure.
  bool Prepare(const QByteArray &extraConfig = {}, bool autospawn = false);

  // Started and answering on its socket; false when it did not come up.
  bool Start();
  // Kills it with its synthesis modules, and a copy the clients' library
  // started, if any; no-op when none runs.
  void Kill();
  // Holds its synthesis modules: texts are still taken, but none is spoken
  // to its end.
  void HoldModules();
  // The process of the service that answers now, 0 when none does.
  qint64 RunningPid() const;

  QByteArray Log() const { return Read(LogPath()); }
  QString LogPath() const { return run_ + "/speech-dispatcher/log/speech-dispatcher.log"; }

  ~SpeechService() { Kill(); }

private:
  static QByteArray Read(const QString &path);
  // Every process of the group, the leader first.
  static QList<pid_t> Group(pid_t group);

  QTemporaryDir work_;
  QString run_;    // the runtime folder the service and its clients share
  QString config_; // the service's configuration
  QProcess service_;
};
