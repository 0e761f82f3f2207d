// SPDX-License-Identifier: GPL-3.0-or-later
// Where a secondary window opens on screens from a netbook's up.
#include "WindowFit.h"

#include <QtTest>

// Checks FittedOuterRect against a table: fitted_data gives each row a work area, an owner
// rectangle (empty for none), a wanted size and the expected outer rectangle, and fitted compares
// the function's result with that last column. Rows cover sizes larger than the work area and
// owners near or past its edges.
class TestWindowFit : public QObject {
  Q_OBJECT
private slots:
  void fitted_data();
  void fitted();
};

void TestWindowFit::fitted_data() {
  QTest::addColumn<QRect>("workArea");
  QTest::addColumn<QRect>("owner");
  QTest::addColumn<QSize>("wanted");
  QTest::addColumn<QRect>("outer");
  const QSize wanted(1100, 760);
  // A 1366 x 768 laptop with a panel of 28 at the bottom.
  const QRect laptop(0, 0, 1366, 740);
  // The 1100 width fits in 1366 and lands at x = (1366 - 1100) / 2 = 133; the 760 height is cut to
  // the work area's 740.
  QTest::newRow("laptop: cut to the height, centred across")
      << laptop << QRect(483, 200, 400, 420) << wanted << QRect(133, 0, 1100, 740);
  // A 1024 x 600 netbook with a panel of 24 at the top.
  const QRect netbook(0, 24, 1024, 576);
  QTest::newRow("netbook: the whole work area")
      << netbook << QRect(312, 100, 400, 420) << wanted << netbook;
  QTest::newRow("large screen: centred on the owner")
      << QRect(0, 0, 1920, 1050) << QRect(1200, 300, 400, 420) << QSize(800, 600)
      << QRect(1000, 210, 800, 600);
  // Centred on the owner's middle x of 1750 it would end at 2150, so it is moved left to end at
  // 1920: 1920 - 800 = 1120.
  QTest::newRow("owner near the right edge: kept inside")
      << QRect(0, 0, 1920, 1050) << QRect(1600, 300, 300, 420) << QSize(800, 600)
      << QRect(1120, 210, 800, 600);
  QTest::newRow("owner above the top: kept inside")
      << QRect(0, 30, 1920, 1050) << QRect(100, -400, 300, 420) << QSize(800, 600)
      << QRect(0, 30, 800, 600);
  QTest::newRow("second screen to the left")
      << QRect(-1280, 0, 1280, 1024) << QRect(-900, 100, 400, 420) << QSize(800, 600)
      << QRect(-1099, 10, 800, 600);
  // The window is centred in the work area: (1366 - 800) / 2 = 283 across and (740 - 600) / 2 = 70
  // down.
  QTest::newRow("no owner: centred on the work area")
      << QRect(0, 0, 1366, 740) << QRect() << QSize(800, 600) << QRect(283, 70, 800, 600);
}

void TestWindowFit::fitted() {
  QFETCH(QRect, workArea);
  QFETCH(QRect, owner);
  QFETCH(QSize, wanted);
  QTEST(FittedOuterRect(workArea, owner, wanted), "outer");
}

QTEST_GUILESS_MAIN(TestWindowFit)
#include "WindowFitTest.moc"
