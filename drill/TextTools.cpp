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

QString TimeOfDay() {
  const QLocale locale = QLocale::system();
  QString format = locale.timeFormat(QLocale::LongFormat);
  // Drop the time zone ("t", "tt", ...) and the blanks that were around it.
  format.remove(QRegularExpression(QStringLiteral("\\s*t+\\s*")));
  format = format.trimmed();
  if (format.isEmpty())
    format = QStringLiteral("HH:mm:ss");
  return locale.toString(QTime::currentTime(), format);
}
