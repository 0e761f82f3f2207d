// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

CommandLineRequest ReadCommandLine(int argc, const char *const argv[], std::string *reportFolder) {
  bool version = false;
  bool report = false;
  std::string folder;
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--")
      break;
    if (argument == "--help")
      return CommandLineRequest::Help;
    if (argument == "--version") {
      version = true;
    } else if (argument == "--report") {
      report = true;
      // A folder may be called anything, "-x" and "--help" too.
      const bool hasFolder = i + 1 < argc && argv[i + 1] != nullptr;
      folder = hasFolder ? argv[++i] : "";
    } else if (argument.starts_with("--report=")) {
      report = true;
      folder = argument.substr(9);
    }
  }
  if (reportFolder != nullptr)
    *reportFolder = folder;
  if (version)
    return CommandLineRequest::Version;
  return report ? CommandLineRequest::Report : CommandLineRequest::Run;
}

std::string HelpText(std::string_view program) {
  std::string text = "Usage: ";
  text += program;
  text += " [--help | --version | --report FOLDER]\n"
          "\n"
          "Practise the arithmetic tables and mental arithmetic: one question at a\n"
          "time, typed or entered on the on-screen keypad, checked and counted.\n"
          "The program opens its window; every choice is made in its menu.\n"
          "\n"
          "  --help            show this text and exit\n"
          "  --version         show the version and exit\n"
          "  --report FOLDER   write the summary of every record (*.csv) in FOLDER\n"
          "                    and the folders below it to standard output, as CSV:\n"
          "                    child,mode,fact,asked,right,wrong,gave_up,median_seconds\n"
          "                    (exit status 2 when FOLDER cannot be read)\n"
          "\n"
          "Qt's own options (such as -platform or -display) are accepted too.\n"
          "Settings: $XDG_CONFIG_HOME/taulescorvil.ini (~/.config/taulescorvil.ini).\n"
          "Records: $XDG_DATA_HOME/taulescorvil (~/.local/share/taulescorvil), one\n"
          "activity log (.txt) and one record (.csv) per run.\n"
          "See taulescorvil(1) for the exercises, the menu and the settings keys.\n";
  return text;
}

std::string VersionText(std::string_view version) {
  std::string text = "taulescorvil ";
  text += version;
  text += "\n"
          "License GPL-3.0-or-later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
          "This is free software: you are free to change and redistribute it.\n"
          "There is NO WARRANTY, to the extent permitted by law.\n";
  return text;
}
