// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressModel.h"

#include "Languages.h"

#include <QBrush>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

// Fixed light fills, independent of the palette. The fallback after the switch is an invalid
// QColor for a value outside the enum.
QColor StandingColour(Standing standing) {
  switch (standing) {
  case Standing::NeverAsked:
    return QColor(0xee, 0xee, 0xee);
  case Standing::MostlyMissed:
    return QColor(0xf4, 0xb4, 0x8c); // orange
  case Standing::Sometimes:
    return QColor(0xf3, 0xe7, 0x7e); // yellow
  case Standing::MostlyRight:
    return QColor(0x9c, 0xcf, 0xf0); // sky blue
  }
  return {};
}

void PaintStanding(QPainter &painter, const QRect &rect, Standing standing) {
  painter.save();
  painter.fillRect(rect, StandingColour(standing));
  // Only the two weaker standings are hatched, so they differ by pattern as well as by colour.
  // MostlyMissed gets crossed lines and Sometimes one direction only.
  if (standing == Standing::MostlyMissed || standing == Standing::Sometimes) {
    // Each line starts or ends outside the rectangle, and the clip cuts it to the cell's edges.
    painter.setClipRect(rect);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(StandingColour(standing).darker(135), 1));
    // Lines 6 pixels apart, from the rectangle's own corner so that a cell
    // and its legend swatch show the same pattern.
    const int span = rect.width() + rect.height();
    for (int d = 0; d < span; d += 6) {
      // Each line runs down and to the left at 45 degrees. QRect's bottom() is inclusive, so
      // adding 1 reaches the lower edge.
      painter.drawLine(rect.left() + d, rect.top(), rect.left() + d - rect.height(),
                       rect.bottom() + 1);
      if (standing == Standing::MostlyMissed)
        painter.drawLine(rect.right() - d, rect.top(), rect.right() - d + rect.height(),
                         rect.bottom() + 1);
    }
  }
  painter.restore();
}

// The number is written in fixed notation with the given count of decimals, using the language's
// locale for the decimal separator.
QString LocaleNumber(Language language, double value, int decimals) {
  return LocaleOf(language).toString(value, 'f', decimals);
}

namespace {

TextKey StandingText(Standing standing) {
  switch (standing) {
  case Standing::NeverAsked:
    return TextKey::ProgressStandingNeverAsked;
  case Standing::MostlyMissed:
    return TextKey::ProgressStandingMostlyMissed;
  case Standing::Sometimes:
    return TextKey::ProgressStandingSometimes;
  case Standing::MostlyRight:
    return TextKey::ProgressStandingMostlyRight;
  }
  return TextKey::ProgressStandingNeverAsked;
}

TextKey ExerciseCaption(ExerciseMode mode) {
  switch (mode) {
  case ExerciseMode::TS1X:
    return TextKey::RadioButtonTS1X;
  case ExerciseMode::TR1X:
    return TextKey::RadioButtonTR1X;
  case ExerciseMode::TM1X:
    return TextKey::RadioButtonTM1X;
  case ExerciseMode::TD1X:
    return TextKey::RadioButtonTD1X;
  case ExerciseMode::SE1X:
    return TextKey::RadioButtonSE1X;
  case ExerciseMode::S3E1X:
    return TextKey::RadioButtonS3E1X;
  case ExerciseMode::ME1X:
    return TextKey::RadioButtonME1X;
  case ExerciseMode::M3E1X:
    return TextKey::RadioButtonM3E1X;
  case ExerciseMode::SE2X:
    return TextKey::RadioButtonSE2X;
  case ExerciseMode::ME2X:
    return TextKey::RadioButtonME2X;
  }
  return TextKey::RadioButtonTS1X;
}

} // namespace

ProgressModel::ProgressModel(ExerciseMode table, Language language, QObject *parent)
    : QAbstractTableModel(parent), table_(table), language_(language) {
  // Facts are worked out once per table. A cell whose fact is empty returns no data and no flags.
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column)
      facts_[row][column] = GridCellFact(table, row, column);
}

void ProgressModel::SetGrid(const Grid &grid) {
  // The whole 10×10 range is reported changed, because any cell's tally may differ.
  grid_ = grid;
  emit dataChanged(index(0, 0), index(9, 9));
}

int ProgressModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : 10;
}

int ProgressModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : 10;
}

