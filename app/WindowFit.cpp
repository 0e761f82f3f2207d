// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFit.h"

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
