// SPDX-License-Identifier: GPL-3.0-or-later
#include "OuterPlacement.h"

#include <QEvent>
#include <QWidget>

#include "WindowFrame.h"

OuterPlacement::OuterPlacement(QWidget *window, int outerWidth, int outerHeight)
    : window_(window), outerWidth_(outerWidth), outerHeight_(outerHeight) {}

int OuterPlacement::OuterHeight() const {
  if (!shownBefore_)
    return window_->height();
  const QMargins frame = CurrentFrame(window_);
  const int outer = PlacedClientRect(window_).height() + frame.top() + frame.bottom();
  return qRound(outer / PlacementScale(window_));
}

void OuterPlacement::SetOuterHeight(int height) {
  outerHeight_ = height;
  ApplyOuterSize();
}

QSize OuterPlacement::PlacedOuterSize() const {
  return ToPlacementPixels(QSize(outerWidth_, outerHeight_), PlacementScale(window_));
}

void OuterPlacement::ApplyOuterSize() {
  // Before the first show the frame is not known: the whole size goes to the
  // window itself, and the first show sets it again with the frame.
  if (!shownBefore_) {
    window_->resize(outerWidth_, outerHeight_);
    return;
  }
  const QMargins frame = CurrentFrame(window_);
  const QSize outer = PlacedOuterSize();
  const QSize client = ClientSizeFor(outer, frame);
  if (ProgramsPlaceWindows()) {
    // Grown past the bottom of the work area (the keypad shown low on the
    // screen), the window moves up until all of it can be seen.
    const QRect placed = PlacedClientRect(window_);
    const int outerTop = placed.top() - frame.top();
    const int top = TopKeepingInside(PlacementWorkArea(window_), outerTop, outer.height());
    if (top != outerTop) {
      PlaceClientRect(window_, QRect(QPoint(placed.left(), top + frame.top()), client));
      return;
    }
  }
  ResizeClient(window_, client);
}

void OuterPlacement::Shown(bool spontaneous) {
  if (shownBefore_ || spontaneous)
    return;
  shownBefore_ = true;
  // The window is not mapped yet: the window manager is asked for the frame
  // it will draw, so that the outer size and the centring hold from the first
  // frame the user sees. Centred with the height of this moment; never moved
  // by the program again but to keep all of it on the screen.
  PlaceByOuterEdge(FrameBeforeMapping(window_));
}

void OuterPlacement::AfterSetVisible(bool firstShow) {
  if (!firstShow || !shownBefore_)
    return;
  // A frame the platform knows only once the window is shown (the decoration
  // Qt draws on Wayland) is taken before the first frame reaches the screen;
  // so are the exact pixels the showing itself may have rounded.
  const QMargins frame = placedFrame_.isNull() ? FrameOnMapping(window_) : CurrentFrame(window_);
  if (frame != placedFrame_)
    FollowFrame(frame);
  else if (PlacementScale(window_) != 1)
    ApplyOuterSize();
}

void OuterPlacement::PlaceByOuterEdge(const QMargins &frame) {
  const QSize outer = PlacedOuterSize();
  const QRect screen = PlacementScreen(window_);
  const QPoint origin = screen.isEmpty() ? QPoint() : CentredOuterOrigin(screen, outer);
  PlaceClientRect(window_, ClientRectFor(origin, outer, frame));
  placedFrame_ = frame;
}

void OuterPlacement::FollowFrame(const QMargins &frame) {
  // A frame other than the one the window was placed with (a window manager
  // that did not answer in time, a decoration made on showing, or a new
  // theme): the outer size follows it, and so does the centring, once.
  if (!centredAgain_ && frame != placedFrame_) {
    centredAgain_ = true;
    PlaceByOuterEdge(frame);
  } else {
    ApplyOuterSize();
  }
}

bool OuterPlacement::Event(QEvent *event) {
  if (event->type() != FrameChangedEventType())
    return false;
  FollowFrame(CurrentFrame(window_));
  return true;
}
