// SPDX-License-Identifier: GPL-3.0-or-later
// Ends a start-up benchmark once a window has been painted for the first
// time, printing how long that took and the peak memory so far.
#pragma once

class QWidget;

// Call first thing in main().
void NoteProgramStart();

// When window has finished its first paint: prints "first-paint-ms N" and
// "peak-rss-kib N" on one line each and ends the process at once.
void EndAfterFirstPaint(QWidget *window);
