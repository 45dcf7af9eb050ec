#include "platform/save_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <vector>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

SaveStep failingStep = SaveStep::None;
int failingError = 0;

// The test hook: true, with errno set, when the step is to fail.
bool Fails(SaveStep step) {
  if (step != failingStep) return false;
  errno = failingError;
  return true;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The file a save goes to: symbolic links are followed one by one, so that a link whose
// target does not exist yet makes that target. None after too many links (ELOOP).
std::optional<std::string> SaveTarget(std::string path) {
  for (int links = 0; links < 40; ++links) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = readlink(path.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    path = target.starts_with('/') ? target : FolderOf(path) + "/" + target;
  }
  errno = ELOOP;
  return std::nullopt;
}

// Temporaries are ".NAME.quendry-XXXXXX", NAME cut so that the whole stays within NAME_MAX.
constexpr std::string_view kTemporaryMark = ".quendry-";
constexpr std::size_t kRandomLength = 6;

std::string TemporaryPrefix(const std::string& name) {
  const std::size_t room = NAME_MAX - 1 - kTemporaryMark.size() - kRandomLength;
  return "." + name.substr(0, room) + std::string(kTemporaryMark);
}

std::string RandomPart() {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  std::string part;
  for (std::size_t i = 0; i < kRandomLength; ++i) part += kLetters[pick(generator)];
  return part;
}

// Removes the temporaries an interrupted save of `path` left: ours, regular, and not locked by
// a save still running (every save holds a lock on its temporary until it ends).
void RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = TemporaryPrefix(NameOf(path));
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kRandomLength) continue;
    const int fd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0)
      unlinkat(dirfd(dir), entry->d_name, 0);
    close(fd);
  }
  closedir(dir);
}

// A new temporary in `folder`, locked. `name` is empty for an unnamed one, else its name.
int CreateTemporary(const std::string& folder, const std::string& prefix, std::string& name) {
  name.clear();
  int fd = Fails(SaveStep::Unnamed) ? -1 : open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0 && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    name = folder + "/" + prefix + RandomPart();
    fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return -1;
  }
  if (fd >= 0) flock(fd, LOCK_EX);
  return fd;
}

// Gives an unnamed temporary a name in the folder, for the rename.
bool NameTemporary(int fd, const std::string& folder, const std::string& prefix, std::string& name) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int tries = 0; tries < 100; ++tries) {
    name = folder + "/" + prefix + RandomPart();
    if (linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != EEXIST) break;
  }
  name.clear();
  return false;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    if (Fails(SaveStep::Write)) return false;
    const ssize_t done = ::write(fd, data, size);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) return false;
    data += done;
    size -= static_cast<std::size_t>(done);
  }
  return true;
}

// The temporary is written through a stream of our own, so that a failing write reaches the
// writer as it would from the disk.
ssize_t CookieWrite(void* cookie, const char* data, std::size_t size) {
  return WriteAll(*static_cast<int*>(cookie), data, size) ? static_cast<ssize_t>(size) : -1;
}

int CookieSeek(void* cookie, off64_t* offset, int whence) {
  const off_t at = lseek(*static_cast<int*>(cookie), *offset, whence);
  if (at < 0) return -1;
  *offset = at;
  return 0;
}

// Runs `write` on a stream over `fd`, then flushes and closes the stream (not the file).
bool WriteThrough(int fd, const std::function<bool(std::FILE*)>& write) {
  int cookie = fd;
  std::FILE* file = fopencookie(&cookie, "wb", {.read = nullptr, .write = CookieWrite, .seek = CookieSeek, .close = nullptr});
  if (!file) return false;
  const bool written = write(file) && !Fails(SaveStep::Flush) && std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0 && !Fails(SaveStep::Close);
  return written && closed;
}

bool Sync(int fd) { return !Fails(SaveStep::Sync) && fsync(fd) == 0; }

void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // a folder that cannot be synced has nothing more to tell
  close(fd);
}

