/*
 * Checks the line helpers used by printing. NextLine splits text on any CR/LF break, IsBlankLine
 * tests for blank lines, and CardLines chooses which lines of a card print from the contents count
 * and option bits.
 */
#include <gtest/gtest.h>

#include "print/print_lines.h"
#include "print/print_settings.h"

namespace {

using Lines = std::vector<std::string>;

// NextLine consumes the view and yields nothing once it is empty, so a trailing break adds no
// final empty line.
Lines Split(std::string_view text) {
  Lines lines;
  while (const auto line = NextLine(text)) lines.emplace_back(*line);
  return lines;
}

TEST(PrintLines, NextLineBreaks) {
  EXPECT_EQ(Split("a\r\nb"), (Lines{"a", "b"}));
  // A CR and LF in either order form one break, while two of the same kind make two.
  EXPECT_EQ(Split("a\n\rb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(Split("a\r\rb\n\n"), (Lines{"a", "", "b", ""}));
  EXPECT_EQ(Split("a\r\n"), (Lines{"a"}));
  EXPECT_EQ(Split("\r\n"), (Lines{""}));
  EXPECT_EQ(Split(""), Lines{});
}

TEST(PrintLines, BlankLines) {
  EXPECT_TRUE(IsBlankLine(""));
  EXPECT_TRUE(IsBlankLine("   "));
  EXPECT_TRUE(IsBlankLine(" \t\r\n"));
  EXPECT_FALSE(IsBlankLine("  .  "));
}

// contents -1 keeps every line and 0 still keeps the first; a positive n keeps the first n lines
// left after skipping.
TEST(PrintLines, CardLineRules) {
  struct Case {
    const char* text;
    int contents;
    int options;
    Lines expected;
  } cases[] = {
      {"Alice\r\n\r\nBob", 0, 0, {"Alice"}},
      {"Alice\r\n\r\nBob", -1, SkipEmptyLines, {"Alice", "Bob"}},
      {"Alice\r\n\r\nBob", -1, 0, {"Alice", "", "Bob"}},
      {"Alice\r\n\r\nBob", 2, SkipEmptyLines, {"Alice", "Bob"}},  // the skipped line does not count
      {"Alice\r\n\r\nBob", 2, 0, {"Alice", ""}},
      {"Alice\r\n   \r\nBob", 0, SkipEmptyLines, {"Alice"}},      // three spaces are an empty line
      {"Alice\r\n   \r\nBob", -1, SkipEmptyLines, {"Alice", "Bob"}},
      {"\r\nsecond\r\nthird", -1, FirstLineUppercase | SkipEmptyLines, {"second", "third"}},
      {"\xe9mile Zola\r\nparis", -1, FirstLineUppercase, {"\xc9MILE ZOLA", "paris"}},
      {"A\r\n\r\nB\r\nC\r\n\r\nD\r\nE", 4, SkipEmptyLines, {"A", "B", "C", "D"}},
  };
  // Each case starts from default settings. Uppercasing applies to the card's first line even when
  // that line is empty and skipped, so 'second' stays lowercase.
  for (const Case& c : cases) {
    PrintSettings settings;
    settings.contents = static_cast<std::int16_t>(c.contents);
    settings.options = static_cast<std::int16_t>(c.options);
    EXPECT_EQ(CardLines(c.text, settings), c.expected) << c.text << " contents " << c.contents;
  }
}

}  // namespace
