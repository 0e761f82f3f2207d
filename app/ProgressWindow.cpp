// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressWindow.h"

#include "Languages.h"
#include "Look.h"
#include "ProgressChart.h"
#include "ProgressModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Ties one table tab to its exercise mode and to the texts for its tab title, its grid caption and
// its accessible name. A tab's index in TableTabs is also its index into grids_ and gridViews_.
struct TableTab {
  ExerciseMode mode;
  TextKey tab;
  TextKey layout;
  TextKey name;
};
// The order here is the order of the tabs, so tab i always shows grids_[i]. ShowSummary walks the
// same array to give each grid the tallies of its own mode.
constexpr std::array<TableTab, 4> TableTabs{{
    {ExerciseMode::TS1X, TextKey::ProgressTabSumar, TextKey::ProgressGridTS1X,
     TextKey::RadioButtonTS1X},
    {ExerciseMode::TR1X, TextKey::ProgressTabRestar, TextKey::ProgressGridTR1X,
     TextKey::RadioButtonTR1X},
    {ExerciseMode::TM1X, TextKey::ProgressTabMultiplicar, TextKey::ProgressGridTM1X,
     TextKey::RadioButtonTM1X},
    {ExerciseMode::TD1X, TextKey::ProgressTabDividir, TextKey::ProgressGridTD1X,
     TextKey::RadioButtonTD1X},
}};

// The size of one grid cell in logical pixels. Each grid view's minimum size reserves ten columns
// and ten rows of it, and the legend swatches are cut from it.
constexpr int CellWidth = 46;
constexpr int CellHeight = 26;

// Paints a cell's standing (colour and pattern) under its text, and marks the
// selected cell with a frame instead of a fill, so its standing stays seen.
class StandingDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // A cell whose model gives no StandingRole (an invalid variant) is painted the default way.
  // Otherwise the standing is painted first, then the style draws the text over it with its own
  // background and highlight cleared, then a frame marks selection or focus.
  void paint(QPainter *painter, const QStyleOptionViewItem &option,
             const QModelIndex &index) const override {
    const QVariant standing = index.data(ProgressModel::StandingRole);
    if (!standing.isValid()) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    PaintStanding(*painter, option.rect, static_cast<Standing>(standing.toInt()));
    // The copy is filled from the model by initStyleOption, while option keeps its original state
    // bits for the frame check below.
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    // If the brush and the selected state stayed, the style would paint its own background or
    // highlight over the standing just painted.
    plain.backgroundBrush = Qt::NoBrush;
    const bool selected = plain.state & QStyle::State_Selected;
    plain.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, widget);
    // This reads option rather than plain, because the focus bit was cleared from plain above.
    if (selected || (option.state & QStyle::State_HasFocus)) {
      painter->save();
      painter->setPen(QPen(Qt::black, 2));
      // The rectangle is inset by one pixel so the 2-pixel pen's stroke falls inside the cell's
      // own rectangle.
      painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
      painter->restore();
    }
  }
};

// The pixmap has size times ratio physical pixels and is tagged with that ratio, so it lays out at
// size and stays sharp on dense screens. For example, 23×20 at ratio 2 is 46×40 pixels. It uses
// the same PaintStanding as the cells, with a grey border.
QPixmap Swatch(Standing standing, const QSize &size, qreal ratio) {
  QPixmap pixmap(size * ratio);
  pixmap.setDevicePixelRatio(ratio);
  QPainter painter(&pixmap);
  PaintStanding(painter, QRect(QPoint(), size), standing);
  painter.setPen(Qt::gray);
  // The rectangle shrinks by one on the right and bottom because a 1-pixel drawRect covers one
  // pixel more than the rectangle's width and height.
  painter.drawRect(QRect(QPoint(), size).adjusted(0, 0, -1, -1));
  return pixmap;
}

} // namespace

