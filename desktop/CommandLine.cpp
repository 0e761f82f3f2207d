// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#ifdef TAULES_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace {

struct KnownOption {
  std::string_view name;
  bool takesValue;
};

// The program's own options.
constexpr KnownOption OwnOptions[] = {
    {"--help", false},
    {"--version", false},
    {"--report", true},
    {"--pdf", true},
};

// The program's own options that are also written "--option=value".
constexpr std::string_view OwnOptionsWithEquals[] = {"--report=", "--pdf="};

// Qt's own options, as its application classes and its X11 platform take
// them off the command line; each may also be written with two dashes.
constexpr KnownOption QtOptions[] = {
    {"-platform", true},
    {"-platformpluginpath", true},
    {"-platformtheme", true},
    {"-plugin", true},
    {"-qwindowgeometry", true},
    {"-qwindowicon", true},
    {"-qwindowtitle", true},
    {"-geometry", true},
    {"-icon", true},
    {"-title", true},
    {"-session", true},
    {"-style", true},
    {"-stylesheet", true},
    {"-qmljsdebugger", true},
    {"-display", true},
    {"-name", true},
    {"-visual", true},
    {"-reverse", false},
    {"-testability", false},
    {"-widgetcount", false},
    {"-nograb", false},
    {"-dograb", false},
    {"-sync", false},
};

// Qt's options that are also written "-option=value".
constexpr std::string_view QtOptionsWithEquals[] = {"-style=", "-stylesheet=", "-qmljsdebugger="};

// Qt reads "--option" as "-option".
std::string_view AsQtOption(std::string_view argument) {
  // Only an argument longer than two characters loses a dash, so "--display" becomes "-display"
  // while "--" itself stays as it is and never matches a Qt option.
  if (argument.size() > 2 && argument[0] == '-' && argument[1] == '-')
    argument.remove_prefix(1);
  return argument;
}

// The program's options are matched exactly and first, so "--report" is found as ours; Qt's are
// matched after one dash is dropped, so "-display" and "--display" both match, but "---display"
// turns into "--display" and matches nothing.
const KnownOption *Find(std::string_view argument) {
  for (const KnownOption &option : OwnOptions)
    if (argument == option.name)
      return &option;
  const std::string_view qt = AsQtOption(argument);
  for (const KnownOption &option : QtOptions)
    if (qt == option.name)
      return &option;
  return nullptr;
}

// The program's prefixes are tested on the argument as given and Qt's on its one-dash form:
// "--style=fusion" is tested as "-style=fusion" and accepted.
bool IsOptionWithEquals(std::string_view argument) {
  const auto starts = [](std::string_view text) {
    return [text](std::string_view prefix) { return text.starts_with(prefix); };
  };
  const std::string_view qt = AsQtOption(argument);
  return std::any_of(std::begin(OwnOptionsWithEquals), std::end(OwnOptionsWithEquals),
                     starts(argument)) ||
         std::any_of(std::begin(QtOptionsWithEquals), std::end(QtOptionsWithEquals), starts(qt));
}

// The value of the last "-name VALUE" (or "--name VALUE") Qt would take; the
// values of the other options are skipped, as Qt skips them.
std::string LastValueOf(int argc, const char *const argv[], std::string_view name) {
  // Stays empty when the option never appears with a value, which lets callers fall back to the
  // environment.
  std::string value;
  // The bound i + 1 < argc means an option standing last, with no value after it, is not counted.
  for (int i = 1; i + 1 < argc && argv[i] != nullptr && argv[i + 1] != nullptr; ++i) {
    const KnownOption *option = Find(argv[i]);
    if (option == nullptr || !option->takesValue)
      continue;
    // The name is compared in its one-dash form, so "--platform offscreen" counts for "-platform"
    // just as "-platform offscreen" does.
    if (AsQtOption(argv[i]) == name)
      value = argv[i + 1];
    // Skips the value of every value-taking option, ours included: in "-display -platform x",
    // "-platform" is the display's value and is not read as an option.
    ++i;
  }
  return value;
}

std::string Lower(std::string text) {
  // The byte goes through unsigned char so that bytes above 127 never reach tolower as negative
  // values.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  quoted += text;
  quoted += '"';
  return quoted;
}

