// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waits the given number of milliseconds while the window system's events
// keep being handled, so every enabled control stays usable. Returns only
// once the time is over, never before, unless the session is ending.
void Delay(int milliseconds);

// The session is ending: the wait under way and every later one return at
// once, so the handler that waits writes what it has left and the program
// is gone in the time the desktop gives it.
void EndWaits();
