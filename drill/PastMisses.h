// SPDX-License-Identifier: GPL-3.0-or-later
// What a child missed in earlier runs, read back from the records beside the
// runs' logs, so that the rehearsal can bring those facts back at the start
// of the next run.
#pragma once

#include <QString>

#include <vector>

#include "Record.h"
#include "RecordsFolder.h"
#include "Rehearsal.h"

// The child's wrong answers and give-ups among rows, oldest first (rows of
// the same time keep their order), each as its exercise and the question as
// it was shown (its fact when the question was not kept). Other children's
// rows, right answers and rows of an exercise this version does not know are
// left out.
std::vector<PastMiss> PastMissesOf(const std::vector<RecordRow> &rows, const QString &child);

// The child's misses in the records of folder itself, not of the folders
// below it: a child's log folder holds only this machine's runs, and the
// program reads it at start. Every ".csv" file there that is a record is
// read, but the one named except (the run's own, when it has been made);
// nothing for a folder that cannot be read. Needs no window, so it may run on
// a thread of its own; goOn may cancel it, and then there is nothing either.
std::vector<PastMiss> ReadPastMisses(const QString &folder, const QString &child,
                                     const QString &except = {}, const ReadGoOn &goOn = {});
