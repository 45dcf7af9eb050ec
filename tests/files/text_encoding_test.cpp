#include "files/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The decoder fed in blocks of every size gives what it gives for the whole text at once:
// characters cut by a block's end wait for the next block.
TEST(AnsiDecoder, BlocksOfAnySizeDecodeAlike) {
  const std::string files[] = {
      "plain ASCII first, then caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 end",
      "\xEF\xBB\xBF" "abc \xC3\xA9",
      std::string("\xFF\xFE" "a\0\xE9\0\x3D\xD8\x00\xDE" "b\0", 12),
      std::string("\xFE\xFF\0a\0\xE9\xD8\x3D", 8),  // a pair cut by the end of the file
      "Windows-1252 \xE9t\xE9 \x80",
      "\xEF\xBB",  // the start of a mark and nothing more
  };
  for (const std::string& file : files) {
    AnsiDecoder whole;
    std::string expected;
    whole.Decode(file, expected);
    whole.Finish(expected);
    for (std::size_t block = 1; block <= 4; ++block) {
      AnsiDecoder decoder;
      std::string out;
      for (std::size_t i = 0; i < file.size(); i += block) decoder.Decode(file.substr(i, block), out);
      decoder.Finish(out);
      EXPECT_EQ(out, expected) << file << " in blocks of " << block;
      EXPECT_EQ(decoder.Replaced(), whole.Replaced()) << file;
    }
  }
}

TEST(AnsiDecoder, SettlesTheEncoding) {
  struct Case {
    std::string bytes;
    TextEncoding encoding;
    std::string text;
    int replaced;
  } cases[] = {
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", TextEncoding::Utf8, "caf\xE9 \x80 ?", 1},
      {"caf\xE9 \x80", TextEncoding::Ansi, "caf\xE9 \x80", 0},
      {"\xEF\xBB\xBF" "a\xC3", TextEncoding::Utf8, "a?", 1},
      {std::string("\xFF\xFE" "a\0\x3D\xD8\x00\xDE", 8), TextEncoding::Utf16LE, "a?", 1},
      {std::string("\xFE\xFF\0a\x65\xE5", 6), TextEncoding::Utf16BE, "a?", 1},
      {"only ASCII", TextEncoding::Undecided, "only ASCII", 0},
      {"\xC0\xAF \xED\xA0\x80", TextEncoding::Ansi, "\xC0\xAF \xED\xA0\x80", 0},  // overlong, surrogate: not UTF-8
  };
  for (const Case& c : cases) {
    AnsiDecoder decoder;
    std::string out;
    decoder.Decode(c.bytes, out);
    decoder.Finish(out);
    EXPECT_EQ(decoder.Encoding(), c.encoding) << c.bytes;
    EXPECT_EQ(out, c.text) << c.bytes;
    EXPECT_EQ(decoder.Replaced(), c.replaced) << c.bytes;
  }
}

TEST(DecodeCharset, NamedAndGuessed) {
  int replaced = 0;
  EXPECT_EQ(DecodeCharset("J\xFCrgen", "ISO-8859-1", replaced), "J\xFCrgen");
  EXPECT_EQ(DecodeCharset("J\xC3\xBCrgen", "utf-8", replaced), "J\xFCrgen");
  EXPECT_EQ(DecodeCharset("J\xC3\xBCrgen", "", replaced), "J\xFCrgen");
  EXPECT_EQ(DecodeCharset("J\xFCrgen", "", replaced), "J\xFCrgen");
  EXPECT_EQ(replaced, 0);
  // Shift_JIS: "Yamada" in two kanji and a half-width katakana, then ASCII.
  EXPECT_EQ(DecodeCharset("\x8E\x52\x93\x63\xB1 A", "SHIFT_JIS", replaced), "??? A");
  EXPECT_EQ(replaced, 3);
  EXPECT_EQ(DecodeCharset("\xA4", "ISO-8859-15", replaced), "\x80");  // the euro sign
  EXPECT_EQ(DecodeCharset("abc", "NO-SUCH-CHARSET", replaced), "abc");
}

}  // namespace
