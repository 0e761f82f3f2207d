// SPDX-License-Identifier: GPL-3.0-or-later
// What a terminal may ask the program without its window: the help, the
// version, and a class's report, answered before any window or display is
// touched. Every other argument is left to Qt as before.
#pragma once

#include <string>
#include <string_view>

enum class CommandLineRequest { Run, Help, Version, Report };

// "--help" wins over "--version", and "--version" over "--report", wherever
// they stand; nothing after a lone "--" is looked at. "--report FOLDER" (or
// "--report=FOLDER") takes the argument after it as the folder whatever it
// is; the last one given counts. reportFolder, when given, receives the
// folder: empty when "--report" ends the line.
CommandLineRequest ReadCommandLine(int argc, const char *const argv[],
                                   std::string *reportFolder = nullptr);

std::string HelpText(std::string_view program);
std::string VersionText(std::string_view version);
