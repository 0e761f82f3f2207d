// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProfileIni.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QSysInfo>
#include <QThread>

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

// How the text of a file is stored: as it is (ASCII, UTF-8 or a single-byte
// code page; the profile works on bytes), or as UTF-16 after its byte-order
// mark, which the profile works on as UTF-8.
enum class TextForm { Bytes, Utf16LE, Utf16BE };

QByteArray EncodeText(const QByteArray &text, TextForm form) {
  if (form == TextForm::Bytes)
    return text;
  const bool little = form == TextForm::Utf16LE;
  QStringEncoder encoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
  QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
  bytes += QByteArray(encoder(QString::fromUtf8(text)));
  return bytes;
}

// The text of the file's bytes. False for UTF-16 that would not come back
// byte for byte (an odd length, a lone surrogate): such a file is not
// understood, so it is neither read nor rewritten.
bool DecodeText(const QByteArray &raw, QByteArray *text, TextForm *form) {
  *form = raw.startsWith("\xFF\xFE")   ? TextForm::Utf16LE
          : raw.startsWith("\xFE\xFF") ? TextForm::Utf16BE
                                       : TextForm::Bytes;
  if (*form == TextForm::Bytes) {
    *text = raw;
    return true;
  }
  // A second mark after the first is text, kept as such.
  QStringDecoder decoder(*form == TextForm::Utf16LE ? QStringConverter::Utf16LE
                                                    : QStringConverter::Utf16BE,
                         QStringConverter::Flag::ConvertInitialBom);
  const QString decoded = decoder(QByteArrayView(raw).sliced(2));
  *text = decoded.toUtf8();
  if (!decoder.hasError() && EncodeText(*text, *form) == raw)
    return true;
  text->clear();
  return false;
}

// The text of the whole file, or nothing when it is missing, is not a regular
// file, cannot be read, is too large to be a profile or cannot be decoded.
bool ReadProfileFile(const QString &path, QByteArray *text, TextForm *form, bool *exists) {
  const QFileInfo info(path);
  *exists = info.exists();
  *form = TextForm::Bytes;
  text->clear();
  if (!*exists)
    return true;
  if (!info.isFile() || info.size() > MaxProfileFileSize)
    return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QByteArray raw = file.read(MaxProfileFileSize + 1);
  if (raw.size() > MaxProfileFileSize || file.error() != QFileDevice::NoError)
    return false;
  return DecodeText(raw, text, form);
}

} // namespace

QByteArray GetProfileString(const QString &path, const QByteArray &section, const QByteArray &key,
                            const QByteArray &defaultValue, int bufferSize) {
  QByteArray text;
  TextForm form = TextForm::Bytes;
  bool exists = false;
  ReadProfileFile(path, &text, &form, &exists);
  return ProfileReadValue(text, section, key, defaultValue, bufferSize);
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
// Not QSaveFile: it gives the new file the umask's mode and the writer's
// owner and group (a file a school shares or fixed for a child would change
// hands), and its steps cannot be made to fail one by one, as the fault hook
// makes these for the tests of a write that breaks off.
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

namespace {

enum class LockHolder { Live, LeftBehind, Unusable };

// Who the lock file at the lock's place belongs to. A lock of a process of
// this machine counts as live: QLockFile itself takes it over once that
// process has gone. One that names no process of this machine is left
// behind: empty (a kill between its making and the writing of the process
// id, so only once its maker has had time to write), unparsable, or of
// another machine (which on a shared folder writes within the same second).
// The native lock its maker holds keeps a live one from being removed even
// then.
LockHolder HolderOf(const QLockFile &lock) {
  // One look at the file: a holder that lets go between two looks would
  // leave the second looking at nothing, and a file that is not there read
  // as one that is not a file.
  struct stat st {};
  if (::stat(QFile::encodeName(lock.fileName()).constData(), &st) != 0)
    return LockHolder::Live; // gone meanwhile: the next try takes it
  if (!S_ISREG(st.st_mode))
    return LockHolder::Unusable;
  const QDateTime modified = QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                                            st.st_mtim.tv_nsec / 1000000);
  const qint64 age = qAbs(modified.msecsTo(QDateTime::currentDateTime()));
  if (st.st_size == 0)
    return age >= ProfileLockGraceMs ? LockHolder::LeftBehind : LockHolder::Live;
  qint64 pid = 0;
  QString host;
  QString application;
  if (!lock.getLockInfo(&pid, &host, &application)) {
    QFile file(lock.fileName());
    if (file.open(QIODevice::ReadOnly))
      return LockHolder::LeftBehind;
    return file.exists() ? LockHolder::Unusable : LockHolder::Live;
  }
  if (!host.isEmpty() && host != QSysInfo::machineHostName())
    return age >= ProfileLockGraceMs ? LockHolder::LeftBehind : LockHolder::Live;
  return LockHolder::Live;
}

// Takes the lock, waiting only for a live holder, and for that one at most
// ProfileLockTimeoutMs.
bool TakeLock(QLockFile &lock, ProfileWriteFailure *why) {
  const QDeadlineTimer deadline(ProfileLockTimeoutMs);
  int pauseMs = 1;
  for (;;) {
    if (lock.tryLock(0))
      return true;
    if (lock.error() != QLockFile::LockFailedError) {
      *why = ProfileWriteFailure::NotWritten;
      return false;
    }
    switch (HolderOf(lock)) {
    case LockHolder::LeftBehind: {
      // One remover at a time, as QLockFile itself does, and a last look
      // once it is ours.
      QLockFile remover(lock.fileName() + QStringLiteral(".rmlock"));
      if (remover.tryLock(0) && HolderOf(lock) == LockHolder::LeftBehind &&
          lock.removeStaleLockFile())
        continue;
      break;
    }
    case LockHolder::Unusable:
      *why = ProfileWriteFailure::NotWritten;
      return false;
    case LockHolder::Live:
      break;
    }
    if (deadline.hasExpired()) {
      *why = ProfileWriteFailure::Locked;
      return false;
    }
    QThread::msleep(pauseMs);
    pauseMs = qMin(pauseMs * 2, 50);
  }
}

// Whether the file is marked read-only for whoever runs the program. Root
// may write any file, so for root as for everyone the owner's write bit
// marks it: a school makes the file read-only to fix the children's
// settings, and such a file is used as it is.
bool MarkedReadOnly(const QByteArray &name, const struct stat &st) {
  if ((st.st_mode & S_IWUSR) == 0)
    return true;
  return ::geteuid() != 0 && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 &&
         errno == EACCES;
}

} // namespace

