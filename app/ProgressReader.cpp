// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressReader.h"

#include <QThread>

#include "ReadingThread.h"

void ClassAndWhole::Row(const RecordFields &row) {
  // Each row counts twice: once under its own child, then as a copy named WholeClass in whole.
  // Summing whole therefore adds every child into one.
  ClassRecords::Row(row);
  // Converted once and reused for every row.
  static const QByteArray wholeClass = WholeClass().toUtf8();
  RecordFields asOne = row;
  asOne.child = wholeClass;
  whole.Row(asOne);
}

ShownSummaries MakeSummaries(const ClassAndWhole &records, const SummaryFilter &filter) {
  ShownSummaries made;
  made.child = filter.child;
  made.byChild = std::make_shared<const Summary>(records, filter);
  // The whole-class summary is made only when the filter names no child. Otherwise whole stays the
  // empty Summary that ShownSummaries starts with.
  if (filter.child.isEmpty())
    made.whole = std::make_shared<const Summary>(records.whole, filter);
  return made;
}

ProgressReader::ProgressReader(QObject *parent) : QObject(parent) {}

ProgressReader::~ProgressReader() {
  Stop();
}

void ProgressReader::Stop() {
  StopReadingThread(thread_, cancel_);
}

void ProgressReader::Cancel() {
  cancel_ = true;
}

void ProgressReader::Start(const QString &folder) {
  // Stopping first keeps at most one reading thread. The new generation lets posts still queued
  // from the old read be told apart and dropped.
  Stop();
  const quint64 generation = ++generation_;
  cancel_ = false;
  {
    std::lock_guard lock(mutex_);
    // Resets the progress throttle, so a post left pending by the previous read does not hold back
    // this read's first report.
    latest_ = {};
    posted_ = false;
    lastPost_ = {};
  }
  thread_ = QThread::create([this, folder, generation] {
    Result result;
    result.folder = folder;
    auto records = std::make_shared<ClassAndWhole>();
    // Step returns false once cancel_ is set, which ends the read at its next progress step.
    result.outcome = ReadRecordFolder(folder, *records, [this, generation](const ReadProgress &p) {
      return Step(p, generation);
    });
    // The summaries of everything are wanted at once for the first picture;
    // they are made here too, so the window only shows them.
    result.summaries = MakeSummaries(*records, {});
    result.records = std::move(records);
    // Queued onto this object's thread. There the worker has finished its lambda, so the wait is
    // short; the thread is deleted before Finished is emitted.
    QMetaObject::invokeMethod(
        this,
        [this, result, generation] {
          // A read replaced by another reports nothing.
          if (generation != generation_ || !thread_)
            return;
          thread_->wait();
          delete thread_;
          thread_ = nullptr;
          emit Finished(result);
        },
        Qt::QueuedConnection);
  });
  thread_->start();
}

bool ProgressReader::Step(const ReadProgress &progress, quint64 generation) {
  if (onReadingThread)
    onReadingThread(progress);
  const auto now = std::chrono::steady_clock::now();
  bool post = false;
  {
    std::lock_guard lock(mutex_);
    latest_ = progress;
    // At most one post is queued at a time, and posts come at least progressInterval apart. Later
    // steps keep overwriting latest_, so with steps every 5 ms and a 50 ms interval about one
    // report in ten steps is posted, each showing the newest figures.
    if (!posted_ && now - lastPost_ >= progressInterval) {
      posted_ = true;
      lastPost_ = now;
      post = true;
    }
  }
  if (post)
    QMetaObject::invokeMethod(
        this, [this, generation] { PostProgress(generation); }, Qt::QueuedConnection);
  return !cancel_;
}

void ProgressReader::PostProgress(quint64 generation) {
  ReadProgress progress;
  {
    std::lock_guard lock(mutex_);
    progress = latest_;
    // Clearing posted_ lets the next step queue another report.
    posted_ = false;
  }
  if (generation == generation_ && thread_)
    emit Progress(progress);
}

SummaryMaker::SummaryMaker(QObject *parent) : QObject(parent) {}

SummaryMaker::~SummaryMaker() {
  if (thread_) {
    thread_->wait();
    delete thread_;
  }
}

void SummaryMaker::Make(std::shared_ptr<const ClassAndWhole> records, const SummaryFilter &filter) {
  Request request{std::move(records), filter};
  // While a thread runs, its result is marked unwanted, and this request waits, replacing any
  // older waiting one.
  if (thread_) {
    wanted_ = false;
    pending_ = std::move(request);
    return;
  }
  Run(std::move(request));
}

void SummaryMaker::Drop() {
  wanted_ = false;
  pending_.reset();
}

void SummaryMaker::Run(Request request) {
  wanted_ = true;
  thread_ = QThread::create([this, request] {
    ShownSummaries summaries = MakeSummaries(*request.records, request.filter);
    QMetaObject::invokeMethod(
        this,
        [this, summaries] {
          // Runs on this object's thread once the worker has posted. A waiting request starts next
          // with no signal; otherwise Made is emitted only if still wanted, then Idle.
          thread_->wait();
          delete thread_;
          thread_ = nullptr;
          if (pending_) {
            Request next = std::move(*pending_);
            pending_.reset();
            Run(std::move(next));
          } else {
            if (wanted_) {
              wanted_ = false;
              emit Made(summaries);
            }
            emit Idle();
          }
        },
        Qt::QueuedConnection);
  });
  thread_->start();
}
