// SPDX-License-Identifier: GPL-3.0-or-later
// The session ending while the program runs: a log-out, a shut-down, or a
// service manager stopping it sends SIGTERM; a closed terminal or a lost
// remote desktop sends SIGHUP. Either is a request to close, answered as the
// close button is, so the run's choices and files are kept.
#pragma once

#include <QObject>

#include <csignal>

class QSocketNotifier;

class SessionEnd : public QObject {
  Q_OBJECT
public:
  // Catches SIGTERM and SIGHUP for as long as the object lives; one at a
  // time. The handler only writes a byte to a pipe, which wakes the event
  // loop: nothing else is safe in a signal handler.
  explicit SessionEnd(QObject *parent = nullptr);
  ~SessionEnd() override;
  SessionEnd(const SessionEnd &) = delete;
  SessionEnd &operator=(const SessionEnd &) = delete;

signals:
  // In the main thread, from the event loop (or from a wait that keeps
  // handling events), once per signal received.
  void Requested(int signalNumber);

private:
  void Drain();

  QSocketNotifier *notifier_ = nullptr;
  struct sigaction oldTerm_ {};
  struct sigaction oldHup_ {};
};
