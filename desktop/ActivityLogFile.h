// SPDX-License-Identifier: GPL-3.0-or-later
// The activity log of one run on disk: every line the window's log gets is
// appended to a file of the run at once, so a crash or a kill loses at most
// the line being written.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <sys/types.h>

// Where the runs' files are kept: $XDG_DATA_HOME/taulescorvil, by default
// ~/.local/share/taulescorvil.
QString ActivityLogFolder();

// Makes the folder (and the folders above it) when missing; the folder
// itself can be entered and read by its user only. False when it cannot be
// made.
bool MakeActivityLogFolder(const QString &folder);

// The name of a run's file: its local start date and time, so names sort in
// time order ("2026-12-17_05-08-14.txt"); a run started in the same second
// as another takes the next free number ("2026-12-17_05-08-14_02.txt" for
// attempt 1, and so on), which sorts after it. tail follows them: the
// child's and the machine's names ("_Anna_aula-3"), so that runs of many
// machines can share one folder.
QString ActivityLogFileName(const QDateTime &start, int attempt, const QString &tail = {},
                            const QString &extension = QStringLiteral(".txt"));

// A name made safe as part of a file name on any file system, network
// shares included: letters and digits of any script, '-' and '.' stay; every
// other run of characters (spaces, '/', '\', ':', '_', controls, ...)
// becomes one '-'; no '-' or '.' at either end (no hidden file, nothing
// Windows trims); at most 40 UTF-8 bytes, cut between characters. A name
// with nothing left becomes "-".
QString FileNamePart(const QString &name);

// The tail of a run's file names for a child on a machine: "_Anna_aula-3",
// each name made safe for any file system.
QString RunNameTail(const QString &child, const QString &machine);

// Test seam: when set, called instead of the system's write for the lines
// appended, with the same arguments and the same meaning of its result (a
// part written, or -1 and errno), as a disk filling up in mid-line would.
using ActivityLogWriteHook = ssize_t (*)(int fd, const void *data, size_t size);
void SetActivityLogWriteHook(ActivityLogWriteHook hook);

class ActivityLogFile {
public:
  // The file is made in folder with the first line, named after start;
  // header, when given, is written before that line, as the file's own
  // first line.
  ActivityLogFile(QString folder, QDateTime start, QString extension = QStringLiteral(".txt"),
                  QString header = {});
  ~ActivityLogFile();
  ActivityLogFile(const ActivityLogFile &) = delete;
  ActivityLogFile &operator=(const ActivityLogFile &) = delete;

  // Appends the line and CR LF, in UTF-8, in one write. Lines that could not
  // be written before (an unwritable folder, a full disk) go first, so the
  // file stays the whole log in order. A file that is gone from its path
  // (deleted, alone or with its folder, or moved away) is made again there
  // first, with everything it held. False when anything is still left
  // unwritten or the file is still missing; the next line tries again.
  bool Append(const QString &line);

  // The run's file; empty until it has been made.
  QString Path() const { return path_; }

  // What the name has after its date and time (see ActivityLogFileName);
  // for a file not made yet.
  void SetNameTail(const QString &tail) { tail_ = tail; }

  // Takes the name of companion's file, with this file's extension, so a
  // run's files sort and read together; another name only when that one is
  // taken. For a file not made yet; companion must outlive it.
  void ShareNameWith(const ActivityLogFile *companion) { companion_ = companion; }

private:
  bool Open();
  bool Create(const QString &path);
  bool Gone() const;
  bool MakeAgain();

  QString folder_;
  QDateTime start_;
  QString extension_;
  QString header_;
  QString tail_;
  const ActivityLogFile *companion_ = nullptr;
  QString path_;
  int fd_ = -1;
  QByteArray pending_;
};
