// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window shows, as item models a screen reader can walk:
// one table's 10 x 10 grid of facts, and the signed exercises one row each.
// Both only show what a Summary computed.
#pragma once

#include <QAbstractTableModel>
#include <QColor>

#include <array>

#include "Exercises.h"
#include "Language.h"
#include "Languages.h"
#include "Summary.h"

class QPainter;
class QRect;

// The fill of a cell of each standing. Light tints of a blue, a yellow and an
// orange that people with the common colour-blindnesses still tell apart,
// dark text readable on each; PaintStanding adds a pattern per standing so
// the colour is never the only sign.
QColor StandingColour(Standing standing);
// A cell's background: the colour, then no pattern (never asked, fluent),
// dots (right but slow), lines one way (sometimes) or crossed lines (mostly
// missed). Fluent is the darkest fill and never asked the lightest, so the
// five stay apart printed in grey.
void PaintStanding(QPainter &painter, const QRect &rect, Standing standing);

// Numbers as the language writes them (a decimal comma in both).
QString LocaleNumber(Language language, double value, int decimals);
// The words for a standing, as the legend and a screen reader say them.
TextKey StandingText(Standing standing);
// The exercise's name as its choice in the main window says it.
TextKey ExerciseCaption(ExerciseMode mode);
// The standings in the order a legend lists them, best first.
inline constexpr std::array<Standing, 5> LegendStandings{
    Standing::Fluent, Standing::RightButSlow, Standing::Sometimes, Standing::MostlyMissed,
    Standing::NeverAsked};

class ProgressModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Role { StandingRole = Qt::UserRole, FactRole };

  ProgressModel(ExerciseMode table, Language language, QObject *parent = nullptr);
  // The fluency time the grid's tallies were counted with, for their words.
  void SetFluencyTenths(int tenths) { fluencyTenths_ = tenths; }

  ExerciseMode Table() const { return table_; }
  // Row and column as the summary's grid indexes them.
  void SetGrid(const Grid &grid);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
  ExerciseMode table_;
  Language language_;
  int fluencyTenths_ = DefaultFluencyTenths;
  Grid grid_{};
  std::array<std::array<QString, 10>, 10> facts_; // empty where no question lands
};

// The exercises with signed numbers, one row each: asked, right, wrong,
// given up and the median seconds over all their facts.
class ModeSummaryModel : public QAbstractTableModel {
  Q_OBJECT
public:
  static constexpr std::array<ExerciseMode, 6> Modes{ExerciseMode::SE1X, ExerciseMode::S3E1X,
                                                     ExerciseMode::ME1X, ExerciseMode::M3E1X,
                                                     ExerciseMode::SE2X, ExerciseMode::ME2X};

  explicit ModeSummaryModel(Language language, QObject *parent = nullptr);

  // The child's tallies in the summary.
  void SetSummary(const Summary &summary, const QString &child);

  int rowCount(const QModelIndex &parent = {}) const override;
  int columnCount(const QModelIndex &parent = {}) const override;
  QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;

private:
  Language language_;
  std::array<Tally, Modes.size()> tallies_{};
};
