// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Waits the given number of milliseconds while the window system's events
// keep being handled, so every enabled control stays usable. Returns only
// once the time is over, never before.
void Delay(int milliseconds);
