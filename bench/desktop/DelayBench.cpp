// SPDX-License-Identifier: GPL-3.0-or-later
// How much processor time one 1500 ms wait costs and how late it returns.
// Prints figures; judges nothing. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include "Delay.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The polling wait this program used to have: handle what is pending, look
// at the clock, again, for the whole wait. Kept here only to show its cost.
void PollingDelay(int milliseconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < deadline)
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  constexpr int kWaitMs = 1500;
  // Arguments: [runs] [--polling] (the old polling wait, for comparison).
  int runs = 3;
  bool polling = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--polling") == 0)
      polling = true;
    else
      runs = std::max(1, std::atoi(argv[i]));
  }
  std::printf("%s(%d), %d run(s)\n", polling ? "PollingDelay" : "Delay", kWaitMs, runs);
  std::printf("%-5s %12s %14s\n", "run", "cpu_ms", "late_ms");
  double worstCpu = 0, worstLate = -1e9, earliest = 1e9;
  for (int run = 1; run <= runs; ++run) {
    using Clock = std::chrono::steady_clock;
    const double cpuBefore = ProcessCpuMs();
    const Clock::time_point start = Clock::now();
    if (polling)
      PollingDelay(kWaitMs);
    else
      Delay(kWaitMs);
    const Clock::time_point end = Clock::now();
    const double cpu = ProcessCpuMs() - cpuBefore;
    const double late = std::chrono::duration<double, std::milli>(
                            end - (start + std::chrono::milliseconds(kWaitMs)))
                            .count();
    std::printf("%-5d %12.3f %14.3f\n", run, cpu, late);
    worstCpu = std::max(worstCpu, cpu);
    worstLate = std::max(worstLate, late);
    earliest = std::min(earliest, late);
  }
  std::printf("worst cpu_ms %.3f (target <= 5), latest %.3f ms, earliest %.3f ms past the "
              "deadline (target 0 to 5)\n",
              worstCpu, worstLate, earliest);
  return 0;
}
