// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a folder of records on a thread of its own, so that a large class
// share, or a folder of a gigabyte of other files, never holds up the
// window: it reports how far it has come and can be cancelled at any time.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>

#include "Summary.h"

class QThread;

class ProgressReader : public QObject {
  Q_OBJECT
public:
  struct Result {
    QString folder;
    FolderRead outcome = FolderRead::Done;
    std::shared_ptr<const ClassRecords> records;
    std::shared_ptr<const Summary> summary; // of every record read, unfiltered
  };

  explicit ProgressReader(QObject *parent = nullptr);
  // Cancels a read under way and waits for its thread.
  ~ProgressReader() override;

  // Starts reading the folder; a read under way is cancelled first and its
  // result never reported.
  void Start(const QString &folder);
  // The read stops at its next progress step and reports what it had read.
  void Cancel();
  bool Reading() const { return thread_ != nullptr; }

  // How often progress is reported at most.
  std::chrono::milliseconds progressInterval{50};
  // Called on the reading thread at every progress step before the cancel is
  // looked at; empty in the program.
  std::function<void(const ReadProgress &)> onReadingThread;

signals:
  void Progress(const ReadProgress &progress);
  void Finished(const ProgressReader::Result &result);

private:
  void Stop();
  bool Step(const ReadProgress &progress, quint64 generation);
  void PostProgress(quint64 generation);

  QThread *thread_ = nullptr;
  // Counts the reads started; what an earlier read posted late is dropped.
  quint64 generation_ = 0;
  std::atomic<bool> cancel_{false};
  std::mutex mutex_; // guards latest_ and posted_
  ReadProgress latest_;
  bool posted_ = false;
  std::chrono::steady_clock::time_point lastPost_;
};
