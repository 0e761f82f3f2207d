// SPDX-License-Identifier: GPL-3.0-or-later
// The two questions a terminal may ask the program, answered before any
// window or display is touched. Every other argument is left to Qt as before.
#pragma once

#include <string>
#include <string_view>

enum class CommandLineRequest { Run, Help, Version };

// "--help" wins over "--version" wherever the two stand; nothing after a
// lone "--" is looked at.
CommandLineRequest ReadCommandLine(int argc, const char *const argv[]);

std::string HelpText(std::string_view program);
std::string VersionText(std::string_view version);
