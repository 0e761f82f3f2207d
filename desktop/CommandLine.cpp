// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

CommandLineRequest ReadCommandLine(int argc, const char *const argv[]) {
  CommandLineRequest request = CommandLineRequest::Run;
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--")
      break;
    if (argument == "--help")
      return CommandLineRequest::Help;
    if (argument == "--version")
      request = CommandLineRequest::Version;
  }
  return request;
}

std::string HelpText(std::string_view program) {
  std::string text = "Usage: ";
  text += program;
  text += " [--help | --version]\n"
          "\n"
          "Practise the arithmetic tables and mental arithmetic: one question at a\n"
          "time, typed or entered on the on-screen keypad, checked and counted.\n"
          "The program opens its window; every choice is made in its menu.\n"
          "\n"
          "  --help     show this text and exit\n"
          "  --version  show the version and exit\n"
          "\n"
          "Qt's own options (such as -platform or -display) are accepted too.\n"
          "Settings: $XDG_CONFIG_HOME/taulescorvil.ini (~/.config/taulescorvil.ini).\n"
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
