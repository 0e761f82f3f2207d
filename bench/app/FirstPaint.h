// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a start-up benchmark once a window has been painted for the first
// time, printing how long that took and the peak memory so far.
#pragma once

class QSize;
class QWidget;

// Call first thing in main().
void NoteProgramStart();

// When window and its controls have finished their first paint (at the end
// of that event pass, or as soon as another window starts painting in it):
// prints "first-paint-ms N" and "peak-rss-kib N" on one line each and ends
// the process at once.
void EndAfterFirstPaint(QWidget *window);

// Gives a plain window the outer size (frame included) on its first show,
// once the window system has the window and its frame is known, as the main
// window does.
void SetOuterSizeOnFirstShow(QWidget *window, const QSize &outer);
