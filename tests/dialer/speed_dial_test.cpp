#include "dialer/speed_dial.h"

#include <gtest/gtest.h>

namespace {

TEST(SpeedDial, FirstStartPagesAreNamedAndColoured) {
  SpeedDialPages pages = FirstStartPages();
  EXPECT_EQ(pages[0].PageName, "Page 1 of 10");
  EXPECT_EQ(pages[9].PageName, "Page 10 of 10");
  EXPECT_EQ(pages[1].TextColor, 0x0000FFu);  // red
  EXPECT_EQ(pages[9].TextColor, 0xFFFFFFu);
  EXPECT_EQ(pages[4].Names[8], "");
}

TEST(SpeedDial, FindSpeedDialNameIgnoresCaseAndTakesTheFirstMatch) {
  SpeedDialPages pages = FirstStartPages();
  pages[3].Names[2] = "John";
  pages[3].Phones[2] = "555-1000";
  pages[7].Names[0] = "john";
  pages[7].Phones[0] = "555-2000";

  std::string text = "JOHN";
  EXPECT_TRUE(FindSpeedDialName(pages, text));
  EXPECT_EQ(text, "555-1000");

  text = "Johnny";
  EXPECT_FALSE(FindSpeedDialName(pages, text));
  EXPECT_EQ(text, "Johnny");
}

TEST(SpeedDial, PagesWrapAround) {
  EXPECT_EQ(NextPage(9), 0);
  EXPECT_EQ(NextPage(4), 5);
  EXPECT_EQ(PreviousPage(0), 9);
  EXPECT_EQ(PreviousPage(5), 4);
}

}  // namespace
