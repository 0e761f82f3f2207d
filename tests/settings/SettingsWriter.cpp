// SPDX-License-Identifier: GPL-3.0-or-later
// A second program writing the settings file: stores the KEY=VALUE pairs of
// its arguments in one write, once a line arrives on its standard input, so
// a test can start several and let them go at the same moment.
#include "ProfileIni.h"
#include "SettingsFile.h"

#include <QCoreApplication>

#include <iostream>
#include <string>

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  QList<ProfileEntry> entries;
  for (int i = 1; i < argc; ++i) {
    const QByteArray pair(argv[i]);
    const qsizetype equals = pair.indexOf('=');
    entries.append({pair.left(equals), pair.mid(equals + 1)});
  }
  std::string go;
  std::getline(std::cin, go);
  return WriteProfileStrings(SettingsFilePath(), "ZOVEZA", entries) ? 0 : 1;
}
