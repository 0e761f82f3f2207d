// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a window by its outer edge: the frame as the window manager
// publishes it, and the client rectangle that gives a window of a given outer
// size, centred on a screen, for a given frame; the outer size at a scale
// factor; keeping a growing window inside the work area.
#include <QTest>

#include <vector>

#include "WindowFrame.h"

class WindowFrameTest : public QObject {
  Q_OBJECT

private slots:
  void centredByTheOuterEdge_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("client");
    // Left, top, right, bottom: openbox's default theme frames a window 1, 20,
    // 1, 5.
    const QMargins openbox(1, 20, 1, 5);
    QTest::newRow("no frame") << QRect(0, 0, 1280, 1024) << QSize(800, 318) << QMargins()
                              << QRect(240, 353, 800, 318);
    QTest::newRow("openbox frame")
        << QRect(0, 0, 1280, 1024) << QSize(800, 318) << openbox << QRect(241, 373, 798, 293);
    QTest::newRow("keypad shown") << QRect(0, 0, 1280, 1024) << QSize(800, 488) << openbox
                                  << QRect(241, 288, 798, 463);
    // An odd remainder is dropped, as the integer halving does.
    QTest::newRow("odd remainder")
        << QRect(0, 0, 1281, 1025) << QSize(800, 318) << QMargins() << QRect(240, 353, 800, 318);
    // A window larger than the screen starts at the screen's edge, never
    // before it.
    QTest::newRow("taller than the screen")
        << QRect(0, 0, 800, 300) << QSize(800, 488) << openbox << QRect(1, 20, 798, 463);
    QTest::newRow("second screen")
        << QRect(1280, 100, 1024, 768) << QSize(800, 318) << openbox << QRect(1393, 345, 798, 293);
  }

  void centredByTheOuterEdge() {
    QFETCH(QRect, screen);
    QFETCH(QSize, outer);
    QFETCH(QMargins, frame);
    QFETCH(QRect, client);
    const QRect placed = ClientRectFor(CentredOuterOrigin(screen, outer), outer, frame);
    QCOMPARE(placed, client);
    // The frame around the client is the outer edge asked for.
    QCOMPARE(placed.marginsAdded(frame).size(), outer);
  }

  void frameFromPublishedExtents_data() {
    QTest::addColumn<QList<uint>>("published"); // _NET_FRAME_EXTENTS as the X server gives it
    QTest::addColumn<bool>("found");
    QTest::addColumn<QMargins>("frame");
    // Left, right, top, bottom in the property; left, top, right, bottom in QMargins.
    QTest::newRow("openbox") << QList<uint>{1, 1, 20, 5} << true << QMargins(1, 20, 1, 5);
    QTest::newRow("every side its own") << QList<uint>{1, 2, 3, 4} << true << QMargins(1, 3, 2, 4);
    QTest::newRow("no frame") << QList<uint>{0, 0, 0, 0} << true << QMargins();
    QTest::newRow("more values than four")
        << QList<uint>{4, 3, 2, 1, 99} << true << QMargins(4, 2, 3, 1);
    QTest::newRow("three values") << QList<uint>{1, 1, 20} << false << QMargins();
    QTest::newRow("empty") << QList<uint>{} << false << QMargins();
  }

  void frameFromPublishedExtents() {
    QFETCH(QList<uint>, published);
    QFETCH(bool, found);
    QFETCH(QMargins, frame);
    const std::vector<std::uint32_t> values(published.begin(), published.end());
    const std::optional<QMargins> parsed = FrameFromExtents(values);
    QCOMPARE(parsed.has_value(), found);
    if (found)
      QCOMPARE(*parsed, frame);
  }

  // Growing down past the work area's bottom moves the window up by what
  // overflows, never above the area's top; a window that fits stays put.
  void keptInsideTheWorkArea_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("kept");
    // A 1024-high screen with a 30-pixel panel at the bottom.
    const QRect area(0, 0, 1280, 994);
    QTest::newRow("fits") << area << 353 << 488 << 353;
    QTest::newRow("touches the bottom") << area << 506 << 488 << 506;
    QTest::newRow("one pixel over") << area << 507 << 488 << 506;
    QTest::newRow("keypad shown low") << area << 676 << 488 << 506;
    QTest::newRow("taller than the area") << area << 676 << 1200 << 0;
    QTest::newRow("panel at the top") << QRect(0, 40, 1280, 984) << 900 << 488 << 536;
    QTest::newRow("taller, panel at the top") << QRect(0, 40, 1280, 984) << 900 << 1200 << 40;
    QTest::newRow("second screen below") << QRect(0, 1024, 1280, 1024) << 1700 << 488 << 1560;
  }

  void keptInsideTheWorkArea() {
    QFETCH(QRect, area);
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(int, kept);
    QCOMPARE(TopKeepingInside(area, top, height), kept);
  }

  // The outer size in the window system's pixels at the usual scale factors;
  // a half pixel rounds up.
  void placementPixels_data() {
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<QSize>("withKeypad");
    QTest::addColumn<QSize>("withoutKeypad");
    QTest::newRow("1") << 1.0 << QSize(800, 488) << QSize(800, 318);
    QTest::newRow("1.25") << 1.25 << QSize(1000, 610) << QSize(1000, 398);
    QTest::newRow("1.5") << 1.5 << QSize(1200, 732) << QSize(1200, 477);
    QTest::newRow("2") << 2.0 << QSize(1600, 976) << QSize(1600, 636);
  }

  void placementPixels() {
    QFETCH(qreal, scale);
    QFETCH(QSize, withKeypad);
    QFETCH(QSize, withoutKeypad);
    QCOMPARE(ToPlacementPixels(QSize(800, 488), scale), withKeypad);
    QCOMPARE(ToPlacementPixels(QSize(800, 318), scale), withoutKeypad);
  }

  void frameLargerThanTheWindowLeavesNoNegativeSize() {
    QCOMPARE(ClientSizeFor(QSize(10, 10), QMargins(8, 8, 8, 8)), QSize(0, 0));
  }
};

QTEST_MAIN(WindowFrameTest)
#include "WindowFrameTest.moc"
