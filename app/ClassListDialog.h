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

class QScrollArea;

// The names of a class list's text: one a line, in UTF-8 (or Windows-1252,
// as a school's spreadsheet may save it), spaces at the ends taken away;
// empty lines, lines that begin with "#" and repeated names left out; each
// cut to maxLength characters.
QStringList ClassListNames(const QByteArray &text, qsizetype maxLength);

// How much of a class list's file is read: a larger one is no class list.
inline constexpr qint64 MaxClassListBytes = 64 * 1024;

// Where a class list is: "classe.txt" in the shared records folder, when
// there is one, for the whole class on every machine; else
// "taulescorvil-classe.txt" in the system's configuration folders (those of
// XDG_CONFIG_DIRS, /etc/xdg by default), for the machines of one room.
// Empty when there is none.
QString FindClassList(const QString &sharedFolder);

// How many columns of buttons count names take: as many as rows, or fewer
// when that many buttons of buttonWidth (spacing included) would be wider
// than room; one at least. A name must be read whole: a child tells "Pau
// Vidal" from "Pau Vila" by its end.
int ClassListColumns(qsizetype count, int buttonWidth, int room);

// One big button per name, for a mouse, a finger or the keyboard (Tab and
// the arrows move, Enter or Space picks); Escape leaves the name as it was.
// The names that do not fit the screen's height scroll.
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
  QScrollArea *names_ = nullptr;
};

// Asks, in a window of its own, which of names sits at the machine; nothing
// when the window is closed without a choice.
std::optional<QString> AskWhichChild(QWidget *parent, Language language, const QStringList &names);