// Why the X display cannot be opened; empty when it can.
std::string XDisplayProblem(const std::string &display) {
  // An empty name is reported without trying to connect.
  if (display.empty())
    return "no X display (DISPLAY is not set)";
#ifdef TAULES_HAVE_XCB
  // xcb_connect hands back a connection object even when it fails, so it is tested for an error
  // and disconnected in both cases.
  xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed)
    return "cannot open the X display " + Quoted(display);
#endif
  // Without the X library there is nothing to ask: Qt is left to try.
  return {};
}

// Why the Wayland display cannot be reached; empty when it can.
std::string WaylandDisplayProblem(const DisplayEnvironment &environment) {
  // With WAYLAND_DISPLAY unset the name "wayland-0" is tried; a name starting with '/' is used as
  // the socket path itself.
  const std::string name =
      environment.waylandDisplay.empty() ? "wayland-0" : environment.waylandDisplay;
  std::string path = name;
  if (!name.starts_with('/')) {
    if (environment.runtimeDir.empty())
      return "cannot reach the Wayland display " + Quoted(name) + " (XDG_RUNTIME_DIR is not set)";
    path = environment.runtimeDir + '/' + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  bool reached = false;
  // The path must fit in sun_path with its terminating NUL, which the memcpy copies too; a longer
  // path counts as not reached.
  if (path.size() < sizeof(address.sun_path)) {
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd >= 0) {
      // Connecting proves something is listening on the socket; the connection is closed at once.
      reached = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
      ::close(fd);
    }
  }
  if (reached)
    return {};
  return "cannot reach the Wayland display " + Quoted(name) + " (" + path + ")";
}

std::string Variable(const char *name) {
  const char *value = std::getenv(name);
  return value ? value : "";
}

} // namespace

// Scans up to "--"; "--help" returns at once and leaves both outputs untouched. A later "--report"
// or "--pdf" replaces an earlier value, and "--version" wins over "--report": "--report a
// --version" gives Version with folder "a".
CommandLineRequest ReadCommandLine(int argc, const char *const argv[], std::string *reportFolder,
                                   std::optional<std::string> *pdfFile) {
  bool version = false;
  bool report = false;
  std::string folder;
  std::optional<std::string> pdf;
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
      // "--report" standing last gives Report with an empty folder.
      folder = hasFolder ? argv[++i] : "";
    } else if (argument.starts_with("--report=")) {
      report = true;
      // 9 is the length of "--report=", so "--report=x" gives folder "x".
      folder = argument.substr(9);
    } else if (argument == "--pdf") {
      const bool hasFile = i + 1 < argc && argv[i + 1] != nullptr;
      pdf = hasFile ? argv[++i] : "";
    } else if (argument.starts_with("--pdf=")) {
      // 6 is the length of "--pdf="; "--pdf=" alone sets an empty file, which differs from no
      // "--pdf" at all.
      pdf = std::string(argument.substr(6));
    }
  }
  if (reportFolder != nullptr)
    *reportFolder = folder;
  if (pdfFile != nullptr)
    *pdfFile = pdf;
  if (version)
    return CommandLineRequest::Version;
  return report ? CommandLineRequest::Report : CommandLineRequest::Run;
}

// Returns the first argument that is neither one of the listed options nor a listed option's
// value; a plain word such as "foo" is returned too, and scanning ends at "--".
const char *UnknownArgument(int argc, const char *const argv[]) {
  for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--")
      return nullptr;
    if (IsOptionWithEquals(argument))
      continue;
    const KnownOption *option = Find(argument);
    if (option == nullptr)
      return argv[i];
    // Qt takes the next argument as the value whatever it looks like.
    if (option->takesValue && i + 1 < argc)
      ++i;
  }
  return nullptr;
}

std::string UnknownArgumentText(std::string_view argument) {
  std::string text = "taulescorvil: ";
  // A lone "-" is called an argument, not an option.
  text +=
      argument.starts_with('-') && argument.size() > 1 ? "unknown option " : "unexpected argument ";
  text += Quoted(argument);
  text += " (taulescorvil --help lists the options)\n";
  return text;
}