// shown_(everything_) is valid because everything_ is declared before shown_ and so is built
// first. MakeControls must run before ReadFolder, which writes to the labels, the progress bar and
// the buttons it creates.
ProgressWindow::ProgressWindow(const QString &folder, Language language, QWidget *parent)
    : QWidget(parent, Qt::Window), language_(language), folder_(folder),
      reader_(std::make_unique<ProgressReader>()), maker_(std::make_unique<SummaryMaker>()),
      shown_(everything_) {
  UseProgramLook();
  setWindowTitle(Text(language, TextKey::ProgressWindowTitle));
  setObjectName(QStringLiteral("ProgressWindow"));
  MakeControls();
  resize(1100, 760);
  // The reader and maker signals are connected before ReadFolder starts the first read, so none of
  // its progress or its end is missed.
  connect(reader_.get(), &ProgressReader::Progress, this, &ProgressWindow::OnProgress);
  connect(reader_.get(), &ProgressReader::Finished, this, &ProgressWindow::OnFinished);
  connect(maker_.get(), &SummaryMaker::Made, this, &ProgressWindow::OnMade);
  // Idle lets the export button come back once the maker has no summary in the making.
  connect(maker_.get(), &SummaryMaker::Idle, this, &ProgressWindow::EnableExport);
  ReadFolder(folder);
}

ProgressWindow::~ProgressWindow() = default;

