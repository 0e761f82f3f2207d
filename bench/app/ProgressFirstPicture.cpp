// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window over a folder of records: from making the window to
// the first picture of the folder's grid, with how long the read took, the
// longest the interface thread went without running its event loop
// meanwhile, and the peak memory; then what a change of filter costs.
// progress-first-picture.sh makes a class's folder and runs it.
// Usage: bench_progress_first_picture FOLDER [SCREENSHOT.png]
#include "ProgressWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

namespace {

class PaintWatch : public QObject {
public:
  std::function<void()> painted;

  bool eventFilter(QObject *, QEvent *event) override {
    if (event->type() == QEvent::Paint && painted) {
      // The zero timer runs once the paint is over.
      QTimer::singleShot(0, this, std::exchange(painted, {}));
    }
    return false;
  }
};

double Ms(qint64 nanoseconds) {
  return nanoseconds / 1e6;
}

} // namespace

int main(int argc, char *argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FOLDER [SCREENSHOT.png]\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString shot = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

  QElapsedTimer clock;
  clock.start();
  ProgressWindow window(folder, Language::Catalan);
  window.show();

  // The interface thread's longest gap between two turns of a 5 ms timer.
  qint64 lastTick = clock.nsecsElapsed();
  qint64 longestStall = 0;
  QTimer ticker;
  ticker.setInterval(5);
  QObject::connect(&ticker, &QTimer::timeout, [&] {
    const qint64 now = clock.nsecsElapsed();
    longestStall = std::max(longestStall, now - lastTick);
    lastTick = now;
  });
  ticker.start();

  // The grid shown first.
  auto *grid = window.findChild<QTableView *>(QStringLiteral("gridTS1X"));
  PaintWatch watch;
  grid->viewport()->installEventFilter(&watch);
  qint64 readDone = 0;
  QObject::connect(&window, &ProgressWindow::ReadFinished, [&] {
    readDone = clock.nsecsElapsed();
    ticker.stop();
    watch.painted = [&] {
      const qint64 picture = clock.nsecsElapsed();
      rusage usage{};
      getrusage(RUSAGE_SELF, &usage);
      std::printf("read-ms %.1f\nfirst-picture-ms %.1f\nlongest-interface-stall-ms %.1f\n"
                  "peak-rss-kib %ld\n",
                  Ms(readDone), Ms(picture), Ms(longestStall), usage.ru_maxrss);

      if (!shot.isEmpty())
        window.grab().save(shot);
      std::fflush(stdout);
      // A change of filter: the interface thread's share, then the time to
      // its picture (the summary itself is made on another thread).
      auto *child = window.findChild<QComboBox *>(QStringLiteral("child"));
      auto *to = window.findChild<QDateEdit *>(QStringLiteral("to"));
      if (child->count() < 2) {
        QApplication::quit();
        return;
      }
      auto changes = std::make_shared<std::vector<std::pair<const char *, std::function<void()>>>>(
          std::vector<std::pair<const char *, std::function<void()>>>{
              {"filter-one-child", [child] { child->setCurrentIndex(1); }},
              {"filter-one-child-and-dates", [to] { to->setDate(to->date().addDays(-7)); }},
              {"filter-dates", [child] { child->setCurrentIndex(0); }},
          });
      auto next = std::make_shared<std::function<void()>>();
      auto started = std::make_shared<QElapsedTimer>();
      auto name = std::make_shared<const char *>();
      QObject::connect(&window, &ProgressWindow::SummaryShown, [=] {
        std::printf("%s-picture-ms %.1f\n", *name, Ms(started->nsecsElapsed()));
        std::fflush(stdout);
        QTimer::singleShot(0, *next);
      });
      *next = [=] {
        if (changes->empty()) {
          QApplication::quit();
          return;
        }
        auto [what, change] = changes->front();
        changes->erase(changes->begin());
        *name = what;
        started->start();
        change();
        std::printf("%s-interface-ms %.1f\n", what, Ms(started->nsecsElapsed()));
      };
      (*next)();
    };
    grid->viewport()->update();
  });
  return QApplication::exec();
}
