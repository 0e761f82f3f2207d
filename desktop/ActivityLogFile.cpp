// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActivityLogFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// More runs than this in one second are not told apart.
constexpr int MaxAttempts = 100;

// A new file of the run at path; -1 when it cannot be made, errno saying
// why. Readable too: should the file go, what it holds is copied from it.
int OpenNewFile(const QString &path) {
  const QByteArray name = QFile::encodeName(path);
  return ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
}

} // namespace

QString ActivityLogFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/taulescorvil");
}

bool MakeActivityLogFolder(const QString &folder) {
  const QFileInfo info(folder);
  if (!QDir().mkpath(info.absolutePath()))
    return false;
  const QByteArray name = QFile::encodeName(folder);
  if (::mkdir(name.constData(), 0700) == 0)
    return true;
  if (errno != EEXIST)
    return false;
  struct stat st {};
  if (::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    return false;
  // A folder made by hand, or by an older run, is made private too.
  if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid())
    ::chmod(name.constData(), st.st_mode & 0700);
  return true;
}

QString ActivityLogFileName(const QDateTime &start, int attempt, const QString &tail,
                            const QString &extension) {
  QString name = start.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss"));
  if (attempt > 0)
    name += QStringLiteral("_%1").arg(attempt + 1, 2, 10, QLatin1Char('0'));
  return name + tail + extension;
}

QString FileNamePart(const QString &name) {
  constexpr qsizetype MaxBytes = 40;
  QString part;
  qsizetype bytes = 0;
  bool dash = false;
  for (const uint c : name.toUcs4()) {
    const bool keep = c == '-' || c == '.' || QChar::isLetterOrNumber(c);
    if (!keep) {
      dash = !part.isEmpty();
      continue;
    }
    if (dash) {
      if (bytes + 1 > MaxBytes)
        break;
      part += QLatin1Char('-');
      ++bytes;
      dash = false;
    }
    const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&c), 1);
    const qsizetype size = character.toUtf8().size();
    if (bytes + size > MaxBytes)
      break;
    part += character;
    bytes += size;
  }
  while (!part.isEmpty() && (part.front() == QLatin1Char('-') || part.front() == QLatin1Char('.')))
    part.remove(0, 1);
  while (!part.isEmpty() && (part.back() == QLatin1Char('-') || part.back() == QLatin1Char('.')))
    part.chop(1);
  return part.isEmpty() ? QStringLiteral("-") : part;
}

QString RunNameTail(const QString &child, const QString &machine) {
  return QLatin1Char('_') + FileNamePart(child) + QLatin1Char('_') + FileNamePart(machine);
}

ActivityLogFile::ActivityLogFile(QString folder, QDateTime start, QString extension, QString header)
    : folder_(std::move(folder)), start_(std::move(start)), extension_(std::move(extension)),
      header_(std::move(header)) {}

ActivityLogFile::~ActivityLogFile() {
  if (fd_ >= 0)
    ::close(fd_);
}

bool ActivityLogFile::Create(const QString &path) {
  const int fd = OpenNewFile(path);
  if (fd < 0)
    return false;
  fd_ = fd;
  path_ = path;
  if (!header_.isEmpty())
    pending_.prepend(header_.toUtf8() + "\r\n");
  return true;
}

bool ActivityLogFile::Open() {
  if (!MakeActivityLogFolder(folder_))
    return false;
  if (companion_ != nullptr && !companion_->Path().isEmpty()) {
    const QString path = companion_->Path();
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (Create(path.left(dot) + extension_))
      return true;
  }
  for (int attempt = 0; attempt < MaxAttempts; ++attempt) {
    if (Create(folder_ + QLatin1Char('/') +
               ActivityLogFileName(start_, attempt, tail_, extension_)))
      return true;
    // Another run of the same second has this name: try the next one.
    if (errno != EEXIST)
      return false;
  }
  return false;
}

// Whether the file written to no longer stands at its path: deleted (its
// last link gone, alone or with its folder), or moved away, or another file
// in its place.
bool ActivityLogFile::Gone() const {
  struct stat own {};
  if (::fstat(fd_, &own) != 0 || own.st_nlink == 0)
    return true;
  struct stat named {};
  if (::stat(QFile::encodeName(path_).constData(), &named) != 0)
    return true;
  return named.st_dev != own.st_dev || named.st_ino != own.st_ino;
}

// The file made again in the folder, at its path when that is free, with
// everything the gone one holds: it is still open, so its text can be read
// back whatever happened to its name, and nothing of the run needs keeping
// in memory. The gone one is kept, and written to, until that succeeds.
bool ActivityLogFile::MakeAgain() {
  QByteArray text;
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t got = ::pread(fd_, buffer, sizeof buffer, at);
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    if (got == 0)
      break;
    text.append(buffer, got);
    at += got;
  }
  if (!MakeActivityLogFolder(folder_))
    return false;
  QString path = path_;
  int fd = OpenNewFile(path);
  for (int attempt = 0; fd < 0 && errno == EEXIST && attempt < MaxAttempts; ++attempt) {
    path = folder_ + QLatin1Char('/') + ActivityLogFileName(start_, attempt, tail_, extension_);
    fd = OpenNewFile(path);
  }
  if (fd < 0)
    return false;
  for (qsizetype done = 0; done < text.size();) {
    const ssize_t written = ::write(fd, text.constData() + done, size_t(text.size() - done));
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0) {
      // Half a log under the run's name would pass for the whole one.
      ::unlink(QFile::encodeName(path).constData());
      ::close(fd);
      return false;
    }
    done += written;
  }
  ::close(fd_);
  fd_ = fd;
  path_ = path;
  return true;
}

namespace {
ActivityLogWriteHook WriteHook = nullptr;
} // namespace

void SetActivityLogWriteHook(ActivityLogWriteHook hook) {
  WriteHook = hook;
}

bool ActivityLogFile::Append(const QString &line) {
  pending_ += line.toUtf8();
  pending_ += "\r\n";
  if (fd_ < 0 && !Open())
    return false;
  // While the file cannot be made again, the lines still go to the gone one,
  // which keeps them for the next attempt.
  const bool there = !Gone() || MakeAgain();
  while (!pending_.isEmpty()) {
    const ssize_t written =
        (WriteHook ? WriteHook : ::write)(fd_, pending_.constData(), size_t(pending_.size()));
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    // A part written on a nearly full disk stays: the rest follows it later.
    pending_.remove(0, written);
  }
  return there;
}
