// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordsFolder.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <set>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Counts an entry the system would not open or list.
void CountFailure(FolderCounts &counts, qint64 FolderCounts::*unreadable) {
  ++(errno == ENAMETOOLONG ? counts.tooLongPaths : counts.*unreadable);
}

// Reads one file with the caller's buffer, so a folder of many small files
// does not take and give back a buffer per file. False, and nothing counted
// but what is not a regular file, when it is no record.
bool ReadFileInto(const char *path, RecordSink &sink, FolderCounts &counts,
                  std::vector<char> &buffer, const std::function<bool(qint64 bytesRead)> &goOn,
                  qint64 &total, RecordParser::Take take = RecordParser::Take::Rows) {
  // Not blocking: a pipe or a device named *.csv must not hold the read.
  const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    CountFailure(counts, &FolderCounts::unreadableFiles);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ++counts.notFiles;
    ::close(fd);
    return false;
  }
  sink.BeginFile();
  RecordParser parser(sink, take);
  total = 0;
  qint64 nextCall = 1 << 20;
  bool more = true;
  while (more) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR)
      continue;
    if (got <= 0)
      break;
    total += got;
    more = parser.Feed(QByteArrayView(buffer.data(), got));
    // A short read of a file as long as it was when opened is its end: no
    // read more just to be told so (a folder holds thousands of small files).
    if (std::size_t(got) < buffer.size() && total >= st.st_size)
      break;
    if (goOn && total >= nextCall) {
      nextCall = total + (1 << 20);
      if (!goOn(total))
        more = false;
    }
  }
  ::close(fd);
  if (!parser.IsRecord())
    return false;
  parser.Finish();
  counts.badLines += parser.BadLines();
  return true;
}

constexpr std::size_t ChunkBytes = 64 * 1024;

// Whether the regular files at a and b hold the same bytes, one or more:
// compared a piece at a time with the caller's buffers, so two huge files
// need no more memory than two small ones; neither open may block.
bool SameBytes(const char *a, const char *b, std::vector<char> &bufferA,
               std::vector<char> &bufferB) {
  const int fdA = ::open(a, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  const int fdB = fdA < 0 ? -1 : ::open(b, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat stA {
  }, stB{};
  bool same = fdB >= 0 && ::fstat(fdA, &stA) == 0 && ::fstat(fdB, &stB) == 0 &&
              S_ISREG(stA.st_mode) && S_ISREG(stB.st_mode) && stA.st_size == stB.st_size &&
              stA.st_size > 0;
  for (off_t at = 0; same && at < stA.st_size;) {
    const ssize_t gotA = ::pread(fdA, bufferA.data(), bufferA.size(), at);
    const ssize_t gotB = ::pread(fdB, bufferB.data(), bufferB.size(), at);
    if ((gotA < 0 && errno == EINTR) || (gotB < 0 && errno == EINTR))
      continue;
    same = gotA > 0 && gotA == gotB && std::memcmp(bufferA.data(), bufferB.data(), gotA) == 0;
    at += gotA;
  }
  if (fdB >= 0)
    ::close(fdB);
  if (fdA >= 0)
    ::close(fdA);
  return same;
}

bool IsCsvName(std::string_view name) {
  if (name.size() < 4)
    return false;
  const std::string_view end = name.substr(name.size() - 4);
  return end[0] == '.' && (end[1] | 0x20) == 'c' && (end[2] | 0x20) == 's' &&
         (end[3] | 0x20) == 'v';
}

// The .csv files of folder (and below it, when the scope says so), by the
// system's own listing: its entries say what they are, so only links and
// file systems that do not say cost a stat. False when stopped.
bool ListCsvFiles(const QByteArray &folder, const FolderScope &scope,
                  std::vector<QByteArray> &files, FolderCounts &counts, ReadProgress &progress,
                  const ReadGoOn &goOn) {
  const QByteArray except = QFile::encodeName(scope.except);
  std::vector<QByteArray> folders{folder};
  qint64 seen = 0;
  while (!folders.empty()) {
    const QByteArray path = std::move(folders.back());
    folders.pop_back();
    const bool top = path.size() == folder.size();
    DIR *dir = ::opendir(path.constData());
    if (dir == nullptr) {
      // A folder below that cannot be read is passed over.
      CountFailure(counts, &FolderCounts::unreadableFolders);
      continue;
    }
    while (const dirent *entry = ::readdir(dir)) {
      const std::string_view name = entry->d_name;
      if (goOn && ++seen % 256 == 0 && !goOn(progress)) {
        ::closedir(dir);
        return false;
      }
      // Hidden entries, "." and ".." among them.
      if (name.empty() || name[0] == '.')
        continue;
      unsigned char type = entry->d_type;
      if (type == DT_UNKNOWN || type == DT_LNK) {
        struct stat st {};
        // A link to a file is read; a link to a folder is not followed.
        const int flags = type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW;
        if (::fstatat(::dirfd(dir), entry->d_name, &st, flags) != 0) {
          if (IsCsvName(name))
            ++counts.unreadableFiles;
          continue;
        }
        type = S_ISDIR(st.st_mode)   ? (type == DT_LNK ? DT_LNK : DT_DIR)
               : S_ISREG(st.st_mode) ? DT_REG
                                     : DT_UNKNOWN;
      }
      if (type == DT_DIR) {
        if (scope.below)
          folders.push_back(path + '/' + QByteArray(name.data(), qsizetype(name.size())));
      } else if (!IsCsvName(name) ||
                 (top && !except.isEmpty() && name == std::string_view(except.constData()))) {
        continue;
      } else if (type == DT_REG) {
        files.push_back(path + '/' + QByteArray(name.data(), qsizetype(name.size())));
        ++progress.filesListed;
      } else if (type != DT_LNK) {
        ++counts.notFiles; // a pipe, a device or a socket named like a record
      }
    }
    ::closedir(dir);
  }
  return true;
}

} // namespace

bool ReadRecordsFile(const QString &path, RecordSink &sink, FolderCounts &counts,
                     const std::function<bool(qint64 bytesRead)> &goOn) {
  std::vector<char> buffer(ChunkBytes);
  qint64 bytes = 0;
  return ReadFileInto(QFile::encodeName(path).constData(), sink, counts, buffer, goOn, bytes);
}

namespace {

FolderRead ListFiles(const QString &folder, std::vector<QByteArray> &files, FolderCounts &counts,
                     const FolderScope &scope, ReadProgress &progress, const ReadGoOn &goOn) {
  const QByteArray name = QFile::encodeName(folder);
  struct stat st {};
  if (name.isEmpty() || ::stat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode))
    return FolderRead::Missing;
  // Asked of the system itself: a folder may look readable and not be.
  DIR *dir = ::opendir(name.constData());
  if (dir == nullptr)
    return FolderRead::Unreadable;
  ::closedir(dir);

  std::vector<QByteArray> listed;
  if (!ListCsvFiles(name, scope, listed, counts, progress, goOn))
    return FolderRead::Cancelled;
  // In name order, so a run's rows come in the order of its name's time.
  std::sort(listed.begin(), listed.end());
  progress.listing = false;
  if (goOn && !goOn(progress))
    return FolderRead::Cancelled;

  // A run's file is named after the run: one that stands twice, with the
  // same bytes (a copy collected with the shared folder, or a move to it
  // cut short), holds the same rows, which are counted once.
  std::map<QByteArray, std::vector<QByteArray>> sameName;
  for (const QByteArray &file : listed)
    sameName[file.mid(file.lastIndexOf('/') + 1)].push_back(file);
  std::set<QByteArray> copies;
  std::vector<char> buffer(ChunkBytes);
  std::vector<char> other(ChunkBytes);
  for (const auto &[base, paths] : sameName) {
    std::vector<const QByteArray *> originals;
    for (const QByteArray &path : paths) {
      if (std::any_of(originals.begin(), originals.end(), [&](const QByteArray *original) {
            return SameBytes(original->constData(), path.constData(), buffer, other);
          }))
        copies.insert(path);
      else
        originals.push_back(&path);
    }
  }
  counts.copiedFiles += qint64(copies.size());
  for (QByteArray &file : listed)
    if (copies.count(file) == 0)
      files.push_back(std::move(file));
  return FolderRead::Done;
}

} // namespace

