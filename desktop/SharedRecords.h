// SPDX-License-Identifier: GPL-3.0-or-later
// Records kept in one folder that many machines share (a class's folder on
// the school's file server). A run always writes its files on its own disk,
// where a network that goes away cannot stop or lose a line; a run's files,
// once ended, move to the shared folder, now or at a later attempt, whole,
// once, and under their own names.
#pragma once

#include <QString>
#include <QStringList>

// Whether folder can take records now: an existing folder the program may
// write in. The program never makes the shared folder itself: a share that
// is not mounted leaves its mount point behind, and files written there
// would hide under the share once it is mounted again.
bool SharedFolderReachable(const QString &folder);

// Whether name is that of a run's file: its date and time first, ".txt" or
// ".csv" last.
bool IsRunFileName(const QString &name);

struct SharedMove {
  // Files now in the shared folder.
  int moved = 0;
  // Ended runs' files still in the local folder (the shared folder cannot be
  // reached or written, or a file could not be read).
  int waiting = 0;
  // The shared folder could not be reached at all.
  bool unreachable = false;
};

// Moves every ended run's file of local into shared. A file still written by
// a run (this one or another program's: ActivityLogFile holds a shared lock
// on it) stays. Each file goes under its own name; only when another file of
// different content already holds that name does it take a numbered one
// ("…_m2.csv"). The file appears in shared whole or not at all: on the same
// file system it is linked there, on another one it is copied to a hidden
// temporary file (".name.part"), synced, then linked or renamed to its name,
// which never replaces a file. The local file is removed only after that. A
// move cut short (a crash, a pulled cable) leaves either no file or the
// whole one there and the local one still here: the next attempt finds the
// same text under the name and only removes the local copy, so no row is
// ever there twice.
SharedMove MoveEndedRuns(const QString &local, const QString &shared);