// Widgets are built top to bottom: filters and buttons, the status row, the message, the grid tabs
// with legend beside the signed-exercise table, then the period chooser and chart. Signals are
// wired only at the end, once child_, from_ and to_ all exist for Refilter.
void ProgressWindow::MakeControls() {
  const auto text = [this](TextKey key) { return Text(language_, key); };
  auto *layout = new QVBoxLayout(this);

  // The filters and the folder and file buttons.
  auto *filters = new QHBoxLayout;
  auto *childLabel = new QLabel(text(TextKey::ProgressChildLabel), this);
  child_ = new QComboBox(this);
  child_->setObjectName(QStringLiteral("child"));
  child_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  child_->setMinimumContentsLength(16);
  childLabel->setBuddy(child_);
  // Both date edits take the interface language's locale for the calendar, but always display
  // day/month/year whatever that locale's own format.
  auto makeDate = [this](const QString &name) {
    auto *edit = new QDateEdit(this);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setLocale(LocaleOf(language_));
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return edit;
  };
  auto *fromLabel = new QLabel(text(TextKey::ProgressFromLabel), this);
  from_ = makeDate(QStringLiteral("from"));
  fromLabel->setBuddy(from_);
  auto *toLabel = new QLabel(text(TextKey::ProgressToLabel), this);
  to_ = makeDate(QStringLiteral("to"));
  toLabel->setBuddy(to_);
  otherFolder_ = new QPushButton(text(TextKey::ProgressOtherFolder), this);
  otherFolder_->setObjectName(QStringLiteral("otherFolder"));
  export_ = new QPushButton(text(TextKey::ProgressExportCsv), this);
  export_->setObjectName(QStringLiteral("export"));
  for (QWidget *widget :
       std::initializer_list<QWidget *>{childLabel, child_, fromLabel, from_, toLabel, to_})
    filters->addWidget(widget);
  filters->addStretch(1);
  filters->addWidget(otherFolder_);
  filters->addWidget(export_);
  layout->addLayout(filters);

  // Where the records come from, how the read goes, what it left out.
  auto *status = new QHBoxLayout;
  folderLabel_ = new QLabel(this);
  folderLabel_->setObjectName(QStringLiteral("folder"));
  folderLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  countsLabel_ = new QLabel(this);
  countsLabel_->setObjectName(QStringLiteral("counts"));
  skippedLabel_ = new QLabel(this);
  skippedLabel_->setObjectName(QStringLiteral("skipped"));
  messageLabel_ = new QLabel(this);
  messageLabel_->setObjectName(QStringLiteral("message"));
  progress_ = new QProgressBar(this);
  progress_->setObjectName(QStringLiteral("progress"));
  progress_->setTextVisible(false);
  progress_->setAccessibleName(text(TextKey::ProgressReading));
  progress_->setMaximumWidth(200);
  cancel_ = new QPushButton(text(TextKey::ProgressCancel), this);
  cancel_->setObjectName(QStringLiteral("cancel"));
  status->addWidget(folderLabel_, 1);
  status->addWidget(countsLabel_);
  status->addWidget(skippedLabel_);
  status->addWidget(progress_);
  status->addWidget(cancel_);
  layout->addLayout(status);
  messageLabel_->setWordWrap(true);
  layout->addWidget(messageLabel_);

  // The four tables' grids and, beside them, the signed exercises.
  auto *middle = new QHBoxLayout;
  auto *gridSide = new QVBoxLayout;
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("tables"));
  // Each of the four models is parented to the window, while its view and delegate belong to the
  // tab page.
  for (std::size_t i = 0; i < TableTabs.size(); ++i) {
    const TableTab &tab = TableTabs[i];
    auto *page = new QWidget(tabs_);
    auto *pageLayout = new QVBoxLayout(page);
    auto *caption = new QLabel(text(tab.layout), page);
    grids_[i] = new ProgressModel(tab.mode, language_, this);
    auto *view = new QTableView(page);
    gridViews_[i] = view;
    // Each view's object name is "grid" followed by that mode's exercise name, so it differs per
    // tab.
    view->setObjectName(QStringLiteral("grid%1").arg(QLatin1String(ExerciseOf(tab.mode).name)));
    view->setModel(grids_[i]);
    view->setItemDelegate(new StandingDelegate(view));
    view->setAccessibleName(Text(language_, tab.name));
    view->setAccessibleDescription(text(tab.layout));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setTabKeyNavigation(false);
    view->setCornerButtonEnabled(false);
    // Wide enough for the counts of a class's year ("1234/1500").
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->horizontalHeader()->setMinimumSectionSize(CellWidth);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(CellHeight);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With a frame width of 1, frame is 2, so the minimum is the row header's width + 460 + 2 by
    // the column header's height + 260 + 2.
    const int frame = 2 * view->frameWidth();
    view->setMinimumSize(view->verticalHeader()->sizeHint().width() + 10 * CellWidth + frame,
                         view->horizontalHeader()->sizeHint().height() + 10 * CellHeight + frame);
    caption->setBuddy(view);
    pageLayout->addWidget(caption);
    pageLayout->addWidget(view, 1);
    tabs_->addTab(page, text(tab.tab));
    tabs_->setTabToolTip(static_cast<int>(i), Text(language_, tab.name));
  }
  gridSide->addWidget(tabs_, 1);

  // The legend: the same colour and pattern as the cells, with their words.
  auto *legend = new QWidget(this);
  legend->setObjectName(QStringLiteral("legend"));
  legend->setAccessibleName(text(TextKey::ProgressLegendName));
  auto *legendLayout = new QHBoxLayout(legend);
  legendLayout->setContentsMargins(0, 0, 0, 0);
  // The legend runs from the best standing to never asked, each as a swatch, its words and a
  // 12-pixel gap.
  constexpr std::array<std::pair<Standing, TextKey>, 4> standings{{
      {Standing::MostlyRight, TextKey::ProgressStandingMostlyRight},
      {Standing::Sometimes, TextKey::ProgressStandingSometimes},
      {Standing::MostlyMissed, TextKey::ProgressStandingMostlyMissed},
      {Standing::NeverAsked, TextKey::ProgressStandingNeverAsked},
  }};
  for (const auto &[standing, words] : standings) {
    auto *swatch = new QLabel(legend);
    // Each swatch is 23×20 logical pixels: half a cell's width and its height less six.
    swatch->setPixmap(Swatch(standing, QSize(CellWidth / 2, CellHeight - 6), devicePixelRatioF()));
    auto *label = new QLabel(text(words), legend);
    legendLayout->addWidget(swatch);
    legendLayout->addWidget(label);
    legendLayout->addSpacing(12);
  }
  legendLayout->addStretch(1);
  gridSide->addWidget(legend);
  middle->addLayout(gridSide, 1);

  auto *signedBox = new QGroupBox(text(TextKey::ProgressSignedTitle), this);
  auto *signedLayout = new QVBoxLayout(signedBox);
  modes_ = new ModeSummaryModel(language_, this);
  modesView_ = new QTableView(signedBox);
  modesView_->setObjectName(QStringLiteral("signedModes"));
  modesView_->setAccessibleName(text(TextKey::ProgressSignedTitle));
  modesView_->setModel(modes_);
  modesView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  modesView_->setSelectionBehavior(QAbstractItemView::SelectRows);
  modesView_->setTabKeyNavigation(false);
  // Rows are exercises and carry no number, so the row header is hidden.
  modesView_->verticalHeader()->hide();
  modesView_->setWordWrap(false);
  modesView_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  modesView_->horizontalHeader()->setStretchLastSection(true);
  signedLayout->addWidget(modesView_);
  middle->addWidget(signedBox, 1);
  layout->addLayout(middle, 3);

  // The chart, per day or per week.
  auto *chartBar = new QHBoxLayout;
  // Item 0 is per day and item 1 per week; ShowChart depends on this order, taking index 1 as
  // weeks.
  period_ = new QComboBox(this);
  period_->setObjectName(QStringLiteral("period"));
  period_->addItem(text(TextKey::ProgressPerDay));
  period_->addItem(text(TextKey::ProgressPerWeek));
  period_->setAccessibleName(text(TextKey::ProgressChartPeriodName));
  chartBar->addWidget(period_);
  chartBar->addStretch(1);
  layout->addLayout(chartBar);
  chart_ = new ProgressChart(language_, this);
  chart_->setObjectName(QStringLiteral("chart"));
  layout->addWidget(chart_, 2);

  // A change to the child or either date sums again through Refilter. A period change only redraws
  // the chart from shown_.
  connect(child_, &QComboBox::currentIndexChanged, this, &ProgressWindow::Refilter);
  connect(from_, &QDateEdit::dateChanged, this, &ProgressWindow::Refilter);
  connect(to_, &QDateEdit::dateChanged, this, &ProgressWindow::Refilter);
  connect(period_, &QComboBox::currentIndexChanged, this, &ProgressWindow::ShowChart);
  connect(otherFolder_, &QPushButton::clicked, this, &ProgressWindow::ChooseFolder);
  connect(export_, &QPushButton::clicked, this, &ProgressWindow::ChooseExportFile);
  // The button is disabled after one click so cancelling is asked once. It stays so until
  // SetReading(false) hides it when the read ends.
  connect(cancel_, &QPushButton::clicked, this, [this] {
    reader_->Cancel();
    cancel_->setEnabled(false);
  });
}

