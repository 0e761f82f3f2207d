// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassListDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStandardPaths>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "Languages.h"
#include "SettingsFile.h"

QStringList ClassListNames(const QByteArray &text, qsizetype maxLength) {
  QStringList names;
  QSet<QString> seen;
  for (const QByteArray &line : text.split('\n')) {
    const QString name = StorableText(SettingText(line), maxLength);
    if (name.isEmpty() || name.startsWith(QLatin1Char('#')) || seen.contains(name.toCaseFolded()))
      continue;
    seen.insert(name.toCaseFolded());
    names << name;
  }
  return names;
}

QString FindClassList(const QString &sharedFolder) {
  if (!sharedFolder.isEmpty()) {
    const QString path = sharedFolder + QStringLiteral("/classe.txt");
    if (QFileInfo(path).isFile())
      return path;
  }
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

int ClassListColumns(qsizetype count, int buttonWidth, int room) {
  // Wider than high, as a screen is: 25 names make 5 rows of 5.
  const int square = int(std::ceil(std::sqrt(double(count))));
  const int fit = buttonWidth > 0 ? room / buttonWidth : square;
  return std::max(1, std::min(square, fit));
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
  auto *area = new QWidget;
  auto *grid = new QGridLayout(area);
  grid->setContentsMargins(0, 0, 0, 0);
  QList<QPushButton *> buttons;
  int widest = 0;
  for (qsizetype i = 0; i < names.size(); ++i) {
    auto *button = new QPushButton(names[i], area);
    button->setObjectName(QStringLiteral("ClassListName%1").arg(i));
    button->setFont(big);
    button->setMinimumSize(160, 64);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, name = names[i]] {
      choice_ = name;
      accept();
    });
    widest = std::max(widest, button->sizeHint().width());
    buttons << button;
  }
  const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  const int spacing = std::max(grid->spacing(), 6);
  // The dialog's frame, margins and a scroll bar's width keep some room.
  columns_ = ClassListColumns(buttons.size(), widest + spacing, room.width() * 9 / 10);
  for (qsizetype i = 0; i < buttons.size(); ++i) {
    buttons[i]->setMinimumWidth(widest);
    grid->addWidget(buttons[i], int(i / columns_), int(i % columns_));
  }
  names_ = new QScrollArea(this);
  names_->setFrameShape(QFrame::NoFrame);
  // The focus goes to the names, the first one first, not to their frame.
  names_->setFocusPolicy(Qt::NoFocus);
  names_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  names_->setWidgetResizable(true);
  names_->setWidget(area);
  // As large as the names need, up to the screen: a scroll area alone asks
  // for much less.
  const QSize needed = area->sizeHint();
  const int scrollBar = names_->verticalScrollBar()->sizeHint().width();
  const int high = std::min(needed.height(), room.height() * 3 / 4);
  names_->setMinimumSize(needed.width() + (high < needed.height() ? scrollBar : 0), high);
  layout->addWidget(names_);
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
  const QList<QPushButton *> buttons = findChildren<QPushButton *>();
  const qsizetype at = buttons.indexOf(qobject_cast<QPushButton *>(focusWidget()));
  if (step != 0 && at >= 0) {
    const qsizetype next = at + step;
    if (next >= 0 && next < buttons.size()) {
      buttons[next]->setFocus(Qt::OtherFocusReason);
      names_->ensureWidgetVisible(buttons[next]);
    }
    event->accept();
    return;
  }
  // Enter picks the focused name, not the dialog's first button.
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && at >= 0) {
    buttons[at]->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

std::optional<QString> AskWhichChild(QWidget *parent, Language language, const QStringList &names) {
  ClassListDialog dialog(language, names, parent);
  if (dialog.exec() != QDialog::Accepted || dialog.Choice().isEmpty())
    return std::nullopt;
  return dialog.Choice();
}
