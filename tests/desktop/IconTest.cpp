// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's icons, rendered from the scalable drawing at build time: every
// size the theme lists, and the same picture as the 32 x 32 window icon.
#include "Pictures.h"

#include <QImage>
#include <QtTest>

namespace {

QString IconFile(int size) {
  return QStringLiteral(ICON_DIR "/%1x%1/apps/" APP_ID ".png").arg(size);
}

} // namespace

class TestIcon : public QObject {
  Q_OBJECT
private slots:
  void renderedSizes_data();
  void renderedSizes();
  void sameAsWindowIcon();
};

void TestIcon::renderedSizes_data() {
  QTest::addColumn<int>("size");
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestIcon::renderedSizes() {
  QFETCH(int, size);
  QImage icon(IconFile(size));
  QVERIFY2(!icon.isNull(), qPrintable(IconFile(size)));
  QCOMPARE(icon.size(), QSize(size, size));
  // Square and opaque to the corners, as the window icon is.
  QCOMPARE(qAlpha(icon.pixel(0, 0)), 255);
  QCOMPARE(qAlpha(icon.pixel(size - 1, size - 1)), 255);
}

// The two drawings may differ only where the scalable one draws the "x" with
// slanted edges instead of pixel steps; frame, slate, the other three signs
// and the chalk are the same pixels in the same colours.
void TestIcon::sameAsWindowIcon() {
  const QImage rendered = QImage(IconFile(32)).convertToFormat(QImage::Format_RGB32);
  const QImage window = ProgramIconImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(rendered.size(), window.size());
  const QRect slantedX(5, 17, 11, 10);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const QRgb a = rendered.pixel(x, y), b = window.pixel(x, y);
      if (slantedX.contains(x, y))
        continue;
      QVERIFY2(a == b, qPrintable(QStringLiteral("pixel %1,%2: %3 against %4")
                                      .arg(x)
                                      .arg(y)
                                      .arg(a, 8, 16)
                                      .arg(b, 8, 16)));
    }
  // The "x" is there: its crossing and its four ends are chalk blue.
  for (const QPoint &p :
       {QPoint(10, 21), QPoint(7, 18), QPoint(13, 18), QPoint(7, 25), QPoint(13, 25)}) {
    const QRgb c = rendered.pixel(p);
    QVERIFY2(qBlue(c) > 160 && qGreen(c) > 160 && qRed(c) < 100,
             qPrintable(QStringLiteral("%1,%2: %3").arg(p.x()).arg(p.y()).arg(c, 8, 16)));
  }
}

QTEST_APPLESS_MAIN(TestIcon)
#include "IconTest.moc"
