// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog that asks for the child's name.
#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "Language.h"

class QFont;
class QInputDialog;
class QWidget;

// The dialog, not yet shown, holding the current name.
std::unique_ptr<QInputDialog> MakeChildNameDialog(QWidget *parent, Language language,
                                                  const QString &current);

// Asks for the name in the dialog; nothing when the user cancels.
std::optional<QString> AskChildNameInWindow(QWidget *parent, Language language,
                                            const QString &current);

// How wide a window must be for a caption bar drawn in titleFont to show
// title whole: the title in bold, as caption bars draw it, and room on both
// sides for an icon and three buttons each about a line high, since a
// centred title keeps as much room on the left as the buttons take on the
// right.
int WidthShowingTitle(const QString &title, const QFont &titleFont);
