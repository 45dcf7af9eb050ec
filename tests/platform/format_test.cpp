/*
 * Checks FormatText against the printf-style patterns of the message texts, with widths, padding,
 * precision, hex and short conversions, and shows that it stays within the byte limit it is given
 * and does not fail on missing or mismatched arguments.
 */
#include "platform/format.h"

#include <gtest/gtest.h>

TEST(FormatText, FormatsLikeWsprintf) {
  struct Case {
    const char* pattern;
    std::initializer_list<FormatArg> args;
    const char* expected;
  };
  const Case cases[] = {
      {"%d business card(s) have been read", {12}, "12 business card(s) have been read"},
      {"Sorting... (pass 1 of 2 '%c')", {'@'}, "Sorting... (pass 1 of 2 '@')"},
      {"Error reading file '%s'", {"CARDS.QDR"}, "Error reading file 'CARDS.QDR'"},
      {"=== %02u:%02u:%02u ===", {1, 2, 35}, "=== 01:02:35 ==="},
      {"%ld|%-4d|%4d|%x|%X|%%", {-7L, 5, -5, 255, 255}, "-7|5   |  -5|ff|FF|%"},
      {"%.3s", {"abcdef"}, "abc"},
      {"%hd", {65535}, "-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatText(c.pattern, c.args, 511), c.expected) << c.pattern;
}

TEST(FormatText, NeverReadsMissingArgumentsOrOverflows) {
  // Arguments past the ones supplied read as zero for numbers and as empty for %s and %c, so "%d x
  // %d" with only 640 gives "640 x 0".
  EXPECT_EQ(FormatText("%d x %d '%s' %c.", {640}, 511), "640 x 0 '' .");
  EXPECT_EQ(FormatText("%d", {"text"}, 511), "0");
  EXPECT_EQ(FormatText("%s", {42}, 511), "42");
  // The output is cut at the limit passed last: 2000 x's give exactly 511 bytes, and a huge width
  // gives 127.
  EXPECT_EQ(FormatText("%s", {std::string(2000, 'x')}, 511).size(), 511u);
  EXPECT_EQ(FormatText("%999999999d", {1}, 127).size(), 127u);
  // A lone % at the end is copied as it is.
  EXPECT_EQ(FormatText("trailing %", {}, 511), "trailing %");
}