// The new folder's name shows at once. Until OnFinished, records_ and the picture stay those of
// the previous read. The maker is dropped before the reader starts, the same call Refilter makes
// when no filter is left.
void ProgressWindow::ReadFolder(const QString &folder) {
  folderLabel_->setText(
      Text(language_, TextKey::ProgressFolderShown).arg(QDir::toNativeSeparators(folder)));
  messageLabel_->setText(Text(language_, TextKey::ProgressReading));
  maker_->Drop();
  SetReading(true);
  reader_->Start(folder);
}

// While reading, the bar starts as a busy indicator (range 0 to 0) until OnProgress has file
// counts.
void ProgressWindow::SetReading(bool reading) {
  progress_->setVisible(reading);
  cancel_->setVisible(reading);
  cancel_->setEnabled(reading);
  if (reading)
    progress_->setRange(0, 0);
  EnableExport();
}

// The button is enabled only when no read runs and the maker is not busy.
void ProgressWindow::EnableExport() {
  // What is exported is always what is shown.
  export_->setEnabled(!reader_->Reading() && !maker_->Busy());
}

// While files are still being listed, or none are known yet, the bar stays busy; the zero check
// also keeps the division below from dividing by zero. Otherwise it counts in thousandths: 37 of
// 120 files gives 1000 × 37 / 120 = 308.
void ProgressWindow::OnProgress(const ReadProgress &progress) {
  if (progress.listing || progress.filesListed == 0) {
    progress_->setRange(0, 0);
    return;
  }
  progress_->setRange(0, 1000);
  progress_->setValue(static_cast<int>(1000 * progress.filesRead / progress.filesListed));
  messageLabel_->setText(Text(language_, TextKey::ProgressReadingFiles)
                             .arg(progress.filesRead)
                             .arg(progress.filesListed));
}

