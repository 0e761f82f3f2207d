// SPDX-License-Identifier: GPL-3.0-or-later
// A speech-dispatcher of a test's own, on a private runtime folder, logging
// every command, with its sound going to ALSA's null device: started, killed
// with its synthesis modules, and started again.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class SpeechService {
public:
  // Fills the work folder with the service's configuration (the system's,
  // with the extra lines given) and points this process's clients at its
  // runtime folder; their own configuration forbids them to start a service
  // of their own, so only the test starts and stops it. False on failure.
  bool Prepare(const QByteArray &extraConfig = {});

  // Started and answering on its socket; false when it did not come up.
  bool Start();
  // Kills it with its synthesis modules; no-op when not running.
  void Kill();

  QByteArray Log() const { return Read(LogPath()); }
  QString LogPath() const { return run_ + "/speech-dispatcher/log/speech-dispatcher.log"; }

  ~SpeechService() { Kill(); }

private:
  static QByteArray Read(const QString &path);

  QTemporaryDir work_;
  QString run_;    // the runtime folder the service and its clients share
  QString config_; // the service's configuration
  QProcess service_;
};
