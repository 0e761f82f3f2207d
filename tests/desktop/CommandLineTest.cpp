// SPDX-License-Identifier: GPL-3.0-or-later
// Which command lines are answered in the terminal and which open the window.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct CommandLineCase {
  std::vector<const char *> arguments; // after the program name
  CommandLineRequest request;
};

class CommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineTest, ReadsRequest) {
  std::vector<const char *> argv{"taulescorvil"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  argv.push_back(nullptr);
  EXPECT_EQ(ReadCommandLine(int(argv.size()) - 1, argv.data()), GetParam().request);
}

using enum CommandLineRequest;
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
                    // Near misses open the window as any other argument always did.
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

struct FolderCase {
  std::vector<const char *> arguments;
  const char *folder;
};

class ReportFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(ReportFolderTest, TakesTheFolderAfterTheOption) {
  std::vector<const char *> argv{"taulescorvil"};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  argv.push_back(nullptr);
  std::string folder = "(untouched)";
  ReadCommandLine(int(argv.size()) - 1, argv.data(), &folder);
  EXPECT_EQ(folder, GetParam().folder);
}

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

TEST(CommandLineTextTest, VersionFirstLineIsNameAndVersion) {
  // Packaging tools and scripts read the first line as "NAME VERSION".
  const std::string text = VersionText("24");
  EXPECT_EQ(text.substr(0, text.find('\n')), "taulescorvil 24");
  EXPECT_NE(text.find("GPL-3.0-or-later"), std::string::npos);
}

TEST(CommandLineTextTest, HelpNamesProgramAndEveryOption) {
  const std::string text = HelpText("/usr/bin/taulescorvil");
  EXPECT_EQ(text.rfind("Usage: /usr/bin/taulescorvil ", 0), 0u) << text;
  EXPECT_NE(text.find("--help"), std::string::npos);
  EXPECT_NE(text.find("--version"), std::string::npos);
  EXPECT_NE(text.find("--report FOLDER"), std::string::npos);
  EXPECT_EQ(text.back(), '\n');
}

} // namespace
