// SPDX-License-Identifier: GPL-3.0-or-later
// The class at a glance in the progress window, as item models a screen
// reader can walk: one row per child, those who need help first, and one
// row per table with its first and last week. Both only show what
// ClassOverview computed.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "ClassOverview.h"
#include "Language.h"

// Rows of texts under a header per column, in the interface language.
class TextColumnsModel : public QAbstractTableModel {
public:
  using Header = QString (*)(Language language, int column);
  TextColumnsModel(Language language, int columns, Header header, QObject *parent);

  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

protected:
  Language language_;

private:
  int columns_;
  Header header_;
};

class ClassOverviewModel : public TextColumnsModel {
  Q_OBJECT
public:
  enum Role { ChildRole = Qt::UserRole };
  // Child, the four tables, the weakest facts, the last day.
  static constexpr int Columns = 7;

  explicit ClassOverviewModel(Language language, QObject *parent = nullptr);

  void SetOverview(std::vector<ChildOverview> overview);
  const std::vector<ChildOverview> &Overview() const { return overview_; }

  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
  std::vector<ChildOverview> overview_;
};

// Table; first week, its share right and fluent; the same for the last.
class TrendModel : public TextColumnsModel {
  Q_OBJECT
public:
  static constexpr int Columns = 7;

  explicit TrendModel(Language language, QObject *parent = nullptr);
  void SetTrends(std::vector<TableTrend> trends);
  int rowCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
  std::vector<TableTrend> trends_;
};

// The texts both the window and a printed page show.
QString TableName(Language language, ExerciseMode table);
QString StandingCounts(const TableStandings &standings);   // "3 / 5 / 1"
QString WeakFactsText(const std::vector<WeakFact> &facts); // "7 x 8, 6 x 7"
QString ShortDay(const QDate &day);                        // "02/03/2026"
QString ClassHeader(Language language, int column);
QString TrendHeader(Language language, int column);
QString TrendCell(Language language, const TableTrend &trend, int column);
