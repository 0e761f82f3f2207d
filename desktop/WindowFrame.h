// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a window manager draws around a top-level window (borders and
// caption bar), taken from what the window manager publishes rather than
// guessed, and the plain geometry that places a window by its outer edge.
//
// Windows are placed in placement pixels, the pixels the window system
// places windows in. On X11 they are the server's own pixels: window managers
// publish their frames in them, and the program's scale factor does not
// reach those frames. Elsewhere they are the program's logical pixels: on
// Wayland the decoration Qt draws is scaled with the window, and the window
// system scales the whole.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>

class QWidget;

// Placement pixels per logical pixel of the window.
qreal PlacementScale(const QWidget *window);

// A logical size in placement pixels, rounded to whole pixels.
QSize ToPlacementPixels(const QSize &logical, qreal scale);

// Whether the window system lets a program place its own windows. Wayland
// does not: the compositor places every window and reports no position.
bool ProgramsPlaceWindows();

// The frame the window will have once it is mapped, in placement pixels. On
// X11, a window manager that offers it is asked for the frame before the
// window is mapped, and the answer is awaited for at most timeoutMs; with no
// window manager, or one that publishes no frame, the frame is zero.
// Elsewhere it is the frame the platform reports, which on Wayland is known
// only once the window has been shown.
// The window's native window must exist (it does once show() has begun).
QMargins FrameBeforeMapping(QWidget *window, int timeoutMs = 500);

// The frame of a window that has just been shown without its frame known
// before: on X11, under a window manager that publishes frames but does not
// answer requests for them (KWin), the one it publishes on taking the
// window, awaited for at most timeoutMs; otherwise as CurrentFrame.
QMargins FrameOnMapping(QWidget *window, int timeoutMs = 500);

// The frame as published now for a shown window, in placement pixels:
// _NET_FRAME_EXTENTS on X11 (zero when nothing is published), otherwise the
// platform's own frame.
QMargins CurrentFrame(const QWidget *window);

// Shows a top-level window for the first time through show, which calls
// the base class's setVisible(true), so that its frame is the one the
// program knows. On Wayland, a compositor that offers to draw frames itself
// (KWin) would draw one of a size no protocol tells the program; asking for
// none at all leaves the frame to the client, so Qt draws its own there, as
// everywhere else. Elsewhere it just calls show.
void ShowDrawingOwnFrame(QWidget *window, const std::function<void()> &show);

// From the first call on, a top-level window receives an event of type
// FrameChangedEventType() whenever the window manager publishes a new frame
// for it (X11 only; elsewhere nothing is ever posted).
void WatchFrameChanges();
int FrameChangedEventType();

// The frame a window manager publishes in _NET_FRAME_EXTENTS: four 32-bit
// values in the order left, right, top, bottom (not QMargins' order); values
// past the fourth are ignored. Nothing when there are fewer than four.
std::optional<QMargins> FrameFromExtents(std::span<const std::uint32_t> values);
// The window's screen, and the part of it that windows may cover (without
// panels and docks), in placement pixels; empty without a screen.
QRect PlacementScreen(const QWidget *window);
QRect PlacementWorkArea(const QWidget *window);

// The window's client rectangle as the window system has it, in placement
// pixels.
QRect PlacedClientRect(const QWidget *window);

// Gives the window this client rectangle, or only this client size, in
// placement pixels. On X11 the server gets the exact pixels, which Qt's
// logical geometry cannot always express at a fractional or odd scale.
void PlaceClientRect(QWidget *window, const QRect &client);
void ResizeClient(QWidget *window, const QSize &client);

// The client size that gives a window of this outer size.
QSize ClientSizeFor(const QSize &outer, const QMargins &frame);

// The top-left corner of the outer edge of a window of this outer size
// centred in the area; a coordinate that would fall before the area's start
// is the area's start.
QPoint CentredOuterOrigin(const QRect &area, const QSize &outer);

// The client rectangle of a window whose outer edge begins at outerOrigin.
QRect ClientRectFor(const QPoint &outerOrigin, const QSize &outer, const QMargins &frame);

// The top of a window's outer edge, now at outerTop, once it is outerHeight
// high: unchanged while its bottom stays inside the area, otherwise moved up
// as far as needed, but never above the area's top.
int TopKeepingInside(const QRect &area, int outerTop, int outerHeight);
