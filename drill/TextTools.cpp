// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextTools.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

QString ReplaceAll(QString text, const QString &pattern, const QString &replacement) {
  if (pattern.isEmpty())
    return text;
  if (replacement.contains(pattern)) {
    // Searching from the start again would find the pattern inside its own
    // replacement for ever; go on after each replacement instead.
    return text.replace(pattern, replacement);
  }
  for (qsizetype at = text.indexOf(pattern); at >= 0; at = text.indexOf(pattern))
    text.replace(at, pattern.size(), replacement);
  return text;
}

QString TimeFormatWithoutZone(const QString &format) {
  QString kept;
  bool quoted = false;
  for (QChar c : format) {
    if (c == u'\'')
      quoted = !quoted;
    else if (c == u't' && !quoted)
      continue;
    kept += c;
  }
  // Catalan and Spanish write the zone in brackets; nothing else leaves an
  // empty pair behind.
  kept.remove(QStringLiteral("()"));
  kept.replace(QRegularExpression(QStringLiteral(" {2,}")), QStringLiteral(" "));
  return kept.trimmed();
}

QString TimeOfDay() {
  const QLocale locale = QLocale::system();
  QString format = TimeFormatWithoutZone(locale.timeFormat(QLocale::LongFormat));
  if (format.isEmpty())
    format = QStringLiteral("HH:mm:ss");
  return locale.toString(QTime::currentTime(), format);
}
