// SPDX-License-Identifier: GPL-3.0-or-later
// A second program writing the settings file: stores the KEY=VALUE pairs of
// its arguments in one write, once a line arrives on its standard input, so
// a test can start several and let them go at the same moment. Its disk is
// slow: the new file takes a while to reach it, so two writes that overlap
// at all overlap between one's read and the other's replace.
#include "ProfileIni.h"
#include "SettingsFile.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

int SlowSync(const char *step) {
  if (qstrcmp(step, "sync") == 0)
    QThread::msleep(30);
  return 0;
}

} // namespace

int main(int argc, char *argv[]) {
  QCoreApplication app(argc, argv);
  SetProfileFaultHook(SlowSync);
  QList<ProfileEntry> entries;
  for (int i = 1; i < argc; ++i) {
    const QByteArray pair(argv[i]);
    const qsizetype equals = pair.indexOf('=');
    entries.append({pair.left(equals), pair.mid(equals + 1)});
  }
  std::string go;
  std::getline(std::cin, go);
  ProfileWriteFailure why = ProfileWriteFailure::None;
  if (WriteProfileStrings(SettingsFilePath(), "ZOVEZA", entries, &why))
    return 0;
  // For the test's report: the reason, as its number in ProfileWriteFailure.
  std::fprintf(stderr, "not written, reason %d\n", int(why));
  return 1;
}
