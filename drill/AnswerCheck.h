// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a typed answer: the calculator works out the expected text from
// the question, and the child's answer must match it byte for byte.
#pragma once

#include <QString>

// The question as the calculator reads it: "x" would be a variable letter
// and "." a decimal point, so both multiplication signs become "*".
QString CalculatorQuestion(const QString &question);

// What the calculator answers for the question, e.g. "56" for "7 x 8".
QString ExpectedAnswer(const QString &question);

struct Judgement {
  bool right;
  QString expected; // what ExpectedAnswer gives for the question
};

// The typed answer with every "+" dropped ("+56" and "56+" count as "56")
// against the calculator's text, as bytes of its code page: equal length
// and equal bytes, no trimming, no reading as numbers ("056", " 56" and
// "56,0" are not "56").
Judgement JudgeAnswer(const QString &question, const QString &typed);

// The alert sounds after a check whenever the right answers stand at a
// multiple of 25, 0 included.
bool AlertAfterCheck(int correctCount);
