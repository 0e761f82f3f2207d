// SPDX-License-Identifier: GPL-3.0-or-later
// The names of a run's files: a child's and a machine's names made safe for
// any file system the files may be written to.
#include <gtest/gtest.h>

#include "ActivityLogFile.h"

#include <string>

namespace {

std::string Text(const QString &text) {
  return text.toStdString();
}

QString Utf8(const char *text) {
  return QString::fromUtf8(text);
}

struct NameCase {
  const char *name;
  const char *part;
};

void PrintTo(const NameCase &c, std::ostream *out) {
  *out << testing::PrintToString(std::string(c.name));
}

class FileNamePartTable : public testing::TestWithParam<NameCase> {};

TEST_P(FileNamePartTable, LeavesAPartSafeOnAnyFileSystem) {
  EXPECT_EQ(Text(FileNamePart(Utf8(GetParam().name))), GetParam().part);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FileNamePartTable,
    testing::Values(NameCase{"Anna", "Anna"}, NameCase{"Núria Puig i Soler", "Núria-Puig-i-Soler"},
                    NameCase{"  Anna  ", "Anna"}, NameCase{"joan_garcia", "joan-garcia"},
                    NameCase{"aula-3.escola.cat", "aula-3.escola.cat"}, NameCase{"漢字", "漢字"},
                    // Separators, controls and what some systems forbid.
                    NameCase{"../../etc/passwd", "etc-passwd"},
                    NameCase{"C:\\Users\\x", "C-Users-x"}, NameCase{"a*?<>|\":b", "a-b"},
                    NameCase{"tab\there\nnew", "tab-here-new"},
                    NameCase{"\x7f"
                             "del",
                             "del"},
                    NameCase{".hidden", "hidden"}, NameCase{"name.", "name"}, NameCase{"-x-", "x"},
                    // Nothing left.
                    NameCase{"", "-"}, NameCase{"///", "-"}, NameCase{"...", "-"},
                    NameCase{"😀", "-"},
                    // Bounded in bytes, cut between characters.
                    NameCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
                    NameCase{"ééééééééééééééééééééééééééééé", "éééééééééééééééééééé"},
                    NameCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa é",
                             "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}));

} // namespace
