// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassOverview.h"

#include <algorithm>
#include <cmath>

int PercentOf(int part, int whole) {
  // lround rounds halves away from zero, so 1 of 8 (12.5) gives 13.
  return whole <= 0 ? 0 : static_cast<int>(std::lround(100.0 * part / whole));
}

std::vector<WeakFact> WeakestFacts(const Summary &summary, const QString &child, int count) {
  std::vector<WeakFact> weak;
  // asked > 0 keeps every compared share a real fraction; with a zero count the cross products
  // below would make that fact tie with all others.
  for (const FactTally &entry : summary.Facts())
    if (entry.child == child && entry.tally.asked > 0 &&
        StandingOf(entry.tally) != Standing::Fluent)
      weak.push_back({entry.mode, entry.fact, entry.tally});
  // Shares compared as cross products: exact, and no rounding ties.
  const auto before = [](const WeakFact &a, const WeakFact &b) {
    const Tally &x = a.tally;
    const Tally &y = b.tally;
    // Since both counts asked are positive, a/b < c/d exactly when a*d < c*b; the products are
    // taken in qint64 so they cannot overflow int. For 2 of 3 against 3 of 5, 10 > 9, so the
    // 3-of-5 fact is weaker and comes first.
    if (qint64(x.right) * y.asked != qint64(y.right) * x.asked)
      return qint64(x.right) * y.asked < qint64(y.right) * x.asked;
    if (qint64(x.fluent) * y.asked != qint64(y.fluent) * x.asked)
      return qint64(x.fluent) * y.asked < qint64(y.fluent) * x.asked;
    // The larger median, the slower fact, sorts first.
    if (x.medianSeconds != y.medianSeconds)
      return x.medianSeconds > y.medianSeconds;
    return x.asked > y.asked;
  };
  // A negative count keeps nothing, and a count above the candidates keeps them all.
  const auto keep = std::min<std::size_t>(weak.size(), std::size_t(std::max(0, count)));
  // Only the first keep entries are ordered, and the rest are cut off below; partial_sort is not
  // stable, so facts equal on all four keys come in no fixed order.
  std::partial_sort(weak.begin(), weak.begin() + std::ptrdiff_t(keep), weak.end(), before);
  weak.resize(keep);
  return weak;
}

std::vector<ChildOverview> ClassOverviewOf(const Summary &summary) {
  std::vector<ChildOverview> children;
  struct Need {
    int missed = 0, fluent = 0, asked = 0;
  };
  std::vector<Need> needs;
  for (const QString &child : summary.Children()) {
    ChildOverview overview;
    overview.child = child;
    for (std::size_t t = 0; t < TableModes.size(); ++t) {
      const Grid grid = summary.TableGrid(child, TableModes[t]);
      TableStandings &standings = overview.tables[t];
      for (const auto &row : grid)
        for (const Tally &cell : row)
          switch (StandingOf(cell)) {
          case Standing::NeverAsked:
            continue;
          case Standing::Fluent:
            ++standings.fluent, ++standings.asked;
            break;
          case Standing::RightButSlow:
            ++standings.slow, ++standings.asked;
            break;
          case Standing::Sometimes:
            ++standings.sometimes, ++standings.asked;
            break;
          case Standing::MostlyMissed:
            ++standings.missed, ++standings.asked;
            break;
          }
    }
    Need need;
    // Unlike the table standings, this counts every fact of the child, of every exercise.
    for (const FactTally &entry : summary.Facts())
      if (entry.child == child) {
        const Standing standing = StandingOf(entry.tally);
        need.missed += standing == Standing::MostlyMissed;
        need.fluent += standing == Standing::Fluent;
        ++need.asked;
      }
    overview.weakest = WeakestFacts(summary, child);
    const std::vector<PeriodTally> days = summary.PerDay(child);
    // With no days, lastDay stays a null QDate.
    if (!days.empty())
      overview.lastDay = days.back().start;
    children.push_back(std::move(overview));
    needs.push_back(need);
  }
  std::vector<std::size_t> order(children.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  // Indices are sorted so that each overview is moved only once. stable_sort keeps the summary's
  // order for ties. With 2 missed of 10 against 1 missed of 4, 8 < 10, so the second child (25%
  // missed) comes first.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const Need &x = needs[a];
    const Need &y = needs[b];
    if (qint64(x.missed) * y.asked != qint64(y.missed) * x.asked)
      return qint64(x.missed) * y.asked > qint64(y.missed) * x.asked;
    return qint64(x.fluent) * y.asked < qint64(y.fluent) * x.asked;
  });
  std::vector<ChildOverview> sorted;
  sorted.reserve(children.size());
  for (const std::size_t i : order)
    sorted.push_back(std::move(children[i]));
  return sorted;
}

std::vector<TableTrend> TableTrends(const Summary &summary) {
  std::vector<TableTrend> trends;
  for (const ExerciseMode mode : TableModes) {
    const std::vector<ModeWeek> weeks = summary.WeeksOf(mode);
    // The weeks stay default-constructed when the table was never asked; with one week, first and
    // last are the same.
    TableTrend trend{mode, {}, {}};
    if (!weeks.empty()) {
      trend.first = weeks.front();
      trend.last = weeks.back();
    }
    trends.push_back(trend);
  }
  return trends;
}
