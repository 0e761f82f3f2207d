// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressChart.h"

#include "Languages.h"
#include "ProgressModel.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr int AxisMarks = 4;
const QColor BarColour(0x56, 0xb4, 0xe9);  // sky blue
const QColor LineColour(0xb8, 0x4a, 0x00); // dark orange, apart from the bars in any vision

// Rounded to the nearest whole per cent, with a period where nothing was asked counted as 0. For
// example, 2 right of 3 asked gives lround(66.67) = 67.
int PercentRight(const PeriodTally &period) {
  return period.asked == 0 ? 0 : static_cast<int>(std::lround(100.0 * period.right / period.asked));
}

} // namespace

// Worked examples: most 37 gives rough 9.25 and power 1. The steps 1, 2 and 5 all fall short, so
// the power becomes 10 and the step 10 fits, giving a top of 40. Most 5 gives rough 1.25, so the
// step is 2 and the top is 8.
int RoundAxisTop(int most) {
  if (most <= AxisMarks)
    return AxisMarks;
  // The step between two marks: the smallest 1, 2 or 5 times a power of ten
  // with AxisMarks steps reaching most.
  const double rough = static_cast<double>(most) / AxisMarks;
  double power = std::pow(10.0, std::floor(std::log10(rough)));
  for (;;) {
    for (const double factor : {1.0, 2.0, 5.0}) {
      const double step = factor * power;
      if (step >= rough && std::fmod(step, 1.0) == 0)
        return static_cast<int>(step) * AxisMarks;
    }
    // No step in this decade reached rough, so the next decade starts at 10 × power, which is
    // above rough because power is the largest power of ten not above it. The loop therefore ends
    // there.
    power *= 10;
  }
}

// The description is set at once, so a screen reader has words for the chart (the "nothing" text)
// before any periods arrive.
ProgressChart::ProgressChart(Language language, QWidget *parent)
    : QWidget(parent), language_(language) {
  setAccessibleName(Text(language, TextKey::ProgressChartName));
  setAccessibleDescription(Describe());
  setAutoFillBackground(true);
  setBackgroundRole(QPalette::Base);
}

// The description is refreshed together with the repaint, so the spoken figures and the drawn bars
// always describe the same periods.
void ProgressChart::SetPeriods(std::vector<PeriodTally> periods, bool weeks) {
  periods_ = std::move(periods);
  weeks_ = weeks;
  setAccessibleDescription(Describe());
  update();
}

QSize ProgressChart::sizeHint() const {
  return {560, 220};
}

QSize ProgressChart::minimumSizeHint() const {
  return {280, 150};
}

