// SPDX-License-Identifier: GPL-3.0-or-later
// The small window that asks for the child's name.
#pragma once

#include <QString>

#include <optional>

#include "Language.h"

class QWidget;

// Asks for the child's name, starting from current; nothing when the
// question is cancelled.
std::optional<QString> AskChildNameInWindow(QWidget *parent, Language language,
                                            const QString &current);
