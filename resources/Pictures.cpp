// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <QtMath>

#include <cstdint>

// IntelligencePicture reads each entry as UTF-8 and joins the entries with line breaks, so the
// order here is the order drawn.
const char *const IntelligenceQuotation[4] = {
    "La intel·ligència no és", "saber totes les respostes:", "és tenir ganes de buscar-les",
    "i no cansar-se de buscar."};

namespace {

// ---- Program icon: a school slate with the four signs, pixel by pixel. ----

// The sixteen colours of the classic palette; the icon uses only these.
enum Colour16 : uint8_t {
  // Each value equals the index of its colour in Palette16, in the same order; FillIndexed stores
  // the value itself as the pixel, and the image's colour table turns it into the colour.
  Black,
  Maroon,
  Green,
  Olive,
  Navy,
  Purple,
  Teal,
  Silver,
  Grey,
  Red,
  Lime,
  Yellow,
  Blue,
  Fuchsia,
  Aqua,
  White
};

// Set as the icon's colour table: entry k is the colour of Colour16 value k, e.g. Olive is 3 and
// entry 3 is qRgb(128, 128, 0).
const QRgb Palette16[16] = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};

// Sets every pixel of the rectangle to a palette index with no clipping; each call in
// ProgramIconImage stays inside 32 x 32, e.g. the chalk covers columns 22 to 27 of rows 29 and 30.
void FillIndexed(QImage &image, int left, int top, int width, int height, Colour16 colour) {
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x)
      image.setPixel(x, y, colour);
}

// A light grain, so that the drawn "photographs" do not look flat. A fixed
// generator keeps the pictures the same from run to run.
void AddGrain(QImage &image, int strength) {
  // Each call starts again from the same seed, so a picture gets the same grain every time it is
  // drawn.
  uint32_t state = 0x2545F491u;
  for (int y = 0; y < image.height(); ++y) {
    QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The state advances before the transparency test, so the noise a pixel gets depends only on
      // its place in the scan, not on which pixels before it were skipped.
      state = state * 1664525u + 1013904223u;
      // The top eight bits, folded into 2 * strength + 1 steps and shifted to centre on zero:
      // strength 6 gives noise from -6 to 6.
      const int noise = int((state >> 24) % uint32_t(2 * strength + 1)) - strength;
      const QRgb pixel = line[x];
      // Fully transparent pixels stay untouched, so the grain never shows outside the drawing.
      if (qAlpha(pixel) == 0)
        continue;
      // The same noise goes to red, green and blue, lightening or darkening without tinting;
      // qBound keeps each channel within 0 to 255.
      line[x] = qRgba(qBound(0, qRed(pixel) + noise, 255), qBound(0, qGreen(pixel) + noise, 255),
                      qBound(0, qBlue(pixel) + noise, 255), qAlpha(pixel));
    }
  }
}

// An image of this logical size for a screen of this density; a painter on
// it draws in logical pixels.
QImage Canvas(int width, int height, qreal scale, const QColor &fill = Qt::transparent) {
  // Rounded up so a fractional scale still covers the whole picture: 39 x 33 at 1.5 gives 59 x 50.
  QImage image(qCeil(width * scale), qCeil(height * scale), QImage::Format_ARGB32_Premultiplied);
  // With this ratio the painter's coordinates are logical pixels, so each picture's drawing code
  // is the same at every scale.
  image.setDevicePixelRatio(scale);
  image.fill(fill);
  return image;
}

// Size in pixels rather than points, so the text keeps its place among the drawn shapes.
QFont PictureFont(const char *family, int pixels, bool bold, bool italic = false) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

// A sheet of paper with a thin border, for the pictures that are text.
void DrawPaper(QPainter &painter, const QRectF &area, const QColor &paper) {
  painter.setPen(QPen(QColor(150, 130, 90), 1));
  painter.setBrush(paper);
  // Inset by half a pixel so the one-pixel border lies on pixel centres inside area rather than
  // half outside it.
  painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

} // namespace

