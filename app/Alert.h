// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Sounds the desktop's default alert. Tests read AlertCount to see it.
void SoundAlert();
int AlertCount();
