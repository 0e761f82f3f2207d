// SPDX-License-Identifier: GPL-3.0-or-later
#include "TablesDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include "Languages.h"

// Each box is ticked from choice before its toggled signal is connected, so setting them up calls
// nothing. The CheckBoxTaulaClick call at the end then sets Totes and "D'acord" for the starting
// ticks.
TTablesDialog::TTablesDialog(Language language, const TableChoice &choice, QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("TablesDialog"));
  // A dialog is a window of its own and takes no face from the main window.
  if (parent)
    setFont(parent->font());
  setWindowTitle(Text(language, TextKey::TablesDialogTitle));

  auto *layout = new QVBoxLayout(this);
  LabelTaules = new QLabel(Text(language, TextKey::TablesDialogPrompt), this);
  LabelTaules->setObjectName(QStringLiteral("LabelTaules"));
  LabelTaules->setWordWrap(true);
  layout->addWidget(LabelTaules);

  // Created in the order Tab goes through them: "Totes", then 0 to 9.
  CheckBoxTotes = new QCheckBox(Text(language, TextKey::TablesDialogAll), this);
  CheckBoxTotes->setObjectName(QStringLiteral("CheckBoxTotes"));
  layout->addWidget(CheckBoxTotes);
  auto *grid = new QGridLayout;
  const QString tableName = Text(language, TextKey::TablesDialogTableName);
  for (int table = 0; table <= 9; ++table) {
    QCheckBox *box = new QCheckBox(QString::number(table), this);
    box->setObjectName(QStringLiteral("CheckBoxTaula%1").arg(table));
    // A screen reader says "Taula del 7", not a bare "7".
    box->setAccessibleName(tableName.arg(table));
    box->setChecked(choice.Chosen(table));
    // The boxes sit in two rows of five: table 7 goes to row 1, column 2.
    grid->addWidget(box, table / 5, table % 5);
    CheckBoxTaula[static_cast<std::size_t>(table)] = box;
    // toggled fires on any change of a box, so Totes and "D'acord" follow every tick or clear.
    connect(box, &QCheckBox::toggled, this, &TTablesDialog::CheckBoxTaulaClick);
  }
  layout->addLayout(grid);

  auto *buttons = new QDialogButtonBox(this);
  ButtonDAcord =
      buttons->addButton(Text(language, TextKey::TablesDialogOk), QDialogButtonBox::AcceptRole);
  ButtonDAcord->setObjectName(QStringLiteral("ButtonDAcord"));
  ButtonDAcord->setDefault(true);
  ButtonCancellar =
      buttons->addButton(Text(language, TextKey::TablesDialogCancel), QDialogButtonBox::RejectRole);
  ButtonCancellar->setObjectName(QStringLiteral("ButtonCancellar"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  // clicked, unlike toggled, does not fire when CheckBoxTaulaClick sets Totes. Syncing Totes
  // therefore never loops back to tick or clear all ten.
  connect(CheckBoxTotes, &QCheckBox::clicked, this, &TTablesDialog::CheckBoxTotesClick);
  CheckBoxTaulaClick();
  CheckBoxTotes->setFocus();
}

// Ticked tables are collected in ascending order before TableChoice::Of builds the choice.
TableChoice TTablesDialog::Choice() const {
  std::vector<int> ticked;
  for (int table = 0; table <= 9; ++table)
    if (CheckBoxTaula[static_cast<std::size_t>(table)]->isChecked())
      ticked.push_back(table);
  return TableChoice::Of(ticked);
}

// Signals are blocked so the ten setChecked calls do not run CheckBoxTaulaClick ten times; it runs
// once after the loop.
void TTablesDialog::CheckBoxTotesClick(bool checked) {
  for (QCheckBox *box : CheckBoxTaula) {
    const QSignalBlocker quiet(box);
    box->setChecked(checked);
  }
  CheckBoxTaulaClick();
}

// The ticked boxes are counted: Totes is ticked only at 10, and "D'acord" is enabled from 1 up.
void TTablesDialog::CheckBoxTaulaClick() {
  int ticked = 0;
  for (const QCheckBox *box : CheckBoxTaula)
    ticked += box->isChecked() ? 1 : 0;
  CheckBoxTotes->setChecked(ticked == 10);
  // No table at all is nothing to practise.
  ButtonDAcord->setEnabled(ticked > 0);
}