QImage ProgramIconImage() {
  // The first FillIndexed below covers all 32 x 32 pixels, giving every index a value; each later
  // fill overwrites what lies under it, so the order of the calls is the order of the layers.
  QImage icon(32, 32, QImage::Format_Indexed8);
  icon.setColorTable(QList<QRgb>(std::begin(Palette16), std::end(Palette16)));
  // Wooden frame, green slate.
  FillIndexed(icon, 0, 0, 32, 32, Maroon);
  // The insets leave one maroon pixel at the edge, then an olive band two pixels wide (1 to 2 and
  // 29 to 30), and the green slate from 3 to 28.
  FillIndexed(icon, 1, 1, 30, 30, Olive);
  FillIndexed(icon, 3, 3, 26, 26, Green);
  // "+" top left, white.
  FillIndexed(icon, 5, 9, 10, 2, White);
  // The horizontal bar spans columns 5 to 14, the vertical one rows 5 to 14; they cross at columns
  // 9 to 10 and rows 9 to 10, the middle of both.
  FillIndexed(icon, 9, 5, 2, 10, White);
  // "-" top right, yellow.
  FillIndexed(icon, 18, 9, 9, 2, Yellow);
  // "x" bottom left, aqua.
  for (int k = 0; k < 8; ++k) {
    // Two-pixel runs stepping one row down per k, one moving right from column 6 and one moving
    // left from column 13; at k = 3 they sit at columns 9 to 10 and 10 to 11 of row 21, where the
    // strokes cross.
    FillIndexed(icon, 6 + k, 18 + k, 2, 1, Aqua);
    FillIndexed(icon, 13 - k, 18 + k, 2, 1, Aqua);
  }
  // Division sign bottom right, white.
  FillIndexed(icon, 18, 21, 9, 2, White);
  // Dots at rows 18 to 19 and 25 to 26, above and below the bar of rows 21 to 22, within its
  // columns 18 to 26.
  FillIndexed(icon, 21, 18, 2, 2, White);
  FillIndexed(icon, 21, 25, 2, 2, White);
  // A stick of chalk on the frame.
  FillIndexed(icon, 22, 29, 6, 2, White);
  // Drawn after the white, so the chalk's left column ends up silver.
  FillIndexed(icon, 22, 29, 1, 2, Silver);
  return icon;
}

