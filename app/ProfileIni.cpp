// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// One line of the file: its text [start, textEnd) and its line end
// [textEnd, next), which is "\n", "\r\n" or nothing on the last line.
struct Line {
  qsizetype start = 0;
  qsizetype textEnd = 0;
  qsizetype next = 0;
};

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  QByteArray name;         // section or key name, trimmed
  qsizetype equalsAt = -1; // offset of the '=' of a key line
  bool blank = true;
};

std::vector<Line> SplitLines(const QByteArray &bytes) {
  std::vector<Line> lines;
  qsizetype start = 0;
  const qsizetype size = bytes.size();
  while (start < size) {
    qsizetype newline = bytes.indexOf('\n', start);
    Line line;
    line.start = start;
    if (newline < 0) {
      line.textEnd = size;
      line.next = size;
    } else {
      line.textEnd = (newline > start && bytes[newline - 1] == '\r') ? newline - 1 : newline;
      line.next = newline + 1;
    }
    lines.push_back(line);
    start = line.next;
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

QByteArray Trimmed(const char *begin, const char *end) {
  while (begin < end && IsBlank(*begin))
    ++begin;
  while (end > begin && IsBlank(end[-1]))
    --end;
  return QByteArray(begin, end - begin);
}

ParsedLine Parse(const QByteArray &bytes, const Line &line) {
  ParsedLine parsed;
  qsizetype start = line.start;
  // A byte-order mark is not part of the first line's text.
  if (start == 0 && bytes.startsWith("\xEF\xBB\xBF"))
    start = qMin<qsizetype>(3, line.textEnd);
  const char *begin = bytes.constData() + start;
  const char *end = bytes.constData() + line.textEnd;
  const QByteArray text = Trimmed(begin, end);
  parsed.blank = text.isEmpty();
  const qsizetype close = text.indexOf(']');
  if (text.startsWith('[') && close > 0) {
    parsed.kind = LineKind::Section;
    parsed.name = Trimmed(text.constData() + 1, text.constData() + close);
    return parsed;
  }
  const char *equals = static_cast<const char *>(memchr(begin, '=', end - begin));
  if (equals) {
    parsed.kind = LineKind::Key;
    parsed.name = Trimmed(begin, equals);
    parsed.equalsAt = equals - bytes.constData();
  }
  return parsed;
}

bool SameName(const QByteArray &a, const QByteArray &b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

QByteArray CutToBuffer(const QByteArray &text, int bufferSize) {
  if (bufferSize < 1)
    return QByteArray();
  return text.left(bufferSize - 1);
}

// Where the key's line is, or where a new key line belongs.
struct Place {
  qsizetype keyLine = -1;     // index of the key's line
  qsizetype sectionLast = -1; // last non-blank line of the first matching section
};

Place Find(const QByteArray &bytes, const std::vector<Line> &lines, const QByteArray &section,
           const QByteArray &key, std::vector<ParsedLine> *parsedOut = nullptr) {
  Place place;
  bool inSection = false;
  bool firstSectionSeen = false;
  bool inFirstSection = false;
  for (qsizetype i = 0; i < qsizetype(lines.size()); ++i) {
    ParsedLine parsed = Parse(bytes, lines[i]);
    if (parsed.kind == LineKind::Section) {
      inSection = SameName(parsed.name, section);
      inFirstSection = inSection && !firstSectionSeen;
      if (inSection && !firstSectionSeen) {
        firstSectionSeen = true;
        place.sectionLast = i;
      }
    } else if (inSection && parsed.kind == LineKind::Key && SameName(parsed.name, key)) {
      place.keyLine = i;
      if (parsedOut)
        parsedOut->push_back(parsed);
      return place;
    }
    if (inFirstSection && !parsed.blank)
      place.sectionLast = i;
  }
  return place;
}

QByteArray LineEndOf(const QByteArray &bytes, const std::vector<Line> &lines, qsizetype prefer) {
  auto endOf = [&](const Line &line) { return bytes.mid(line.textEnd, line.next - line.textEnd); };
  if (prefer >= 0 && lines[prefer].next > lines[prefer].textEnd)
    return endOf(lines[prefer]);
  for (const Line &line : lines)
    if (line.next > line.textEnd)
      return endOf(line);
  return QByteArrayLiteral("\n");
}

bool FitsOnOneLine(const QByteArray &text) {
  return !text.contains('\n') && !text.contains('\r');
}

} // namespace

QByteArray ProfileReadValue(const QByteArray &fileBytes, const QByteArray &section,
                            const QByteArray &key, const QByteArray &defaultValue, int bufferSize) {
  const std::vector<Line> lines = SplitLines(fileBytes);
  std::vector<ParsedLine> found;
  const Place place = Find(fileBytes, lines, section, key, &found);
  if (place.keyLine < 0)
    return CutToBuffer(defaultValue, bufferSize);
  const Line &line = lines[place.keyLine];
  const char *base = fileBytes.constData();
  return CutToBuffer(Trimmed(base + found.front().equalsAt + 1, base + line.textEnd), bufferSize);
}

QByteArray ProfileWithValue(const QByteArray &fileBytes, const QByteArray &section,
                            const QByteArray &key, const QByteArray &value) {
  const QByteArray cleanSection = Trimmed(section.cbegin(), section.cend());
  const QByteArray cleanKey = Trimmed(key.cbegin(), key.cend());
  if (cleanSection.isEmpty() || cleanSection.contains(']') || !FitsOnOneLine(cleanSection) ||
      cleanKey.isEmpty() || cleanKey.contains('=') || cleanKey.startsWith('[') ||
      !FitsOnOneLine(cleanKey) || !FitsOnOneLine(value))
    return QByteArray();

  const std::vector<Line> lines = SplitLines(fileBytes);
  std::vector<ParsedLine> found;
  const Place place = Find(fileBytes, lines, cleanSection, cleanKey, &found);
  QByteArray result = fileBytes;
  if (place.keyLine >= 0) {
    // Keep the line's own spelling of the key and its line end.
    const Line &line = lines[place.keyLine];
    const qsizetype valueStart = found.front().equalsAt + 1;
    result.replace(valueStart, line.textEnd - valueStart, value);
    return result;
  }
  if (place.sectionLast >= 0) {
    const Line &after = lines[place.sectionLast];
    const QByteArray eol = LineEndOf(fileBytes, lines, place.sectionLast);
    QByteArray added = cleanKey + '=' + value + eol;
    if (after.next == after.textEnd) // the last line of a file without a final line end
      added.prepend(eol);
    result.insert(after.next, added);
    return result;
  }
  const QByteArray eol = LineEndOf(fileBytes, lines, -1);
  if (!result.isEmpty()) {
    if (!result.endsWith('\n'))
      result += eol;
    if (!Parse(fileBytes, lines.back()).blank)
      result += eol; // a blank line before the new section
  }
  result += '[' + cleanSection + ']' + eol + cleanKey + '=' + value + eol;
  return result;
}

namespace {

// The whole file, or nothing when it is missing, is not a regular file, cannot
// be read or is too large to be a profile.
bool ReadProfileFile(const QString &path, QByteArray *bytes, bool *exists) {
  const QFileInfo info(path);
  *exists = info.exists();
  bytes->clear();
  if (!*exists)
    return true;
  if (!info.isFile() || info.size() > MaxProfileFileSize)
    return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  *bytes = file.read(MaxProfileFileSize + 1);
  if (bytes->size() > MaxProfileFileSize || file.error() != QFileDevice::NoError) {
    bytes->clear();
    return false;
  }
  return true;
}

} // namespace

QByteArray GetProfileString(const QString &path, const QByteArray &section, const QByteArray &key,
                            const QByteArray &defaultValue, int bufferSize) {
  QByteArray bytes;
  bool exists = false;
  ReadProfileFile(path, &bytes, &exists);
  return ProfileReadValue(bytes, section, key, defaultValue, bufferSize);
}

namespace {

ProfileFaultHook faultHook = nullptr;

// 0, or the errno value a test wants this step to fail with.
int InjectedFault(const char *step) {
  return faultHook ? faultHook(step) : 0;
}

bool WriteAll(int fd, const QByteArray &bytes) {
  const char *data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    if (const int fault = InjectedFault("write")) {
      errno = fault;
      return false;
    }
    const ssize_t written = ::write(fd, data, size_t(left));
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

// The file a symbolic link at path leads to, so that the link stays a link;
// path itself otherwise.
QString ResolvedPath(const QString &path) {
  const QFileInfo info(path);
  if (!info.isSymLink())
    return path;
  const QString target = info.canonicalFilePath();
  return target.isEmpty() ? info.symLinkTarget() : target;
}

// Writes bytes to a new file beside path and puts it in path's place. The
// old file, if any, keeps its owner, group and mode in the new one.
bool ReplaceFile(const QString &path, const QByteArray &bytes, const struct stat *old) {
  const QByteArray target = QFile::encodeName(path);
  const QByteArray temporary = QFile::encodeName(ProfileTemporaryPath(path));
  // A write killed before its rename left this behind; it is ours. Removing
  // it first also means O_EXCL never follows a link someone put there.
  ::unlink(temporary.constData());
  const mode_t mode = old ? (old->st_mode & 07777) : 0666;
  const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0)
    return false;
  bool ok = WriteAll(fd, bytes);
  if (ok && old) {
    // Only root can give a file away; anyone else keeps their own file.
    struct stat made {};
    ok = ::fstat(fd, &made) == 0;
    if (ok && (made.st_uid != old->st_uid || made.st_gid != old->st_gid))
      ok = ::fchown(fd, old->st_uid, old->st_gid) == 0;
    // The umask may have taken bits away, and chown clears set-id bits.
    ok = ok && ::fchmod(fd, mode) == 0;
  }
  if (ok) {
    const int fault = InjectedFault("sync");
    ok = fault == 0 && ::fsync(fd) == 0;
  }
  const int fault = InjectedFault("close");
  const bool closed = ::close(fd) == 0 && fault == 0;
  ok = ok && closed;
  if (ok)
    ok = InjectedFault("rename") == 0 && ::rename(temporary.constData(), target.constData()) == 0;
  if (!ok) {
    ::unlink(temporary.constData());
    return false;
  }
  // The rename itself reaches the disk with the folder.
  const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
  const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
  return true;
}

} // namespace

QString ProfileTemporaryPath(const QString &path) {
  return path + QStringLiteral(".new");
}

void SetProfileFaultHook(ProfileFaultHook hook) {
  faultHook = hook;
}

bool WriteProfileStrings(const QString &userPath, const QByteArray &section,
                         const QList<ProfileEntry> &entries) {
  const QString path = ResolvedPath(userPath);
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return false;
  QLockFile lock(userPath + QStringLiteral(".lock"));
  if (!lock.tryLock(ProfileLockTimeoutMs))
    return false;

  QByteArray old;
  bool exists = false;
  // What cannot be read cannot be kept: such a file is left alone.
  if (!ReadProfileFile(path, &old, &exists))
    return false;
  QByteArray updated = old;
  for (const ProfileEntry &entry : entries) {
    updated = ProfileWithValue(updated, section, entry.key, entry.value);
    if (updated.isNull())
      return false;
  }
  // A file past the limit would never be read again, and every later write
  // would leave it alone: better to keep the one that is still read.
  if (updated.size() > MaxProfileFileSize)
    return false;
  const QString temporary = ProfileTemporaryPath(path);
  if (exists && updated == old) {
    QFile::remove(temporary);
    return true;
  }
  struct stat oldStat {};
  const bool haveOld = exists && ::stat(QFile::encodeName(path).constData(), &oldStat) == 0;
  return ReplaceFile(path, updated, haveOld ? &oldStat : nullptr);
}
