// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "DrawnIcon.h"

namespace {

// The OK glyph drawn at whatever size it is asked for, in device pixels, so
// it is sharp on a dense screen too.
class CheckMarkEngine : public DrawnIconEngine {
public:
  explicit CheckMarkEngine(const CheckMarkShape &shape) : shape_(shape) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override {
    const QColor colour = mode == QIcon::Disabled ? QColor(128, 128, 128) : QColor(0, 128, 0);
    QPainterPath path;
    path.moveTo(shape_.points[0]);
    path.lineTo(shape_.points[1]);
    path.lineTo(shape_.points[2]);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    painter->scale(qreal(rect.width()) / shape_.side, qreal(rect.height()) / shape_.side);
    painter->setPen(QPen(colour, shape_.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(path);
    painter->restore();
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    return {QSize(shape_.side, shape_.side)};
  }

  QIconEngine *clone() const override { return new CheckMarkEngine(shape_); }

private:
  CheckMarkShape shape_;
};

} // namespace

QIcon OkGlyph(const CheckMarkShape &shape) {
  return QIcon(new CheckMarkEngine(shape));
}

void TAutoSizeLabel::setText(const QString &text) {
  QLabel::setText(text);
  adjustSize();
}

void TPictureLabel::SetPicture(Drawing drawing) {
  drawing_ = drawing;
  drawnRatio_ = 0;
  if (isVisible())
    DrawPicture();
}

QPixmap TPictureLabel::pixmap() const {
  const_cast<TPictureLabel *>(this)->DrawPicture();
  return QLabel::pixmap();
}

void TPictureLabel::paintEvent(QPaintEvent *event) {
  // As late as it can be: a window shown at the same time (the main window
  // under the splash) is painted first. Taking the new pixmap asks for one
  // more paint of the label, a copy of the picture, which is cheap next to
  // drawing it.
  DrawPicture();
  QLabel::paintEvent(event);
}

void TPictureLabel::DrawPicture() {
  // Drawn once for the screen's density, and again only on a screen of
  // another density.
  const qreal ratio = devicePixelRatioF();
  if (!drawing_ || ratio == drawnRatio_)
    return;
  drawnRatio_ = ratio;
  setPixmap(QPixmap::fromImage(drawing_(ratio)));
}

void TakeLeftPress(QMouseEvent *event) {
  event->setAccepted(event->button() == Qt::LeftButton);
}

bool EndsClick(const QWidget *control, QMouseEvent *event) {
  event->accept();
  return control->rect().contains(event->position().toPoint());
}

void TClickLabel::mousePressEvent(QMouseEvent *event) {
  TakeLeftPress(event);
}

void TClickLabel::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton)
    return QLabel::mouseReleaseEvent(event);
  if (EndsClick(this, event))
    emit clicked();
}

void TClickPanel::mousePressEvent(QMouseEvent *event) {
  TakeLeftPress(event);
}

void TClickPanel::mouseReleaseEvent(QMouseEvent *event) {
  if (event->button() != Qt::LeftButton)
    return QFrame::mouseReleaseEvent(event);
  if (EndsClick(this, event))
    emit clicked();
}

void TGlyphButton::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The frame first, alone; then glyph and caption where they belong.
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);
  const QSize glyphSize = iconSize();
  const QRect glyph(GlyphMargin, (height() - glyphSize.height()) / 2, glyphSize.width(),
                    glyphSize.height());
  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  painter.drawPixmap(glyph.topLeft(), icon().pixmap(glyphSize, devicePixelRatio(), mode));
  const QRect room(glyph.right() + 1, 0, width() - glyph.right() - 1, height());
  painter.drawItemText(room, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                       QPalette::ButtonText);
}
