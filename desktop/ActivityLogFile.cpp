// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActivityLogFile.h"

#include "Record.h"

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
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600);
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

bool ActivityLogFile::Append(const QString &line) {
  pending_ += line.toUtf8();
  pending_ += "\r\n";
  if (fd_ < 0 && !Open())
    return false;
  while (!pending_.isEmpty()) {
    const ssize_t written = ::write(fd_, pending_.constData(), size_t(pending_.size()));
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    // A part written on a nearly full disk stays: the rest follows it later.
    pending_.remove(0, written);
  }
  return true;
}
