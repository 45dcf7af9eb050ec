/*
 * Checks the ten pages made on first start, the search that replaces a typed name with its phone
 * number, and paging with wrap-around.
 */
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
  // Both names match regardless of case, and the one on the earlier page wins, so its number
  // replaces the text.
  EXPECT_TRUE(FindSpeedDialName(pages, text));
  EXPECT_EQ(text, "555-1000");

  text = "Johnny";
  // A typed name that only begins with a page's name does not match, and the text is left as it
  // was.
  EXPECT_FALSE(FindSpeedDialName(pages, text));
  EXPECT_EQ(text, "Johnny");
}

TEST(SpeedDial, AccentedNamesAreFoundInTheNumberBoxsUpperCase) {
  SpeedDialPages pages = FirstStartPages();
  pages[0].Names[0] = "Jos\xE9";             // José
  pages[0].Phones[0] = "1";
  pages[2].Names[4] = "\xC9mile \x9Cuvre";  // Émile œuvre
  pages[2].Phones[4] = "2";
  pages[5].Names[8] = "Strau\xDF";          // Strauß: no capital sharp s in the code page
  pages[5].Phones[8] = "3";
  for (auto [typed, phone] : {std::pair{"JOS\xC9", "1"}, {"\xC9MILE \x8CUVRE", "2"}, {"\xE9mile \x9Cuvre", "2"},
                              {"STRAU\xDF", "3"}}) {
    std::string text = typed;
    EXPECT_TRUE(FindSpeedDialName(pages, text)) << typed;
    EXPECT_EQ(text, phone);
  }
}

TEST(SpeedDial, PagesWrapAround) {
  // Page indices run 0 to 9, and stepping past either end comes round to the other end.
  EXPECT_EQ(NextPage(9), 0);
  EXPECT_EQ(NextPage(4), 5);
  EXPECT_EQ(PreviousPage(0), 9);
  EXPECT_EQ(PreviousPage(5), 4);
}

}  // namespace
