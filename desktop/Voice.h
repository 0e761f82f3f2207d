// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own voice: it speaks the texts the reading option hands over,
// through the desktop's speech service.
#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include "Language.h"

// Whether the voice can speak, and if not, why.
enum class VoiceState {
  // Texts in the language last asked for are spoken.
  Ready,
  // There is no speech service, or it has no voice for that language.
  Missing,
  // The service spoke before and no longer answers (it stopped, or was
  // restarted): the voice is made again with the next text.
  Stopped,
};

// What the main window speaks through. The real one talks to the speech
// service; tests put in one that records what it is given.
class TSpeaker : public QObject {
  Q_OBJECT
public:
  using QObject::QObject;
  // Speaks text with the voice of the language, cutting off whatever is
  // still being spoken. Returns at once.
  virtual void Say(const QString &text, Language language) = 0;
  // Speaks text once what is being spoken has ended, rather than cutting it
  // off, but waits no longer than the speaker's limit; a Say meanwhile
  // replaces it. Returns at once.
  virtual void SayAfter(const QString &text, Language language) { Say(text, language); }
  // Gets the service and the language's voice ready without speaking, so
  // that the first text is not held up. Returns at once.
  virtual void Prepare(Language language) = 0;

signals:
  // Whether texts in the language last asked for can be spoken, each time
  // that changes.
  void Availability(VoiceState state);
};

// The locale the voice speaks a language in, among those the service offers:
// the language as spoken in Spain where the service has it (a list may name
// a Latin-American Spanish first), else the first one of the language;
// nothing when the service does not speak the language at all.
std::optional<QLocale> VoiceLocale(const QList<QLocale> &offered, Language language);

// The desktop's speech service (speech-dispatcher) through its own client
// library. Everything that talks to the service runs on a thread of its own,
// so a slow, starting or missing service never holds up the window. A
// service that stops answering is connected to again with the next text, at
// most once every retryMs; where the user's configuration allows it, the
// client library starts the service when none answers. A text said after
// another waits at most afterLimitMs for it to end.
inline constexpr int VoiceRetryMs = 5000;
inline constexpr int VoiceAfterLimitMs = 10000;
std::unique_ptr<TSpeaker> MakeDesktopSpeaker(int retryMs = VoiceRetryMs,
                                             int afterLimitMs = VoiceAfterLimitMs);
