// SPDX-License-Identifier: GPL-3.0-or-later
// Which command lines are answered in the terminal and which open the window.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A case's arguments as a command line shows them.
void PrintArguments(const std::vector<const char *> &arguments, std::ostream *out) {
  *out << "taulescorvil";
  // PrintToString quotes each argument, so an empty argument or one with a space stands out in a
  // case's printed name.
  for (const char *argument : arguments)
    *out << ' ' << testing::PrintToString(std::string(argument));
}

// One command line and the request ReadCommandLine must read from it.
struct CommandLineCase {
  std::vector<const char *> arguments; // after the program name
  CommandLineRequest request;
};

// googletest finds this PrintTo through argument-dependent lookup and uses it to show a failing
// case as the command line itself.
void PrintTo(const CommandLineCase &c, std::ostream *out) {
  PrintArguments(c.arguments, out);
}

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

// argv is laid out as main receives it: the program name first, the arguments, then a null pointer
// that argc does not count. {"--help"} gives three entries and argc 2.
TEST_P(CommandLineTest, ReadsRequest) {
  std::vector<const char *> argv{"taulescorvil"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  argv.push_back(nullptr);
  EXPECT_EQ(ReadCommandLine(int(argv.size()) - 1, argv.data()), GetParam().request);
}

using enum CommandLineRequest;
// The cases fix an order of priority: help over version over report over plain Run. Only the exact
// spellings count, Qt options are skipped together with their values, and a lone "--" ends option
// reading, so anything after it is never a request.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineTest,
    testing::Values(CommandLineCase{{}, Run}, CommandLineCase{{"--help"}, Help},
                    CommandLineCase{{"--version"}, Version},
                    // Both asked: the help, which also names --version, whatever the order.
                    CommandLineCase{{"--version", "--help"}, Help},
                    CommandLineCase{{"--help", "--version"}, Help},
                    // Qt's own options before the request do not hide it.
                    CommandLineCase{{"-platform", "offscreen", "--version"}, Version},
                    CommandLineCase{{"-platform", "offscreen"}, Run},
                    // Near misses are no request (they are refused as unknown, below).
                    CommandLineCase{{"-help"}, Run}, CommandLineCase{{"--HELP"}, Run},
                    CommandLineCase{{"--help=all"}, Run}, CommandLineCase{{"-h"}, Run},
                    CommandLineCase{{"--versions"}, Run}, CommandLineCase{{"help"}, Run},
                    // Nothing after "--" is an option.
                    CommandLineCase{{"--", "--help"}, Run},
                    CommandLineCase{{"--version", "--", "--help"}, Version},
                    // A class's report; the help and the version go first.
                    CommandLineCase{{"--report", "class"}, Report},
                    CommandLineCase{{"--report=class"}, Report},
                    CommandLineCase{{"--report"}, Report},
                    CommandLineCase{{"--report", "class", "--version"}, Version},
                    CommandLineCase{{"--help", "--report", "class"}, Help},
                    CommandLineCase{{"--", "--report", "class"}, Run},
                    CommandLineCase{{"--reports", "class"}, Run}));

// One command line and the folder ReadCommandLine must store for it.
struct FolderCase {
  std::vector<const char *> arguments;
  const char *folder;
};

void PrintTo(const FolderCase &c, std::ostream *out) {
  PrintArguments(c.arguments, out);
}

class ReportFolderTest : public testing::TestWithParam<FolderCase> {};

