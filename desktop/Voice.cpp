// SPDX-License-Identifier: GPL-3.0-or-later
#include "Voice.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QMutex>
#include <QTextToSpeech>
#include <QThread>

#include <optional>

namespace {

const QString EngineName = QStringLiteral("speechd");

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

  explicit SpeechHome(int retryMs) : retryMs_(retryMs) {}

signals:
  void Availability(VoiceState state);

private:
  void TakePending() {
    std::optional<Request> request;
    {
      QMutexLocker lock(&mutex_);
      request.swap(pending_);
    }
    if (!request)
      return;
    // A service that has gone since the text before shows only when a text
    // fails; the voice is then made again at once, when it may be, for this
    // very text.
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!Ready(request->language) || !request->text)
        return;
      // A new text cuts off the one before. The engine does that itself
      // while it knows it is speaking; a text that has not begun yet it
      // would let the new one queue behind.
      if (saidBefore_ && engine_->state() == QTextToSpeech::Ready)
        engine_->stop();
      saidBefore_ = true;
      engine_->say(*request->text);
      if (engine_->state() != QTextToSpeech::Error)
        return;
    }
    Ready(request->language); // says that the voice has stopped
  }

  bool Ready(Language language) {
    // A voice that spoke and has failed since is made again, but not more
    // often than every retryMs: making it asks the service for every voice.
    if (engine_ && engine_->state() == QTextToSpeech::Error && spoke_ &&
        (!madeAt_.isValid() || madeAt_.elapsed() >= retryMs_)) {
      delete engine_;
      engine_ = nullptr;
      engineTried_ = false;
      saidBefore_ = false;
      locale_.reset();
    }
    if (!engine_ && !engineTried_) {
      engineTried_ = true;
      madeAt_.start();
      // Asking for a missing plugin would print a warning; there is nothing
      // to try then.
      if (QTextToSpeech::availableEngines().contains(EngineName))
        engine_ = new QTextToSpeech(EngineName, this);
    }
    VoiceState state = VoiceState::Ready;
    if (!engine_ || engine_->state() == QTextToSpeech::Error) {
      state = spoke_ ? VoiceState::Stopped : VoiceState::Missing;
    } else if (!locale_ || locale_->language() != LocaleOf(language).language()) {
      locale_ = VoiceLocale(engine_->availableLocales(), language);
      if (locale_)
        engine_->setLocale(*locale_);
      else
        state = VoiceState::Missing;
    }
    if (state == VoiceState::Ready)
      spoke_ = true;
    if (state != reported_) {
      reported_ = state;
      emit Availability(state);
    }
    return state == VoiceState::Ready;
  }

  const int retryMs_;
  QMutex mutex_;
  std::optional<Request> pending_;
  QTextToSpeech *engine_ = nullptr;
  bool engineTried_ = false;
  bool saidBefore_ = false;
  // The service has been ready once: a failure now is a stop, not a lack.
  bool spoke_ = false;
  QElapsedTimer madeAt_;
  std::optional<QLocale> locale_;
  std::optional<VoiceState> reported_;
};

class DesktopSpeaker final : public TSpeaker {
public:
  explicit DesktopSpeaker(int retryMs) : thread_(new QThread), home_(new SpeechHome(retryMs)) {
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
  const QLocale wanted = LocaleOf(language);
  std::optional<QLocale> found;
  for (const QLocale &locale : offered) {
    if (locale.language() != wanted.language())
      continue;
    if (locale.territory() == wanted.territory())
      return locale;
    if (!found)
      found = locale;
  }
  return found;
}

std::unique_ptr<TSpeaker> MakeDesktopSpeaker(int retryMs) {
  return std::make_unique<DesktopSpeaker>(retryMs);
}

#include "Voice.moc"
