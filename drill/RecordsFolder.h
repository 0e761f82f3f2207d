// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the program reads a folder of records, for the summary, the
// progress window, the command-line report and the misses of earlier runs:
// the folder's ".csv" files that are regular files, read in pieces into a
// RecordSink. Nothing here needs a window or the interface thread.
#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "Record.h"

// How far a folder read has come, for a progress bar: files are listed
// first, then read; bytesRead also grows inside a big file.
struct ReadProgress {
  qint64 filesListed = 0; // .csv files found so far
  qint64 filesRead = 0;
  qint64 bytesRead = 0;
  bool listing = true; // still looking for files
};

enum class FolderRead { Done, Cancelled, Missing, Unreadable };

// What a read passed over or found, over every file read, beside the rows
// its sink took.
struct FolderCounts {
  // Lines of record files that were skipped.
  qint64 badLines = 0;
  // Record files read, and .csv files passed over whole as not records.
  qint64 recordFiles = 0;
  qint64 otherFiles = 0;
  // Copies passed over: files of a name already read, with the same bytes.
  qint64 copiedFiles = 0;
  // Passed over without a look inside: ".csv" entries that are no regular
  // files (pipes, devices, sockets, links to them), files that could not be
  // opened, folders below that could not be listed, and entries whose path
  // is longer than the system opens.
  qint64 notFiles = 0;
  qint64 unreadableFiles = 0;
  qint64 unreadableFolders = 0;
  qint64 tooLongPaths = 0;
};

// Which files of the folder a read takes.
struct FolderScope {
  bool below = true; // the folders below it too, not only the folder itself
  QString except;    // the name of a file of the folder itself left unread
};

using ReadGoOn = std::function<bool(const ReadProgress &)>;

// Reads every record in the folder (and, for scope.below, the folders below
// it) into sink: regular files whose names end in ".csv" (any case) and whose
// first line is a record header; everything else is passed over unopened or
// after its first line, so a folder full of other files costs little, and a
// pipe or a device named like a record never holds the read. Hidden files and
// folders are passed over, and links to folders are not followed (no loops).
// Files are read in the order of their paths, in pieces with a bounded line
// length, so a huge file of garbage needs no more memory than a small one.
// A file of the same name and the same bytes as another one is a copy of the
// same run: read once.
// goOn is asked now and then, from the reading thread; false cancels, and the
// sink then holds what was read so far. Missing or Unreadable only for the
// folder itself; folders and files below it that cannot be read are passed
// over.
FolderRead ReadRecordsFolder(const QString &folder, RecordSink &sink, FolderCounts &counts,
                             const FolderScope &scope = {}, const ReadGoOn &goOn = {});

// The files ReadRecordsFolder would read, in the order it reads them, for a
// reader of its own: copies left out and counted, and what the listing
// passed over counted. Missing or Unreadable only for the folder itself.
FolderRead ListRecordFiles(const QString &folder, std::vector<QByteArray> &files,
                           FolderCounts &counts, const FolderScope &scope = {});
// Reads one listed file into sink as ReadRecordsFolder does, with the
// caller's buffer (any, sized on first use); what it passed over counted but
// not the file itself. False when it is not a record.
bool ReadListedFile(const QByteArray &path, RecordSink &sink, FolderCounts &counts,
                    std::vector<char> &buffer, RecordParser::Take take = RecordParser::Take::Rows);

// Reads one file into sink; false when it is not a record (or cannot be
// opened as a regular file, which is counted too). bytesRead grows as it
// reads.
bool ReadRecordsFile(const QString &path, RecordSink &sink, FolderCounts &counts,
                     const std::function<bool(qint64 bytesRead)> &goOn = {});
