#include "attach/launch.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/ansi.h"
#include "platform/messages.h"

extern char** environ;

namespace {

// xdg-open's exit codes.
constexpr int kOpenerFileMissing = 2;
constexpr int kOpenerNoMethod = 3;  // no application or tool could open it

// Runs the opener with the one argument, without a shell. Returns its pid, or -errno.
pid_t SpawnOpener(const std::string& argument) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The opener must not read from our terminal.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  char program[] = "xdg-open";
  std::string arg = argument;
  char* argv[] = {program, arg.data(), nullptr};
  pid_t pid = 0;
  int error = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  return error ? -error : pid;
}

// Waits up to `waitMs` for the child; its exit code, or none while it is still running.
// A child still running then is reaped in the background.
std::optional<int> WaitForOpener(pid_t pid, int waitMs) {
  using namespace std::chrono;
  const auto deadline = steady_clock::now() + milliseconds(waitMs);
  for (;;) {
    int status = 0;
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (done < 0 && errno != EINTR) return std::nullopt;
    if (steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(milliseconds(10));
  }
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return std::nullopt;
}

std::string FileNameOf(const Attachment& entry) {
  return std::string(entry.FileName, strnlen(entry.FileName, sizeof entry.FileName));
}

}  // namespace

std::string LaunchArgument(std::string_view fileName) {
  std::string path = AnsiToUtf8(fileName);
  if (!path.empty() && path[0] != '/') path.insert(0, "./");
  return path;
}

LaunchResult StartAttachedFile(const Attachment& entry, int waitMs) {
  const std::string argument = LaunchArgument(FileNameOf(entry));
  struct stat info;
  if (argument.empty() || (stat(argument.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)))
    return {.message = 917};
  const pid_t pid = SpawnOpener(argument);
  if (pid < 0) return {.message = 915, .code = static_cast<int>(-pid)};
  const std::optional<int> code = WaitForOpener(pid, waitMs);
  if (!code || *code == 0) return {};
  if (*code == kOpenerFileMissing) return {.message = 917};
  if (*code == kOpenerNoMethod) return {.message = 914};
  return {.message = 915, .code = *code};
}

void ShowLaunchResult(const LaunchResult& result, const Attachment& entry) {
  if (result.message == 915)
    ShowMessage(915, MB_ICONEXCLAMATION, {result.code});
  else if (result.message != 0)
    ShowMessage(result.message, MB_ICONEXCLAMATION, {FileNameOf(entry)});
}
