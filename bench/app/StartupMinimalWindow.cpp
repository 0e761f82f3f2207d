// SPDX-License-Identifier: GPL-3.0-or-later
// The coarser yardstick for the main window's start-up: a plain window holding
// as many plain controls (31), all numbered push buttons, and no menu, built
// and run the same way (see startup-pair.sh).
// Like the main window on a first start, it is 800 x 318 from the outer edge
// of its frame, and it keeps the same number of its controls hidden (the
// twelve keypad keys and the activity log): only the shown ones are painted.
#include <QApplication>
#include <QPushButton>
#include <QShowEvent>
#include <QWidget>

#include "FirstPaint.h"

namespace {

constexpr int OuterWidth = 800;
constexpr int OuterHeight = 318;
constexpr int Controls = 31;
constexpr int HiddenControls = 13;

class PlainWindow : public QWidget {
protected:
  void showEvent(QShowEvent *event) override {
    QWidget::showEvent(event);
    if (shownBefore_ || event->spontaneous())
      return;
    shownBefore_ = true;
    // The frame is known once the window system has the window, as for the
    // main window, which sets its outer size the same way.
    const QSize frame = frameGeometry().size() - geometry().size();
    resize(OuterWidth - frame.width(), OuterHeight - frame.height());
  }

private:
  bool shownBefore_ = false;
};

} // namespace

int main(int argc, char *argv[]) {
  NoteProgramStart();
  QApplication app(argc, argv);

  PlainWindow window;
  window.resize(OuterWidth, OuterHeight);
  for (int i = 0; i < Controls; ++i) {
    auto *control = new QPushButton(QString::number(i), &window);
    control->setGeometry(8 + (i % 8) * 96, 8 + (i / 8) * 48, 88, 40);
    if (i >= Controls - HiddenControls)
      control->hide();
  }
  EndAfterFirstPaint(&window);
  window.show();
  app.exec();
  return 1; // not reached: the first paint ends the process
}
