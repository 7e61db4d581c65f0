#include "registry/store_file.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>

namespace standin::registry {
namespace {

std::string Describe(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Closes a descriptor on every path out of a function.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now, reporting whether the close (which may flush) succeeded.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

FileIdentity FromStat(const struct stat& st) {
  FileIdentity id;
  id.exists = true;
  id.device = st.st_dev;
  id.inode = st.st_ino;
  id.size = st.st_size;
  id.modified = st.st_mtim;
  id.changed = st.st_ctim;
  return id;
}

bool WriteAll(int fd, const std::string& contents) {
  size_t done = 0;
  while (done < contents.size()) {
    const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

std::string ParentOf(const std::string& path) {
  const std::string parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

}  // namespace

bool FileIdentity::operator==(const FileIdentity& other) const {
  if (exists != other.exists) return false;
  if (!exists) return true;
  return device == other.device && inode == other.inode && size == other.size &&
         modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
         changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
}

std::optional<FileIdentity> IdentifyFile(const std::string& path, std::string& error) {
  struct stat st;
  if (::stat(path.c_str(), &st) == 0) return FromStat(st);
  if (errno == ENOENT) return FileIdentity{};
  error = Describe("cannot look at", path);
  return std::nullopt;
}

std::optional<FileContents> ReadWholeFile(const std::string& path, std::string& error) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    if (errno == ENOENT) return FileContents{};
    error = Describe("cannot open", path);
    return std::nullopt;
  }
  struct stat st;
  if (::fstat(fd.get(), &st) != 0) {
    error = Describe("cannot look at", path);
    return std::nullopt;
  }
  FileContents contents{FromStat(st), {}};
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Describe("cannot read", path);
      return std::nullopt;
    }
    if (n == 0) break;
    contents.text.append(buffer, static_cast<size_t>(n));
  }
  return contents;
}

std::optional<FileLock> FileLock::Acquire(const std::string& lockPath, std::string& error) {
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = Describe("cannot open the lock file", lockPath);
    return std::nullopt;
  }
  while (::flock(fd, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    error = Describe("cannot lock", lockPath);
    ::close(fd);
    return std::nullopt;
  }
  return FileLock(fd);
}

FileLock::FileLock(FileLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

FileLock::~FileLock() {
  // Closing the only descriptor of the open file releases the lock.
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> ResolveLinks(const std::string& path, std::string& error) {
  // As many links as the system itself follows in one path.
  constexpr int kMaxLinks = 40;
  std::string current = path;
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    struct stat st;
    if (::lstat(current.c_str(), &st) != 0) {
      if (errno == ENOENT) return current;
      error = Describe("cannot look at", current);
      return std::nullopt;
    }
    if (!S_ISLNK(st.st_mode)) return current;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
    if (length < 0) {
      error = Describe("cannot read the link", current);
      return std::nullopt;
    }
    target.resize(static_cast<size_t>(length));
    current = target.starts_with('/')
                  ? target
                  : (std::filesystem::path(ParentOf(current)) / target).string();
  }
  errno = ELOOP;
  error = Describe("cannot follow the links of", path);
  return std::nullopt;
}

bool RefusesWriting(const std::string& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
         (errno == EACCES || errno == EROFS);
}

bool MakeParentDirectories(const std::string& path, std::string& error) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return true;
  std::error_code code;
  std::filesystem::create_directories(parent, code);
  if (code) {
    error = "cannot create the directory " + parent.string() + ": " + code.message();
    return false;
  }
  return true;
}

bool ReplaceFileAtomically(const std::string& path, const std::string& contents,
                           std::string& error) {
  // One temporary name is enough: only the holder of the lock writes it, and a leftover from a
  // writer that died is simply replaced.
  const std::string temporary = path + ".tmp";
  ::unlink(temporary.c_str());
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (fd.get() < 0) {
    error = Describe("cannot create", temporary);
    return false;
  }
  // The umask may have taken bits away; the file is the user's alone in any case.
  if (::fchmod(fd.get(), 0600) != 0 || !WriteAll(fd.get(), contents) || ::fsync(fd.get()) != 0 ||
      !fd.Close()) {
    error = Describe("cannot write", temporary);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    error = Describe("cannot rename over", path);
    ::unlink(temporary.c_str());
    return false;
  }
  // The rename itself is durable only once the directory is.
  const std::string directory = ParentOf(path);
  Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0 || ::fsync(dir.get()) != 0) {
    error = Describe("cannot flush the directory", directory);
    return false;
  }
  return true;
}

std::string MoveAside(const std::string& path, std::string& error) {
  char stamp[32];
  const time_t now = ::time(nullptr);
  struct tm local;
  ::localtime_r(&now, &local);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string aside = path + ".unreadable-" + stamp;
    if (attempt > 0) aside += "-" + std::to_string(attempt);
    // Never replace an existing file of that name.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
      return aside;
    if (errno == EEXIST) continue;
    if (errno == EINVAL || errno == ENOSYS) {
      // A file system without the no-replace flag: look first, then rename.
      if (::access(aside.c_str(), F_OK) == 0) continue;
      if (::rename(path.c_str(), aside.c_str()) == 0) return aside;
    }
    error = Describe("cannot move aside", path);
    return {};
  }
  error = "no free name to move " + path + " aside";
  return {};
}

timespec Now() {
  timespec now;
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}

double SecondsBetween(const timespec& a, const timespec& b) {
  return static_cast<double>(a.tv_sec - b.tv_sec) +
         static_cast<double>(a.tv_nsec - b.tv_nsec) / 1e9;
}

}  // namespace standin::registry
