// SPDX-License-Identifier: GPL-3.0-or-later
#include "Voice.h"

#include <QLocale>
#include <QMutex>
#include <QTextToSpeech>
#include <QThread>

#include <optional>

namespace {

const QString EngineName = QStringLiteral("speechd");

QLocale::Language LocaleLanguage(Language language) {
  return language == Language::Spanish ? QLocale::Spanish : QLocale::Catalan;
}

// How long the end of the program waits for the speech thread. A service
// still starting, or listing its voices, can hold the thread for seconds;
// the program then ends without it.
constexpr int StopWaitMs = 2000;

struct Request {
  std::optional<QString> text; // none: only get ready
  Language language;
};

// Everything the speech thread touches lives here, on that thread, and goes
// when the thread ends.
class SpeechHome : public QObject {
  Q_OBJECT
public:
  // Only the latest text counts: one the thread has not reached yet when the
  // next arrives would be cut off at once anyway. Getting ready never
  // replaces a text still waiting: speaking it gets ready too.
  void Post(Request request) {
    {
      QMutexLocker lock(&mutex_);
      if (request.text || !pending_ || !pending_->text)
        pending_ = std::move(request);
    }
    QMetaObject::invokeMethod(this, &SpeechHome::TakePending, Qt::QueuedConnection);
  }

signals:
  void Availability(bool available);

private:
  void TakePending() {
    std::optional<Request> request;
    {
      QMutexLocker lock(&mutex_);
      request.swap(pending_);
    }
    if (!request || !Ready(request->language) || !request->text)
      return;
    // A new text cuts off the one before. The engine does that itself while
    // it knows it is speaking; a text that has not begun yet it would let
    // the new one queue behind.
    if (saidBefore_ && engine_->state() == QTextToSpeech::Ready)
      engine_->stop();
    saidBefore_ = true;
    engine_->say(*request->text);
  }

  bool Ready(Language language) {
    if (!engine_ && !engineTried_) {
      engineTried_ = true;
      // Asking for a missing plugin would print a warning; there is nothing
      // to try then.
      if (QTextToSpeech::availableEngines().contains(EngineName))
        engine_ = new QTextToSpeech(EngineName, this);
    }
    bool ready = engine_ && engine_->state() != QTextToSpeech::Error;
    const QLocale::Language wanted = LocaleLanguage(language);
    if (ready && (!locale_ || locale_->language() != wanted)) {
      const std::optional<QLocale> found = VoiceLocale(engine_->availableLocales(), language);
      if (found) {
        engine_->setLocale(*found);
        locale_ = found;
      } else {
        locale_.reset();
        ready = false;
      }
    }
    if (ready != reported_) {
      reported_ = ready;
      emit Availability(ready);
    }
    return ready;
  }

  QMutex mutex_;
  std::optional<Request> pending_;
  QTextToSpeech *engine_ = nullptr;
  bool engineTried_ = false;
  bool saidBefore_ = false;
  std::optional<QLocale> locale_;
  std::optional<bool> reported_;
};

class DesktopSpeaker final : public TSpeaker {
public:
  DesktopSpeaker() : thread_(new QThread), home_(new SpeechHome) {
    thread_->setObjectName(QStringLiteral("speech"));
    home_->moveToThread(thread_);
    connect(thread_, &QThread::finished, home_, &QObject::deleteLater);
    connect(home_, &SpeechHome::Availability, this, &TSpeaker::Availability);
    thread_->start();
  }

  ~DesktopSpeaker() override {
    thread_->quit();
    // A thread still busy with the service is left to end with the process.
    if (thread_->wait(StopWaitMs))
      delete thread_;
  }

  void Say(const QString &text, Language language) override {
    home_->Post(Request{text, language});
  }

  void Prepare(Language language) override { home_->Post(Request{std::nullopt, language}); }

private:
  QThread *thread_;
  SpeechHome *home_;
};

} // namespace

std::optional<QLocale> VoiceLocale(const QList<QLocale> &offered, Language language) {
  const QLocale::Language wanted = LocaleLanguage(language);
  std::optional<QLocale> found;
  for (const QLocale &locale : offered) {
    if (locale.language() != wanted)
      continue;
    if (locale.territory() == QLocale::Spain)
      return locale;
    if (!found)
      found = locale;
  }
  return found;
}

std::unique_ptr<TSpeaker> MakeDesktopSpeaker() {
  return std::make_unique<DesktopSpeaker>();
}

#include "Voice.moc"
