// SPDX-License-Identifier: GPL-3.0-or-later
// The two web addresses the program shows and opens, kept in one place.
#pragma once

inline constexpr const char *AuthorWebAddress = "https://taulescorvil.example.org";
inline constexpr const char *MakerWebAddress = "https://quelmo.example.org";
