// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassListDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <cmath>

#include "Languages.h"
#include "SettingsFile.h"

namespace {
// A class list larger than this is no class list.
constexpr qint64 MaxClassListBytes = 64 * 1024;
} // namespace

QStringList ClassListNames(const QByteArray &text, qsizetype maxLength) {
  QStringList names;
  QSet<QString> seen;
  // Splitting on '\n' alone also covers "\r\n" files, but only if SettingText takes the '\r' away
  // with the other trailing spaces.
  for (const QByteArray &line : text.split('\n')) {
    // Each name is cut to maxLength before it is checked. Two names that differ only past the cut
    // therefore count as one, and only the first is kept.
    const QString name = StorableText(SettingText(line), maxLength);
    // Repeats are compared case-folded: of "Anna" and "ANNA", the first one met is kept, with its
    // own spelling.
    if (name.isEmpty() || name.startsWith(QLatin1Char('#')) || seen.contains(name.toCaseFolded()))
      continue;
    seen.insert(name.toCaseFolded());
    names << name;
  }
  return names;
}

QString FindClassList(const QString &sharedFolder) {
  // A list in the shared folder wins over any list in the system folders.
  if (!sharedFolder.isEmpty()) {
    const QString path = sharedFolder + QStringLiteral("/classe.txt");
    if (QFileInfo(path).isFile())
      return path;
  }
  // The locations start with the user's own configuration folder and go on to the system ones. The
  // first match in that order is returned.
  QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
  // The first is the user's own: a child could write a list there.
  if (!folders.isEmpty())
    folders.removeFirst();
  for (const QString &folder : folders) {
    const QString path = folder + QStringLiteral("/taulescorvil-classe.txt");
    if (QFileInfo(path).isFile())
      return path;
  }
  return {};
}

ClassListDialog::ClassListDialog(Language language, const QStringList &names, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("ClassListDialog"));
  setWindowTitle(Text(language, TextKey::ClassListTitle));
  auto *layout = new QVBoxLayout(this);
  auto *prompt = new QLabel(Text(language, TextKey::ClassListPrompt), this);
  QFont big = font();
  big.setPointSize(18);
  prompt->setFont(big);
  layout->addWidget(prompt);
  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  // Wider than high, as a screen is: 25 names make 5 rows of 5.
  columns_ = std::max(1, int(std::ceil(std::sqrt(double(names.size())))));
  for (qsizetype i = 0; i < names.size(); ++i) {
    auto *button = new QPushButton(names[i], this);
    button->setObjectName(QStringLiteral("ClassListName%1").arg(i));
    button->setFont(big);
    button->setMinimumSize(160, 64);
    // The dialog gets no default button that Enter would press. Enter goes to keyPressEvent, which
    // clicks the focused name.
    button->setAutoDefault(false);
    // The name is captured by value, so a click records that button's own text as the choice.
    connect(button, &QPushButton::clicked, this, [this, name = names[i]] {
      choice_ = name;
      accept();
    });
    // Button i goes to row i / columns_ and column i % columns_. This is the same index arithmetic
    // that the arrow keys use.
    grid->addWidget(button, int(i / columns_), int(i % columns_));
  }
}

void ClassListDialog::keyPressEvent(QKeyEvent *event) {
  // The arrows move among the names as in a grid.
  const int key = event->key();
  int step = 0;
  if (key == Qt::Key_Right)
    step = 1;
  else if (key == Qt::Key_Left)
    step = -1;
  else if (key == Qt::Key_Down)
    step = columns_;
  else if (key == Qt::Key_Up)
    step = -columns_;
  // The arrows count on this list holding the buttons in the order they were made, so that a step
  // of columns_ lands on the cell directly above or below.
  const QList<QPushButton *> buttons = findChildren<QPushButton *>();
  const qsizetype at = buttons.indexOf(qobject_cast<QPushButton *>(focusWidget()));
  // Right from the end of a row goes on to the start of the next row. A step outside the list,
  // such as Down on the last row, moves nothing but still uses up the key. Example: with 4
  // columns, Up from index 9 goes to 5.
  if (step != 0 && at >= 0) {
    const qsizetype next = at + step;
    if (next >= 0 && next < buttons.size())
      buttons[next]->setFocus(Qt::OtherFocusReason);
    event->accept();
    return;
  }
  // Enter picks the focused name, not the dialog's first button.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && at >= 0) {
    buttons[at]->click();
    return;
  }
  // Escape and any other key fall to QDialog, where Escape rejects and leaves choice_ empty.
  QDialog::keyPressEvent(event);
}

std::optional<QString> AskWhichChild(QWidget *parent, Language language, const QStringList &names) {
  ClassListDialog dialog(language, names, parent);
  // An empty choice counts as none, just like a cancelled window.
  if (dialog.exec() != QDialog::Accepted || dialog.Choice().isEmpty())
    return std::nullopt;
  return dialog.Choice();
}
