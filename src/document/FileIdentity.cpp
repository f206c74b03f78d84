// FileIdentity: reading a file's identity and write permission from stat().
#include "document/FileIdentity.h"

#include "platform/FileNames.h"

#include <QFile>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<quint64>(st.st_dev), static_cast<quint64>(st.st_ino), static_cast<qint64>(st.st_size),
          static_cast<qint64>(st.st_mtim.tv_sec), static_cast<qint64>(st.st_mtim.tv_nsec),
          static_cast<qint64>(st.st_ctim.tv_sec), static_cast<qint64>(st.st_ctim.tv_nsec)};
}

}  // namespace

std::optional<FileIdentity> TakeFileIdentity(const QString& path) {
  struct stat st {};
  if (::stat(FileNameBytes(path).constData(), &st) != 0) return std::nullopt;
  return IdentityOf(st);
}

DiskChange ChangedOnDisk(const QString& path, const FileIdentity& snapshot) {
  struct stat st {};
  if (::stat(FileNameBytes(path).constData(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? DiskChange::Deleted : DiskChange::ChangedOrReplaced;
  return IdentityOf(st) == snapshot ? DiskChange::Unchanged : DiskChange::ChangedOrReplaced;
}

bool IsReadOnlyForUser(const QString& path) {
  const QByteArray name = FileNameBytes(path);
  struct stat st {};
  if (::stat(name.constData(), &st) != 0) return false;
  if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
  // The kernel's own answer for everyone else, with the effective ids a
  // write would use; ACLs are counted as the write would count them.
  // Other failures (a read-only file system) are left to the write to report.
  return ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

}  // namespace tw