// The folder starts as "(untouched)", and every case expects something else. The last case shows
// that "" is written even when --report never appears.
TEST_P(ReportFolderTest, TakesTheFolderAfterTheOption) {
  std::vector<const char *> argv{"taulescorvil"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  argv.push_back(nullptr);
  std::string folder = "(untouched)";
  ReadCommandLine(int(argv.size()) - 1, argv.data(), &folder);
  EXPECT_EQ(folder, GetParam().folder);
}

// "--report=" takes an empty value and does not take the next argument, while a bare "--report" at
// the end also gives "". With the option given twice, the later folder wins.
INSTANTIATE_TEST_SUITE_P(
    Folders, ReportFolderTest,
    testing::Values(FolderCase{{"--report", "/srv/aula"}, "/srv/aula"},
                    FolderCase{{"--report=/srv/aula"}, "/srv/aula"},
                    FolderCase{{"--report=", "x"}, ""}, FolderCase{{"--report"}, ""},
                    // Whatever follows is the folder, even what looks like an option.
                    FolderCase{{"--report", "-platform"}, "-platform"},
                    FolderCase{{"--report", "--help"}, "--help"},
                    FolderCase{{"--report", "a", "--report", "b"}, "b"},
                    FolderCase{{"-platform", "offscreen"}, ""}));

// Builds the same null-terminated argv as the tests above. The caller keeps the returned vector
// alive for as long as it uses data().
std::vector<const char *> Argv(const std::vector<const char *> &arguments) {
  std::vector<const char *> argv{"taulescorvil"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  argv.push_back(nullptr);
  return argv;
}

struct UnknownCase {
  std::vector<const char *> arguments;
  // When not null, this is the text of the first argument that is not recognised.
  const char *unknown; // nullptr: every argument is known
};

void PrintTo(const UnknownCase &c, std::ostream *out) {
  PrintArguments(c.arguments, out);
}

class UnknownArgumentTest : public testing::TestWithParam<UnknownCase> {};

// With no unknown expected, the pointer itself is compared and any string found is streamed into
// the message. Otherwise the text is compared, since the result points into argv, not at the
// literal.
TEST_P(UnknownArgumentTest, FindsTheFirstUnknown) {
  const std::vector<const char *> argv = Argv(GetParam().arguments);
  const char *unknown = UnknownArgument(int(argv.size()) - 1, argv.data());
  if (GetParam().unknown == nullptr)
    EXPECT_EQ(unknown, nullptr) << unknown;
  else
    EXPECT_STREQ(unknown, GetParam().unknown);
}

// Qt options are accepted with one or two dashes, with the value as the next argument or after
// '='. A value is consumed even when it looks like an option, as "--bogus" after -qwindowtitle
// does. "-style=" has already taken its empty value, so "fusion" is unknown. --version takes no
// value, so "2" is unknown.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownArgumentTest,
    testing::Values(
        UnknownCase{{}, nullptr}, UnknownCase{{"--help", "--version"}, nullptr},
        // Qt's options with their values, whatever the values look like.
        UnknownCase{{"-platform", "offscreen", "-style", "fusion"}, nullptr},
        UnknownCase{{"-qwindowtitle", "--bogus", "-display", ":1"}, nullptr},
        UnknownCase{{"--platform", "xcb", "--style=fusion", "-stylesheet=a.qss"}, nullptr},
        UnknownCase{{"-reverse", "-nograb", "-widgetcount", "-session", "id_key"}, nullptr},
        // A value-taking option last takes nothing, as in Qt.
        UnknownCase{{"-platform"}, nullptr}, UnknownCase{{"--bogus"}, "--bogus"},
        UnknownCase{{"-help"}, "-help"}, UnknownCase{{"-h"}, "-h"},
        UnknownCase{{"--HELP"}, "--HELP"}, UnknownCase{{"--help=all"}, "--help=all"},
        UnknownCase{{"---help"}, "---help"}, UnknownCase{{"-"}, "-"},
        UnknownCase{{"lesson.txt"}, "lesson.txt"},
        // The report's folder may look like anything; the other two take no value.
        UnknownCase{{"--report", "-x"}, nullptr}, UnknownCase{{"--report=--bogus"}, nullptr},
        UnknownCase{{"--report"}, nullptr}, UnknownCase{{"--reports", "a"}, "--reports"},
        UnknownCase{{"--version", "2"}, "2"},
        // The first of several, after known ones.
        UnknownCase{{"-style", "fusion", "-x", "-y"}, "-x"},
        UnknownCase{{"-style=", "fusion"}, "fusion"},
        // Nothing after a lone "--" is looked at.
        UnknownCase{{"--", "--bogus", "lesson.txt"}, nullptr}));

// One command line, the environment it runs in, the platform names to try in order, and the X
// display expected.
struct PlatformCase {
  std::vector<const char *> arguments;
  DisplayEnvironment environment;
  std::vector<std::string> platforms;
  std::string xDisplay;
};

void PrintTo(const PlatformCase &c, std::ostream *out) {
  PrintArguments(c.arguments, out);
}

class ChosenPlatformsTest : public testing::TestWithParam<PlatformCase> {};

// Both functions read the same argc, argv and environment, so one case checks the platform list
// and the display together.
TEST_P(ChosenPlatformsTest, AsQtChooses) {
  const std::vector<const char *> argv = Argv(GetParam().arguments);
  const int argc = int(argv.size()) - 1;
  EXPECT_EQ(ChosenPlatforms(argc, argv.data(), GetParam().environment), GetParam().platforms);
  EXPECT_EQ(ChosenXDisplay(argc, argv.data(), GetParam().environment), GetParam().xDisplay);
}

// Fills in the session type, desktop and display and leaves qpaPlatform at its default, so these
// cases show the choice made from the session alone.
DisplayEnvironment Session(std::string type, std::string desktop = "", std::string display = "") {
  DisplayEnvironment environment;
  environment.sessionType = std::move(type);
  environment.currentDesktop = std::move(desktop);
  environment.display = std::move(display);
  return environment;
}

// A KDE Wayland session on ":0" that would choose wayland then xcb, with the platform variable set
// on top. This is why these cases expect ":0" as the display.
DisplayEnvironment Platform(std::string platform) {
  DisplayEnvironment environment = Session("wayland", "KDE", ":0");
  environment.qpaPlatform = std::move(platform);
  return environment;
}

using Names = std::vector<std::string>;
// Without a usable session the choice is xcb. A KDE Wayland session gives wayland then xcb, but a
// desktop containing GNOME gives xcb only. The variable splits at ';', lowercases names and drops
// the part after ':'. Each -platform or --platform option replaces the list, and -display replaces
// the environment's display.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenPlatformsTest,
    testing::Values(PlatformCase{{}, {}, Names{"xcb"}, ""},
                    PlatformCase{{}, Session("x11", "", ":0"), Names{"xcb"}, ":0"},
                    PlatformCase{{}, Session("tty"), Names{"xcb"}, ""},
                    // A Wayland session, with X11 to fall back on; GNOME's runs on X11.
                    PlatformCase{{}, Session("wayland", "KDE"), Names{"wayland", "xcb"}, ""},
                    PlatformCase{{}, Session("wayland", "ubuntu:GNOME"), Names{"xcb"}, ""},
                    // The variable, then the option, each replacing what came before.
                    PlatformCase{{}, Platform("offscreen"), Names{"offscreen"}, ":0"},
                    PlatformCase{{}, Platform("wayland;XCB"), Names{"wayland", "xcb"}, ":0"},
                    PlatformCase{{}, Platform("xcb:nograb"), Names{"xcb"}, ":0"},
                    PlatformCase{{"-platform", "minimal"}, Platform("xcb"), Names{"minimal"}, ":0"},
                    PlatformCase{
                        {"--platform", "vnc:size=800x600", "-platform", "xcb", "-display", ":7"},
                        Platform("offscreen"),
                        Names{"xcb"},
                        ":7"},
                    PlatformCase{{"--display", ":3"}, {}, Names{"xcb"}, ":3"},
                    // An option's value is not read as an option.
                    PlatformCase{{"-qwindowtitle", "-platform", "x"}, {}, Names{"xcb"}, ""}));

