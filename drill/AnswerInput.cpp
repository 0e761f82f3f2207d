// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerInput.h"

namespace {

bool IsControl(QChar c) {
  const char16_t u = c.unicode();
  // LF and CR are below 0x20, so they are dropped anywhere in the text, not only in the inserted
  // part.
  return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

} // namespace

bool IsLineBreak(QChar c) {
  const char16_t u = c.unicode();
  return u == u'\n' || u == u'\r' || u == 0x2028 || u == 0x2029;
}

QString OneLineAnswer(const QString &text, int *cursor) {
  // A cursor outside the text is clamped to its start or end.
  const int end = static_cast<int>(qBound(qsizetype(0), qsizetype(*cursor), text.size()));
  QString kept;
  kept.reserve(text.size());
  int newCursor = 0;
  // Everything from the first line break up to the cursor, the end of what
  // was inserted, goes.
  int cutFrom = -1;
  for (int i = 0; i < end; ++i)
    if (IsLineBreak(text[i])) {
      cutFrom = i;
      break;
    }
  for (int i = 0; i < text.size(); ++i) {
    // The cursor lands after the same characters once the dropped ones are gone: "ab\ncdef" with
    // the cursor at 5 keeps "abef" with the cursor at 2.
    if (i == end)
      newCursor = static_cast<int>(kept.size());
    if (cutFrom >= 0 && i >= cutFrom && i < end)
      continue;
    if (IsControl(text[i]))
      continue;
    kept += text[i];
  }
  // The loop never reaches i == end when end is the text's size, so the cursor is set here.
  if (end == text.size())
    newCursor = static_cast<int>(kept.size());
  *cursor = newCursor;
  return kept;
}
