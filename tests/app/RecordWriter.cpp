// SPDX-License-Identifier: GPL-3.0-or-later
// A run of the real main window in a process of its own, for tests of what
// several programs, or a killed one, leave in the records' folder. Answers
// COUNT questions wrong with answers that name the process ("<tag>-1",
// "<tag>-2", ...), or answers for ever with COUNT 0 until it is killed. Its
// folders come from XDG_DATA_HOME and XDG_CONFIG_HOME, as the program's do.
// With --same-second it first waits for the next second to begin, so that
// several started together make their windows within the same second.
// Usage: record_writer TAG COUNT [--same-second]
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "AboutBox.h"
#include "FormPrincipal.h"

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TAG COUNT [--same-second]\n", argv[0]);
    return 2;
  }
  const QString tag = QString::fromLocal8Bit(argv[1]);
  const int count = std::atoi(argv[2]);
  if (argc > 3 && std::strcmp(argv[3], "--same-second") == 0) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto intoSecond = std::chrono::duration_cast<std::chrono::milliseconds>(now) % 1000;
    QThread::msleep(static_cast<unsigned long>(1000 - intoSecond.count() + 20));
  }
  FormPrincipal = new TFormPrincipal;
  FormPrincipal->CheckDelay = 0;
  FormPrincipal->SolutionDelay = 0;
  FormPrincipal->show();
  FormPrincipal->StartDefaultExercise();
  for (int i = 1; count == 0 || i <= count; ++i) {
    // A letter in the answer: never right.
    FormPrincipal->EditResultat->setText(tag + QLatin1Char('-') + QString::number(i));
    FormPrincipal->BitBtnDAcord->click();
    // Both files are made by now: their paths, for the test.
    if (i == 1) {
      std::printf("%s\n%s\n", qPrintable(FormPrincipal->LogFile.Path()),
                  qPrintable(FormPrincipal->RecordFile.Path()));
      std::fflush(stdout);
    }
  }
  delete FormPrincipal;
  return 0;
}
