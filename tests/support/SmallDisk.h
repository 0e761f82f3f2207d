// SPDX-License-Identifier: GPL-3.0-or-later
// A real, small file system for tests of what the program does when a disk
// is full: a tmpfs of a few pages mounted on a folder (root only), filled up
// to a chosen number of free bytes. Unmounted when the object goes.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

class SmallDisk {
public:
  // Mounts a tmpfs of sizeKiB on folder, which must exist. Check mounted().
  SmallDisk(const QString &folder, int sizeKiB) : folder_(folder) {
    if (::geteuid() != 0)
      return;
    const QByteArray options = "size=" + QByteArray::number(sizeKiB) + "k,mode=0755";
    mounted_ = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                       options.constData()) == 0;
  }
  ~SmallDisk() {
    if (mounted_)
      ::umount2(QFile::encodeName(folder_).constData(), MNT_DETACH);
  }
  SmallDisk(const SmallDisk &) = delete;
  SmallDisk &operator=(const SmallDisk &) = delete;

  bool mounted() const { return mounted_; }

  // Fills the disk with a file of its own, then gives back freeBytes of it
  // (rounded by the file system to whole pages).
  bool Fill(qint64 freeBytes) {
    QFile fill(folder_ + QStringLiteral("/fill"));
    if (!fill.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
      return false;
    const QByteArray block(1024, '\0');
    while (fill.write(block) == block.size()) {
    }
    fill.close();
    if (freeBytes > 0)
      return fill.resize(qMax<qint64>(0, fill.size() - freeBytes));
    return true;
  }

  // Makes room again.
  bool Empty() { return QFile::remove(folder_ + QStringLiteral("/fill")); }

  qint64 FreeBytes() const {
    struct statvfs fs {};
    if (::statvfs(QFile::encodeName(folder_).constData(), &fs) != 0)
      return -1;
    return qint64(fs.f_bavail) * qint64(fs.f_frsize);
  }

private:
  QString folder_;
  bool mounted_ = false;
};
