// SPDX-License-Identifier: GPL-3.0-or-later
// The expression calculator's one entry point. Texts in and out are
// Windows-1252 bytes; the result is at most 255 bytes long.
#pragma once

#include <string>

std::string Calculate(const std::string &expression);
