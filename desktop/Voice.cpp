// SPDX-License-Identifier: GPL-3.0-or-later
#include "Voice.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QTimer>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <pthread.h>
#include <thread>

#include <libspeechd.h>

namespace {

// What the service is told before it has said which voices it has: most
// services take the bare language and pick their voice for it.
QByteArray LanguageCode(Language language) {
  return CodeOf(language).toLatin1();
}

// How long the end of the program waits for the speech thread. A service
// that stopped answering in the middle of a command can hold the thread; the
// program then ends without it.
constexpr int StopWaitMs = 2000;

struct Request {
  std::optional<QString> text; // none: only get ready
  Language language;
  bool after = false; // waits for the text being spoken to end
};

class SpeechHome;

// The client library reports the end of a text on a thread of its own, with
// no word of which connection it came from.
// Never destroyed: a thread listing voices may still look at them while the
// program ends.
struct Homes {
  QMutex mutex;
  QList<SpeechHome *> connected;
  QList<SpeechHome *> living;
};
Homes &homes = *new Homes;

using Voices = QList<std::pair<QLocale, QByteArray>>;

// A write to a service that has gone would end the program otherwise; the
// client library's own threads, started after this, inherit it too.
void BlockBrokenPipe() {
  sigset_t pipe;
  sigemptyset(&pipe);
  sigaddset(&pipe, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

void SpeechEvent(size_t messageId, size_t clientId, SPDNotificationType type);

// Everything the speech thread touches lives here, on that thread, and goes
// when the thread ends.
class SpeechHome : public QObject {
  Q_OBJECT
public:
  SpeechHome(int retryMs, int afterLimitMs) : retryMs_(retryMs) {
    afterLimit_.setSingleShot(true);
    afterLimit_.setInterval(afterLimitMs);
    connect(&afterLimit_, &QTimer::timeout, this, &SpeechHome::SayWaiting);
    QMutexLocker lock(&homes.mutex);
    homes.living.append(this);
  }

  ~SpeechHome() override {
    {
      QMutexLocker lock(&homes.mutex);
      homes.living.removeAll(this);
    }
    waiting_.reset();
    Disconnect();
  }

  // Only the latest text counts: one the thread has not reached yet when the
  // next arrives would be cut off at once anyway. Getting ready never
  // replaces a text still waiting: speaking it gets ready too.
  // A text to follow the one being spoken, posted while that one is still
  // pending, keeps it: the two go in turn.
  void Post(Request request) {
    {
      QMutexLocker lock(&mutex_);
      if (request.text && request.after && pending_ && pending_->text && !pending_->after) {
        pendingAfter_ = std::move(request);
      } else if (request.text || !pending_ || !pending_->text) {
        pending_ = std::move(request);
        pendingAfter_.reset();
      }
    }
    QMetaObject::invokeMethod(this, &SpeechHome::TakePending, Qt::QueuedConnection);
  }

  // On the client library's thread.
  // Each speaker looks for its own text among the ends (there is one but
  // in tests).
  static void Event(size_t messageId) {
    QMutexLocker lock(&homes.mutex);
    for (SpeechHome *home : homes.connected)
      QMetaObject::invokeMethod(
          home, [home, messageId] { home->Ended(messageId); }, Qt::QueuedConnection);
  }

signals:
  void Availability(VoiceState state);

private:
  void TakePending() {
    std::optional<Request> request;
    std::optional<Request> after;
    {
      QMutexLocker lock(&mutex_);
      request.swap(pending_);
      after.swap(pendingAfter_);
    }
    Take(std::move(request));
    Take(std::move(after));
  }

  void Take(std::optional<Request> request) {
    if (!request)
      return;
    if (!request->text) {
      Ready(request->language);
      return;
    }
    if (request->after && speaking_) {
      waiting_ = std::move(request);
      afterLimit_.start();
      return;
    }
    waiting_.reset();
    afterLimit_.stop();
    Speak(*request);
  }

  void Ended(size_t messageId) {
    if (!speaking_ || *speaking_ != messageId)
      return;
    speaking_.reset();
    if (waiting_) {
      SayWaiting();
      return;
    }
    // The voices are asked for only once a text has been spoken to its end
    // and none waits: while it lists them the service takes no other
    // command, for up to a second, and a listing asked for beside the first
    // question went before it, so the question waited for it.
    if (!voices_ && !listing_)
      ListVoices();
  }

  void SayWaiting() {
    afterLimit_.stop();
    std::optional<Request> request;
    request.swap(waiting_);
    if (!request)
      return;
    // Its end has not come: a service held up in speaking it would not
    // answer a cancel either, and a new text takes its place anyway.
    speaking_.reset();
    Speak(*request);
  }

  void Speak(const Request &request) {
    // A service that has gone since the text before shows only when a text
    // fails; the connection is then made again at once, when it may be, for
    // this very text. One made while the service is still going away can
    // fail its first command too: a few more tries, a little apart, before
    // the voice is said to have stopped.
    constexpr int Attempts = 4;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
      if (attempt >= 2)
        QThread::msleep(static_cast<unsigned long>(100 * (attempt - 1)));
      if (!Ready(request.language, /*report=*/false)) {
        if (!spoke_)
          break; // no service yet: nothing to try again
        continue;
      }
      // A new text cuts off the one before, and anything queued behind it.
      if (speaking_)
        spd_cancel(connection_);
      speaking_.reset();
      const int id = spd_say(connection_, SPD_TEXT, request.text->toUtf8().constData());
      if (id >= 0) {
        speaking_ = static_cast<size_t>(id);
        Report(VoiceState::Ready);
        return;
      }
      broken_ = true;
    }
    Ready(request.language); // says why there is no voice
  }

  void Report(VoiceState state) {
    if (state != reported_) {
      reported_ = state;
      emit Availability(state);
    }
  }

  bool Ready(Language language, bool report = true) {
    // A connection that spoke and has failed since is made again, but not
    // more often than every retryMs: a service that is gone may be started
    // anew by the client library, which takes its time.
    if ((broken_ || !connection_) && spoke_ &&
        (!madeAt_.isValid() || madeAt_.elapsed() >= retryMs_)) {
      Disconnect();
      tried_ = false;
    }
    if (!connection_ && !tried_) {
      tried_ = true;
      madeAt_.start();
      Connect();
    }
    lastLanguage_ = language;
    VoiceState state = VoiceState::Ready;
    if (!connection_ || broken_) {
      state = spoke_ ? VoiceState::Stopped : VoiceState::Missing;
    } else if (const std::optional<QByteArray> code = Code(language); !code) {
      state = VoiceState::Missing;
    } else if (*code != codeSet_) {
      if (spd_set_language(connection_, code->constData()) == 0) {
        codeSet_ = *code;
      } else {
        broken_ = true;
        state = spoke_ ? VoiceState::Stopped : VoiceState::Missing;
      }
    }
    if (state == VoiceState::Ready)
      spoke_ = true;
    if (report)
      Report(state);
    return state == VoiceState::Ready;
  }

  // The code of the language's voice among the service's, once it has said
  // which it has; nothing when it has none.
  std::optional<QByteArray> Code(Language language) const {
    if (!voices_)
      return LanguageCode(language);
    QList<QLocale> offered;
    for (const auto &voice : *voices_)
      offered.append(voice.first);
    const std::optional<QLocale> locale = VoiceLocale(offered, language);
    if (!locale)
      return std::nullopt;
    return voices_->at(offered.indexOf(*locale)).second;
  }

  void Connect() {
    BlockBrokenPipe();
    // The service that runs is asked first: the client library would start
    // a copy of it anyway when allowed to, and a copy that starts while the
    // service runs, or is being started again, takes its place on the socket
    // and fails the texts meanwhile. Only where none answers does the library
    // start one, as the user's configuration allows.
    for (const int autospawn : {0, 1}) {
      char *error = nullptr;
      connection_ =
          spd_open2("taulescorvil", "main", nullptr, SPD_MODE_THREADED, nullptr, autospawn, &error);
      std::free(error);
      if (connection_)
        break;
    }
    if (!connection_)
      return;
    connection_->callback_end = SpeechEvent;
    connection_->callback_cancel = SpeechEvent;
    if (spd_set_notification_on(connection_, SPD_END) != 0 ||
        spd_set_notification_on(connection_, SPD_CANCEL) != 0) {
      broken_ = true;
      return;
    }
    QMutexLocker lock(&homes.mutex);
    homes.connected.append(this);
  }

  void Disconnect() {
    {
      QMutexLocker lock(&homes.mutex);
      homes.connected.removeAll(this);
    }
    if (connection_)
      spd_close(connection_);
    connection_ = nullptr;
    broken_ = false;
    codeSet_.clear();
    // A text waiting for this one goes once its time is up.
    speaking_.reset();
    voices_.reset();
    listing_ = false;
    ++generation_;
  }

  // The service's voices, asked for on a connection and a thread of their
  // own: the service writes the whole list before it takes any other
  // command, so it must be read to its end whatever this thread is waiting
  // for. The answer comes back only to the connection that asked.
  void ListVoices() {
    listing_ = true;
    const quint64 generation = generation_;
    std::thread([this, generation] {
      BlockBrokenPipe();
      Voices voices;
      char *error = nullptr;
      if (SPDConnection *lister = spd_open2("taulescorvil", "voices", nullptr, SPD_MODE_SINGLE,
                                            nullptr, /*autospawn=*/0, &error)) {
        if (SPDVoice **list = spd_list_synthesis_voices(lister)) {
          // Thousands of voices, a few languages: each language once.
          QSet<QByteArray> seen;
          for (SPDVoice **voice = list; *voice; ++voice) {
            const QByteArray code((*voice)->language);
            if (!seen.contains(code)) {
              seen.insert(code);
              voices.append({QLocale(QString::fromUtf8(code)), code});
            }
          }
          free_spd_voices(list);
        }
        spd_close(lister);
      }
      std::free(error);
      QMutexLocker lock(&homes.mutex);
      if (homes.living.contains(this))
        QMetaObject::invokeMethod(
            this, [this, generation, voices] { TakeVoices(generation, voices); },
            Qt::QueuedConnection);
    }).detach();
  }

  void TakeVoices(quint64 generation, const Voices &voices) {
    if (generation != generation_)
      return;
    listing_ = false;
    // A service that could not say leaves the bare language in use.
    if (voices.isEmpty())
      return;
    voices_ = voices;
    codeSet_.clear(); // the language's own voice now, or none
    if (reported_ == VoiceState::Ready && lastLanguage_)
      Ready(*lastLanguage_);
  }

  const int retryMs_;
  QMutex mutex_;
  std::optional<Request> pending_;
  std::optional<Request> pendingAfter_; // to follow pending_
  SPDConnection *connection_ = nullptr;
  bool tried_ = false;
  bool broken_ = false;
  // The service has been ready once: a failure now is a stop, not a lack.
  bool spoke_ = false;
  QElapsedTimer madeAt_;
  QByteArray codeSet_;
  std::optional<Language> lastLanguage_;
  std::optional<size_t> speaking_; // the text being spoken
  std::optional<Request> waiting_; // to be said once it has ended
  // A child, so that it moves to the speech thread with its owner: a timer
  // left on the interface thread could not be started from this one, and
  // the question would wait for an end that may never come.
  QTimer afterLimit_{this};
  bool listing_ = false;
  quint64 generation_ = 0; // of the connection
  std::optional<Voices> voices_;
  std::optional<VoiceState> reported_;
};

void SpeechEvent(size_t messageId, size_t, SPDNotificationType) {
  SpeechHome::Event(messageId);
}

class DesktopSpeaker final : public TSpeaker {
public:
  DesktopSpeaker(int retryMs, int afterLimitMs)
      : thread_(new QThread), home_(new SpeechHome(retryMs, afterLimitMs)) {
    thread_->setObjectName(QStringLiteral("speech"));
    home_->moveToThread(thread_);
    connect(thread_, &QThread::finished, home_, &QObject::deleteLater);
    connect(home_, &SpeechHome::Availability, this, &TSpeaker::Availability);
    thread_->start();
  }

  ~DesktopSpeaker() override {
    thread_->quit();
    // A thread still held by the service is left to end with the process.
    if (thread_->wait(StopWaitMs))
      delete thread_;
  }

  void Say(const QString &text, Language language) override {
    home_->Post(Request{text, language});
  }

  void SayAfter(const QString &text, Language language) override {
    home_->Post(Request{text, language, true});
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

std::unique_ptr<TSpeaker> MakeDesktopSpeaker(int retryMs, int afterLimitMs) {
  return std::make_unique<DesktopSpeaker>(retryMs, afterLimitMs);
}

#include "Voice.moc"
