// SPDX-License-Identifier: GPL-3.0-or-later
// On a screen of twice the density (the test runs at a scale factor of 2),
// everything the program draws itself is drawn for that density: its edges
// are as sharp as those of a picture drawn for one pixel per logical pixel,
// not those of one enlarged. Measured on the windows' own grabs, against the
// same things drawn once per logical pixel and enlarged, both ways (smoothed
// and pixel-doubled). The grabs of both windows are kept in the build folder.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <functional>

#include "AboutBox.h"
#include "FormPrincipal.h"
#include "Pictures.h"

namespace {

// The mean width, in pixels, of the strong edges along the rows and columns
// of an image: from the last pixel on one side of an edge to the first on the
// other. An edge drawn for the image's own pixels is one or two pixels wide;
// enlarged from half the pixels it is wider, smoothed or with its pixels
// doubled (a doubled pixel is a one-pixel pause inside the edge).
double EdgeWidth(const QImage &picture) {
  const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
  constexpr int Strong = 64; // of 255: a real edge, not grain or shading
  constexpr int Flat = 6;    // a step this small is no change
  long edges = 0;
  long width = 0;
  const auto scan = [&](int count, const std::function<int(int)> &value) {
    int i = 0;
    while (i + 1 < count) {
      const int step = value(i + 1) - value(i);
      if (std::abs(step) <= Flat) {
        ++i;
        continue;
      }
      // Follow the change while it keeps its direction, across a pause of
      // one pixel at most.
      const int start = i;
      const int sign = step > 0 ? 1 : -1;
      int end = i + 1;
      for (int j = end; j + 1 < count; ++j) {
        const int next = (value(j + 1) - value(j)) * sign;
        if (next > Flat)
          end = j + 1;
        else if (next < -Flat || j > end)
          break;
      }
      if (std::abs(value(end) - value(start)) >= Strong) {
        ++edges;
        width += end - start;
      }
      i = end;
    }
  };
  for (int y = 0; y < grey.height(); ++y) {
    const uchar *line = grey.constScanLine(y);
    scan(grey.width(), [line](int x) { return int(line[x]); });
  }
  for (int x = 0; x < grey.width(); ++x)
    scan(grey.height(), [&grey, x](int y) { return int(grey.constScanLine(y)[x]); });
  return edges ? double(width) / double(edges) : 0;
}

// A picture of one pixel per logical pixel enlarged to the density, as a
// screen shows a picture not drawn for it.
QImage Enlarged(const QImage &picture, qreal scale, Qt::TransformationMode how) {
  QImage flat = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  flat.setDevicePixelRatio(1);
  return flat.scaled(flat.size() * scale, Qt::IgnoreAspectRatio, how);
}

// The picture over the window's background, as it is seen.
QImage OnBackground(const QImage &picture, const QColor &background) {
  QImage seen(picture.size(), QImage::Format_RGB32);
  seen.fill(background);
  QPainter painter(&seen);
  QImage flat = picture;
  flat.setDevicePixelRatio(1);
  painter.drawImage(0, 0, flat);
  return seen;
}

QString Widths(double grab, double smooth, double doubled) {
  return QStringLiteral("edge width %1 px drawn, %2 smoothed up, %3 doubled up")
      .arg(grab, 0, 'f', 2)
      .arg(smooth, 0, 'f', 2)
      .arg(doubled, 0, 'f', 2);
}

} // namespace

class DensityTest : public QObject {
  Q_OBJECT

  TFormPrincipal *form = nullptr;
  qreal scale = 1;

