// SPDX-License-Identifier: GPL-3.0-or-later
// The message that tells where the logs are when their folder cannot be
// opened.
#pragma once

#include <QString>

#include "Language.h"

class QMessageBox;
class QWidget;

// Shows the message over parent, without waiting and without holding it,
// and gives it back; it is deleted when closed.
QMessageBox *ShowFolderNotOpened(QWidget *parent, Language language, const QString &folder);