// Rewrites the file in place: the whole new contents are made in memory first, the space for
// them is reserved, and only then is the file overwritten. Anything but a regular file (a
// device, a pipe) just gets the contents written into it.
bool SaveInPlace(const std::string& path, const std::function<bool(std::FILE*)>& write, bool regular = true) {
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char* buffer = nullptr;
  std::size_t size = 0;
  bool ok = false;
  if (std::FILE* memory = open_memstream(&buffer, &size)) {
    ok = write(memory) && !Fails(SaveStep::Flush) && std::fflush(memory) == 0;
    ok = std::fclose(memory) == 0 && ok;
  }
  if (ok && regular && size > 0 && fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(size)) != 0)
    ok = errno == EOPNOTSUPP;  // no reservation on this file system: the write will tell
  if (regular)
    ok = ok && lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, buffer, size) &&
         ftruncate(fd, static_cast<off_t>(size)) == 0 && Sync(fd);
  else
    ok = ok && WriteAll(fd, buffer, size);
  std::free(buffer);
  const bool closed = close(fd) == 0 && !Fails(SaveStep::Close);
  return ok && closed;
}

// Gives the temporary the extended attributes of the file at `path` (access control lists
// among them); false when one cannot be given.
bool CopyAttributes(const std::string& path, int fd) {
  std::vector<char> names(64 * 1024);
  const ssize_t length = listxattr(path.c_str(), names.data(), names.size());
  if (length < 0) return errno == ENOTSUP;
  std::vector<char> value(64 * 1024);
  std::vector<char> present(value.size());
  for (const char* name = names.data(); name < names.data() + length; name += std::strlen(name) + 1) {
    const ssize_t size = getxattr(path.c_str(), name, value.data(), value.size());
    if (size < 0) return false;
    const ssize_t had = fgetxattr(fd, name, present.data(), present.size());
    if (had == size && std::equal(value.begin(), value.begin() + size, present.begin())) continue;
    if (fsetxattr(fd, name, value.data(), static_cast<std::size_t>(size), 0) != 0) return false;
  }
  return true;
}

// Gives the temporary the target's owner, group, permissions and extended attributes; false
// when one of them cannot be kept.
bool TakeOver(int fd, const std::string& path, const struct stat& old) {
  if (fchown(fd, old.st_uid, old.st_gid) != 0) fchown(fd, static_cast<uid_t>(-1), old.st_gid);
  struct stat now {};
  if (fstat(fd, &now) != 0 || now.st_uid != old.st_uid || now.st_gid != old.st_gid) return false;
  return fchmod(fd, old.st_mode & 07777) == 0 && CopyAttributes(path, fd);
}

}  // namespace

void FailSaveStep(SaveStep step, int error) {
  failingStep = step;
  failingError = error;
}

bool SaveFileAtomically(const std::string& linkOrPath, const std::function<bool(std::FILE*)>& write) {
  const std::optional<std::string> target = SaveTarget(linkOrPath);
  if (!target) return false;
  const std::string& path = *target;
  const std::string folder = FolderOf(path);
  const std::string prefix = TemporaryPrefix(NameOf(path));

  struct stat old {};
  const bool exists = stat(path.c_str(), &old) == 0;
  // A file the user made read-only stays as it is, whoever saves it.
  if (exists && (access(path.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) {
    errno = EACCES;
    return false;
  }
  const bool regular = exists && S_ISREG(old.st_mode);
  if (exists && !regular && !S_ISDIR(old.st_mode)) return SaveInPlace(path, write, false);
  if (regular && old.st_nlink > 1) return SaveInPlace(path, write);

  RemoveStaleTemporaries(path);
  std::string name;
  const int fd = CreateTemporary(folder, prefix, name);
  if (fd < 0) {
    if (regular && (errno == EACCES || errno == EPERM)) return SaveInPlace(path, write);
    return false;
  }
  auto discard = [&] {
    if (!name.empty()) unlink(name.c_str());
    close(fd);
  };

  bool ok;
  if (exists) {
    ok = TakeOver(fd, path, old);
    if (!ok && regular) {
      discard();
      return SaveInPlace(path, write);
    }
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    ok = fchmod(fd, 0666 & ~mask) == 0;
  }
  ok = ok && WriteThrough(fd, write) && Sync(fd);
  ok = ok && (!name.empty() || NameTemporary(fd, folder, prefix, name));
  ok = ok && !Fails(SaveStep::Rename) && std::rename(name.c_str(), path.c_str()) == 0;
  if (!ok) {
    discard();
    return false;
  }
  close(fd);
  SyncFolder(folder);
  return true;
}

bool SaveFileAtomically(const std::string& path, std::string_view contents) {
  return SaveFileAtomically(path, [&](std::FILE* f) {
    return std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  });
}
