// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the speech service has the feedback text after a click on
// "D'acord", and how much processor time each spoken text costs. Run by
// voice-latency.sh, which starts the service; prints figures and judges
// nothing.
// Usage: bench_voice_latency SERVICE_LOG SERVICE_PID [CHECKS] [PAUSE_MS]
// Each click comes PAUSE_MS after the service has the question (default 0: a
// quick child, whose click cuts off the question still being spoken).
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "AboutBox.h"
#include "FormPrincipal.h"
#include "SpokenForm.h"

namespace {

// Handles events for about ms milliseconds, sleeping in between, so that
// waiting adds nothing to the processor time measured.
void HandleEventsFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Microseconds since local midnight, the clock of the service's log lines.
qint64 NowOfDayUs() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  return (local.tm_hour * 3600LL + local.tm_min * 60LL + local.tm_sec) * 1000000LL +
         ts.tv_nsec / 1000;
}

// The service's log, read as it grows.
class ServiceLog {
public:
  explicit ServiceLog(const QString &path) : file_(path) {}

  // Waits, handling events, for a line the service wrote on receiving text
  // (its "DATA:|text" line); gives its time of day in microseconds, or -1.
  qint64 WaitForText(const QString &text, int timeoutMs) {
    static const QRegularExpression stamp(
        QStringLiteral(R"(^\[\S+ \S+ +\d+ (\d\d):(\d\d):(\d\d) \d+ : (\d+)\])"));
    const QString wanted = QStringLiteral(":DATA:|") + text;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
      if (!file_.isOpen() && !file_.open(QIODevice::ReadOnly))
        return -1;
      while (true) {
        const QByteArray chunk = file_.readLine();
        if (chunk.isEmpty())
          break;
        partial_ += QString::fromUtf8(chunk);
        if (!partial_.endsWith(QLatin1Char('\n')))
          continue;
        const QString line = partial_.trimmed();
        partial_.clear();
        if (!line.endsWith(wanted))
          continue;
        const QRegularExpressionMatch m = stamp.match(line);
        if (!m.hasMatch())
          return -1;
        return (m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 +
                m.captured(3).toLongLong()) *
                   1000000 +
               m.captured(4).toLongLong();
      }
      HandleEventsFor(1);
    }
    return -1;
  }

private:
  QFile file_;
  QString partial_;
};

// Nanoseconds the named threads of a process have run, from the scheduler's
// own account (/proc/PID/task/TID/schedstat); an empty name takes them all.
double ThreadsCpuMs(const QString &pid, const QString &name) {
  double ns = 0;
  const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
  for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile comm(tasks + QLatin1Char('/') + tid + QStringLiteral("/comm"));
    if (!name.isEmpty() && (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name))
      continue;
    QFile stat(tasks + QLatin1Char('/') + tid + QStringLiteral("/schedstat"));
    if (stat.open(QIODevice::ReadOnly))
      ns += stat.readAll().split(' ').value(0).toDouble();
  }
  return ns / 1e6;
}

// The service and its synthesis modules: the process and its children.
double ServiceCpuMs(const QString &pid) {
  double ms = ThreadsCpuMs(pid, QString());
  QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
  if (children.open(QIODevice::ReadOnly))
    for (const QByteArray &child : children.readAll().split(' '))
      if (!child.trimmed().isEmpty())
        ms += ThreadsCpuMs(QString::fromLatin1(child.trimmed()), QString());
  return ms;
}

double ProcessCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5)];
}

} // namespace

int main(int argc, char *argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SERVICE_LOG SERVICE_PID [CHECKS] [PAUSE_MS]\n", argv[0]);
    return 2;
  }
  ServiceLog log(QString::fromLocal8Bit(argv[1]));
  const QString servicePid = QString::fromLocal8Bit(argv[2]);
  const int checks = argc > 3 ? std::max(1, std::atoi(argv[3])) : 30;
  const int pauseMs = argc > 4 ? std::max(0, std::atoi(argv[4])) : 0;
  const QString self = QString::number(QCoreApplication::applicationPid());

  FormPrincipal = new TFormPrincipal;
  AboutBox = new TAboutBox(FormPrincipal);
  TFormPrincipal &form = *FormPrincipal;
  form.show();
  form.RadioButtonTM1XClick();
  form.MenuLlegirEnVeuAlta->trigger();
  // The first texts wait for the service to list its voices; only the
  // latest of them, the question, is spoken then.
  const QString right = form.RightAnswerText;
  const Language catalan = Language::Catalan;
  form.LabelOperacio->setText(QStringLiteral("7 x 8"));
  form.EditResultat->setText(QStringLiteral("56"));
  form.CheckDelay = 0;
  form.BitBtnDAcord->click();
  if (log.WaitForText(SpokenQuestion(form.LabelOperacio->text(), &catalan), 180000) < 0) {
    std::fprintf(stderr, "the service never had the first text\n");
    return 1;
  }

  // Long enough for the feedback to be spoken before the next question.
  form.CheckDelay = 1500;
  std::vector<double> latencies;
  const double speechBefore = ThreadsCpuMs(self, QStringLiteral("speech"));
  const double processBefore = ProcessCpuMs();
  const double serviceBefore = ServiceCpuMs(servicePid);
  for (int i = 0; i < checks; ++i) {
    form.LabelOperacio->setText(QStringLiteral("7 x 8"));
    form.EditResultat->setText(QStringLiteral("56"));
    const qint64 clicked = NowOfDayUs();
    // The check waits CheckDelay inside the click; the feedback is handed
    // over before that wait.
    form.BitBtnDAcord->click();
    const qint64 received = log.WaitForText(right, 10000);
    if (received < 0) {
      std::fprintf(stderr, "check %d: the feedback never reached the service\n", i + 1);
      return 1;
    }
    latencies.push_back(static_cast<double>(received - clicked) / 1000.0);
    if (log.WaitForText(SpokenQuestion(form.LabelOperacio->text(), &catalan), 10000) < 0) {
      std::fprintf(stderr, "check %d: the next question never reached the service\n", i + 1);
      return 1;
    }
    HandleEventsFor(pauseMs);
  }
  // Two texts per check: the feedback and the next question.
  const double texts = 2.0 * checks;
  const double speechMs = ThreadsCpuMs(self, QStringLiteral("speech")) - speechBefore;
  const double processMs = ProcessCpuMs() - processBefore;
  const double serviceMs = ServiceCpuMs(servicePid) - serviceBefore;

  std::printf("checks %d, texts spoken %d, click %d ms after the question\n", checks,
              static_cast<int>(texts), pauseMs);
  std::printf("click-to-service-ms median %.2f p90 %.2f max %.2f\n", Percentile(latencies, 0.5),
              Percentile(latencies, 0.9), Percentile(latencies, 1.0));
  std::printf("speech-thread-cpu-ms-per-text %.3f\n", speechMs / texts);
  std::printf("program-cpu-ms-per-check %.3f (the whole check and its wait)\n", processMs / checks);
  std::printf("service-cpu-ms-per-text %.3f (speech-dispatcher and its synthesis module)\n",
              serviceMs / texts);
  // Closing with the voice on: the settings written, the window gone and
  // the voice let go of.
  QElapsedTimer closing;
  closing.start();
  form.close();
  delete FormPrincipal;
  std::printf("close-ms %.1f (close and delete of the window, the voice included)\n",
              static_cast<double>(closing.nsecsElapsed()) / 1e6);
  return 0;
}
