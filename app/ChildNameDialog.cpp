// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildNameDialog.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLayout>
#include <QLineEdit>

#include <algorithm>

#include "Languages.h"

int WidthShowingTitle(const QString &title, const QFont &titleFont) {
  QFont bold = titleFont;
  bold.setBold(true);
  const QFontMetrics metrics(bold);
  constexpr int ItemsEachSide = 4;
  return metrics.horizontalAdvance(title) + 2 * ItemsEachSide * metrics.height();
}

std::unique_ptr<QInputDialog> MakeChildNameDialog(QWidget *parent, Language language,
                                                  const QString &current) {
  auto dialog = std::make_unique<QInputDialog>(parent);
  const QString title = Text(language, TextKey::ChildNameTitle);
  dialog->setWindowTitle(title);
  dialog->setLabelText(Text(language, TextKey::ChildNameLabel));
  dialog->setTextEchoMode(QLineEdit::Normal);
  dialog->setTextValue(current);
  // The window manager draws the title in the desktop's own title face, which
  // a dialog sized to its field alone would cut. The dialog's layout sets its
  // size from its controls, so the field is widened.
  const int width = WidthShowingTitle(title, QFontDatabase::systemFont(QFontDatabase::TitleFont));
  if (auto *field = dialog->findChild<QLineEdit *>()) {
    const QMargins margins = dialog->layout() ? dialog->layout()->contentsMargins() : QMargins();
    field->setMinimumWidth(
        std::max(field->minimumWidth(), width - margins.left() - margins.right()));
  }
  return dialog;
}

std::optional<QString> AskChildNameInWindow(QWidget *parent, Language language,
                                            const QString &current) {
  const std::unique_ptr<QInputDialog> dialog = MakeChildNameDialog(parent, language, current);
  if (dialog->exec() != QDialog::Accepted)
    return std::nullopt;
  return dialog->textValue();
}
