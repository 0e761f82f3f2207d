// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's slow work, each on a thread of its own so that a
// large class share, or a folder of a gigabyte of other files, never holds
// up the window: reading a folder of records, and summing them up again
// under another filter.
#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "Summary.h"

class QThread;

// Every row read twice: under its child's name, and under one name for the
// whole class in a records of its own, whose summary is the class's as one
// (a summary's tallies are each child's own).
class ClassAndWhole : public ClassRecords {
public:
  static QString WholeClass() { return QStringLiteral("*"); }

  void Row(const RecordFields &row) override;
  void BeginFile() override;

  ClassRecords whole;
};

// What the window shows under one filter.
struct ShownSummaries {
  QString child; // the filter's child, empty for every child
  // Each child of the filter apart: the export, and a child's own picture.
  std::shared_ptr<const Summary> byChild = std::make_shared<const Summary>();
  // Every child of the filter together, under ClassAndWhole::WholeClass();
  // made only when the filter takes in every child.
  std::shared_ptr<const Summary> whole = std::make_shared<const Summary>();
};

ShownSummaries MakeSummaries(const ClassAndWhole &records, const SummaryFilter &filter);

// Reads a folder of records; reports how far it has come and can be
// cancelled at any time.
class ProgressReader : public QObject {
  Q_OBJECT
public:
  struct Result {
    QString folder;
    FolderRead outcome = FolderRead::Done;
    std::shared_ptr<const ClassAndWhole> records;
    ShownSummaries summaries; // of every record read, unfiltered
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

  // Right answers within this many tenths of a second are fluent.
  int fluencyTenths = DefaultFluencyTenths;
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

// Makes the summaries of records under a filter. Only the newest request is
// answered: one made while another is being worked on waits for it and
// replaces any other waiting request.
class SummaryMaker : public QObject {
  Q_OBJECT
public:
  explicit SummaryMaker(QObject *parent = nullptr);
  // Waits for the summaries being made.
  ~SummaryMaker() override;

  void Make(std::shared_ptr<const ClassAndWhole> records, const SummaryFilter &filter);
  // Whatever was asked is no longer wanted.
  void Drop();
  bool Busy() const { return thread_ != nullptr || pending_.has_value(); }

signals:
  void Made(const ShownSummaries &summaries);
  // Nothing is being made any more, whether or not anything was wanted.
  void Idle();

private:
  struct Request {
    std::shared_ptr<const ClassAndWhole> records;
    SummaryFilter filter;
  };
  void Run(Request request);

  QThread *thread_ = nullptr;
  std::optional<Request> pending_;
  bool wanted_ = false; // the summaries being made are still the newest asked for
};
