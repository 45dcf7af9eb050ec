#include "platform/save_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct SaveFileTest : ::testing::Test {
  fs::path dir = fs::path(::testing::TempDir()) / ("save_file_" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SaveFileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  fs::path file = dir / "cards.qdr";
  std::ofstream(file) << "old";
  EXPECT_FALSE(SaveFileAtomically(file.string(), [](std::FILE* f) { std::fputs("half", f); return false; }));
  EXPECT_EQ(Read(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SaveFileTest, KeepsPermissionsAndFollowsALink) {
  fs::path real = dir / "real.qdr";
  fs::path link = dir / "link.qdr";
  std::ofstream(real) << "old";
  chmod(real.c_str(), 0640);
  fs::create_symlink(real, link);

  ASSERT_TRUE(SaveFileAtomically(link.string(), std::string_view("new")));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new");
  struct stat st {};
  stat(real.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

}  // namespace
