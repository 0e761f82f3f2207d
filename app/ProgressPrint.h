// SPDX-License-Identifier: GPL-3.0-or-later
// The progress on paper, for a parents' meeting: the class at a glance
// first, then a page per child with the tables' grids and their legend, the
// chart and the weakest facts. Drawn on any paged device (a printer, or a
// PDF file written without a display), readable in black and white: the
// standings differ by pattern and shade as well as by colour.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "Language.h"
#include "Summary.h"

class QPagedPaintDevice;

struct PrintedProgress {
  Language language = Language::Catalan;
  QString folder;
  // Each child apart, under the dates chosen.
  std::shared_ptr<const Summary> summary;
  int fluencyTenths = DefaultFluencyTenths;
};

// Paints every page; false when the device cannot be painted on. Texts that
// do not fit the room they are given are added to misfits.
bool PaintProgressPages(QPagedPaintDevice &device, const PrintedProgress &what,
                        QStringList *misfits = nullptr);
