// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerCheck.h"

#include <string>

#include "Cp1252.h"
#include "TextTools.h"
#include "UnitCalcDll32.h"

namespace {

std::string ExpectedBytes(const QString &question) {
  // ExpectedAnswer and JudgeAnswer both come here, so the question reaches the calculator in the
  // same form and code page for each.
  return Calculate(ToCp1252(CalculatorQuestion(question)));
}

} // namespace

QString CalculatorQuestion(const QString &question) {
  const QString star = QStringLiteral("*");
  // "." is replaced too, so "7.8" reaches the calculator as "7*8".
  return ReplaceAll(ReplaceAll(question, QStringLiteral("x"), star), QStringLiteral("."), star);
}

QString ExpectedAnswer(const QString &question) {
  return FromCp1252(ExpectedBytes(question));
}

Judgement JudgeAnswer(const QString &question, const QString &typed) {
  const std::string expected = ExpectedBytes(question);
  // Only "+" is removed; spaces, leading zeros and commas stay and make the bytes differ.
  const std::string given = ToCp1252(ReplaceAll(typed, QStringLiteral("+"), QString()));
  return {given == expected, FromCp1252(expected)};
}

bool AlertAfterCheck(int correctCount) {
  return correctCount % 25 == 0;
}
