// SPDX-License-Identifier: GPL-3.0-or-later
// The menu item that reads texts aloud and the voice behind it: the item's
// tick says whether texts are spoken, and the item follows what the speech
// service can do (disabled, with a hint saying why, while it cannot speak).
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "Language.h"
#include "Voice.h"

class QAction;

class VoiceOption : public QObject {
  Q_OBJECT
public:
  // ticked: the interface language as the language items tick it, none when
  // neither is; the voice speaks the interface language.
  explicit VoiceOption(std::function<std::optional<Language>()> ticked);
  // The item, once the menu is made.
  void SetItem(QAction *item);
  // The school locked the option: the item stays disabled, whatever the
  // speech service can do.
  void Lock();

  // What speaks when the voice is on: the desktop's speech service, made on
  // first use. Tests put their own in before that.
  std::unique_ptr<TSpeaker> Speaker;
  TSpeaker &Voice();
  bool On() const;
  // Gets the voice ready, when it is on.
  void PrepareIfOn();
  // Speaks the text, when the voice is on; after: once what is being spoken
  // has ended, rather than cutting it off.
  void Say(const QString &text, bool after = false);
  // After a change of the interface language: the hint follows it, and so
  // does the voice, which a language without one disables.
  void LanguageChanged();

private:
  void ShowAvailability(VoiceState state);
  void ApplyHint();
  Language Speaks() const;

  std::function<std::optional<Language>()> ticked_;
  QAction *item_ = nullptr;
  VoiceState state_ = VoiceState::Ready;
  bool speakerConnected_ = false;
  bool locked_ = false;
};
