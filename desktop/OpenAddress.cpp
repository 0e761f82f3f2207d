// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenAddress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// Keeps the openers still running, the application's own child. When the
// program ends they are ended quietly (Qt would warn on the terminal); what
// they started goes on.
class LeftRunning final : public QObject {
public:
  using QObject::QObject;
  ~LeftRunning() override {
    for (QProcess *process : findChildren<QProcess *>(Qt::FindDirectChildrenOnly)) {
      process->kill();
      process->waitForFinished(1000);
    }
  }

  static QObject *Instance() {
    static QPointer<LeftRunning> instance;
    if (!instance)
      instance = new LeftRunning(QCoreApplication::instance());
    return instance;
  }
};

} // namespace

bool OpenAddress(const QUrl &address, int limitMs) {
  // The opener is asked directly rather than through Qt, which counts it a
  // success as soon as it has started, whatever it then finds.
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (opener.isEmpty())
    return false;
  auto *process = new QProcess;
  process->setProgram(opener);
  process->setArguments({address.isLocalFile() ? address.toLocalFile() : address.toString()});
  // What it says on failure is for a terminal, not for this program's.
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  QEventLoop loop;
  QObject::connect(process, &QProcess::finished, &loop, &QEventLoop::quit);
  QObject::connect(process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
  QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
  process->start();
  if (process->state() != QProcess::NotRunning)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (process->state() != QProcess::NotRunning) {
    // Still at work: it runs the program it found until that ends. Ending
    // the process object would kill it, so it goes once the opener is done.
    process->setParent(LeftRunning::Instance());
    QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
    return true;
  }
  const bool opened =
      process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0 &&
      process->error() == QProcess::UnknownError;
  delete process;
  return opened;
}
