// SPDX-License-Identifier: GPL-3.0-or-later
// The progress over time: questions answered per day or week as bars, the
// share answered right as a line over them. Its accessible description says
// the same figures in words, period by period; with the keyboard focus the
// arrow keys choose one period, whose figures the description then says
// alone, so a screen reader reads them one at a time.
#pragma once

#include <QWidget>

class QPainter;

#include <vector>

#include "Language.h"
#include "Summary.h"

class ProgressChart : public QWidget {
  Q_OBJECT
public:
  explicit ProgressChart(Language language, QWidget *parent = nullptr);

  // Oldest first; weeks start on the Monday given.
  void SetPeriods(std::vector<PeriodTally> periods, bool weeks);
  const std::vector<PeriodTally> &Periods() const { return periods_; }
  // The period chosen with the keyboard; -1 before any is.
  int Current() const { return current_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;

private:
  QString Describe() const;
  QString Figures(const PeriodTally &period) const;
  void Choose(int period);

  Language language_;
  std::vector<PeriodTally> periods_;
  bool weeks_ = false;
  int current_ = -1;
};

// Draws the chart of the periods in area with the painter's font, for the
// window and for a printed page: bars and labels in ink, axis rules in rule,
// the period current (if any) framed.
void PaintProgressChart(QPainter &painter, const QRect &area,
                        const std::vector<PeriodTally> &periods, Language language,
                        const QColor &ink, const QColor &rule, int current = -1);

// The top of a count axis: a round number at least as large as most, so that
// the axis marks fall on round numbers (1, 2, 5 times a power of ten, times 4).
int RoundAxisTop(int most);
