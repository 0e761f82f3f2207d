// SPDX-License-Identifier: GPL-3.0-or-later
// The about window's texts, Catalan whatever the interface language: the
// memo's sayings and the two lines of thanks and credit
// (TAboutBox::AcknowledgementLine and TAboutBox::CreditLine).
#pragma once

#include <QStringList>

// The memo's lines: six blocks parted by an empty line, two lines of
// hyphens and another empty line.
QStringList AboutMemoLines();
