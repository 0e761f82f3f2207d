// SPDX-License-Identifier: GPL-3.0-or-later
// Hands an address to the desktop's default program for it: the file manager
// for a folder, the web browser for a web address.
#pragma once

class QUrl;

// How long the desktop's opener may take to say whether it found a program.
// One still running by then has found one, and runs it in the foreground.
inline constexpr int OpenAddressLimitMs = 3000;

// False when no program takes the address: the opener is missing, or it
// ended with a failure ("no method available"). Waits for the opener's
// answer, repainting windows meanwhile but taking no input, for at most
// limitMs; an opener still running then is left to run.
bool OpenAddress(const QUrl &address, int limitMs = OpenAddressLimitMs);
