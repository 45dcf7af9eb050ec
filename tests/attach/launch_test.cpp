/*
 * Checks how an attachment's file name becomes the opener's argument, and what a launch reports
 * through ShowLaunchResult. Each launch test runs the real xdg-open with every desktop variable
 * cleared, so xdg-open falls back to BROWSER, which the test points at a program that fails,
 * succeeds or runs slowly. The fixture works in a temporary directory it enters, and it restores
 * each changed environment variable afterwards.
 */
#include "attach/launch.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

#include "recording_ui.h"

namespace fs = std::filesystem;

namespace {

// A relative name gets "./" in front so that a leading '-' or a URL scheme cannot be read as an
// option or address; an absolute name passes unchanged.
TEST(LaunchArgument, RelativeNamesCannotPassForOptionsOrUrls) {
  EXPECT_EQ(LaunchArgument("-x.txt"), "./-x.txt");
  EXPECT_EQ(LaunchArgument("--help"), "./--help");
  EXPECT_EQ(LaunchArgument("https://example.org/x"), "./https://example.org/x");
  EXPECT_EQ(LaunchArgument("/home/a/-b.txt"), "/home/a/-b.txt");
  // The name is also recoded from Windows-1252 to UTF-8: the single byte E9 becomes C3 A9.
  EXPECT_EQ(LaunchArgument("Ren\xE9.txt"), "./Ren\xC3\xA9.txt");
}

// Runs the real xdg-open as it behaves outside any desktop session, with the fall-back
// "browser" replaced by a program of the test's choice.
struct Launch : ::testing::Test {
  fs::path dir;
  fs::path oldDir;
  RecordingUi ui;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;

  // Records the earlier value, or its absence, before the first change so TearDown can put it
  // back.
  void SetEnv(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  void SetUp() override {
    if (system("command -v xdg-open >/dev/null") != 0) GTEST_SKIP() << "xdg-open is not installed";
    dir = fs::temp_directory_path() / ("launch_test_" + std::to_string(getpid()));
    fs::create_directories(dir);
    oldDir = fs::current_path();
    fs::current_path(dir);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
                             "DBUS_SESSION_BUS_ADDRESS"})
      SetEnv(name, nullptr);
    SetEnv("BROWSER", "false");  // nothing can open a file
  }
  void TearDown() override {
    // Restores in reverse order, so a variable set twice, such as BROWSER, ends at the value it
    // had before the test.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it)
      it->second ? setenv(it->first.c_str(), it->second->c_str(), 1) : unsetenv(it->first.c_str());
    // The directory is empty when SetUp skipped before creating it, and then the working directory
    // was never changed.
    if (!dir.empty()) {
      fs::current_path(oldDir);
      fs::remove_all(dir);
    }
  }
  // Launches and shows what came of it, as the Attachments dialog does; true when opened.
  bool Start(const Attachment& entry, int waitMs = kLaunchWaitMs) {
    const LaunchResult result = StartAttachedFile(entry, waitMs);
    ShowLaunchResult(result, entry);
    return result.message == 0;
  }
  Attachment Entry(const std::string& name) {
    Attachment entry;
    // The copy stops one byte short of the array so a terminator can follow; the file is also
    // created, with content, so the launch does not fail as missing.
    std::strncpy(entry.FileName, name.c_str(), sizeof entry.FileName - 1);
    std::ofstream(dir / name) << "data";
    return entry;
  }
};

TEST_F(Launch, MissingFileIs917) {
  Attachment entry;
  std::strcpy(entry.FileName, "no such file.txt");
  EXPECT_FALSE(Start(entry));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0], "File 'no such file.txt' is not found");
}

TEST_F(Launch, FileWithoutAssociationIs914EvenWhenItLooksLikeAnOption) {
  // Covers a plain name, a relative name that starts with '-' and an absolute path ending in
  // "--help"; the message shows each name as stored, without any "./".
  for (const std::string& name : std::vector<std::string>{"notes.qzx", "-notes.qzx", (dir / "--help").string()}) {
    ui.boxes.clear();
    Attachment entry = Entry(name);
    EXPECT_FALSE(Start(entry));
    ASSERT_EQ(ui.boxes.size(), 1u) << name;
    EXPECT_EQ(ui.boxes[0], "No association exists for file '" + name + "'");
  }
}

TEST_F(Launch, OpenedFileReportsNothing) {
  SetEnv("BROWSER", "true");
  EXPECT_TRUE(Start(Entry("letter.qzx")));
  EXPECT_TRUE(ui.boxes.empty());
}

// The opener sleeps 2 seconds against a 200 ms wait, so Start returns while it is still running
// and no ".done" file exists yet.
TEST_F(Launch, AnOpenerStillRunningAfterTheWaitCountsAsOpened) {
  fs::path slow = dir / "slow-opener";
  std::ofstream(slow) << "#!/bin/sh\nsleep 2\ntouch \"$1.done\"\n";
  fs::permissions(slow, fs::perms::owner_all);
  SetEnv("BROWSER", slow.c_str());
  EXPECT_TRUE(Start(Entry("letter.qzx"), 200));
  EXPECT_FALSE(fs::exists(dir / "letter.qzx.done")) << "returned only after the opener had finished";
  EXPECT_TRUE(ui.boxes.empty());
}

}  // namespace
