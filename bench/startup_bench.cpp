// Time from process start to the first painted window: the card program against the smallest
// Qt Widgets program, started alternately as separate processes. The counters give both times
// and their ratio.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

extern char** environ;

namespace {

long long Now() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::string Beside(const char* name) {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / name).string();
}

// Starts the program and returns nanoseconds until it reported its first paint; -1 on failure.
double StartToFirstPaint(const std::string& program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid;
  const long long start = Now();
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  char text[64] = {};
  const ssize_t got = read(out[0], text, sizeof text - 1);
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return got > 0 ? static_cast<double>(std::atoll(text) - start) : -1;
}

void BM_StartToFirstPaint(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // a real display is used when one is named
  const std::filesystem::path config = std::filesystem::temp_directory_path() / "quendry-startup-bench";
  std::filesystem::create_directories(config);
  setenv("QUENDRY_CONFIG_DIR", config.c_str(), 1);
  const std::string minimal = Beside("startup_minimal"), quendry = Beside("startup_quendry");
  double minimalTotal = 0, quendryTotal = 0;
  for (auto _ : state) {
    const double base = StartToFirstPaint(minimal);
    const double full = StartToFirstPaint(quendry);
    if (base < 0 || full < 0) {
      state.SkipWithError("a program did not report its first paint");
      break;
    }
    minimalTotal += base;
    quendryTotal += full;
    state.SetIterationTime(full / 1e9);
  }
  const double n = static_cast<double>(state.iterations());
  if (n == 0 || minimalTotal == 0) return;
  state.counters["minimal_ms"] = minimalTotal / n / 1e6;
  state.counters["quendry_ms"] = quendryTotal / n / 1e6;
  state.counters["ratio"] = quendryTotal / minimalTotal;
  std::filesystem::remove_all(config);
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
