// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaint.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

std::chrono::steady_clock::time_point programStart;

class FirstPaintWatch : public QObject {
public:
  explicit FirstPaintWatch(QWidget *window) : window_(window) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType())
      return false;
    const auto *widget = static_cast<const QWidget *>(watched);
    if (!seen_) {
      if (widget != window_)
        return false;
      seen_ = true;
      // The window's controls paint in the same pass, after the window
      // itself; the zero timer runs once the pass is over.
      QTimer::singleShot(0, [] { Report(); });
    } else if (widget->window() != window_) {
      // Another window painting in the same pass (the splash, shown after
      // the main window): the window and all its controls are painted, and
      // what follows is no longer the main window's start-up.
      Report();
    }
    return false;
  }

private:
  static void Report() {
    const auto elapsed = std::chrono::steady_clock::now() - programStart;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("first-paint-ms %.2f\npeak-rss-kib %ld\n",
                std::chrono::duration<double, std::milli>(elapsed).count(), usage.ru_maxrss);
    std::fflush(stdout);
    // Straight out: neither the rest of start-up nor the tear-down is timed.
    std::_Exit(0);
  }

  QWidget *window_;
  bool seen_ = false;
};

class OuterSizeOnFirstShow : public QObject {
public:
  OuterSizeOnFirstShow(QWidget *window, const QSize &outer)
      : QObject(window), window_(window), outer_(outer) {}

  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous()) {
      window_->removeEventFilter(this);
      const QSize frame = window_->frameGeometry().size() - window_->geometry().size();
      window_->resize(outer_ - frame);
    }
    return false;
  }

private:
  QWidget *window_;
  QSize outer_;
};

} // namespace

void NoteProgramStart() {
  programStart = std::chrono::steady_clock::now();
}

void EndAfterFirstPaint(QWidget *window) {
  // On the whole application: the paint of another window tells when this
  // one's first pass is over.
  qApp->installEventFilter(new FirstPaintWatch(window));
}

void SetOuterSizeOnFirstShow(QWidget *window, const QSize &outer) {
  window->resize(outer);
  window->installEventFilter(new OuterSizeOnFirstShow(window, outer));
}
