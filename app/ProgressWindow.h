// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window: every record of a folder (and the folders below it),
// read on a thread of its own, shown per table as a grid of facts coloured
// by how they went, the signed exercises as a small table, and the answers
// over time as a chart; filtered by child and dates, exported for a
// spreadsheet. It opens over the window that opened it, inside the screen's
// work area, and scrolls where a small screen cannot show all of it.
#pragma once

#include <QSize>
#include <QWidget>

#include <array>
#include <memory>

#include "Language.h"
#include "ProgressReader.h"
#include "Summary.h"

class ClassOverviewModel;
class ModeSummaryModel;
class TrendModel;
class ProgressChart;
class ProgressModel;
class QComboBox;
class QModelIndex;
class QPagedPaintDevice;
class QDateEdit;
class QFileDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;

class ProgressWindow : public QWidget {
  Q_OBJECT
public:
  // The size it opens at when none was remembered.
  static constexpr QSize DefaultSize{1100, 760};

  // Starts reading the folder at once. Opens at size (DefaultSize when
  // empty), cut to the work area; counts right answers within fluencyTenths
  // as fluent.
  ProgressWindow(const QString &folder, Language language, QWidget *parent = nullptr,
                 QSize size = {}, int fluencyTenths = DefaultFluencyTenths);
  ~ProgressWindow() override;

  // Reads another folder instead of the one shown.
  void ReadFolder(const QString &folder);
  // Writes the summary shown (its filter applied) to the file; false, and
  // the failure shown, when it cannot be written whole.
  bool ExportTo(const QString &path);
  // Paints the pages to print of the summary shown on the device: the class
  // at a glance, then a page per child.
  bool PrintTo(QPagedPaintDevice &device) const;

  QString Folder() const { return folder_; }
  // The summary shown, each child apart: what is exported.
  const Summary &Shown() const { return *shown_.byChild; }
  ProgressReader &Reader() { return *reader_; }

signals:
  // A read has ended, done, cancelled or failed, and its picture is shown.
  void ReadFinished();
  // The picture shows the summary under the filters chosen.
  void SummaryShown();
  // The window is closing at this size (logical pixels), to be remembered.
  void Closing(QSize size);

protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

private:
  void MakeControls();
  void OnProgress(const ReadProgress &progress);
  void OnFinished(const ProgressReader::Result &result);
  void FillFilters();
  void Refilter();
  void OnMade(const ShownSummaries &summaries);
  void ShowSummary();
  void ShowChart();
  void ChooseFolder();
  void ChooseExportFile();
  void ChoosePrinter();
  void OpenChild(const QModelIndex &index);
  void SetReading(bool reading);
  void EnableExport();
  void PlaceOnFirstShow();
  void FitModesColumns();
  void ShowCounts();

  Language language_;
  QString folder_;
  QSize wanted_;
  int fluencyTenths_;
  bool placed_ = false;
  std::unique_ptr<ProgressReader> reader_;
  std::unique_ptr<SummaryMaker> maker_;
  std::shared_ptr<const ClassAndWhole> records_;
  ShownSummaries everything_; // no filter
  ShownSummaries shown_;

  QComboBox *child_ = nullptr;
  QDateEdit *from_ = nullptr;
  QDateEdit *to_ = nullptr;
  QPushButton *otherFolder_ = nullptr;
  QPushButton *export_ = nullptr;
  QPushButton *print_ = nullptr;
  ClassOverviewModel *class_ = nullptr;
  QTableView *classView_ = nullptr;
  TrendModel *trend_ = nullptr;
  QTableView *trendView_ = nullptr;
  QLabel *folderLabel_ = nullptr;
  QLabel *countsLabel_ = nullptr;
  QLabel *skippedLabel_ = nullptr;
  QLabel *messageLabel_ = nullptr;
  QProgressBar *progress_ = nullptr;
  QPushButton *cancel_ = nullptr;
  QTabWidget *tabs_ = nullptr;
  std::array<ProgressModel *, 4> grids_{};
  std::array<QTableView *, 4> gridViews_{};
  ModeSummaryModel *modes_ = nullptr;
  QTableView *modesView_ = nullptr;
  QComboBox *period_ = nullptr;
  ProgressChart *chart_ = nullptr;
};
