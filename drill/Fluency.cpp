// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fluency.h"

std::optional<int> ParseFluencyTime(const QByteArray &text) {
  const QByteArray trimmed = text.trimmed();
  // A point is looked for first; a comma is used only where there is no point.
  qsizetype point = trimmed.indexOf('.');
  if (point < 0)
    point = trimmed.indexOf(',');
  const QByteArray whole = point < 0 ? trimmed : trimmed.left(point);
  const QByteArray tenth = point < 0 ? QByteArray() : trimmed.mid(point + 1);
  const auto digits = [](const QByteArray &part) {
    for (const char c : part)
      if (c < '0' || c > '9')
        return false;
    return true;
  };
  // One or two whole digits and, after a separator, exactly one: "2.5" and "12" pass, "2.", ".5",
  // "2.25" and "100" do not.
  if (whole.isEmpty() || whole.size() > 2 || !digits(whole) || (point >= 0 && tenth.size() != 1) ||
      !digits(tenth))
    return std::nullopt;
  const int tenths = whole.toInt() * 10 + (tenth.isEmpty() ? 0 : tenth[0] - '0');
  // "0" and "0.0" give 0 and are refused.
  if (tenths < 1 || tenths > MostFluencyTenths)
    return std::nullopt;
  return tenths;
}

QByteArray FluencyTimeText(int tenths) {
  QByteArray text = QByteArray::number(tenths / 10);
  // 25 gives "2.5"; 30 gives "3", with no ".0".
  if (tenths % 10 != 0)
    text += '.' + QByteArray::number(tenths % 10);
  return text;
}
