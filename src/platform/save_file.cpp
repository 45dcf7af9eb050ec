#include "platform/save_file.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file a save goes to: a symbolic link is followed, so that the link stays a link.
std::string SaveTarget(const std::string& path) {
  struct stat link {};
  if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
  char* real = realpath(path.c_str(), nullptr);
  if (!real) return path;
  std::string target = real;
  std::free(real);
  return target;
}

}  // namespace

bool SaveFileAtomically(const std::string& linkOrPath, const std::function<bool(std::FILE*)>& write) {
  const std::string path = SaveTarget(linkOrPath);
  std::string temp = path + ".XXXXXX";
  int fd = mkstemp(temp.data());
  if (fd < 0) return false;

  struct stat old {};
  mode_t mode = 0666;
  if (stat(path.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }
  fchmod(fd, mode);

  std::FILE* file = fdopen(fd, "wb");
  if (!file) {
    int saved = errno;
    close(fd);
    unlink(temp.c_str());
    errno = saved;
    return false;
  }
  bool ok = write(file) && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  int saved = errno;
  ok = std::fclose(file) == 0 && ok;
  if (ok && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  if (!ok) errno = saved;
  saved = errno;
  unlink(temp.c_str());
  errno = saved;
  return false;
}

bool SaveFileAtomically(const std::string& path, std::string_view contents) {
  return SaveFileAtomically(path, [&](std::FILE* f) {
    return std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  });
}
