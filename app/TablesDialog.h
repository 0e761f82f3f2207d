// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's choice of tables: ten check boxes, one per table from 0 to
// 9, and "Totes", which ticks or clears all ten at once and is ticked exactly
// when all ten are. At least one table must stay ticked for "D'acord" to
// take the choice; all ten is the same as no choice at all.
#pragma once

#include <QDialog>

#include <array>

#include "Language.h"
#include "TableChoice.h"

class QCheckBox;
class QLabel;
class QPushButton;

class TTablesDialog : public QDialog {
  Q_OBJECT
public:
  TTablesDialog(Language language, const TableChoice &choice, QWidget *parent = nullptr);

  // The tables ticked now.
  TableChoice Choice() const;

  QLabel *LabelTaules = nullptr;
  QCheckBox *CheckBoxTotes = nullptr;
  // CheckBoxTaula[n] is the table of n.
  std::array<QCheckBox *, 10> CheckBoxTaula{};
  QPushButton *ButtonDAcord = nullptr;
  QPushButton *ButtonCancellar = nullptr;

private:
  void CheckBoxTotesClick(bool checked);
  void CheckBoxTaulaClick();
};
