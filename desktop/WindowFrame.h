// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a window manager draws around a top-level window (borders and
// caption bar), taken from what the window manager publishes rather than
// guessed, and the plain geometry that places a window by its outer edge.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <cstdint>
#include <optional>
#include <span>

class QWidget;

// The frame the window will have once it is mapped. On X11, a window manager
// that offers it is asked for the frame before the window is mapped, and the
// answer is awaited for at most timeoutMs; with no window manager the frame
// is zero. Elsewhere (offscreen) it is the frame the platform reports.
// The window's native window must exist (it does once show() has begun).
QMargins FrameBeforeMapping(QWidget *window, int timeoutMs = 500);

// The frame as published now for a shown window: _NET_FRAME_EXTENTS on X11,
// otherwise the platform's own frame.
QMargins CurrentFrame(const QWidget *window);

// From the first call on, a top-level window receives an event of type
// FrameChangedEventType() whenever the window manager publishes a new frame
// for it (X11 only; elsewhere nothing is ever posted).
void WatchFrameChanges();
int FrameChangedEventType();

// The frame a window manager publishes in _NET_FRAME_EXTENTS: four 32-bit
// values in the order left, right, top, bottom (not QMargins' order); values
// past the fourth are ignored. Nothing when there are fewer than four.
std::optional<QMargins> FrameFromExtents(std::span<const std::uint32_t> values);

// The client size that gives a window of this outer size.
QSize ClientSizeFor(const QSize &outer, const QMargins &frame);

// The top-left corner of the outer edge of a window of this outer size
// centred in the area; a coordinate that would fall before the area's start
// is the area's start.
QPoint CentredOuterOrigin(const QRect &area, const QSize &outer);

// The client rectangle of a window whose outer edge begins at outerOrigin.
QRect ClientRectFor(const QPoint &outerOrigin, const QSize &outer, const QMargins &frame);
