// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedRecords.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More files of one name but different texts than this are not told apart.
constexpr int MaxNumberedNames = 100;

class Fd {
public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0)
      ::close(fd_);
  }
  Fd(const Fd &) = delete;
  Fd &operator=(const Fd &) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

private:
  int fd_;
};

// The whole file at fd; false when it cannot be read.
bool ReadAll(int fd, QByteArray &text) {
  text.clear();
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR)
      continue;
    if (got < 0)
      return false;
    if (got == 0)
      return true;
    text.append(buffer, got);
    at += got;
  }
}

// What the file at path holds now, compared with text: 1 the same, 0
// another text, -1 no file there, -2 it cannot be read.
int SameText(const QByteArray &path, const QByteArray &text) {
  Fd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0)
    return errno == ENOENT ? -1 : -2;
  QByteArray there;
  if (!ReadAll(fd.get(), there))
    return -2;
  return there == text ? 1 : 0;
}

bool WriteAll(int fd, const QByteArray &text) {
  for (qsizetype done = 0; done < text.size();) {
    const ssize_t written = ::write(fd, text.constData() + done, size_t(text.size() - done));
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      return false;
    done += written;
  }
  return true;
}

void SyncFolder(const QByteArray &folder) {
  Fd fd(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() >= 0)
    ::fsync(fd.get());
}

// Gives temporary the name target unless target exists: 0, or the errno.
int NameWithoutReplacing(const QByteArray &temporary, const QByteArray &target) {
  if (::link(temporary.constData(), target.constData()) == 0) {
    ::unlink(temporary.constData());
    return 0;
  }
  if (errno == EEXIST)
    return EEXIST;
  // A file system without hard links (some SMB shares). The names are the
  // run's own, so only a copy of the same run could be there already.
  if (::renameat2(AT_FDCWD, temporary.constData(), AT_FDCWD, target.constData(),
                  RENAME_NOREPLACE) == 0)
    return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
    return errno;
  struct stat st {};
  if (::lstat(target.constData(), &st) == 0)
    return EEXIST;
  return ::rename(temporary.constData(), target.constData()) == 0 ? 0 : errno;
}

// The name of the attempt'th place for name: itself, then "…_m2", "…_m3".
QString NumberedName(const QString &name, int attempt) {
  if (attempt == 0)
    return name;
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return name.left(dot) + QStringLiteral("_m%1").arg(attempt + 1) + name.mid(dot);
}

enum class Moved { Yes, InUse, Failed };

Moved MoveOne(const QString &local, const QString &shared, const QString &name) {
  const QByteArray source = QFile::encodeName(local + QLatin1Char('/') + name);
  Fd fd(::open(source.constData(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0)
    return Moved::Failed;
  // A run still writing it holds a shared lock.
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
    return Moved::InUse;
  QByteArray text;
  if (!ReadAll(fd.get(), text))
    return Moved::Failed;
  const QByteArray folder = QFile::encodeName(shared);
  for (int attempt = 0; attempt < MaxNumberedNames; ++attempt) {
    const QByteArray target =
        QFile::encodeName(shared + QLatin1Char('/') + NumberedName(name, attempt));
    const int there = SameText(target, text);
    if (there == 1) {
      // Moved before, by an attempt cut short before it removed this copy.
      ::unlink(source.constData());
      return Moved::Yes;
    }
    if (there == 0)
      continue;
    if (there == -2)
      return Moved::Failed;
    // On the same file system the file itself takes the name. Readable by
    // the teacher's account: the shared folder's own rights say who else.
    ::fchmod(fd.get(), 0644);
    if (::link(source.constData(), target.constData()) == 0) {
      SyncFolder(folder);
      ::unlink(source.constData());
      return Moved::Yes;
    }
    if (errno == EEXIST)
      continue;
    const QByteArray temporary =
        QFile::encodeName(shared + QStringLiteral("/.") + name + QStringLiteral(".part"));
    {
      Fd out(::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
      if (out.get() < 0)
        return Moved::Failed;
      if (!WriteAll(out.get(), text) || ::fsync(out.get()) != 0 || ::close(out.release()) != 0) {
        ::unlink(temporary.constData());
        return Moved::Failed;
      }
    }
    const int named = NameWithoutReplacing(temporary, target);
    if (named == EEXIST) {
      ::unlink(temporary.constData());
      continue;
    }
    if (named != 0) {
      ::unlink(temporary.constData());
      return Moved::Failed;
    }
    SyncFolder(folder);
    ::unlink(source.constData());
    return Moved::Yes;
  }
  return Moved::Failed;
}

} // namespace

bool SharedFolderReachable(const QString &folder) {
  const QByteArray name = QFile::encodeName(folder);
  struct stat st {};
  return !name.isEmpty() && ::stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
         ::access(name.constData(), W_OK | X_OK) == 0;
}

bool IsRunFileName(const QString &name) {
  static const QRegularExpression pattern(
      QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d.*\\.(txt|csv)$"));
  return pattern.match(name).hasMatch();
}

SharedMove MoveEndedRuns(const QString &local, const QString &shared) {
  SharedMove result;
  const QStringList names =
      QDir(local).entryList({QStringLiteral("*.txt"), QStringLiteral("*.csv")},
                            QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
  const bool reachable = SharedFolderReachable(shared);
  result.unreachable = !reachable;
  for (const QString &name : names) {
    if (!IsRunFileName(name))
      continue;
    if (!reachable) {
      // Counted only when ended: a run's own files are no news.
      const QByteArray path = QFile::encodeName(local + QLatin1Char('/') + name);
      Fd fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
      if (fd.get() >= 0 && ::flock(fd.get(), LOCK_EX | LOCK_NB) == 0)
        ++result.waiting;
      continue;
    }
    switch (MoveOne(local, shared, name)) {
    case Moved::Yes:
      ++result.moved;
      break;
    case Moved::InUse:
      break;
    case Moved::Failed:
      ++result.waiting;
      break;
    }
  }
  return result;
}