// folder_, records_ and everything_ are replaced in every outcome, including cancelled or failed
// reads, and the message tells which outcome it was. Filters are refilled for the new records
// before Refilter applies them. Export comes back only after SetReading(false), then ReadFinished
// is emitted.
void ProgressWindow::OnFinished(const ProgressReader::Result &result) {
  folder_ = result.folder;
  records_ = result.records;
  everything_ = result.summaries;
  const QString shownFolder = QDir::toNativeSeparators(folder_);
  switch (result.outcome) {
  case FolderRead::Done:
    messageLabel_->clear();
    break;
  case FolderRead::Cancelled:
    messageLabel_->setText(Text(language_, TextKey::ProgressReadCancelled));
    break;
  case FolderRead::Missing:
    messageLabel_->setText(Text(language_, TextKey::ProgressFolderMissing).arg(shownFolder));
    break;
  case FolderRead::Unreadable:
    messageLabel_->setText(Text(language_, TextKey::ProgressFolderUnreadable).arg(shownFolder));
    break;
  }
  // Counts use the interface language's digit grouping.
  const QLocale locale = LocaleOf(language_);
  countsLabel_->setText(Text(language_, TextKey::ProgressRecordsRead)
                            .arg(locale.toString(records_->recordFiles))
                            .arg(locale.toString(static_cast<qulonglong>(records_->Size()))));
  const qint64 skipped = records_->badLines;
  skippedLabel_->setVisible(skipped > 0);
  // For exactly one skipped line, the wording has no number. For none, the label is hidden, even
  // though the plural text is set.
  skippedLabel_->setText(
      skipped == 1 ? Text(language_, TextKey::ProgressSkippedLine)
                   : Text(language_, TextKey::ProgressSkippedLines).arg(locale.toString(skipped)));
  FillFilters();
  Refilter();
  SetReading(false);
  emit ReadFinished();
}

// The blockers stop clearing, refilling and redating from calling Refilter several times on
// half-set filters. OnFinished calls it once afterwards.
void ProgressWindow::FillFilters() {
  const QSignalBlocker blockChild(child_);
  const QSignalBlocker blockFrom(from_);
  const QSignalBlocker blockTo(to_);
  // Another folder is another class: its filters start open.
  child_->clear();
  // The empty string stands for every child; Refilter treats an empty child as no child filter.
  child_->addItem(Text(language_, TextKey::ProgressEveryChild), QString());
  for (const QString &name : everything_.byChild->Children())
    child_->addItem(name, name);
  child_->setCurrentIndex(0);

  const QDate first = everything_.byChild->FirstDay();
  const QDate last = everything_.byChild->LastDay();
  // Without a valid first and last day, both edits are disabled and set to today. Otherwise the
  // edits' range is the span of the records, and they open on its ends.
  const bool any = first.isValid() && last.isValid();
  for (QDateEdit *edit : {from_, to_}) {
    edit->setEnabled(any);
    if (any)
      edit->setDateRange(first, last);
  }
  from_->setDate(any ? first : QDate::currentDate());
  to_->setDate(any ? last : QDate::currentDate());
}