// An argument starting with '-' is named as an unknown option and ends with a pointer to --help.
// Any other argument is an unexpected argument, and only that prefix is checked.
TEST(CommandLineTextTest, UnknownArgumentIsOneLineNamingIt) {
  EXPECT_EQ(UnknownArgumentText("--bogus"),
            "taulescorvil: unknown option \"--bogus\" (taulescorvil --help lists the options)\n");
  EXPECT_EQ(UnknownArgumentText("a b").rfind("taulescorvil: unexpected argument \"a b\"", 0), 0u);
}

// Only the first line is pinned exactly; the rest must just name the licence.
TEST(CommandLineTextTest, VersionFirstLineIsNameAndVersion) {
  // Packaging tools and scripts read the first line as "NAME VERSION".
  const std::string text = VersionText("24");
  EXPECT_EQ(text.substr(0, text.find('\n')), "taulescorvil 24");
  EXPECT_NE(text.find("GPL-3.0-or-later"), std::string::npos);
}

// The usage line repeats the path it was given, not a fixed name, and the text ends with a line
// end so it prints cleanly in a terminal.
TEST(CommandLineTextTest, HelpNamesProgramAndEveryOption) {
  const std::string text = HelpText("/usr/bin/taulescorvil");
  EXPECT_EQ(text.rfind("Usage: /usr/bin/taulescorvil ", 0), 0u) << text;
  EXPECT_NE(text.find("--help"), std::string::npos);
  EXPECT_NE(text.find("--version"), std::string::npos);
  EXPECT_NE(text.find("--report FOLDER"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

} // namespace
