// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildNameDialog.h"

#include <QInputDialog>
#include <QLineEdit>

#include "Languages.h"

std::optional<QString> AskChildNameInWindow(QWidget *parent, Language language,
                                            const QString &current) {
  bool accepted = false;
  const QString name = QInputDialog::getText(parent, Text(language, TextKey::ChildNameTitle),
                                             Text(language, TextKey::ChildNameLabel),
                                             QLineEdit::Normal, current, &accepted);
  if (!accepted)
    return std::nullopt;
  return name;
}
