// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a window by its outer edge: the client rectangle that gives a window
// of a given outer size, centred on a screen, for a given frame.
#include <QTest>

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

  void frameLargerThanTheWindowLeavesNoNegativeSize() {
    QCOMPARE(ClientSizeFor(QSize(10, 10), QMargins(8, 8, 8, 8)), QSize(0, 0));
  }
};

QTEST_MAIN(WindowFrameTest)
#include "WindowFrameTest.moc"
