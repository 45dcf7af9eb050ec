/*
 * Checks Profile, which keeps an INI-style file as lines: lookups ignore case, stay within their
 * section and take the first matching key, with values trimmed and unquoted, while Set and Remove
 * edit the lines so that Save and a reload keep the rest. ProfileNumber reads a leading integer
 * the way the settings do.
 */
#include "platform/profile.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

std::string TempPath() {
  // The process id keeps test runs that happen at the same time from sharing one file.
  return ::testing::TempDir() + "profile_test_" + std::to_string(getpid()) + ".ini";
}

}  // namespace

TEST(Profile, ReadsWithoutCaseFirstMatchWins) {
  std::string path = TempPath();
  std::ofstream(path) << "; comment\n[Other]\nKey=no\n[quendry]\n  cardsperpage = 2 \r\nCardsPerPage=1\nDrag=\"Edit,Paste\"\n";
  Profile p;
  ASSERT_TRUE(p.Load(path));
  // Two keys differ only in case; the first one wins, with its spaces and trailing CR removed.
  EXPECT_EQ(p.Get("Quendry", "CardsPerPage"), "2");
  EXPECT_EQ(p.Get("QUENDRY", "drag"), "Edit,Paste");
  // Key is defined only under [Other], so it is not found in another section.
  EXPECT_EQ(p.Get("Quendry", "Key"), std::nullopt);
  EXPECT_EQ(p.GetString("Missing", "Key", "dflt"), "dflt");
  std::remove(path.c_str());
}

TEST(Profile, SetAndRemoveKeepTheRestAndSurviveARoundTrip) {
  std::string path = TempPath();
  std::ofstream(path) << "[A]\nx=1\n\n[B]\ny=2\n";
  Profile p;
  p.Load(path);
  p.Set("a", "z", "3");
  p.Set("B", "Y", "4");
  p.Set("C", "w", "5");
  p.Remove("A", "X");
  ASSERT_TRUE(p.Save(path));
  Profile q;
  q.Load(path);
  // Y=4 keeps its place and takes the new spelling, the removed x leaves no line, z joins the end
  // of [A] before the blank line, and the new [C] is appended after a blank line.
  EXPECT_EQ(q.Lines(), (std::vector<std::string>{"[A]", "z=3", "", "[B]", "Y=4", "", "[C]", "w=5"}));
  std::remove(path.c_str());
}

TEST(Profile, MissingFileIsEmptyAndNumbersReadLikeSettings) {
  Profile p;
  EXPECT_FALSE(p.Load("/nonexistent/dir/x.ini"));
  EXPECT_FALSE(p.Save("/nonexistent/dir/x.ini"));
  // Leading blanks and a sign are read, and reading stops at the first non-digit; text that does
  // not begin with a number gives 0.
  EXPECT_EQ(ProfileNumber(" \t-12abc"), -12);
  EXPECT_EQ(ProfileNumber("+7"), 7);
  EXPECT_EQ(ProfileNumber("x1"), 0);
  EXPECT_EQ(ProfileNumber(""), 0);
}