// One sentence per period, joined with ". " and closed with a full stop. The day or week wording
// follows the flag given to SetPeriods.
QString ProgressChart::Describe() const {
  if (periods_.empty())
    return Text(language_, TextKey::ProgressChartNothing);
  QStringList lines;
  const QLocale locale = LocaleOf(language_);
  const TextKey figures =
      weeks_ ? TextKey::ProgressChartWeekFigures : TextKey::ProgressChartDayFigures;
  for (const PeriodTally &period : periods_)
    lines << Text(language_, figures)
                 .arg(locale.toString(period.start, QLocale::ShortFormat))
                 .arg(period.asked)
                 .arg(PercentRight(period));
  return lines.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void ProgressChart::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  const QColor ink = palette().color(QPalette::Text);

  // The empty case must return here, because max_element below dereferences its result and needs
  // at least one period.
  if (periods_.empty()) {
    painter.setPen(ink);
    painter.drawText(rect(), Qt::AlignCenter, Text(language_, TextKey::ProgressChartNothing));
    return;
  }

  const int most = std::max_element(periods_.begin(), periods_.end(), [](auto &a, auto &b) {
                     return a.asked < b.asked;
                   })->asked;
  // The top is at least AxisMarks, so bar heights never divide by zero. It is always a whole step
  // times AxisMarks, so the count labels below come out exact.
  const int top = RoundAxisTop(most);
  const QString widest = QString::number(top);
  const int left = metrics.horizontalAdvance(widest) + 10;
  const int right = metrics.horizontalAdvance(QStringLiteral("100%")) + 10;
  // Two lines are left above for the legend, and one line plus 8 pixels below for the dates. The
  // left margin fits the widest count label and the right margin fits "100%".
  const QRect plot(left, 2 * line, width() - left - right, height() - 2 * line - line - 8);
  // A widget this small gets only its background; nothing is drawn squeezed.
  if (plot.width() < 20 || plot.height() < 20)
    return;

  // The legend: a bar's swatch and a stretch of line with its mark.
  int x = plot.left();
  const int legendY = line / 2;
  painter.fillRect(QRect(x, legendY + 2, 12, line - 4), BarColour);
  x += 16;
  painter.setPen(ink);
  const QString barsText = Text(language_, TextKey::ProgressChartBars);
  painter.drawText(QPoint(x, legendY + metrics.ascent()), barsText);
  x += metrics.horizontalAdvance(barsText) + 20;
  painter.setPen(QPen(LineColour, 2));
  painter.drawLine(x, legendY + line / 2, x + 20, legendY + line / 2);
  painter.setBrush(LineColour);
  painter.drawEllipse(QPointF(x + 10, legendY + line / 2.0), 3, 3);
  x += 24;
  painter.setPen(ink);
  painter.drawText(QPoint(x, legendY + metrics.ascent()),
                   Text(language_, TextKey::ProgressChartLine));

  // Axis marks: counts on the left, per cent right on the right.
  painter.setPen(QPen(palette().color(QPalette::Mid), 1));
  for (int mark = 0; mark <= AxisMarks; ++mark) {
    // Integer arithmetic: mark 0 is the bottom edge and mark AxisMarks the top, with the rules
    // shared by both axes.
    const int y = plot.bottom() - mark * plot.height() / AxisMarks;
    painter.drawLine(plot.left(), y, plot.right(), y);
  }
  painter.setPen(ink);
  for (int mark = 0; mark <= AxisMarks; ++mark) {
    const int y = plot.bottom() - mark * plot.height() / AxisMarks;
    const QRect leftLabel(0, y - line / 2, left - 5, line);
    painter.drawText(leftLabel, Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(top / AxisMarks * mark));
    const QRect rightLabel(plot.right() + 5, y - line / 2, right - 5, line);
    painter.drawText(rightLabel, Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1%").arg(100 / AxisMarks * mark));
  }

  // Bars, and a date under as many of them as there is room for.
  const int count = static_cast<int>(periods_.size());
  const double slot = static_cast<double>(plot.width()) / count;
  const QString dateFormat = QStringLiteral("dd/MM");
  const int dateWidth = metrics.horizontalAdvance(QStringLiteral("00/00")) + 8;
  // With dates 40 pixels wide and slots 12 pixels wide, ceil(3.33) = 4, so every fourth bar gets a
  // date, starting with the first.
  const int labelEvery = std::max(1, static_cast<int>(std::ceil(dateWidth / slot)));
  QPainterPath share;
  for (int i = 0; i < count; ++i) {
    const PeriodTally &period = periods_[i];
    const double centre = plot.left() + slot * (i + 0.5);
    // A bar takes 70% of its slot, with 1 pixel at the least so that crowded periods stay visible.
    const double barWidth = std::max(1.0, slot * 0.7);
    // With a top of 40, 10 asked and a plot 200 pixels high, the bar is 50 pixels tall.
    const double barHeight = static_cast<double>(plot.height()) * period.asked / top;
    painter.fillRect(QRectF(centre - barWidth / 2, plot.bottom() - barHeight, barWidth, barHeight),
                     BarColour);
    // The line's point follows the per cent right. A period with nothing asked sits on the bottom
    // edge.
    const QPointF point(centre, plot.bottom() - plot.height() * PercentRight(period) / 100.0);
    if (i == 0)
      share.moveTo(point);
    else
      share.lineTo(point);
    if (i % labelEvery == 0)
      painter.drawText(QRectF(centre - dateWidth / 2.0, plot.bottom() + 4, dateWidth, line),
                       Qt::AlignHCenter | Qt::AlignTop, period.start.toString(dateFormat));
  }
  painter.setPen(QPen(LineColour, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(share);
  // Dots are drawn only when slots are at least 6 pixels wide. The path holds one moveTo and then
  // one lineTo per period, so elementAt(i) is the point of period i.
  if (slot >= 6) {
    painter.setBrush(LineColour);
    for (int i = 0; i < count; ++i)
      painter.drawEllipse(share.elementAt(i), 3, 3);
  }
}
