// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenAddress.h"

#include <QDesktopServices>
#include <QUrl>

bool OpenAddress(const QUrl &address) {
  return QDesktopServices::openUrl(address);
}
