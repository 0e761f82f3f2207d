// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFit.h"

#include <QList>

#include <algorithm>

QRect FittedOuterRect(const QRect &workArea, const QRect &owner, const QSize &wantedOuter) {
  if (workArea.isEmpty())
    return QRect(owner.isEmpty() ? QPoint() : owner.topLeft(), wantedOuter);
  const QSize size = wantedOuter.boundedTo(workArea.size()).expandedTo(QSize(1, 1));
  const QRect over = owner.isEmpty() ? workArea : owner;
  QRect outer(QPoint(), size);
  outer.moveCenter(over.center());
  // Right and bottom first, so that a window as large as the area keeps its
  // top-left corner, with the title bar, on the screen.
  outer.moveLeft(std::min(outer.left(), workArea.right() - size.width() + 1));
  outer.moveTop(std::min(outer.top(), workArea.bottom() - size.height() + 1));
  outer.moveLeft(std::max(outer.left(), workArea.left()));
  outer.moveTop(std::max(outer.top(), workArea.top()));
  return outer;
}

std::optional<QSize> ParseWindowSize(const QByteArray &text) {
  const QList<QByteArray> sides = text.split('x');
  if (sides.size() != 2)
    return std::nullopt;
  int values[2] = {};
  for (int i = 0; i < 2; ++i) {
    const QByteArray &side = sides[i];
    // Digits only: no sign, space or leading zero, so a text has one reading.
    if (side.isEmpty() || side.size() > 6 || side[0] == '0' ||
        !std::all_of(side.begin(), side.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return std::nullopt;
    values[i] = side.toInt();
    if (values[i] > 100000)
      return std::nullopt;
  }
  return QSize(values[0], values[1]);
}

QByteArray WindowSizeText(const QSize &size) {
  return QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height());
}
