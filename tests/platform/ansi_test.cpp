#include "platform/ansi.h"

#include <gtest/gtest.h>

TEST(Ansi, ConvertsBothWays) {
  EXPECT_EQ(AnsiToUtf8("\xC1ngel \x80 \x93q\x94"), "Ángel € “q”");
  EXPECT_EQ(Utf8ToAnsi("Ángel € “q”"), "\xC1ngel \x80 \x93q\x94");
  EXPECT_EQ(Utf8ToAnsi("日本 \xFF"), "?? ?");
  std::string all;
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(Utf8ToAnsi(AnsiToUtf8(all)), all);
}
