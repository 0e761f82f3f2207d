// SPDX-License-Identifier: GPL-3.0-or-later
// Small controls and helpers the program's windows share.
#pragma once

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPointF>
#include <QPushButton>

class QMouseEvent;

// The OK glyph: a green check mark, grey while its button is disabled,
// drawn as a polyline of three points on a square of the given side, at any
// size and density it is shown at.
struct CheckMarkShape {
  int side;
  qreal penWidth;
  QPointF points[3];
};
QIcon OkGlyph(const CheckMarkShape &shape);

// A label that fits its size to its text whenever the text is set, so it
// grows to the right and down from its top-left corner.
class TAutoSizeLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
  // Hides QLabel::setText on purpose: every caller goes through the
  // window's TAutoSizeLabel members.
  void setText(const QString &text);
};

// A label whose picture is drawn the first time it is needed: when the label
// is first painted, or when its pixmap is asked for. Most of the about window's
// pictures stay hidden until the picture ring or a click brings them up, so
// start-up need not pay for them. The picture is drawn for the density of the
// label's screen, and again if the label reaches a screen of another.
class TPictureLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
  using Drawing = QImage (*)(qreal scale);

  // The picture to show; drawn at once if the label is already visible.
  void SetPicture(Drawing drawing);
  // The picture, drawn now if it has not been yet.
  QPixmap pixmap() const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  void DrawPicture();

  Drawing drawing_ = nullptr;
  qreal drawnRatio_ = 0;
};

// A click is a press and a release of the left button, the release over the
// control. These two take the left button's events for a control that
// reports clicks; the release answers whether it ends a click.
void TakeLeftPress(QMouseEvent *event);
bool EndsClick(const QWidget *control, QMouseEvent *event);

// A label that reports a click.
class TClickLabel : public TPictureLabel {
  Q_OBJECT
public:
  using TPictureLabel::TPictureLabel;
signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
};

// A panel that reports a click on its own background.
class TClickPanel : public QFrame {
  Q_OBJECT
public:
  using QFrame::QFrame;
signals:
  void clicked();

protected:
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
};

// A push button that draws its glyph at a fixed distance from its left edge
// and centres its caption in the room beside the glyph.
class TGlyphButton : public QPushButton {
  Q_OBJECT
public:
  using QPushButton::QPushButton;
  int GlyphMargin = 2;

protected:
  void paintEvent(QPaintEvent *event) override;
};
