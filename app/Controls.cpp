// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <utility>

namespace {

QPixmap CheckMark(const CheckMarkShape &shape, const QColor &colour) {
  QPixmap pixmap(shape.side, shape.side);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.moveTo(shape.points[0]);
  path.lineTo(shape.points[1]);
  path.lineTo(shape.points[2]);
  painter.setPen(QPen(colour, shape.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(path);
  return pixmap;
}

} // namespace

QIcon OkGlyph(const CheckMarkShape &shape) {
  QIcon icon;
  icon.addPixmap(CheckMark(shape, QColor(0, 128, 0)), QIcon::Normal);
  icon.addPixmap(CheckMark(shape, QColor(128, 128, 128)), QIcon::Disabled);
  return icon;
}

void TAutoSizeLabel::setText(const QString &text) {
  QLabel::setText(text);
  adjustSize();
}

void TPictureLabel::SetPicture(Drawing drawing) {
  drawing_ = drawing;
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
  if (!drawing_)
    return;
  const Drawing drawing = std::exchange(drawing_, nullptr);
  setPixmap(QPixmap::fromImage(drawing()));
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
