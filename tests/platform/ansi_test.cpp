/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, and how
 * MessageUtf8 tells a text that is already UTF-8 from one that still needs converting.
 */
#include "platform/ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, ConvertsBothWays) {
  EXPECT_EQ(AnsiToUtf8("\xC1ngel \x80 \x93q\x94"), "Ángel € “q”");
  EXPECT_EQ(Utf8ToAnsi("Ángel € “q”"), "\xC1ngel \x80 \x93q\x94");
  // A character with no Windows-1252 byte, and a byte that is not valid UTF-8, each become one
  // question mark.
  EXPECT_EQ(Utf8ToAnsi("日本 \xFF"), "?? ?");
  std::string all;
  // Every byte from 1 to 255 has to come back unchanged, so no two bytes share one UTF-8 form.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}

TEST(Ansi, MessagesShowUtf8FileNamesAndWindows1252TextsAlike) {
  const std::pair<std::string, std::string> cases[] = {
      {"File '\xCE\xA9mega.QDR'", "File '\xCE\xA9mega.QDR'"},  // a UTF-8 name stays
      {"Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},             // Windows-1252 text converts
      {"cut \xCE", "cut \xC3\x8E"},                                // a broken sequence is not UTF-8
      {"plain", "plain"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(MessageUtf8(text), shown) << text;
}
