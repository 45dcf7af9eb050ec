/*
 * Checks FirstLineOf, which skips blank lines and leading blanks, ends a line at CR or LF and
 * keeps at most 40 characters, and FileNamePart, which keeps what follows the last backslash,
 * slash or colon, unless that separator is the first character.
 */
#include "platform/text_utils.h"

#include <gtest/gtest.h>

TEST(TextUtils, FirstLineOf) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", ""},
      {" \t\r\n \r\n", ""},
      {"Ann Smith\r\n12 High St", "Ann Smith"},
      {"\r\n\r\nThird line\r\nmore", "Third line"},
      {"  \tIndented\nLF only", "Indented"},
      {"Trailing blanks  \rCR only", "Trailing blanks  "},
      {"A line much longer than forty characters in all", "A line much longer than forty characters"},
  };
  // Trailing blanks are kept, and the long line is cut after "characters", its 40th character.
  for (const Case& c : cases) EXPECT_EQ(FirstLineOf(c.text), c.expected) << c.text;
}

TEST(TextUtils, FileNamePart) {
  struct Case {
    const char* path;
    const char* expected;
  } cases[] = {
      {"C:\\CARDS\\FRIENDS.QDR", "FRIENDS.QDR"},
      {"A:NAMES.QDR", "NAMES.QDR"},
      {"PLAIN.QDR", "PLAIN.QDR"},
      {"/home/ann/cards/work.qdr", "work.qdr"},
      {"\\ROOT.QDR", "\\ROOT.QDR"},  // a separator in the first position does not count
      {"/root.qdr", "/root.qdr"},
      {"dir/", ""},
      {"", ""},
  };
  // A path that ends in a separator has an empty name part.
  for (const Case& c : cases) EXPECT_EQ(FileNamePart(c.path), c.expected) << c.path;
}
