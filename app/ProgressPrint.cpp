// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressPrint.h"

#include "ClassOverview.h"
#include "ClassOverviewModel.h"
#include "Languages.h"
#include "ProgressChart.h"
#include "ProgressModel.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <initializer_list>

namespace {

// Pages are laid out in points, whatever the device's resolution.
class Page {
public:
  // Scales the painter so that one unit is one point (72 per inch). On a 300 dpi device the scale
  // is 300/72, about 4.17. Width and Bottom come from the paint rectangle in points, so they share
  // units with every coordinate drawn, and y is counted down from the top.
  Page(QPagedPaintDevice &device, QPainter &painter, QStringList *misfits)
      : misfits_(misfits), device_(device), painter_(painter) {
    const qreal scale = device.logicalDpiX() / 72.0;
    painter.scale(scale, scale);
    // Undoes the device's own conversion of points to pixels. At 300 dpi an 8-point request
    // becomes 8 × 72/300 = 1.92 points, which the device draws 8 pixels high. The painter's scale
    // of 4.17 then makes that about 33 pixels, which is 8 points of the page.
    fontScale_ = 72.0 / device.logicalDpiY();
    const QRectF paint = device.pageLayout().paintRect(QPageLayout::Point);
    size_ = paint.size();
  }

  qreal Width() const { return size_.width(); }
  qreal Bottom() const { return size_.height(); }
  // The top of the next thing drawn, in page points. Say, PaintTable and the callers advance it,
  // and NewPage sets it back to 0.
  qreal y = 0;

  void SetFont(qreal points, bool bold = false) {
    // The device turns points into its pixels, and the painter's scale does
    // so again: a size in its points of the page's.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points * fontScale_);
    font.setBold(bold);
    painter_.setFont(font);
  }
  // Measured with the font last set, so SetFont must come first. It is already in page points
  // because SetFont scales the size.
  qreal Line() const { return painter_.fontMetrics().height(); }

  // A line of text from the left, wrapped to the page's width.
  void Say(const QString &text, qreal points, bool bold = false) {
    SetFont(points, bold);
    const QRectF area(0, y, Width(), Bottom() - y);
    const QRectF used = painter_.boundingRect(area, Qt::TextWordWrap, text);
    painter_.setPen(Qt::black);
    painter_.drawText(area, Qt::TextWordWrap, text);
    // Moves down by the wrapped text's height plus a gap of 30% of its size, for example 3 points
    // after 10-point text. Say never starts a new page itself, however low y is.
    y += used.height() + points * 0.3;
  }

  // A text that must be read whole, in the width it has: noted when it is
  // wider (it is cut or runs over).
  void Fit(const QString &text, qreal width) {
    // Measures with the font currently set, so callers set the font they will draw with first. It
    // only records the misfit and leaves the text as it is.
    const qreal needed = painter_.fontMetrics().horizontalAdvance(text);
    if (misfits_ && needed > width)
      *misfits_ << QStringLiteral("\"%1\": needs %2, has %3").arg(text).arg(needed).arg(width);
  }

