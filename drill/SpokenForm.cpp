// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpokenForm.h"

#include "TextTools.h"

namespace {

struct Words {
  const char16_t *plus, *times, *divided, *dot, *minus, *equals;
};

constexpr Words kCatalan{u"m\u00e9s", u"per", u"dividit entre", u"per", u"menys", u"igual"};
constexpr Words kSpanish{u"m\u00e1s", u"por", u"dividido entre", u"por", u"menos", u"igual"};

QString Speak(QString text, const Language *language, bool withEquals) {
  if (language == nullptr)
    return text;
  const Words &w = *language == Language::Catalan ? kCatalan : kSpanish;
  // The order matters: the words themselves hold none of the later signs.
  text = ReplaceAll(text, QStringLiteral("+"), QString::fromUtf16(w.plus));
  text = ReplaceAll(text, QStringLiteral("x"), QString::fromUtf16(w.times));
  text = ReplaceAll(text, QStringLiteral("/"), QString::fromUtf16(w.divided));
  text = ReplaceAll(text, QStringLiteral("."), QString::fromUtf16(w.dot));
  text = ReplaceAll(text, QStringLiteral("-"), QString::fromUtf16(w.minus));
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
