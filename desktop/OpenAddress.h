// SPDX-License-Identifier: GPL-3.0-or-later
// Hands an address to the desktop's default program for it: the file manager
// for a folder, the web browser for a web address.
#pragma once

class QUrl;

// False when no program takes the address; the callers have nothing to say
// about that.
bool OpenAddress(const QUrl &address);
