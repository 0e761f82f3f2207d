// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's memory grows over a day's answers: the real main window
// answers right and wrong in turn, with its waits set to nothing, and the
// heap in use and the resident size are printed every thousand answers.
// Prints figures and judges nothing.
// Usage: bench_memory_per_answer [ANSWERS]   (default 5000)
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>

#include "AboutBox.h"
#include "FormPrincipal.h"

namespace {

// Blocks in use, those the allocator maps on their own included: a text that
// grows past its threshold moves there.
double HeapKb() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / 1024.0;
}

double ResidentKb() {
  long pages = 0;
  long resident = 0;
  if (FILE *statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
      resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0;
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The run's files go to a folder of the benchmark's own.
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.path()));
  QApplication app(argc, argv);
  const int answers = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;

  FormPrincipal = new TFormPrincipal;
  AboutBox = new TAboutBox(FormPrincipal);
  TFormPrincipal &form = *FormPrincipal;
  form.show();
  form.RadioButtonTM1XClick();
  form.CheckDelay = 0;
  QApplication::processEvents();

  const double heapStart = HeapKb();
  const double residentStart = ResidentKb();
  std::printf("answers heap-kb resident-kb\n%7d %9.0f %11.0f\n", 0, heapStart, residentStart);
  for (int i = 1; i <= answers; ++i) {
    form.LabelOperacio->setText(QStringLiteral("7 x 8"));
    form.EditResultat->setText(i % 2 ? QStringLiteral("56") : QStringLiteral("54"));
    form.BitBtnDAcord->click();
    QApplication::processEvents();
    if (i % 1000 == 0 || i == answers)
      std::printf("%7d %9.0f %11.0f\n", i, HeapKb(), ResidentKb());
  }
  std::printf("heap-bytes-per-answer %.0f resident-bytes-per-answer %.0f\n",
              (HeapKb() - heapStart) * 1024.0 / answers,
              (ResidentKb() - residentStart) * 1024.0 / answers);
  delete FormPrincipal;
  return 0;
}
