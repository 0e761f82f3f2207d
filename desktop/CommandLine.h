// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks of the program, answered before any window or
// display is touched: the help, the version and a class's report, arguments
// that neither the program nor Qt knows, and whether a display can be
// reached at all (without one Qt would abort).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class CommandLineRequest { Run, Help, Version, Report };

// "--help" wins over "--version", and "--version" over "--report", wherever
// they stand; nothing after a lone "--" is looked at. "--report FOLDER" (or
// "--report=FOLDER") takes the argument after it as the folder whatever it
// is; the last one given counts. reportFolder, when given, receives the
// folder: empty when "--report" ends the line. "--pdf FILE" (or
// "--pdf=FILE") is read the same way into pdfFile: nothing when it is not
// given, empty when "--pdf" ends the line.
CommandLineRequest ReadCommandLine(int argc, const char *const argv[],
                                   std::string *reportFolder = nullptr,
                                   std::optional<std::string> *pdfFile = nullptr);

// The first argument before a lone "--" that is neither one of the program's
// own options nor one of Qt's (each with the value it takes), or nullptr when
// there is none. The program takes no other arguments.
const char *UnknownArgument(int argc, const char *const argv[]);

// The line that refuses it, with its line end.
std::string UnknownArgumentText(std::string_view argument);

std::string HelpText(std::string_view program);
std::string VersionText(std::string_view version);

// The environment variables that choose the window system and its display.
struct DisplayEnvironment {
  std::string qpaPlatform;    // QT_QPA_PLATFORM
  std::string sessionType;    // XDG_SESSION_TYPE
  std::string currentDesktop; // XDG_CURRENT_DESKTOP
  std::string sessionDesktop; // XDG_SESSION_DESKTOP
  std::string display;        // DISPLAY
  std::string waylandDisplay; // WAYLAND_DISPLAY
  std::string runtimeDir;     // XDG_RUNTIME_DIR

  static DisplayEnvironment OfThisProcess();
};

// The window-system platforms Qt tries, in its order, as it chooses them from
// the -platform option, QT_QPA_PLATFORM, the session type and its default
// ("xcb"); each without the ":options" that may follow its name.
std::vector<std::string> ChosenPlatforms(int argc, const char *const argv[],
                                         const DisplayEnvironment &environment);

// The X display the xcb platform opens: the last -display option, or DISPLAY.
std::string ChosenXDisplay(int argc, const char *const argv[],
                           const DisplayEnvironment &environment);

// Empty when one of the chosen platforms can open its display (or needs
// none, as offscreen); otherwise one line, with its line end, that names
// every display tried and why it failed. Connects to each display to know.
std::string DisplayProblem(int argc, const char *const argv[],
                           const DisplayEnvironment &environment);
