// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenForm.h"

#include "TextTools.h"

namespace {

// With no language, the text comes back as it was. Otherwise each sign is swapped in turn for the
// language's spoken word.
QString Speak(QString text, const Language *language, bool withEquals) {
  if (language == nullptr)
    return text;
  const SignWords &w = RowOf(*language).spoken;
  // The order matters: the words themselves hold none of the later signs.
  text = ReplaceAll(text, QStringLiteral("+"), QString::fromUtf16(w.plus));
  text = ReplaceAll(text, QStringLiteral("x"), QString::fromUtf16(w.times));
  text = ReplaceAll(text, QStringLiteral("/"), QString::fromUtf16(w.divided));
  text = ReplaceAll(text, QStringLiteral("."), QString::fromUtf16(w.dot));
  // "-" is replaced last among the signs, after ".", so a word brought in earlier can hold
  // neither.
  text = ReplaceAll(text, QStringLiteral("-"), QString::fromUtf16(w.minus));
  // Only SpokenSolution passes withEquals, which is why a question keeps any "=" it holds.
  if (withEquals)
    text = ReplaceAll(text, QStringLiteral("="), QString::fromUtf16(w.equals));
  return text;
}

} // namespace

QString SpokenQuestion(const QString &question, const Language *language) {
  return Speak(question, language, false);
}

QString SpokenSolution(const QString &solution, const Language *language) {
  return Speak(solution, language, true);
}
