// quendry-cli sort killed at random moments: the file is always either the old one or the
// complete new one, and no temporary file outlives the next save.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A native file without the time of its save (the header's four bytes at 20), which every save
// changes.
std::string WithoutSaveTime(std::string bytes) {
  if (bytes.size() >= 24) bytes.replace(20, 4, 4, '\0');
  return bytes;
}

// Starts `quendry-cli sort FILE` with its output thrown away.
pid_t StartSort(const fs::path& file) {
  const pid_t child = fork();
  if (child == 0) {
    freopen("/dev/null", "w", stderr);
    execl(QUENDRY_CLI, QUENDRY_CLI, "sort", file.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

int Wait(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(InterruptedSave, FileIsOldOrCompleteNewAndNoTemporaryStays) {
  const fs::path folder = fs::temp_directory_path() / ("quendry-interrupted-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "cards.qdr";

  // Cards in reverse order of their names, so that sorting rewrites the whole file.
  std::string csv;
  for (int i = 20000; i > 0; --i) csv += "\"Name " + std::to_string(100000 + i) + "\",\"555-" + std::to_string(i) + "\"\r\n";
  Write(folder / "in.csv", csv);
  ASSERT_EQ(std::system(("cd " + folder.string() + " && " QUENDRY_CLI " convert in.csv old.qdr 2>/dev/null").c_str()), 0);
  fs::remove(folder / "in.csv");
  const std::string oldFile = Read(folder / "old.qdr");
  const std::string oldBytes = WithoutSaveTime(oldFile);
  fs::rename(folder / "old.qdr", file);

  const auto start = std::chrono::steady_clock::now();
  ASSERT_EQ(Wait(StartSort(file)), 0);
  const auto sortTime = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const std::string newBytes = WithoutSaveTime(Read(file));
  ASSERT_NE(newBytes, oldBytes);

  const unsigned seed = std::random_device{}();
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> moment(0, sortTime.count() * 13 / 10);
  int oldSeen = 0;
  int newSeen = 0;
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("seed " + std::to_string(seed) + ", round " + std::to_string(round));
    Write(file, oldFile);
    const pid_t child = StartSort(file);
    const long wait = moment(random);
    const timespec pause{.tv_sec = wait / 1000000, .tv_nsec = wait % 1000000 * 1000};
    nanosleep(&pause, nullptr);
    kill(child, SIGKILL);
    Wait(child);
    const std::string bytes = WithoutSaveTime(Read(file));
    ASSERT_TRUE(bytes == oldBytes || bytes == newBytes) << "a damaged file of " << bytes.size() << " bytes";
    (bytes == oldBytes ? oldSeen : newSeen)++;
  }
  // Kills before the new file was in place must have happened for the test to mean anything.
  EXPECT_GT(oldSeen, 0) << newSeen << " complete sorts";

  ASSERT_EQ(Wait(StartSort(file)), 0);
  EXPECT_EQ(WithoutSaveTime(Read(file)), newBytes);
  EXPECT_EQ(Names(folder), std::vector<std::string>{"cards.qdr"});
  fs::remove_all(folder);
}

}  // namespace
