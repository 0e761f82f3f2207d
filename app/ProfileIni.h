// SPDX-License-Identifier: GPL-3.0-or-later
// A small INI profile store in the manner of the classic "private profile"
// files: "[SECTION]" header lines, "key=value" lines, section and key names
// matched without regard to case, values kept as bytes. Writing changes one
// line (or adds one or two) and leaves every other byte of the file as it was.
#pragma once

#include <QByteArray>
#include <QString>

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
// the default.
QByteArray GetProfileString(const QString &path, const QByteArray &section, const QByteArray &key,
                            const QByteArray &defaultValue, int bufferSize);

// Stores the value in the file at path, creating its folder, the file and the
// section when missing. The new file replaces the old one in one rename, so
// a failure at any point leaves the old file whole. Returns false when
// nothing was written.
bool WriteProfileString(const QString &path, const QByteArray &section, const QByteArray &key,
                        const QByteArray &value);
