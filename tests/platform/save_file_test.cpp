#include "platform/save_file.h"

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct SaveFileTest : ::testing::Test {
  fs::path dir = fs::path(::testing::TempDir()) / ("save_file_" + std::to_string(getpid()));
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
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
  const bool attributes = setxattr(real.c_str(), "user.origin", "kept", 4, 0) == 0;
  fs::create_symlink(real, link);

  ASSERT_TRUE(SaveFileAtomically(link.string(), std::string_view("new")));
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new");
  struct stat st {};
  stat(real.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  char value[8] = {};
  const ssize_t got = getxattr(real.c_str(), "user.origin", value, sizeof value);
  if (attributes) EXPECT_EQ(std::string(value, std::max<ssize_t>(got, 0)), "kept");
}

// A name as long as the system allows still has room for its temporary.
TEST_F(SaveFileTest, LongestNameSaves) {
  const std::string name(NAME_MAX, 'n');
  std::ofstream(dir / name) << "old";
  ASSERT_TRUE(SaveFileAtomically((dir / name).string(), std::string_view("new")));
  EXPECT_EQ(Read(dir / name), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{name});
}

// A link whose target does not exist yet makes the target, through a chain of relative links.
TEST_F(SaveFileTest, DanglingLinkMakesItsTarget) {
  fs::create_directory(dir / "real");
  fs::create_symlink("real/cards.qdr", dir / "inner");
  fs::create_symlink("inner", dir / "outer");
  ASSERT_TRUE(SaveFileAtomically((dir / "outer").string(), std::string_view("new")));
  EXPECT_TRUE(fs::is_symlink(dir / "outer"));
  EXPECT_TRUE(fs::is_symlink(dir / "inner"));
  EXPECT_EQ(Read(dir / "real" / "cards.qdr"), "new");

  fs::create_symlink("loop", dir / "loop");
  EXPECT_FALSE(SaveFileAtomically((dir / "loop").string(), std::string_view("new")));
  EXPECT_EQ(errno, ELOOP);
}

// A file the user made read-only stays, even for a user who could replace it.
TEST_F(SaveFileTest, ReadOnlyFileIsRefused) {
  std::ofstream(dir / "cards.qdr") << "old";
  chmod((dir / "cards.qdr").c_str(), 0444);
  EXPECT_FALSE(SaveFileAtomically((dir / "cards.qdr").string(), std::string_view("new")));
  EXPECT_EQ(errno, EACCES);
  EXPECT_EQ(Read(dir / "cards.qdr"), "old");
}

// Other names of the file keep sharing it.
TEST_F(SaveFileTest, HardLinksStayLinked) {
  std::ofstream(dir / "cards.qdr") << "the old contents";
  fs::create_hard_link(dir / "cards.qdr", dir / "other.qdr");
  ASSERT_TRUE(SaveFileAtomically((dir / "cards.qdr").string(), std::string_view("new")));
  EXPECT_EQ(Read(dir / "other.qdr"), "new");
  EXPECT_EQ(fs::hard_link_count(dir / "cards.qdr"), 2u);
}

// Where the file system has no unnamed temporaries, a named one is used and goes away.
TEST_F(SaveFileTest, NamedTemporaryWhereUnnamedOnesAreMissing) {
  std::ofstream(dir / "cards.qdr") << "old";
  FailSaveStep(SaveStep::Unnamed, EOPNOTSUPP);
  const bool saved = SaveFileAtomically((dir / "cards.qdr").string(), std::string_view("new"));
  FailSaveStep(SaveStep::None, 0);
  EXPECT_TRUE(saved);
  EXPECT_EQ(Read(dir / "cards.qdr"), "new");
  EXPECT_EQ(Names(), std::vector<std::string>{"cards.qdr"});
}

// Temporaries an interrupted save of this file left are removed; one a running save holds, and
// those of other files, stay.
TEST_F(SaveFileTest, StaleTemporariesOfTheFileAreRemoved) {
  std::ofstream(dir / "cards.qdr") << "old";
  std::ofstream(dir / ".cards.qdr.quendry-Ab12Cd") << "stale";
  std::ofstream(dir / ".cards.qdr.quendry-Run123") << "a save still running";
  std::ofstream(dir / ".other.qdr.quendry-Xy34Zw") << "another file's";
  std::ofstream(dir / ".cards.qdr.quendry-TooLong1") << "not one of ours";
  const int running = open((dir / ".cards.qdr.quendry-Run123").c_str(), O_RDONLY);
  ASSERT_EQ(flock(running, LOCK_EX), 0);
  ASSERT_TRUE(SaveFileAtomically((dir / "cards.qdr").string(), std::string_view("new")));
  close(running);
  EXPECT_EQ(Names(), (std::vector<std::string>{".cards.qdr.quendry-Run123", ".cards.qdr.quendry-TooLong1",
                                               ".other.qdr.quendry-Xy34Zw", "cards.qdr"}));
}

// Runs `save` as a user who is not the owner of the folder (nobody, in a child, when the test
// runs as root); returns what it returned.
bool AsAnotherUser(const std::function<bool()>& save) {
  if (geteuid() != 0) return save();
  const pid_t child = fork();
  if (child == 0) _exit(setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0 && save() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Where a new file cannot take the old one's place (a folder the user cannot write, an owner a
// new file cannot have) the file is rewritten in place, and keeps its owner and group.
TEST_F(SaveFileTest, WritableFileInAFolderOthersOwnIsSavedInPlace) {
  const fs::path file = dir / "cards.qdr";
  std::ofstream(file) << "the old contents, longer than the new";
  struct stat before {};
  if (geteuid() == 0) {
    ASSERT_EQ(chown(file.c_str(), 0, 65534), 0);  // the group's file, in root's folder
    chmod(file.c_str(), 0664);
    chmod(dir.c_str(), 0755);
  } else {
    chmod(dir.c_str(), 0555);
  }
  stat(file.c_str(), &before);
  const bool saved = AsAnotherUser([&] { return SaveFileAtomically(file.string(), std::string_view("new")); });
  chmod(dir.c_str(), 0755);
  ASSERT_TRUE(saved);
  EXPECT_EQ(Read(file), "new");
  struct stat after {};
  stat(file.c_str(), &after);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(Names(), std::vector<std::string>{"cards.qdr"});
}

// A user who may give the new file the old one's owner and group does, and the save stays a
// rename.
TEST_F(SaveFileTest, OwnerAndGroupAreKept) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can make a file another user owns";
  const fs::path file = dir / "cards.qdr";
  std::ofstream(file) << "old";
  ASSERT_EQ(chown(file.c_str(), 1234, 5678), 0);
  struct stat before {};
  stat(file.c_str(), &before);
  ASSERT_TRUE(SaveFileAtomically(file.string(), std::string_view("new")));
  struct stat after {};
  stat(file.c_str(), &after);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, 1234u);
  EXPECT_EQ(after.st_gid, 5678u);
}

}  // namespace
