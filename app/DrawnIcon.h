// SPDX-License-Identifier: GPL-3.0-or-later
// Icons the program draws itself rather than reads from picture files: a
// picture of any size is the drawing painted over a transparent ground.
#pragma once

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

class DrawnIconEngine : public QIconEngine {
public:
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
  }
};