FolderRead ListRecordFiles(const QString &folder, std::vector<QByteArray> &files,
                           FolderCounts &counts, const FolderScope &scope) {
  ReadProgress progress;
  return ListFiles(folder, files, counts, scope, progress, {});
}

bool ReadListedFile(const QByteArray &path, RecordSink &sink, FolderCounts &counts,
                    std::vector<char> &buffer, RecordParser::Take take) {
  if (buffer.size() < ChunkBytes)
    buffer.resize(ChunkBytes);
  qint64 bytes = 0;
  return ReadFileInto(path.constData(), sink, counts, buffer, {}, bytes, take);
}

FolderRead ReadRecordsFolder(const QString &folder, RecordSink &sink, FolderCounts &counts,
                             const FolderScope &scope, const ReadGoOn &goOn) {
  ReadProgress progress;
  std::vector<QByteArray> files;
  if (const FolderRead listed = ListFiles(folder, files, counts, scope, progress, goOn);
      listed != FolderRead::Done)
    return listed;
  std::vector<char> buffer(ChunkBytes);
  bool cancelled = false;
  for (const QByteArray &file : files) {
    const qint64 before = progress.bytesRead;
    qint64 bytes = 0;
    const bool record = ReadFileInto(
        file.constData(), sink, counts, buffer,
        [&](qint64 sofar) {
          progress.bytesRead = before + sofar;
          cancelled = goOn && !goOn(progress);
          return !cancelled;
        },
        bytes);
    if (cancelled)
      return FolderRead::Cancelled;
    progress.bytesRead = before + bytes;
    ++(record ? counts.recordFiles : counts.otherFiles);
    ++progress.filesRead;
    if (goOn && !goOn(progress))
      return FolderRead::Cancelled;
  }
  return FolderRead::Done;
}