// A date goes into the filter only when its edit differs from the records' first or last day, so
// the full span counts as no filter. Moving "from" one day later sets filter.from and sends the
// work to the maker. With no child and no dates, everything_ is shown at once without summing.
void ProgressWindow::Refilter() {
  if (!records_)
    return;
  SummaryFilter filter;
  filter.child = child_->currentData().toString();
  if (from_->date() != everything_.byChild->FirstDay())
    filter.from = from_->date();
  if (to_->date() != everything_.byChild->LastDay())
    filter.to = to_->date();
  if (filter.child.isEmpty() && filter.from.isNull() && filter.to.isNull()) {
    maker_->Drop();
    shown_ = everything_;
    ShowSummary();
  } else {
    // A class's year of answers takes a while to sum up again; meanwhile
    // the window shows the picture it has.
    maker_->Make(records_, filter);
  }
  EnableExport();
}

// The maker's result becomes the picture shown, replacing any earlier one.
void ProgressWindow::OnMade(const ShownSummaries &summaries) {
  shown_ = summaries;
  ShowSummary();
}

// The whole class is summed as a single entry named by WholeClass() in shown_.whole. A chosen
// child is looked up by name in shown_.byChild. The chart and export always use byChild.
void ProgressWindow::ShowSummary() {
  // A child's own tallies, or the class's as one.
  const bool wholeClass = shown_.child.isEmpty();
  const Summary &summary = wholeClass ? *shown_.whole : *shown_.byChild;
  const QString name = wholeClass ? ClassAndWhole::WholeClass() : shown_.child;
  for (std::size_t i = 0; i < TableTabs.size(); ++i)
    grids_[i]->SetGrid(summary.TableGrid(name, TableTabs[i].mode));
  modes_->SetSummary(summary, name);
  ShowChart();
  emit SummaryShown();
}

// The chart is rebuilt from shown_ with the period chosen, without summing again.
void ProgressWindow::ShowChart() {
  const bool weeks = period_->currentIndex() == 1;
  const Summary &summary = *shown_.byChild;
  chart_->SetPeriods(weeks ? summary.PerWeek() : summary.PerDay(), weeks);
}

// The dialog is non-modal through open() and is deleted on closing. It starts at the current
// folder, and choosing a folder reads it through ReadFolder.
void ProgressWindow::ChooseFolder() {
  auto *dialog = new QFileDialog(this, Text(language_, TextKey::ProgressOtherFolderTitle), folder_);
  dialog->setObjectName(QStringLiteral("folderDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setFileMode(QFileDialog::Directory);
  dialog->setOption(QFileDialog::ShowDirsOnly);
  connect(dialog, &QFileDialog::fileSelected, this, &ProgressWindow::ReadFolder);
  dialog->open();
}

// The dialog starts in the Documents folder, or the home folder when Documents has no path or does
// not exist. The default suffix adds ".csv" to a name typed without one.
void ProgressWindow::ChooseExportFile() {
  QString where = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (where.isEmpty() || !QDir(where).exists())
    where = QDir::homePath();
  auto *dialog = new QFileDialog(this, Text(language_, TextKey::ProgressExportTitle), where,
                                 QStringLiteral("CSV (*.csv)"));
  dialog->setObjectName(QStringLiteral("exportDialog"));
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setDefaultSuffix(QStringLiteral("csv"));
  dialog->selectFile(Text(language_, TextKey::ProgressExportFileName));
  connect(dialog, &QFileDialog::fileSelected, this, &ProgressWindow::ExportTo);
  dialog->open();
}

// QSaveFile writes to a temporary file and replaces the target only on commit. A failed open, a
// short write or a failed commit therefore leaves any existing file as it was and reports failure.
// The wait cursor covers only building the CSV.
bool ProgressWindow::ExportTo(const QString &path) {
  QSaveFile file(path);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QByteArray csv = shown_.byChild->ExportCsv();
  QApplication::restoreOverrideCursor();
  const bool saved =
      file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.commit();
  messageLabel_->setText(
      Text(language_, saved ? TextKey::ProgressExportSaved : TextKey::ProgressExportFailed)
          .arg(QDir::toNativeSeparators(path)));
  return saved;
}
