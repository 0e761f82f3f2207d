// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccountName.h"

#include <pwd.h>
#include <unistd.h>

QString AccountName() {
  if (const passwd *account = ::getpwuid(::geteuid())) {
    // The full name is the first comma-separated part of the comment field.
    const QString full =
        StorableText(QString::fromLocal8Bit(account->pw_gecos ? account->pw_gecos : "")
                         .section(QLatin1Char(','), 0, 0),
                     MaxNameLength);
    if (!full.isEmpty())
      return full;
    const QString login = StorableText(QString::fromLocal8Bit(account->pw_name), MaxNameLength);
    if (!login.isEmpty())
      return login;
  }
  return StorableText(qEnvironmentVariable("USER"), MaxNameLength);
}
