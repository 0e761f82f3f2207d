// SPDX-License-Identifier: GPL-3.0-or-later
#include "VoiceOption.h"

#include <QAction>

#include "Languages.h"

VoiceOption::VoiceOption(std::function<std::optional<Language>()> ticked)
    : ticked_(std::move(ticked)) {}

void VoiceOption::SetItem(QAction *item) {
  item_ = item;
}

void VoiceOption::Lock() {
  locked_ = true;
  // SetItem must come first: this, On, ShowAvailability and ApplyHint all use item_ without
  // checking it.
  item_->setEnabled(false);
}

Language VoiceOption::Speaks() const {
  return InterfaceLanguage(ticked_());
}

TSpeaker &VoiceOption::Voice() {
  if (!Speaker)
    Speaker = MakeDesktopSpeaker();
  // The flag keeps the signal connected once, also when a test has put its own Speaker in before
  // the first call, since each call passes through here.
  if (!speakerConnected_) {
    speakerConnected_ = true;
    connect(Speaker.get(), &TSpeaker::Availability, this, &VoiceOption::ShowAvailability);
  }
  return *Speaker;
}

bool VoiceOption::On() const {
  return item_->isChecked();
}

void VoiceOption::PrepareIfOn() {
  if (On())
    Voice().Prepare(Speaks());
}

void VoiceOption::Say(const QString &text, bool after) {
  if (!On())
    return;
  if (after)
    Voice().SayAfter(text, Speaks());
  else
    Voice().Say(text, Speaks());
}

void VoiceOption::LanguageChanged() {
  ApplyHint();
  // Checking Speaker rather than calling Voice() keeps a language change from making the speech
  // service when nothing has been spoken yet.
  if (Speaker && On())
    Speaker->Prepare(Speaks());
}

void VoiceOption::ShowAvailability(VoiceState state) {
  state_ = state;
  // Disabled but still ticked when it stops: the next text tries the
  // service again, and the item comes back when it answers.
  item_->setEnabled(state == VoiceState::Ready && !locked_);
  ApplyHint();
}

void VoiceOption::ApplyHint() {
  const std::optional<Language> language = ticked_();
  QString hint;
  // With no language ticked, or the voice Ready, the hint stays empty and clears any earlier tip.
  if (language && state_ == VoiceState::Missing)
    hint = Text(*language, TextKey::VoiceMissingHint);
  else if (language && state_ == VoiceState::Stopped)
    hint = Text(*language, TextKey::VoiceStoppedHint);
  item_->setToolTip(hint);
  item_->setStatusTip(hint);
}
