// SPDX-License-Identifier: GPL-3.0-or-later
// The misses of earlier runs read on a thread of their own: a log folder may
// hold a huge file, or something that only looks like a record, and the main
// window must appear at its usual time whatever it holds.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <vector>

#include "Rehearsal.h"

class QThread;

class PastMissesReader : public QObject {
public:
  explicit PastMissesReader(QObject *parent = nullptr);
  // Cancels a read under way and waits for its thread.
  ~PastMissesReader() override;

  // Reads the child's misses in folder (ReadPastMisses); done is called on
  // this object's thread with them, unless the read is cancelled first.
  void Start(const QString &folder, const QString &child, const QString &except,
             std::function<void(std::vector<PastMiss>)> done);
  // Stops a read under way, whose result is then never reported.
  void Cancel();
  bool Reading() const { return thread_ != nullptr; }

  // Called on the reading thread before the read; empty in the program.
  std::function<void()> onReadingThread;

private:
  QThread *thread_ = nullptr;
  std::atomic<bool> cancel_{false};
  // Counts the reads started; what an earlier read posted late is dropped.
  quint64 generation_ = 0;
};