QVariant ProgressModel::data(const QModelIndex &index, int role) const {
  // A valid index is never negative, so only the upper bounds need checking here.
  if (!index.isValid() || index.row() >= 10 || index.column() >= 10)
    return {};
  const QString &fact = facts_[index.row()][index.column()];
  if (fact.isEmpty())
    return {};
  const Tally &tally = grid_[index.row()][index.column()];
  const Standing standing = StandingOf(tally);
  // The accessible text and the tooltip share this wording, so both say the same counts.
  const auto counts = [&] {
    return tally.asked == 0 ? Text(language_, TextKey::ProgressCellNeverAsked).arg(fact)
                            : Text(language_, TextKey::ProgressCellCounts)
                                  .arg(fact)
                                  .arg(tally.right)
                                  .arg(tally.asked);
  };
  switch (role) {
  case Qt::DisplayRole:
    // The cell shows "right/asked", for example "7/10". A cell never asked shows only its colour.
    return tally.asked == 0 ? QString() : QStringLiteral("%1/%2").arg(tally.right).arg(tally.asked);
  case Qt::AccessibleTextRole:
    return counts();
  case Qt::AccessibleDescriptionRole:
    return Text(language_, StandingText(standing));
  case Qt::ToolTipRole: {
    QString tip = counts();
    // The wrong, gave-up and median lines appear only once something was asked. The standing
    // always ends the tip.
    if (tally.asked > 0)
      tip += QLatin1Char('\n') +
             Text(language_, TextKey::ProgressCellOthers).arg(tally.wrong).arg(tally.gaveUp) +
             QLatin1Char('\n') +
             Text(language_, TextKey::ProgressCellMedian)
                 .arg(LocaleNumber(language_, tally.medianSeconds, 1));
    return tip + QLatin1Char('\n') + Text(language_, StandingText(standing));
  }
  case Qt::BackgroundRole:
    return QBrush(StandingColour(standing));
  case Qt::ForegroundRole:
    // The text is black because every background comes from the fixed light colours above,
    // whatever the palette.
    return QBrush(Qt::black);
  case Qt::TextAlignmentRole:
    return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
  // The standing is returned as a plain int for delegates and tests that read it back.
  case StandingRole:
    return static_cast<int>(standing);
  case FactRole:
    return fact;
  default:
    return {};
  }
}

QVariant ProgressModel::headerData(int section, Qt::Orientation, int role) const {
  if (role == Qt::DisplayRole && section >= 0 && section < 10)
    return QString::number(section);
  return {};
}

// Cells with an empty fact can be neither selected nor focused.
Qt::ItemFlags ProgressModel::flags(const QModelIndex &index) const {
  if (!index.isValid() || facts_[index.row()][index.column()].isEmpty())
    return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

ModeSummaryModel::ModeSummaryModel(Language language, QObject *parent)
    : QAbstractTableModel(parent), language_(language) {}

void ModeSummaryModel::SetSummary(const Summary &summary, const QString &child) {
  // There is one row per mode, in the order of Modes, which data and the captions also follow.
  for (std::size_t i = 0; i < Modes.size(); ++i)
    tallies_[i] = summary.ModeTally(child, Modes[i]);
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int ModeSummaryModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(Modes.size());
}

int ModeSummaryModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : 6;
}

QVariant ModeSummaryModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
    return {};
  const Tally &tally = tallies_[index.row()];
  // The exercise name is aligned left and the numbers right, so the digits line up in each column.
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(
        Qt::Alignment((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
  if (role != Qt::DisplayRole)
    return {};
  switch (index.column()) {
  case 0:
    return ::Text(language_, ExerciseCaption(Modes[index.row()]));
  case 1:
    return tally.asked;
  case 2:
    return tally.right;
  case 3:
    return tally.wrong;
  case 4:
    return tally.gaveUp;
  default:
    // Column 5 is the median. It stays empty when nothing was asked, rather than showing a
    // misleading 0.0.
    return tally.asked == 0 ? QString() : LocaleNumber(language_, tally.medianSeconds, 1);
  }
}

QVariant ModeSummaryModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
    return {};
  static constexpr std::array<TextKey, 6> headers{
      TextKey::ProgressColumnExercise, TextKey::ProgressColumnAsked,
      TextKey::ProgressColumnRight,    TextKey::ProgressColumnWrong,
      TextKey::ProgressColumnGaveUp,   TextKey::ProgressColumnMedian};
  // Sections outside the six headers get no text.
  return section >= 0 && section < 6 ? Text(language_, headers[section]) : QVariant();
}
