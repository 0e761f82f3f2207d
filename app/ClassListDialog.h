// SPDX-License-Identifier: GPL-3.0-or-later
// A class's list of children, one name a line, and the window that asks at
// start which child sits at the machine.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>

#include "Language.h"

// The names of a class list's text: one a line, in UTF-8 (or Windows-1252,
// as a school's spreadsheet may save it), spaces at the ends taken away;
// empty lines, lines that begin with "#" and repeated names left out; each
// cut to maxLength characters.
QStringList ClassListNames(const QByteArray &text, qsizetype maxLength);

// Where a class list is: "classe.txt" in the shared records folder, when
// there is one, for the whole class on every machine; else
// "taulescorvil-classe.txt" in the system's configuration folders (those of
// XDG_CONFIG_DIRS, /etc/xdg by default), for the machines of one room.
// Empty when there is none.
QString FindClassList(const QString &sharedFolder);

// One big button per name, for a mouse, a finger or the keyboard (Tab and
// the arrows move, Enter or Space picks); Escape leaves the name as it was.
class ClassListDialog : public QDialog {
  Q_OBJECT
public:
  ClassListDialog(Language language, const QStringList &names, QWidget *parent = nullptr);
  // The name picked; empty until one is.
  QString Choice() const { return choice_; }

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  QString choice_;
  int columns_ = 1;
};

// Asks, in a window of its own, which of names sits at the machine; nothing
// when the window is closed without a choice.
std::optional<QString> AskWhichChild(QWidget *parent, Language language, const QStringList &names);
