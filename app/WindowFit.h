// SPDX-License-Identifier: GPL-3.0-or-later
// Where a secondary window opens and how large: over the window that opened
// it, never past the part of the screen windows may cover, so a small
// classroom laptop or a netbook shows all of it. Plain geometry.
#pragma once

#include <QRect>
#include <QSize>

// The outer rectangle of a window wanting wantedOuter: no larger than the
// work area, centred on the owner's outer rectangle (on the work area when
// there is no owner), then moved as little as needed to lie inside it.
QRect FittedOuterRect(const QRect &workArea, const QRect &owner, const QSize &wantedOuter);
