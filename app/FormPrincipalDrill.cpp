// SPDX-License-Identifier: GPL-3.0-or-later
// The drill's action handlers: checking an answer, giving up, and copying the
// activity log.
//
// Both drill handlers wait with Delay, which keeps handling events: the
// exercise choices, the menu and the keypad work meanwhile and may start a
// new exercise under the waiting handler. The handler then carries on with
// whatever state it finds, which is why nothing read before the wait is
// trusted after it except what the handler itself remembered on purpose.
#include "FormPrincipal.h"

#include <QLineEdit>
#include <QPushButton>

#include <initializer_list>

#include "ActivityLog.h"
#include "Alert.h"
#include "AnswerCheck.h"
#include "Clipboard.h"
#include "Delay.h"
#include "SpokenForm.h"
#include "TextTools.h"

namespace {

// Keys pressed while a handler waits must reach nothing. Disabling the
// control that holds the focus would make Qt pass the focus on to the next
// one in the tab order, a keypad key or an exercise choice, where Enter or
// Space would press it: a digit or a sign added to the answer, or another
// exercise chosen. So that control lets the focus go first, and the handler
// gives it to the answer field once the wait is over.
void KeepFocusFromMoving(TFormPrincipal &form, std::initializer_list<QWidget *> disabled) {
  QWidget *focused = form.focusWidget();
  for (QWidget *control : disabled)
    if (control == focused)
      control->clearFocus();
}

void SetActionButtonsEnabled(TFormPrincipal &form, bool enabled) {
  form.BitBtnDAcord->setEnabled(enabled);
  form.ButtonNou->setEnabled(enabled);
}

} // namespace

void TFormPrincipal::BitBtnDAcordClick() {
  // The button is disabled for the whole of a check or a give-up, so a
  // disabled button means one of them is waiting further up the stack.
  if (!BitBtnDAcord->isEnabled())
    return;
  KeepFocusFromMoving(*this, {BitBtnDAcord, ButtonNou, EditResultat});
  SetActionButtonsEnabled(*this, false);
  ++QuestionCount;
  WriteQuestionCount();
  const QString question = LabelOperacio->text();
  const QString typed = EditResultat->text();
  const ExerciseMode mode = questionMode_;
  const Judgement judgement = JudgeAnswer(question, typed);
  if (RehearsalOn()) {
    if (judgement.right)
      MissedFacts.AnsweredRight(
          SelectedMode(), question,
          IsFluent(Verdict::Right, ShownTenths(QuestionShownForMs()), FluencyTenths()));
    else
      MissedFacts.Missed(SelectedMode(), question);
  }
  EditResultat->setEnabled(false);
  AppendRecordRow(question, typed, judgement.right ? Verdict::Right : Verdict::Wrong, mode,
                  QuestionShownForMs());

  if (judgement.right) {
    ++CorrectCount;
    WriteCorrectCount();
    AppendLogLine(RightAnswerLine(question, typed, QuestionCount, CorrectCount));
    LabelOperacio->setText(question + QStringLiteral(" = ") + judgement.expected);
    EditResultat->setText(RightAnswerText);
    HandOff(RightAnswerText);
    Delay(CheckDelay);
    EditResultat->setEnabled(true);
    EditResultat->clear();
    // Even when an exercise was chosen during the wait and already shows a
    // question of its own: a right answer always moves on. The screen's wait
    // is no measure of the voice's: a slow voice is still saying the
    // feedback.
    MakeQuestion(/*afterVoice=*/true);
  } else {
    AppendLogLine(WrongAnswerLine(question, typed, QuestionCount, CorrectCount));
    LabelOperacio->setText(question + QStringLiteral(" = ") + WrongAnswerText);
    HandOff(WrongAnswerText);
    Delay(CheckDelay);
    EditResultat->setEnabled(true);
    // The remembered question comes back, even over a question of an
    // exercise chosen during the wait; it can be answered as usual, and is
    // timed afresh.
    LabelOperacio->setText(question);
    questionMode_ = mode;
    questionShown_.start();
    EditResultat->clear();
    // A child who cannot read would otherwise hear only the feedback; the
    // screen's wait is no measure of how long the voice takes to say it.
    const std::optional<Language> language = CurrentLanguage();
    Speak(SpokenQuestion(question, language ? &*language : nullptr), /*after=*/true);
  }

  EditResultat->setFocus();
  SetActionButtonsEnabled(*this, true);
  // Read now, not before the wait: a reset meanwhile leaves 0 and sounds.
  if (AlertAfterCheck(CorrectCount))
    SoundAlert();
}

void TFormPrincipal::ButtonNouClick() {
  if (!ButtonNou->isEnabled())
    return;
  KeepFocusFromMoving(*this, {BitBtnDAcord, ButtonNou});
  SetActionButtonsEnabled(*this, false);
  if (RehearsalOn())
    MissedFacts.Missed(SelectedMode(), LabelOperacio->text());
  // The record keeps the question given up; the log line, written after the
  // wait, carries the next one.
  AppendRecordRow(LabelOperacio->text(), QString(), Verdict::GaveUp, questionMode_,
                  QuestionShownForMs());
  const QString solution =
      LabelOperacio->text() + QStringLiteral(" = ") + ExpectedAnswer(LabelOperacio->text());
  LabelOperacio->setText(solution);
  EditResultat->clear();
  const std::optional<Language> language = CurrentLanguage();
  HandOff(SpokenSolution(solution, language ? &*language : nullptr));
  Delay(SolutionDelay);
  // A slow voice takes longer than the wait to say a long solution.
  MakeQuestion(/*afterVoice=*/true);
  ++QuestionCount;
  WriteQuestionCount();
  // The label already holds the next question, and that is what the line
  // records.
  AppendLogLine(GiveUpLine(LabelOperacio->text(), QuestionCount, CorrectCount));
  EditResultat->setFocus();
  SetActionButtonsEnabled(*this, true);
}

void TFormPrincipal::MenuCopiarALaCarpetaClick() {
  SoundAlert();
  for (const QString &line : CopyStampLines(TimeOfDay()))
    AppendLogLine(line);
  // The whole log, however long: a teacher pastes all of it.
  CopyAllTextToClipboard(LogClipboardText(LogLines()));
}
