// SPDX-License-Identifier: GPL-3.0-or-later
// A top-level window's outer size and its placement by the outer edge: the
// size includes the frame the window manager draws (caption bar and borders),
// and the window is centred on its screen by that edge when first shown.
#pragma once

#include <QMargins>
#include <QSize>

class QEvent;
class QWidget;

class OuterPlacement {
public:
  // The window keeps outerWidth; its height starts at outerHeight.
  OuterPlacement(QWidget *window, int outerWidth, int outerHeight);

  // Outer sizes are logical pixels; at a scale factor the window takes
  // exactly that many more pixels of the screen, its frame included.
  int OuterHeight() const;
  // Sets the outer height, keeping width and position. Before the first show
  // the frame is not known yet and counts as nothing; the first show asks the
  // window manager for it and sets the outer size again.
  void SetOuterHeight(int height);

  // What the window hands on. Shown: from its showEvent, after the base
  // class's. AfterSetVisible: from its setVisible, after the base class's,
  // with firstShow telling whether it was not shown before. Event: from its
  // event(); true when the event was a frame change, taken here.
  bool ShownBefore() const { return shownBefore_; }
  void Shown(bool spontaneous);
  void AfterSetVisible(bool firstShow);
  bool Event(QEvent *event);

private:
  void ApplyOuterSize();
  // The outer size in placement pixels.
  QSize PlacedOuterSize() const;
  // Centres the window by its outer edge, for this frame.
  void PlaceByOuterEdge(const QMargins &frame);
  // Takes a frame learnt after the window was placed.
  void FollowFrame(const QMargins &frame);

  QWidget *window_;
  int outerWidth_;
  int outerHeight_;
  bool shownBefore_ = false;
  QMargins placedFrame_;
  bool centredAgain_ = false;
};