  // Only y is reset here; the painter keeps its font and pen.
  void NewPage() {
    device_.newPage();
    y = 0;
  }

private:
  QStringList *misfits_;
  QPagedPaintDevice &device_;
  QPainter &painter_;
  QSizeF size_;
  qreal fontScale_ = 1;
};

QString DatesText(Language language, const Summary &summary) {
  // A summary with no valid first day shows the "nothing yet" words instead of a date range.
  if (!summary.FirstDay().isValid())
    return Text(language, TextKey::ProgressChartNothing);
  return Text(language, TextKey::ProgressPrintDates)
      .arg(ShortDay(summary.FirstDay()), ShortDay(summary.LastDay()));
}

QString FluencyText(Language language, int tenths) {
  // Shows one decimal only when there is one. For example, 25 tenths gives 2.5 and 30 tenths gives
  // 3, written with the language's decimal comma.
  return Text(language, TextKey::ProgressPrintFluency)
      .arg(LocaleNumber(language, tenths / 10.0, tenths % 10 ? 1 : 0));
}

// A table of texts with a header row, ruled, its columns at the widths
// given (shares of the page); continued on a new page with its header again.
// Only the columns cut (a child's name, a list of facts) may lose the end of
// a text; every other text, and every header, is read whole.
void PaintTable(QPainter &painter, Page &page, const std::vector<qreal> &shares,
                const QStringList &header, const std::vector<QStringList> &rows,
                std::initializer_list<int> cut = {}) {
  // The font is set before Line is measured, so a row is one 8-point line plus 4 points of
  // padding.
  page.SetFont(8);
  const qreal height = page.Line() + 4;
  // Holds one more edge than there are columns. Shares {0.5, 0.5} on a 500-point page give {0,
  // 250, 500}. The class table's shares add up to 1, so it fills the width exactly.
  std::vector<qreal> lefts{0};
  for (const qreal share : shares)
    lefts.push_back(lefts.back() + share * page.Width());
  const auto paintRow = [&](const QStringList &cells, bool bold) {
    page.SetFont(8, bold);
    painter.setPen(QPen(Qt::black, 0.5));
    if (bold)
      painter.fillRect(QRectF(0, page.y, lefts.back(), height), QColor(0xdd, 0xdd, 0xdd));
    // Cells beyond the last column are not drawn. A row with fewer cells leaves its last columns
    // blank.
    for (int i = 0; i < cells.size() && std::size_t(i) + 1 < lefts.size(); ++i) {
      // Each cell is inset 3 points on either side, so its text has the column's width minus 6.
      const QRectF cell(lefts[std::size_t(i)] + 3, page.y,
                        lefts[std::size_t(i) + 1] - lefts[std::size_t(i)] - 6, height);
      // Header cells are always measured; body cells are measured only outside the cut columns.
      // Every text is still elided to its cell, so a recorded misfit prints shortened, with an
      // ellipsis.
      if (bold || std::find(cut.begin(), cut.end(), i) == cut.end())
        page.Fit(cells[i], cell.width());
      painter.drawText(
          cell, Qt::AlignVCenter | Qt::AlignLeft,
          painter.fontMetrics().elidedText(cells[i], Qt::ElideRight, int(cell.width())));
    }
    painter.drawLine(QPointF(0, page.y + height), QPointF(lefts.back(), page.y + height));
    page.y += height;
  };
  // A table starts on a new page unless its header and at least one row fit, so a header never
  // stands alone at a page's foot.
  if (page.y + 2 * height > page.Bottom())
    page.NewPage();
  paintRow(header, true);
  for (const QStringList &row : rows) {
    // Each continuation page begins with the header again, at the top.
    if (page.y + height > page.Bottom()) {
      page.NewPage();
      paintRow(header, true);
    }
    paintRow(row, false);
  }
  // Leaves half a row of space before whatever follows.
  page.y += height / 2;
}

void PaintClassPages(QPainter &painter, Page &page, const PrintedProgress &what) {
  const Language language = what.language;
  const Summary &summary = *what.summary;
  page.Say(Text(language, TextKey::ProgressPrintClassTitle), 16, true);
  page.Say(Text(language, TextKey::ProgressFolderShown).arg(QDir::toNativeSeparators(what.folder)),
           8);
  page.Say(DatesText(language, summary), 10);
  page.Say(Text(language, TextKey::ProgressPrintClassCaption) + QLatin1Char(' ') +
               FluencyText(language, what.fluencyTenths),
           8);

  QStringList header;
  for (int column = 0; column < ClassOverviewModel::Columns; ++column)
    header << ClassHeader(language, column);
  std::vector<QStringList> rows;
  for (const ChildOverview &child : ClassOverviewOf(summary)) {
    // Builds each row as name, one standings count per table, weakest facts, then last day. The
    // cut columns are therefore 0 (the name) and Columns - 2 (the weakest facts, just before the
    // date).
    QStringList row{child.child};
    for (const TableStandings &standings : child.tables)
      row << StandingCounts(standings);
    row << WeakFactsText(child.weakest) << ShortDay(child.lastDay);
    rows.push_back(row);
  }
  PaintTable(painter, page, {0.17, 0.125, 0.125, 0.125, 0.125, 0.21, 0.12}, header, rows,
             {0, ClassOverviewModel::Columns - 2});

  // The trend table follows on the same page under its own title. PaintTable breaks to a new page
  // only when it runs out of room.
  page.Say(Text(language, TextKey::ProgressTrendTitle), 11, true);
  header.clear();
  for (int column = 0; column < TrendModel::Columns; ++column)
    header << TrendHeader(language, column);
  rows.clear();
  for (const TableTrend &trend : TableTrends(summary)) {
    QStringList row;
    for (int column = 0; column < TrendModel::Columns; ++column)
      row << TrendCell(language, trend, column);
    rows.push_back(row);
  }
  PaintTable(painter, page, {0.22, 0.16, 0.1, 0.1, 0.16, 0.1, 0.1}, header, rows);
}

// A table's grid: its name, the column and row numbers, and per cell its
// standing and "right/asked".
void PaintGrid(QPainter &painter, Page &page, const QPointF &at, qreal cell, Language language,
               ExerciseMode table, const Grid &grid) {
  page.SetFont(8, true);
  painter.setPen(Qt::black);
  // The name may take the whole grid's width: the number column plus ten cells.
  page.Fit(TableName(language, table), 11 * cell);
  painter.drawText(QRectF(at.x(), at.y(), 11 * cell, page.Line()), Qt::AlignLeft,
                   TableName(language, table));
  // The grid is 11 by 11 cells below the name. The first row and column hold the digits 0 to 9, so
  // fact (row, column) sits one cell right of and one cell below those numbers.
  const qreal top = at.y() + page.Line() + 2;
  page.SetFont(6.5);
  for (int i = 0; i < 10; ++i) {
    painter.drawText(QRectF(at.x() + (i + 1) * cell, top, cell, cell), Qt::AlignCenter,
                     QString::number(i));
    painter.drawText(QRectF(at.x(), top + (i + 1) * cell, cell, cell), Qt::AlignCenter,
                     QString::number(i));
  }
  for (int row = 0; row < 10; ++row)
    for (int column = 0; column < 10; ++column) {
      const QRectF box(at.x() + (column + 1) * cell, top + (row + 1) * cell, cell, cell);
      // A cell with no fact gets no fill and no frame, which leaves a gap in the grid.
      if (GridCellFact(table, row, column).isEmpty())
        continue;
      const Tally &tally = grid[std::size_t(row)][std::size_t(column)];
      // PaintStanding takes a whole-number rectangle, so the fill is rounded. The frame that
      // follows is drawn on the exact box.
      PaintStanding(painter, box.toAlignedRect(), StandingOf(tally));
      painter.setPen(QPen(Qt::black, 0.4));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(box);
      // Only cells that were asked show "right/asked"; a never-asked cell shows just its fill and
      // pattern.
      if (tally.asked > 0)
        painter.drawText(box, Qt::AlignCenter,
                         QStringLiteral("%1/%2").arg(tally.right).arg(tally.asked));
    }
}

void PaintLegend(QPainter &painter, Page &page, Language language) {
  page.SetFont(8);
  qreal x = 0;
  // Each entry is a swatch one line high and 1.6 lines wide, 3 points of space, its words, then 10
  // points before the next entry.
  const qreal swatch = page.Line();
  for (const Standing standing : LegendStandings) {
    const QString words = Text(language, StandingText(standing));
    const qreal width = swatch * 1.6 + 3 + painter.fontMetrics().horizontalAdvance(words);
    // Longer words in some languages: the legend goes on below.
    if (x > 0 && x + width > page.Width()) {
      x = 0;
      page.y += swatch * 1.3;
    }
    // The room checked is what an entry has alone on a line: the page width less its swatch and
    // gap.
    page.Fit(words, page.Width() - swatch * 1.6 - 3);
    const QRectF box(x, page.y, swatch * 1.6, swatch);
    PaintStanding(painter, box.toAlignedRect(), standing);
    painter.setPen(QPen(Qt::black, 0.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    // The baseline is placed one ascent below y, so the top of the text lines up with the top of
    // the swatch.
    painter.drawText(QPointF(box.right() + 3, page.y + painter.fontMetrics().ascent()), words);
    x += width + 10;
  }
  page.y += swatch * 1.6;
}

void PaintChildPage(QPainter &painter, Page &page, const PrintedProgress &what,
                    const QString &child) {
  const Language language = what.language;
  const Summary &summary = *what.summary;
  page.Say(child, 16, true);
  // The date range comes from the first and last day periods; no days at all gives the "nothing
  // yet" words.
  const std::vector<PeriodTally> days = summary.PerDay(child);
  page.Say(days.empty() ? Text(language, TextKey::ProgressChartNothing)
                        : Text(language, TextKey::ProgressPrintDates)
                              .arg(ShortDay(days.front().start), ShortDay(days.back().start)),
           10);

  // The four grids two by two.
  const qreal gap = 16;
  // Two grids of 11 cells plus the gap fill the width, with a cell never larger than 20 points. A
  // 523-point page gives (523 - 16) / 2 / 11 ≈ 23, so 20; a 400-point page gives about 17.5.
  const qreal cell = std::min<qreal>(20, (page.Width() - gap) / 2 / 11);
  page.SetFont(8, true);
  // Set to PaintGrid's name font, so Line matches its name row. One grid's height is that line, 2
  // points, 11 cells and an 8-point gap.
  const qreal gridHeight = page.Line() + 2 + 11 * cell + 8;
  for (std::size_t t = 0; t < TableModes.size(); ++t) {
    // Places t = 0, 1, 2 and 3 at left-top, right-top, left-bottom and right-bottom: t % 2 picks
    // the column and t / 2 picks the row.
    const QPointF at((t % 2) * (11 * cell + gap), page.y + (t / 2) * gridHeight);
    PaintGrid(painter, page, at, cell, language, TableModes[t],
              summary.TableGrid(child, TableModes[t]));
  }
  page.y += 2 * gridHeight;
  PaintLegend(painter, page, language);
  page.Say(FluencyText(language, what.fluencyTenths), 8);

  // The chart, then the weakest facts under it.
  page.SetFont(7);
  // Leaves 80 points under the chart for the weakest facts, keeping the chart between 60 and 160
  // points. With 300 points left it is 160, with 170 left it is 90, and with 100 left it is still
  // 60.
  const qreal chartHeight = std::clamp<qreal>(page.Bottom() - page.y - 80, 60, 160);
  PaintProgressChart(painter, QRectF(0, page.y, page.Width(), chartHeight).toAlignedRect(),
                     summary.PerWeek(child), language, Qt::black, QColor(0xaa, 0xaa, 0xaa));
  page.y += chartHeight + 6;

  page.Say(Text(language, TextKey::ProgressColumnWeakest), 11, true);
  const std::vector<WeakFact> weakest = WeakestFacts(summary, child);
  if (weakest.empty())
    page.Say(Text(language, TextKey::ProgressPrintNoWeakFact), 9);
  // Each line gives the fact, its exercise's name, right, asked, fluent and the median seconds to
  // one decimal.
  for (const WeakFact &fact : weakest)
    page.Say(Text(language, TextKey::ProgressPrintWeakFact)
                 .arg(fact.fact, Text(language, ExerciseCaption(fact.mode)))
                 .arg(fact.tally.right)
                 .arg(fact.tally.asked)
                 .arg(fact.tally.fluent)
                 .arg(LocaleNumber(language, fact.tally.medianSeconds, 1)),
             9);
}

} // namespace

bool PaintProgressPages(QPagedPaintDevice &device, const PrintedProgress &what,
                        QStringList *misfits) {
  // Without a summary nothing is painted and the device is never opened.
  if (!what.summary)
    return false;
  QPainter painter;
  if (!painter.begin(&device))
    return false;
  // Built only after begin succeeds, because it scales the open painter.
  Page page(device, painter, misfits);
  PaintClassPages(painter, page, what);
  for (const QString &child : what.summary->Children()) {
    // The class pages come first, then a fresh page for each child.
    page.NewPage();
    PaintChildPage(painter, page, what, child);
  }
  // Whether the painting finished is what end reports.
  return painter.end();
}
