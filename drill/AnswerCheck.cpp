// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerCheck.h"

#include "Cp1252.h"
#include "TextTools.h"
#include "UnitCalcDll32.h"

QString CalculatorQuestion(const QString &question) {
  const QString star = QStringLiteral("*");
  return ReplaceAll(ReplaceAll(question, QStringLiteral("x"), star), QStringLiteral("."), star);
}

QString ExpectedAnswer(const QString &question) {
  return FromCp1252(Calculate(ToCp1252(CalculatorQuestion(question))));
}

QString GivenAnswer(const QString &typed) {
  return ReplaceAll(typed, QStringLiteral("+"), QString());
}

bool SameAnswer(const QString &given, const QString &expected) {
  return ToCp1252(given) == ToCp1252(expected);
}

bool AlertAfterCheck(int correctCount) {
  return correctCount % 25 == 0;
}
