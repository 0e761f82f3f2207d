// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassOverviewModel.h"

#include "Languages.h"

#include <QLocale>

// Any mode other than the three named here gets the division label.
QString TableName(Language language, ExerciseMode table) {
  switch (table) {
  case ExerciseMode::TS1X:
    return Text(language, TextKey::ProgressTabSumar);
  case ExerciseMode::TR1X:
    return Text(language, TextKey::ProgressTabRestar);
  case ExerciseMode::TM1X:
    return Text(language, TextKey::ProgressTabMultiplicar);
  default:
    return Text(language, TextKey::ProgressTabDividir);
  }
}

// Reads as "fluent / slow / missed", for example "12 / 3 / 1". A table with nothing asked shows a
// blank instead of "0 / 0 / 0".
QString StandingCounts(const TableStandings &standings) {
  if (standings.asked == 0)
    return QString();
  return QStringLiteral("%1 / %2 / %3")
      .arg(standings.fluent)
      .arg(standings.slow)
      .arg(standings.missed);
}

QString WeakFactsText(const std::vector<WeakFact> &facts) {
  QStringList texts;
  for (const WeakFact &fact : facts)
    texts << fact.fact;
  return texts.join(QStringLiteral(", "));
}

// An invalid date, for example a child with no day recorded, shows as a blank. A valid one is
// written day first.
QString ShortDay(const QDate &day) {
  return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// The columns are the child, then the four tables in TableModes order (columns 1 to 4), then the
// weakest facts, and last the day. Any column from 6 on gets the last-day header.
QString ClassHeader(Language language, int column) {
  if (column == 0)
    return Text(language, TextKey::ProgressColumnChild);
  if (column >= 1 && column <= 4)
    return TableName(language, TableModes[std::size_t(column - 1)]);
  if (column == 5)
    return Text(language, TextKey::ProgressColumnWeakest);
  return Text(language, TextKey::ProgressColumnLastDay);
}

// Columns 1 to 3 describe the first week (its Monday, share right, share fluent), and columns 4 to
// 6 describe the last week in the same order.
QString TrendHeader(Language language, int column) {
  switch (column) {
  case 0:
    return Text(language, TextKey::ProgressColumnTable);
  case 1:
    return Text(language, TextKey::ProgressColumnFirstWeek);
  case 4:
    return Text(language, TextKey::ProgressColumnLastWeek);
  case 2:
  case 5:
    return Text(language, TextKey::ProgressColumnShareRight);
  default:
    return Text(language, TextKey::ProgressColumnShareFluent);
  }
}

QString TrendCell(Language language, const TableTrend &trend, int column) {
  if (column == 0)
    return TableName(language, trend.mode);
  // Columns up to 3 read the first week; later ones read the last week. Example: column 5 is
  // last.right out of last.asked.
  const ModeWeek &week = column <= 3 ? trend.first : trend.last;
  // A week with nothing asked shows blank cells rather than a percentage made from a zero count.
  if (week.asked == 0)
    return QString();
  switch (column) {
  case 1:
  case 4:
    return ShortDay(week.monday);
  case 2:
  case 5:
    return QStringLiteral("%1%").arg(PercentOf(week.right, week.asked));
  default:
    return QStringLiteral("%1%").arg(PercentOf(week.fluent, week.asked));
  }
}

// The two models share this base, which holds a fixed column count and a function that names each
// column in the given language.
TextColumnsModel::TextColumnsModel(Language language, int columns, Header header, QObject *parent)
    : QAbstractTableModel(parent), language_(language), columns_(columns), header_(header) {}

int TextColumnsModel::columnCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : columns_;
}

// Only horizontal display headers are given. Rows have no header text.
QVariant TextColumnsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columns_)
    return {};
  return header_(language_, section);
}

ClassOverviewModel::ClassOverviewModel(Language language, QObject *parent)
    : TextColumnsModel(language, Columns, &ClassHeader, parent) {}

// The whole model is reset, so attached views read every row again. Nothing is merged with the
// rows that were there before.
void ClassOverviewModel::SetOverview(std::vector<ChildOverview> overview) {
  beginResetModel();
  overview_ = std::move(overview);
  endResetModel();
}

int ClassOverviewModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(overview_.size());
}

QVariant ClassOverviewModel::data(const QModelIndex &index, int role) const {
  // The row check keeps the vector index in range if an index from before a reset is used.
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= Columns)
    return {};
  const ChildOverview &child = overview_[std::size_t(index.row())];
  const int column = index.column();
  switch (role) {
  case Qt::DisplayRole:
    if (column == 0)
      return child.child;
    if (column <= 4)
      return StandingCounts(child.tables[std::size_t(column - 1)]);
    if (column == 5)
      return WeakFactsText(child.weakest);
    return ShortDay(child.lastDay);
  // Screen readers hear each table cell as a sentence that names the table and its three counts.
  // Every other column speaks its displayed text.
  case Qt::AccessibleTextRole:
    if (column >= 1 && column <= 4) {
      const TableStandings &standings = child.tables[std::size_t(column - 1)];
      return Text(language_, TextKey::ProgressClassCellSpoken)
          .arg(TableName(language_, TableModes[std::size_t(column - 1)]))
          .arg(standings.fluent)
          .arg(standings.slow)
          .arg(standings.missed);
    }
    return data(index, Qt::DisplayRole);
  case Qt::TextAlignmentRole:
    // The count columns are centred, while the name, weakest-facts and day columns are
    // left-aligned.
    return QVariant::fromValue(Qt::Alignment(
        (column >= 1 && column <= 4 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter));
  // This gives the child's name from any column of the row, so a caller can tell which child a
  // clicked cell belongs to.
  case ChildRole:
    return child.child;
  default:
    return {};
  }
}

TrendModel::TrendModel(Language language, QObject *parent)
    : TextColumnsModel(language, Columns, &TrendHeader, parent) {}

void TrendModel::SetTrends(std::vector<TableTrend> trends) {
  beginResetModel();
  trends_ = std::move(trends);
  endResetModel();
}

int TrendModel::rowCount(const QModelIndex &parent) const {
  return parent.isValid() ? 0 : static_cast<int>(trends_.size());
}

QVariant TrendModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= Columns)
    return {};
  // The table name is left-aligned and the days and percentages are right-aligned.
  if (role == Qt::TextAlignmentRole)
    return QVariant::fromValue(
        Qt::Alignment((index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
  if (role != Qt::DisplayRole)
    return {};
  return TrendCell(language_, trends_[std::size_t(index.row())], index.column());
}
