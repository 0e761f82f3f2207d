// SPDX-License-Identifier: GPL-3.0-or-later
// How much processor time one 1500 ms wait costs and how late it returns.
// Prints figures; judges nothing. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says otherwise.
#include "Delay.h"

#include <QApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

// Reads the processor time used by the whole process, in milliseconds; time spent blocked is not
// counted, so the difference taken around one wait is what that wait cost.
double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

} // namespace

int main(int argc, char *argv[]) {
  // Set only when empty, so a platform given by the caller wins; it must be in place before
  // QApplication is built.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  constexpr int kWaitMs = 1500;
  // atoi gives 0 for a non-number, so std::max makes it at least one run: "abc" gives 1, no
  // argument gives 3.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::printf("Delay(%d), %d run(s)\n", kWaitMs, runs);
  std::printf("%-5s %12s %14s\n", "run", "cpu_ms", "late_ms");
  // The start values are beyond any real figure, so the first run replaces both.
  double worstCpu = 0, worstLate = -1e9, earliest = 1e9;
  for (int run = 1; run <= runs; ++run) {
    using Clock = std::chrono::steady_clock;
    const double cpuBefore = ProcessCpuMs();
    const Clock::time_point start = Clock::now();
    Delay(kWaitMs);
    const Clock::time_point end = Clock::now();
    const double cpu = ProcessCpuMs() - cpuBefore;
    // The wait's end minus its deadline: a start at 0 and an end at 1502.4 ms give 2.4; a negative
    // value means it returned early.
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