QIcon ProgramIcon() {
  const QImage icon = ProgramIconImage();
  QIcon result(QPixmap::fromImage(icon));
  // Each pixel doubled, not smoothed: sixteen flat colours stay sharp.
  result.addPixmap(QPixmap::fromImage(
      icon.scaled(icon.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
  return result;
}

QImage ClownPicture(qreal scale) {
  QImage image = Canvas(172, 338, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Studio backdrop with a soft light behind the figure.
  QRadialGradient backdrop(86, 120, 230);
  backdrop.setColorAt(0, QColor(238, 232, 220));
  backdrop.setColorAt(1, QColor(150, 150, 165));
  // deviceIndependentSize is the logical size, matching the painter's coordinates; image.size()
  // would count device pixels.
  p.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), backdrop);
  // Centre and focal point both at the shadow's middle; it fades to fully transparent at radius
  // 70, so the wider ellipse below has no hard edge.
  QRadialGradient floorShadow(86, 328, 70, 86, 328);
  floorShadow.setColorAt(0, QColor(40, 40, 50, 120));
  floorShadow.setColorAt(1, QColor(40, 40, 50, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(floorShadow);
  p.drawEllipse(QPointF(86, 328), 80, 12);

  // Legs and big shoes.
  QLinearGradient trousers(0, 250, 0, 315);
  trousers.setColorAt(0, QColor(40, 70, 170));
  trousers.setColorAt(1, QColor(25, 40, 110));
  p.setBrush(trousers);
  p.drawRoundedRect(QRectF(56, 250, 26, 68), 8, 8);
  p.drawRoundedRect(QRectF(90, 250, 26, 68), 8, 8);
  // Shoes come after the trousers, so they cover the legs' lower ends, which reach y 318.
  for (const qreal x : {40.0, 92.0}) {
    QLinearGradient shoe(0, 308, 0, 332);
    shoe.setColorAt(0, QColor(230, 50, 40));
    shoe.setColorAt(1, QColor(130, 15, 15));
    p.setBrush(shoe);
    p.drawEllipse(QRectF(x, 308, 42, 24));
  }

  // Baggy suit, half yellow and half red, with dots.
  QPainterPath suit;
  suit.moveTo(50, 140);
  suit.cubicTo(24, 190, 30, 250, 48, 262);
  suit.lineTo(124, 262);
  suit.cubicTo(142, 250, 148, 190, 122, 140);
  suit.closeSubpath();
  QLinearGradient suitShade(30, 0, 142, 0);
  suitShade.setColorAt(0, QColor(250, 210, 40));
  // Stops at 0.499 and 0.5 give a hard edge instead of a blend, at x = 30 + 0.5 * 112 = 86, the
  // canvas's middle.
  suitShade.setColorAt(0.499, QColor(235, 190, 25));
  suitShade.setColorAt(0.5, QColor(220, 45, 50));
  suitShade.setColorAt(1, QColor(160, 25, 35));
  p.setBrush(suitShade);
  p.drawPath(suit);
  p.setBrush(QColor(255, 255, 255, 210));
  for (const QPointF &dot : {QPointF(58, 175), QPointF(70, 215), QPointF(52, 240),
                             QPointF(105, 170), QPointF(118, 210), QPointF(98, 242)})
    p.drawEllipse(dot, 5, 5);
  // Buttons down the middle.
  p.setBrush(QColor(30, 30, 30));
  // y takes 165, 191, 217 and 243: four buttons.
  for (int y = 165; y < 250; y += 26)
    p.drawEllipse(QPointF(86, y), 4, 4);

  // Arms with white gloves.
  p.setPen(QPen(QColor(200, 150, 20), 16, Qt::SolidLine, Qt::RoundCap));
  // Drawn after the suit, the sleeves lie on it; the gloves drawn next cover their outer ends.
  p.drawLine(QPointF(48, 150), QPointF(22, 205));
  p.setPen(QPen(QColor(180, 30, 40), 16, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(124, 150), QPointF(152, 115));
  p.setPen(QPen(QColor(120, 120, 120), 1));
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(QPointF(20, 212), 11, 12);
  p.drawEllipse(QPointF(154, 106), 11, 12);

  // Ruff collar.
  p.setPen(QPen(QColor(170, 170, 190), 1));
  p.setBrush(QColor(245, 245, 255));
  // Seven ellipses 11.3 apart, centres from x 52 to 119.8, spread around the middle x of 86.
  for (int i = 0; i < 7; ++i)
    p.drawEllipse(QPointF(52 + i * 11.3, 138), 10, 8);

  // Head: white face, orange hair, red nose, smile.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 120, 20));
  // The tufts come before the face, so the face covers their inner parts.
  for (const QPointF &tuft : {QPointF(48, 88), QPointF(44, 104), QPointF(124, 88),
                              QPointF(128, 104), QPointF(52, 74), QPointF(120, 74)})
    p.drawEllipse(tuft, 13, 11);
  QRadialGradient face(80, 88, 44);
  face.setColorAt(0, QColor(255, 255, 255));
  face.setColorAt(1, QColor(215, 210, 205));
  p.setBrush(face);
  p.drawEllipse(QPointF(86, 96), 36, 40);
  p.setBrush(QColor(40, 40, 60));
  p.drawEllipse(QPointF(73, 88), 4, 5);
  p.drawEllipse(QPointF(99, 88), 4, 5);
  p.setPen(QPen(QColor(40, 40, 60), 2));
  p.drawLine(QPointF(66, 76), QPointF(79, 74));
  p.drawLine(QPointF(93, 74), QPointF(106, 76));
  p.setPen(QPen(QColor(200, 30, 40), 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Angles are in sixteenths of a degree: the arc starts at 200 degrees and spans 140, the lower
  // part of the ellipse, a smile.
  p.drawArc(QRectF(66, 96, 40, 26), 200 * 16, 140 * 16);
  // The gradient's centre at 83, 99 lies up and left of the disc's centre 86, 102, so the
  // highlight sits off-centre.
  QRadialGradient nose(83, 99, 11);
  nose.setColorAt(0, QColor(255, 120, 110));
  nose.setColorAt(1, QColor(190, 10, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(nose);
  p.drawEllipse(QPointF(86, 102), 9, 9);

  // Pointed hat with a pompom.
  QPainterPath hat;
  // The base at y 66 lies below the head's top (96 - 40 = 56), so the hat covers it; the tip at
  // 86, 8 carries the pompom drawn at 86, 9.
  hat.moveTo(58, 66);
  hat.lineTo(86, 8);
  hat.lineTo(114, 66);
  hat.closeSubpath();
  QLinearGradient hatShade(58, 0, 114, 0);
  hatShade.setColorAt(0, QColor(60, 160, 80));
  hatShade.setColorAt(1, QColor(20, 100, 45));
  p.setBrush(hatShade);
  p.drawPath(hat);
  p.setBrush(QColor(250, 250, 250));
  p.drawEllipse(QPointF(86, 9), 8, 8);
  // The painter must be finished before AddGrain changes the pixels directly.
  p.end();
  AddGrain(image, 6);
  return image;
}

QImage EarPicture(qreal scale) {
  QImage image = Canvas(39, 33, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient backdrop(0, 0, 39, 33);
  backdrop.setColorAt(0, QColor(120, 140, 170));
  backdrop.setColorAt(1, QColor(60, 70, 95));
  p.fillRect(QRectF(QPointF(0, 0), image.deviceIndependentSize()), backdrop);
  // Hair along the left side, the ear seen from the side.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 60, 35));
  p.drawRect(QRectF(0, 0, 7, 33));
  QRadialGradient skin(15, 12, 20);
  skin.setColorAt(0, QColor(250, 210, 180));
  skin.setColorAt(1, QColor(200, 140, 110));
  p.setBrush(skin);
  QPainterPath ear;
  ear.moveTo(10, 28);
  ear.cubicTo(5, 16, 8, 2, 19, 3);
  ear.cubicTo(30, 4, 30, 18, 22, 22);
  ear.cubicTo(18, 25, 20, 31, 14, 31);
  ear.closeSubpath();
  p.drawPath(ear);
  p.setPen(QPen(QColor(170, 100, 80), 2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath fold;
  fold.moveTo(13, 22);
  fold.cubicTo(10, 12, 14, 7, 19, 8);
  fold.cubicTo(25, 9, 24, 16, 19, 17);
  p.drawPath(fold);
  p.end();
  // Strength 5: noise from -5 to 5, on every pixel, since the backdrop fill left none transparent.
  AddGrain(image, 5);
  return image;
}

// No antialiasing here: with integer coordinates at 32 x 32 the lines and keys stay sharp pixels.
QImage ComputerPicture(qreal scale) {
  QImage image = Canvas(32, 32, scale);
  QPainter p(&image);
  // Monitor.
  p.setPen(QColor(60, 60, 60));
  p.setBrush(QColor(225, 220, 200));
  p.drawRect(3, 1, 25, 20);
  QLinearGradient screen(0, 4, 0, 17);
  screen.setColorAt(0, QColor(60, 110, 230));
  screen.setColorAt(1, QColor(10, 30, 120));
  p.setBrush(screen);
  p.drawRect(6, 4, 19, 13);
  p.setPen(QColor(230, 240, 255));
  p.drawLine(8, 7, 14, 7);
  p.drawLine(8, 10, 18, 10);
  p.drawLine(8, 13, 12, 13);
  // Stand and keyboard.
  p.setPen(QColor(60, 60, 60));
  p.setBrush(QColor(200, 195, 175));
  p.drawRect(12, 21, 7, 3);
  p.drawRect(1, 25, 29, 6);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 90, 90));
  // Two rows of nine keys, each 2 x 1 at three-pixel steps: x from 3 to 27, rows at y 27 and 29,
  // inside the keyboard from 1, 25.
  for (int row = 0; row < 2; ++row)
    for (int key = 0; key < 9; ++key)
      p.drawRect(3 + key * 3, 27 + row * 2, 2, 1);
  return image;
}

QImage MakerLogoPicture(qreal scale) {
  QImage image = Canvas(226, 131, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 110), 1));
  p.setBrush(QColor(252, 252, 248));
  p.drawRoundedRect(QRectF(0.5, 0.5, 225, 130), 14, 14);
  // Three overlapping discs: the brand's mark.
  p.setPen(Qt::NoPen);
  // Alpha 210 lets the overlaps mix the colours.
  const QColor discs[3] = {QColor(230, 60, 50, 210), QColor(250, 200, 30, 210),
                           QColor(40, 110, 210, 210)};
  // With radius 18, centres about 20 apart make each disc overlap the other two.
  const QPointF centres[3] = {QPointF(38, 50), QPointF(58, 50), QPointF(48, 68)};
  for (int i = 0; i < 3; ++i) {
    p.setBrush(discs[i]);
    p.drawEllipse(centres[i], 18, 18);
  }
  p.setPen(QColor(40, 40, 70));
  p.setFont(PictureFont("Comic Sans MS", 40, true));
  p.drawText(QRectF(80, 22, 140, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("quelmo"));
  p.setPen(QColor(90, 90, 110));
  p.setFont(PictureFont("Comic Sans MS", 13, false, true));
  p.drawText(QRectF(10, 94, 206, 24), Qt::AlignCenter, QStringLiteral("programari educatiu"));
  return image;
}

QImage FamilyLogoPicture(qreal scale) {
  QImage image = Canvas(220, 112, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A small crow on a pencil.
  p.setPen(Qt::NoPen);
  // No backdrop: outside the pencil, bird and text the image stays transparent.
  QLinearGradient pencil(0, 84, 0, 92);
  pencil.setColorAt(0, QColor(250, 205, 40));
  pencil.setColorAt(1, QColor(210, 150, 20));
  p.setBrush(pencil);
  p.drawRect(QRectF(8, 84, 70, 8));
  p.setBrush(QColor(240, 190, 150));
  QPainterPath tip;
  tip.moveTo(78, 84);
  tip.lineTo(92, 88);
  tip.lineTo(78, 92);
  tip.closeSubpath();
  p.drawPath(tip);
  p.setBrush(QColor(20, 20, 35));
  p.drawEllipse(QRectF(18, 38, 46, 46)); // body
  p.drawEllipse(QRectF(48, 22, 28, 28)); // head
  QPainterPath tail;
  tail.moveTo(22, 66);
  tail.lineTo(2, 80);
  tail.lineTo(26, 78);
  tail.closeSubpath();
  p.drawPath(tail);
  p.setBrush(QColor(240, 150, 20));
  QPainterPath beak;
  beak.moveTo(74, 32);
  beak.lineTo(90, 38);
  beak.lineTo(74, 42);
  beak.closeSubpath();
  p.drawPath(beak);
  p.setBrush(Qt::white);
  // The white eye first, then the pupil one pixel to its right, towards the beak.
  p.drawEllipse(QPointF(66, 33), 4, 4);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(67, 33), 2, 2);
  // Name and year.
  p.setPen(QColor(20, 40, 120));
  p.setFont(PictureFont("Comic Sans MS", 38, true));
  p.drawText(QRectF(94, 14, 124, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Corvil"));
  p.setPen(QColor(200, 30, 30));
  p.setFont(PictureFont("Comic Sans MS", 22, true));
  // Right-aligned in the same box width as the name above, so it ends at x 94 + 124 = 218.
  p.drawText(QRectF(94, 68, 124, 34), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("2012"));
  return image;
}

QImage DedicationPicture(qreal scale) {
  QImage image = Canvas(150, 125, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPaper(p, QRectF(0, 0, 150, 125), QColor(255, 250, 235));
  p.setPen(QColor(90, 40, 90));
  p.setFont(PictureFont("Comic Sans MS", 14, true, true));
  // Word wrap breaks the sentence to fit 134 pixels, centred in a box that ends at y 98, above the
  // heart.
  p.drawText(QRectF(8, 6, 134, 92), Qt::AlignCenter | Qt::TextWordWrap,
             QStringLiteral("Per a la Tessa, que cada dia ens ensenya a comptar amb el cor."));
  // A small heart under the words.
  QPainterPath heart;
  // Four cubic curves from the bottom point (75, 118) and back, mirrored around x = 75, the middle
  // of the 150-wide paper; the lobes meet at the dip (75, 101).
  heart.moveTo(75, 118);
  heart.cubicTo(58, 106, 62, 94, 70, 96);
  heart.cubicTo(73, 96, 75, 99, 75, 101);
  heart.cubicTo(75, 99, 77, 96, 80, 96);
  heart.cubicTo(88, 94, 92, 106, 75, 118);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 40, 70));
  p.drawPath(heart);
  return image;
}

QImage IntelligencePicture(qreal scale) {
  QImage image = Canvas(242, 131, scale);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  DrawPaper(p, QRectF(0, 0, 242, 131), QColor(250, 248, 225));
  p.setPen(QColor(30, 50, 100));
  p.setFont(PictureFont("Comic Sans MS", 13, true, true));
  QString quotation;
  // Each entry is followed by a line break and chop removes the last, so four entries give three
  // breaks and no empty fifth line.
  for (const char *line : IntelligenceQuotation)
    quotation += QString::fromUtf8(line) + QLatin1Char('\n');
  quotation.chop(1);
  p.drawText(QRectF(6, 6, 230, 96), Qt::AlignCenter,
             QStringLiteral("\u00AB") + quotation + QStringLiteral("\u00BB"));
  p.setPen(QColor(200, 60, 40));
  p.setFont(PictureFont("Comic Sans MS", 14, true));
  p.drawText(QRectF(6, 102, 224, 22), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Quelmo"));
  return image;
}
