// SPDX-License-Identifier: GPL-3.0-or-later
// A small INI profile store in the manner of the classic "private profile"
// files: "[SECTION]" header lines, "key=value" lines, section and key names
// matched without regard to case, values kept as bytes. Writing changes one
// line (or adds one or two) and leaves every other byte of the file as it was.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>

// Files larger than this are not ours: they are neither read nor rewritten.
inline constexpr qint64 MaxProfileFileSize = 1 << 20;

// The value of key in section within the bytes of a profile file, cut to at
// most bufferSize - 1 bytes; defaultValue (cut the same way) when the
// section or the key is missing. A bufferSize below 1 gives an empty text.
QByteArray ProfileReadValue(const QByteArray &fileBytes, const QByteArray &section,
                            const QByteArray &key, const QByteArray &defaultValue, int bufferSize);

// The bytes of the file after key in section has been set to value: the
// key's line is replaced, or a line is added at the end of the section, or
// the section is added at the end of the file. Every other line, its line
// end included, stays as it was. Gives a null QByteArray when the names or
// the value cannot be stored on one line of their own.
QByteArray ProfileWithValue(const QByteArray &fileBytes, const QByteArray &section,
                            const QByteArray &key, const QByteArray &value);

// Reads from the file at path; a missing, unreadable or oversized file gives
// the default. A file that begins with a UTF-16 byte-order mark (as a Windows
// editor saves "Unicode") is read as UTF-16, the value coming back in UTF-8.
QByteArray GetProfileString(const QString &path, const QByteArray &section, const QByteArray &key,
                            const QByteArray &defaultValue, int bufferSize);

// One key and the value to store under it.
struct ProfileEntry {
  QByteArray key;
  QByteArray value;
  // When set: called with the value stored under the key, if there is one,
  // as the file is read under the lock; true keeps it instead (another
  // program may have written it since).
  std::function<bool(const QByteArray &stored)> keepStored = nullptr;
};

// Why a write stored nothing.
enum class ProfileWriteFailure {
  None,
  // The file is marked read-only (its owner may not write it): it is kept
  // as it is, by choice, whoever runs the program.
  ReadOnlyFile,
  // Another program held the lock all the time a writer waits.
  Locked,
  // The file cannot be read as a profile (too large, not a regular file, not
  // readable, or UTF-16 that does not decode exactly): it is kept as it is.
  Unreadable,
  // The folder, the disk or the file system refused the new file, or the
  // names or values cannot be stored.
  NotWritten,
};

// Stores every entry in section of the file at path in one replacement of
// the file, creating its folder, the file and the section when missing. A
// lock file beside it ("<path>.lock") is held from the read to the rename,
// so two programs writing at once never lose each other's keys; a lock left
// behind by a program that is gone (an empty one after a second, one that
// cannot be parsed, one of a process that no longer runs, one of another
// machine after a second) is taken over at once instead of being waited
// for. The new text goes to "<path>.new" first, is written in full and
// synced, takes the old file's owner, group and mode, and only then replaces
// it: a failure at any point leaves the old file byte for byte (and
// "<path>.new", left by a write that was killed, is removed by the next
// one). A file that would grow past MaxProfileFileSize is not written, as it
// could not be read back. A UTF-16 file (with its byte-order mark) is read
// and written back in the same encoding. Returns false when nothing was
// written, and then says why in failure, when given.
bool WriteProfileStrings(const QString &path, const QByteArray &section,
                         const QList<ProfileEntry> &entries,
                         ProfileWriteFailure *failure = nullptr);

// How long a writer waits for another one's lock before it gives up. Only a
// lock of a live process is waited for, and that one is gone as soon as its
// write is.
inline constexpr int ProfileLockTimeoutMs = 5000;

// How old an empty lock file, or one of another machine, must be to count as
// left behind: its maker writes its process id within this time.
inline constexpr int ProfileLockGraceMs = 1000;

// The file the new text is written to before it replaces the one at path.
QString ProfileTemporaryPath(const QString &path);

// Test seam: when set, called before each step of a write with its name
// ("write", "sync", "close", "rename"); returning an errno value makes that
// step fail with it, as a full disk or an I/O error would.
using ProfileFaultHook = int (*)(const char *step);
void SetProfileFaultHook(ProfileFaultHook hook);