std::string HelpText(std::string_view program) {
  std::string text = "Usage: ";
  text += program;
  text += " [--help | --version | --report FOLDER [--pdf FILE]]\n"
          "\n"
          "Practise the arithmetic tables and mental arithmetic: one question at a\n"
          "time, typed or entered on the on-screen keypad, checked and counted.\n"
          "The program opens its window; every choice is made in its menu.\n"
          "\n"
          "  --help            show this text and exit\n"
          "  --version         show the version and exit\n"
          "  --report FOLDER   write the summary of every record (*.csv) in FOLDER\n"
          "                    and the folders below it to standard output, as CSV:\n"
          "                    child,mode,fact,asked,right,wrong,gave_up,median_seconds,\n"
          "                    fluent (right within the fluency time, settings key\n"
          "                    FLUIDESA, 3 seconds unless set)\n"
          "                    (exit status 2 when FOLDER cannot be read)\n"
          "  --pdf FILE        with --report: write the same as pages to print to the\n"
          "                    PDF file FILE instead, the class first, then a page per\n"
          "                    child (exit status 1 when FILE cannot be written)\n"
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

DisplayEnvironment DisplayEnvironment::OfThisProcess() {
  // The values fill the fields in the order the type declares them, so this list must follow that
  // order.
  return {Variable("QT_QPA_PLATFORM"),
          Variable("XDG_SESSION_TYPE"),
          Variable("XDG_CURRENT_DESKTOP"),
          Variable("XDG_SESSION_DESKTOP"),
          Variable("DISPLAY"),
          Variable("WAYLAND_DISPLAY"),
          Variable("XDG_RUNTIME_DIR")};
}

// The choice grows in priority: "xcb", then "wayland;xcb" for a non-GNOME Wayland session, then
// QT_QPA_PLATFORM, then the last "-platform" value; e.g. a KDE Wayland session with no variable or
// option gives {"wayland", "xcb"}.
std::vector<std::string> ChosenPlatforms(int argc, const char *const argv[],
                                         const DisplayEnvironment &environment) {
  // Qt's default here, replaced by what the session says it is, with the
  // default kept as the fallback; GNOME's Wayland session is run on X11.
  std::string chosen = "xcb";
  if (environment.sessionType == "wayland") {
    // Both desktop variables are searched case-insensitively, so "ubuntu:GNOME" counts as GNOME.
    const bool gnome = Lower(environment.currentDesktop).find("gnome") != std::string::npos ||
                       Lower(environment.sessionDesktop).find("gnome") != std::string::npos;
    if (!gnome)
      chosen = "wayland;xcb";
  }
  if (!environment.qpaPlatform.empty())
    chosen = environment.qpaPlatform;
  if (const std::string option = LastValueOf(argc, argv, "-platform"); !option.empty())
    chosen = option;

  std::vector<std::string> platforms;
  std::string_view rest = chosen;
  while (!rest.empty()) {
    const size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view entry = rest.substr(0, end);
    // Options after ':' are dropped and the name lowered: "Wayland:foo;;xcb" gives {"wayland",
    // "xcb"}, the empty entry skipped.
    const std::string name = Lower(std::string(entry.substr(0, entry.find(':'))));
    if (!name.empty())
      platforms.push_back(name);
    // With no ';' left, end equals the size and the min clears the rest instead of stepping past
    // it.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return platforms;
}

std::string ChosenXDisplay(int argc, const char *const argv[],
                           const DisplayEnvironment &environment) {
  const std::string option = LastValueOf(argc, argv, "-display");
  return option.empty() ? environment.display : option;
}

// Goes through the platforms in Qt's order: the first that can be reached, or one needing no
// display, means no problem; only when all fail are their reasons joined. An empty platform list
// also gives no problem.
std::string DisplayProblem(int argc, const char *const argv[],
                           const DisplayEnvironment &environment) {
  std::string problems;
  for (const std::string &platform : ChosenPlatforms(argc, argv, environment)) {
    std::string problem;
    if (platform == "xcb")
      problem = XDisplayProblem(ChosenXDisplay(argc, argv, environment));
    else if (platform.starts_with("wayland"))
      problem = WaylandDisplayProblem(environment);
    else
      return {}; // offscreen and the like need no display
    if (problem.empty())
      return {};
    // The same reason from two entries (say "xcb" twice) is written once.
    if (problems.find(problem) == std::string::npos)
      problems += (problems.empty() ? "" : "; ") + problem;
  }
  if (problems.empty())
    return {};
  return "taulescorvil: cannot open the window: " + problems + "\n";
}
