// SPDX-License-Identifier: GPL-3.0-or-later
#include "PastMissesReader.h"

#include "PastMisses.h"
#include "ReadingThread.h"

PastMissesReader::PastMissesReader(QObject *parent) : QObject(parent) {}

PastMissesReader::~PastMissesReader() {
  StopReadingThread(thread_, cancel_);
}

void PastMissesReader::Cancel() {
  StopReadingThread(thread_, cancel_);
}

void PastMissesReader::Start(const QString &folder, const QString &child, const QString &except,
                             std::function<void(std::vector<PastMiss>)> done) {
  Cancel();
  cancel_ = false;
  const quint64 generation = ++generation_;
  thread_ = QThread::create([this, folder, child, except, generation, done = std::move(done)] {
    if (onReadingThread)
      onReadingThread();
    std::vector<PastMiss> misses =
        ReadPastMisses(folder, child, except, [this](const ReadProgress &) { return !cancel_; });
    if (cancel_)
      return;
    // Queued to this object: a cancel waits for the thread before the object
    // goes, and the object's going drops the call.
    QMetaObject::invokeMethod(
        this,
        [this, misses = std::move(misses), generation, done] {
          // A read cancelled after it posted, or replaced, reports nothing.
          if (generation != generation_ || !thread_)
            return;
          thread_->wait();
          delete thread_;
          thread_ = nullptr;
          done(misses);
        },
        Qt::QueuedConnection);
  });
  thread_->start();
}
