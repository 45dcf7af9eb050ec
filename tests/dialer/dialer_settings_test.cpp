/*
 * Checks how ReadDialerSettings and WriteDialerSettings treat a PLICK.INI file. Reading gives
 * first-start values when the file is missing, a default for each absent key, range checks and
 * length cuts. Writing keeps the file's comment and ports and writes zero window positions when
 * the window is minimized or off the screen. Each test works in its own temporary folder.
 * DialerSettingsPath is checked against the environment variables that choose the configuration
 * folder.
 */
#include "dialer/dialer_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/profile.h"

namespace {

namespace fs = std::filesystem;

class DialerSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name makes the folder differ per test, and remove_all first clears anything a
    // crashed run left behind.
    dir_ = fs::temp_directory_path() / ("plick-settings-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "PLICK.INI").string();
  }
  void TearDown() override { fs::remove_all(dir_); }

  void WriteFile(const std::string& text) { std::ofstream(path_) << text; }
  std::string ReadFile() {
    std::ifstream in(path_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
  std::string path_;
};

TEST_F(DialerSettingsFile, FirstStartWithoutTheFile) {
  DialerSettings s = ReadDialerSettings(path_, 1024, 768);
  // A missing file gives the first-start values, which differ from the per-key defaults below:
  // Speed selects 2400 here but 300 when the file exists without the key.
  EXPECT_EQ(s.DialType, 1);
  EXPECT_EQ(s.Port, 0);
  // Speed is an index into kBaudTable, so the tests compare the rate it selects.
  EXPECT_EQ(kBaudTable[s.Speed], 2400u);
  EXPECT_EQ(s.Speaker, 2);
  EXPECT_EQ(s.AnswerDelay, 25);
  EXPECT_TRUE(s.SpeedDial);
  EXPECT_EQ(s.LDPrefix, "1");
  EXPECT_EQ(s.AreaCode, "");
  EXPECT_EQ(s.CurPage, 0);
  EXPECT_EQ(s.Pages[0].PageName, "Page 1 of 10");
  EXPECT_EQ(s.PortDevices[1], "/dev/ttyS1");
}

TEST_F(DialerSettingsFile, AFileOfPortsAloneKeepsTheFirstStartValues) {
  // A file holding only a ports section still keeps the first-start values, page names included.
  WriteFile("[ports]\nCOM2=/dev/ttyACM0\n");
  DialerSettings s = ReadDialerSettings(path_, 1024, 768);
  EXPECT_EQ(s.PortDevices[1], "/dev/ttyACM0");
  EXPECT_EQ(kBaudTable[s.Speed], 2400u);
  EXPECT_EQ(s.Speaker, 2);
  EXPECT_EQ(s.AnswerDelay, 25);
  EXPECT_TRUE(s.SpeedDial);
  EXPECT_EQ(s.LDPrefix, "1");
  EXPECT_EQ(s.Pages[9].PageName, "Page 10 of 10");
}

TEST_F(DialerSettingsFile, MissingKeysTakeTheirDefaults) {
  WriteFile("[options]\nDialType=0\nPort=2\n");
  // Once the options section exists, every absent key takes its own default, and page names stay
  // empty.
  DialerSettings s = ReadDialerSettings(path_, 1024, 768);
  EXPECT_EQ(s.DialType, 0);
  EXPECT_EQ(s.Port, 2);
  EXPECT_EQ(kBaudTable[s.Speed], 300u);
  EXPECT_EQ(s.AnswerDelay, 30);
  EXPECT_EQ(s.Speaker, 0);
  EXPECT_FALSE(s.SpeedDial);
  EXPECT_EQ(s.LDPrefix, "");
  EXPECT_EQ(s.Pages[0].PageName, "");  // only a missing file gives the page names
  EXPECT_EQ(s.Pages[2].TextColor, 0xFF0000u);
}

TEST_F(DialerSettingsFile, ValuesAreCheckedAndCut) {
  WriteFile(
      "[options]\nSpeed=9\nPort=-1\nSpeaker=4\nCurPage=12\nAnswerDelay=45\n"
      "Prefix=1234567890123456789\nAreaCode=303456789\n"
      "[general]\nWindowLeft=5000\nWindowTop=120\n"
      "[Page3]\nPageName=Family\nName0=" + std::string(40, 'n') + "\nPhone0=555-1234\n"
      "[ports]\nCOM2=/dev/ttyACM0\n");
  DialerSettings s = ReadDialerSettings(path_, 1024, 768);
  EXPECT_EQ(s.Speed, 0);  // outside the tables: the key's default
  // Port -1, Speaker 4 and CurPage 12 fall back to 0, while AnswerDelay 45 is kept.
  EXPECT_EQ(s.Port, 0);
  EXPECT_EQ(s.Speaker, 0);
  EXPECT_EQ(s.CurPage, 0);
  EXPECT_EQ(s.AnswerDelay, 45);
  // Prefix is cut to 15 characters and AreaCode to 7.
  EXPECT_EQ(s.Prefix, "123456789012345");
  EXPECT_EQ(s.AreaCode, "3034567");
  // WindowLeft 5000 becomes 0 while WindowTop 120 is kept.
  EXPECT_EQ(s.WindowLeft, 0);
  EXPECT_EQ(s.WindowTop, 120);
  EXPECT_EQ(s.Pages[3].PageName, "Family");
  // Names are cut to 31 characters.
  EXPECT_EQ(s.Pages[3].Names[0], std::string(31, 'n'));
  EXPECT_EQ(s.Pages[3].Phones[0], "555-1234");
  // A port with no key keeps its default device path.
  EXPECT_EQ(s.PortDevices[0], "/dev/ttyS0");
  EXPECT_EQ(s.PortDevices[1], "/dev/ttyACM0");
}

TEST_F(DialerSettingsFile, WritesEveryKeyAndReadsItBack) {
  WriteFile("; my modem\n[ports]\nCOM1=/dev/ttyUSB0\n");
  DialerSettings s = ReadDialerSettings(path_, 1024, 768);
  s.Speed = 5;
  s.ImmediateDial = true;
  s.Suffix = ",,42";
  s.CurPage = 9;
  s.Pages[9].PageName = "Work";
  s.Pages[9].Names[8] = "Desk";
  s.Pages[9].Phones[8] = "555-0199";
  ASSERT_TRUE(WriteDialerSettings(path_, s, 200, 300, false, 1024, 768));

  std::string text = ReadFile();
  // The entries ending in \n (Prefix=, LDPrefix=1, AreaCode=, Name0=) check the whole value, not
  // just its start. "; my modem" and COM1 show that writing keeps the existing comment and ports.
  for (const char* line : {"DialType=1", "Port=0", "Speed=5", "Speaker=2", "AnswerDelay=25", "CurPage=9",
                           "ImmediateDial=1", "UsePrefix=0", "UseSuffix=0", "OnTop=0", "SpeedDial=1",
                           "Prefix=\n", "Suffix=,,42", "LDPrefix=1\n", "AreaCode=\n", "WindowLeft=200",
                           "WindowTop=300", "[Page0]", "PageName=Work", "Name8=Desk", "Phone8=555-0199",
                           "Name0=\n", "; my modem", "COM1=/dev/ttyUSB0"})
    EXPECT_NE(text.find(line), std::string::npos) << line;

  DialerSettings back = ReadDialerSettings(path_, 1024, 768);
  EXPECT_EQ(back.Speed, 5);
  EXPECT_TRUE(back.ImmediateDial);
  EXPECT_EQ(back.Suffix, ",,42");
  EXPECT_EQ(back.CurPage, 9);
  EXPECT_EQ(back.Pages[9].Phones[8], "555-0199");
  EXPECT_EQ(back.WindowLeft, 200);
  EXPECT_EQ(back.PortDevices[0], "/dev/ttyUSB0");
}

// The minimized flag writes 0 for both coordinates whatever was passed. An off-screen position
// (-20, 768) also zeroes both keys, not only the one that lies outside.
TEST_F(DialerSettingsFile, MinimizedOrOffScreenWindowWritesZero) {
  DialerSettings s;
  ASSERT_TRUE(WriteDialerSettings(path_, s, 200, 300, true, 1024, 768));
  Profile ini;
  ini.Load(path_);
  EXPECT_EQ(ini.GetString("general", "WindowLeft"), "0");
  EXPECT_EQ(ini.GetString("general", "WindowTop"), "0");

  ASSERT_TRUE(WriteDialerSettings(path_, s, -20, 768, false, 1024, 768));
  ini.Load(path_);
  EXPECT_EQ(ini.GetString("general", "WindowLeft"), "0");
  EXPECT_EQ(ini.GetString("general", "WindowTop"), "0");
}

TEST_F(DialerSettingsFile, WritingCreatesTheFolder) {
  std::string nested = (dir_ / "a" / "b" / "PLICK.INI").string();
  // Missing parent folders are created before the file is written.
  ASSERT_TRUE(WriteDialerSettings(nested, DialerSettings{}, 0, 0, false, 1024, 768));
  EXPECT_TRUE(fs::exists(nested));
}

TEST(DialerSettingsPath, FollowsTheConfigurationFolder) {
  const char* old = std::getenv("QUENDRY_CONFIG_DIR");
  std::string saved = old ? old : "";
  // QUENDRY_CONFIG_DIR names the folder itself and wins over XDG_CONFIG_HOME. Without it,
  // XDG_CONFIG_HOME is used with a quendry subfolder.
  setenv("QUENDRY_CONFIG_DIR", "/tmp/somewhere", 1);
  EXPECT_EQ(DialerSettingsPath(), "/tmp/somewhere/PLICK.INI");
  unsetenv("QUENDRY_CONFIG_DIR");
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string savedXdg = xdg ? xdg : "";
  setenv("XDG_CONFIG_HOME", "/tmp/xdg", 1);
  EXPECT_EQ(DialerSettingsPath(), "/tmp/xdg/quendry/PLICK.INI");
  // Both variables are put back as they were, so later tests see the caller's environment.
  if (xdg) setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1); else unsetenv("XDG_CONFIG_HOME");
  if (old) setenv("QUENDRY_CONFIG_DIR", saved.c_str(), 1);
}

}  // namespace
