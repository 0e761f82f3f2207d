// SPDX-License-Identifier: GPL-3.0-or-later
// The class report with nothing else of the program around it: what
// taulescorvil --report FOLDER runs, for instruction counts.
#include <QFile>

#include "ClassReport.h"

int main(int argc, char *argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  return WriteClassReport(QFile::decodeName(argv[1]), stdout, stderr);
}