bool WriteProfileStrings(const QString &userPath, const QByteArray &section,
                         const QList<ProfileEntry> &entries, ProfileWriteFailure *failure) {
  ProfileWriteFailure ignored = ProfileWriteFailure::None;
  ProfileWriteFailure &why = failure ? *failure : ignored;
  why = ProfileWriteFailure::None;
  const auto fail = [&why](ProfileWriteFailure reason) {
    why = reason;
    return false;
  };

  const QString path = ResolvedPath(userPath);
  if (!QDir().mkpath(QFileInfo(path).absolutePath()))
    return fail(ProfileWriteFailure::NotWritten);
  QLockFile lock(userPath + QStringLiteral(".lock"));
  if (!TakeLock(lock, &why))
    return false;

  QByteArray old;
  TextForm form = TextForm::Bytes;
  bool exists = false;
  // What cannot be read cannot be kept: such a file is left alone.
  if (!ReadProfileFile(path, &old, &form, &exists))
    return fail(ProfileWriteFailure::Unreadable);
  QByteArray updated = old;
  for (const ProfileEntry &entry : entries) {
    if (entry.keepStored) {
      // No stored value has a line end in it: that stands for a missing key.
      const QByteArray stored =
          ProfileReadValue(updated, section, entry.key, "\n", MaxProfileFileSize + 1);
      if (stored != "\n" && entry.keepStored(stored))
        continue;
    }
    updated = ProfileWithValue(updated, section, entry.key, entry.value);
    if (updated.isNull())
      return fail(ProfileWriteFailure::NotWritten);
  }
  const QString temporary = ProfileTemporaryPath(path);
  if (exists && updated == old) {
    QFile::remove(temporary);
    return true;
  }
  // The text goes back in the file's own encoding; what that encoding cannot
  // hold exactly is not written.
  QByteArray bytes = EncodeText(updated, form);
  QByteArray decoded;
  TextForm decodedForm = TextForm::Bytes;
  if (form != TextForm::Bytes && (!DecodeText(bytes, &decoded, &decodedForm) || decoded != updated))
    return fail(ProfileWriteFailure::NotWritten);
  // A file past the limit would never be read again, and every later write
  // would leave it alone: better to keep the one that is still read.
  if (bytes.size() > MaxProfileFileSize)
    return fail(ProfileWriteFailure::NotWritten);
  const QByteArray name = QFile::encodeName(path);
  struct stat oldStat {};
  const bool haveOld = exists && ::stat(name.constData(), &oldStat) == 0;
  if (haveOld && MarkedReadOnly(name, oldStat))
    return fail(ProfileWriteFailure::ReadOnlyFile);
  if (!ReplaceFile(path, bytes, haveOld ? &oldStat : nullptr))
    return fail(ProfileWriteFailure::NotWritten);
  return true;
}