  // The grab must be sharper than both enlargements of the picture drawn once
  // per logical pixel; pixel art (smoothed only) stays as sharp as doubling.
  void CompareWithEnlarged(const QImage &grab, const QImage &once, const QColor &background,
                           bool pixelArt = false) {
    const double drawn = EdgeWidth(OnBackground(grab, background));
    const double smooth =
        EdgeWidth(OnBackground(Enlarged(once, scale, Qt::SmoothTransformation), background));
    const double doubled =
        EdgeWidth(OnBackground(Enlarged(once, scale, Qt::FastTransformation), background));
    qInfo().noquote() << Widths(drawn, smooth, doubled);
    QVERIFY2(drawn > 0, "no edge found");
    QVERIFY2(drawn < 0.8 * smooth, qPrintable(Widths(drawn, smooth, doubled)));
    if (!pixelArt)
      QVERIFY2(drawn < 0.9 * doubled, qPrintable(Widths(drawn, smooth, doubled)));
  }

private slots:
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    form = new TFormPrincipal;
    FormPrincipal = form;
    AboutBox = new TAboutBox(form);
    form->show();
    AboutBox->show();
    QVERIFY(QTest::qWaitForWindowExposed(AboutBox));
    scale = form->devicePixelRatioF();
    QVERIFY2(scale >= 2, "the test needs a scale factor of 2 (QT_SCALE_FACTOR=2)");
  }

  void cleanupTestCase() {
    delete form;
    FormPrincipal = nullptr;
    AboutBox = nullptr;
  }

  void aboutPictures_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("drawing");
    QTest::addColumn<bool>("pixelArt");
    QTest::newRow("clown") << QStringLiteral("ImagePallassoBerto") << 0 << false;
    QTest::newRow("family logo") << QStringLiteral("ImageCorvil") << 1 << false;
    QTest::newRow("quotation") << QStringLiteral("ImageInteligencia") << 2 << false;
    // Drawn without smoothing, like the icon.
    QTest::newRow("computer") << QStringLiteral("ImageOrdinador") << 3 << true;
  }

  void aboutPictures() {
    QFETCH(QString, name);
    QFETCH(int, drawing);
    QFETCH(bool, pixelArt);
    using Drawing = QImage (*)(qreal);
    const Drawing drawings[] = {ClownPicture, FamilyLogoPicture, IntelligencePicture,
                                ComputerPicture};
    auto *label = AboutBox->findChild<TPictureLabel *>(name);
    QVERIFY(label);
    const QImage once = drawings[drawing](1);
    const QImage shown = label->pixmap().toImage();
    QCOMPARE(shown.devicePixelRatio(), scale);
    QCOMPARE(shown.deviceIndependentSize().toSize(), once.size());
    CompareWithEnlarged(shown, once, AboutBox->palette().color(QPalette::Window), pixelArt);
  }

  void checkMarks_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("D'acord") << QStringLiteral("main") << true;
    QTest::newRow("D'acord, disabled") << QStringLiteral("main") << false;
    QTest::newRow("about window's OK") << QStringLiteral("about") << true;
  }

  // The glyph as the button shows it, cut from the button's grab.
  void checkMarks() {
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    QPushButton *ok = button == QLatin1String("main") ? form->BitBtnDAcord : AboutBox->OKButton;
    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    const QImage once = ok->icon().pixmap(ok->iconSize(), 1, mode).toImage();
    ok->setEnabled(enabled);
    const QImage grab = ok->grab().toImage();
    ok->setEnabled(true);
    QCOMPARE(grab.devicePixelRatio(), scale);
    const QSize glyph = ok->iconSize();
    const QRect place(QPoint(2, (ok->height() - glyph.height()) / 2) * scale, glyph * scale);
    CompareWithEnlarged(grab.copy(place), once, ok->palette().color(QPalette::Button));
  }

  void programIcon() {
    const QIcon icon = QApplication::windowIcon();
    const QImage sharp = icon.pixmap(QSize(32, 32), scale).toImage();
    QCOMPARE(sharp.size(), QSize(32, 32) * scale);
    CompareWithEnlarged(sharp, ProgramIconImage(), Qt::white, true);
  }

  // Kept beside the test results: what a dense screen shows of both windows.
  void grabsKept() {
    const QDir folder(QStringLiteral(TAULES_ARTIFACT_FOLDER));
    for (QWidget *window : {static_cast<QWidget *>(form), static_cast<QWidget *>(AboutBox)}) {
      const QPixmap grab = window->grab();
      QCOMPARE(grab.devicePixelRatio(), scale);
      const QString path =
          folder.filePath(QStringLiteral("screenshot-2x-%1.png").arg(window->objectName()));
      QVERIFY2(grab.save(path), qPrintable(path));
    }
  }
};

QTEST_MAIN(DensityTest)
#include "DensityTest.moc"
