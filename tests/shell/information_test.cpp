/*
 * Checks the eight texts InformationOf builds for three files: an unsaved one, a saved native
 * file, and a file without a native header. It also checks AvailableMemoryK's parsing of
 * meminfo-style text and the ranges of this machine's facts. UtcClock pins local time to UTC for a
 * test, so the saved-time text is the same on any machine.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "shell/information.h"

namespace {

// Local time is UTC for the length of a test.
class UtcClock {
 public:
  // Remembers TZ only if it is set, so the destructor can tell an unset variable from a set one
  // and restore it exactly.
  UtcClock() {
    if (const char* tz = std::getenv("TZ")) old_ = tz, had_ = true;
    setenv("TZ", "UTC", 1);
    // tzset makes the C library read TZ again; without it, local time could stay in the old zone.
    tzset();
  }
  ~UtcClock() {
    if (had_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(Information, FileAndSystemFields) {
  UtcClock utc;
  AppState state;
  CardStore store;
  // Ten cards: two with attachments (one of them with notes as well), one other with notes only.
  for (int i = 0; i < 10; ++i) TabAppend(store, i % 4);
  TabNth(store, 0, 1)->AttachmentBlock.resize(2);
  TabNth(store, 1, 1)->AttachmentBlock.resize(1);
  TabNth(store, 1, 1)->Notes = "also notes";
  TabNth(store, 2, 2)->Notes = "";
  const SystemFacts system{"x86_64", "X11", 123456, 97};

  InformationTexts texts = InformationOf(state, store, system);
  EXPECT_EQ(texts.fileName, "UNTITLED.QDR");
  EXPECT_EQ(texts.version, "v3.1");
  EXPECT_EQ(texts.lastSaved, "to be set upon saving");
  EXPECT_EQ(texts.totalCards, "10");
  EXPECT_EQ(texts.totalAttachments, "3");
  EXPECT_EQ(texts.running, "x86_64 CPU, X11 session");
  EXPECT_EQ(texts.freeMemory, "123456K bytes");
  EXPECT_EQ(texts.freeResources, "97% File handles");

  state.CurrentFileName = "/home/ann/CARDS.QDR";
  state.Header.VersionMajor = 2;
  state.Header.VersionMinor = 0;
  // 315626584 = 3653 * 86400 + 7384, which is 3653 whole days plus 2 h 3 min 4 s, the 02:03:04
  // expected below in UTC.
  state.Header.SavedTime = 315626584;
  texts = InformationOf(state, store, SystemFacts{"aarch64", "Wayland"});
  EXPECT_EQ(texts.fileName, "/home/ann/CARDS.QDR");
  EXPECT_EQ(texts.version, "2.0");
  EXPECT_EQ(texts.lastSaved, "Wed Jan 02 02:03:04 1980");
  EXPECT_EQ(texts.running, "aarch64 CPU, Wayland session");
  EXPECT_EQ(texts.freeMemory, "");  // unknown facts leave their fields empty
  EXPECT_EQ(texts.freeResources, "");

  state.CurrentFileName = "/home/ann/LIST.csv";  // no header of ours
  texts = InformationOf(state, store, system);
  EXPECT_EQ(texts.fileName, "/home/ann/LIST.csv");
  EXPECT_EQ(texts.version, "");
  EXPECT_EQ(texts.lastSaved, "");
  EXPECT_EQ(texts.totalCards, "10");
}

TEST(Information, SystemFactsOfThisMachine) {
  // The figure comes from the MemAvailable line, not MemFree; without that line the result is -1.
  EXPECT_EQ(AvailableMemoryK("MemTotal:  100 kB\nMemFree:  5 kB\nMemAvailable:  42 kB\nBuffers: 1 kB\n"), 42);
  EXPECT_EQ(AvailableMemoryK("MemTotal:  100 kB\n"), -1);
  // Reads the running machine, so only ranges are checked.
  const SystemFacts facts = ReadSystemFacts("X11");
  EXPECT_FALSE(facts.cpu.empty());
  EXPECT_GT(facts.freeMemoryK, 0);
  EXPECT_GE(facts.freeHandlesPercent, 0);
  EXPECT_LE(facts.freeHandlesPercent, 100);
}
