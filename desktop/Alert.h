// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sounds the desktop's alert: the event sound "bell" of the desktop's sound
// theme, or the X bell where there is no event-sound service. Returns at
// once; the sound is played off the interface thread.
void SoundAlert();

// Tests read these. AlertCount counts the alerts asked for; the other two
// count how each was played once that is known (a little later).
int AlertCount();
int AlertsThroughSoundTheme();
int AlertsThroughBell();
