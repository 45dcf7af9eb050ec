#include "shell/dial_command.h"

#include <gtest/gtest.h>

#include "store/card.h"

namespace {

TEST(PickOutPhoneNumber, FindsTheFirstRunWithMoreThanThreeDigits) {
  struct Case {
    const char* text;
    const char* number;
  } cases[] = {
      {"Apt 12, (415) 555 1212 home", "(415)-555-1212-"},
      {"Fax: 555-1234, office", "555-1234"},
      {"Room 101", ""},
      {"Call 555 12 34 now", "555-12-34-"},
      {"tel. 911", ""},
      {"Jane Roe\r\nAcme, 12 Main St.\r\nPhone 555/1234 *77#", "555/1234-*77#"},
      {"12, 3456", "3456"},
      {"(a) 5551234", "5551234"},  // '(' starts a run only before a digit
      {"", ""},
      {"\xB2\xB3\xB9\xBC 1234", "1234"},  // superscript and fraction bytes are no digits
      {"1234567890 1234567890 1234567890 1234567890", "1234567890-1234567890-1234567890"},
  };
  for (const Case& c : cases) EXPECT_EQ(PickOutPhoneNumber(c.text), c.number) << c.text;
}

TEST(DialNumberOf, SelectionFirstElseThePickOut) {
  Card card;
  SetCardText(card, "Bob\r\nHome 555-1234\r\nWork 1-800-555-0000 ext. 12345678901234567890123456789");
  EXPECT_EQ(DialNumberOf(&card, {}), "555-1234");
  EXPECT_EQ(DialNumberOf(&card, {25, 39}), "1-800-555-0000");
  EXPECT_EQ(DialNumberOf(&card, {0, 3}), "Bob");  // as it stands; too short to pass on
  EXPECT_EQ(DialNumberOf(&card, {34, 74}).size(), kMaxDialNumber);
  EXPECT_EQ(DialNumberOf(&card, {500, 510}), "");  // a selection past this card's text
  EXPECT_EQ(DialNumberOf(&card, {5, 5}), "555-1234");  // a caret is no selection
  EXPECT_EQ(DialNumberOf(nullptr, {}), "");
}

TEST(DialerArguments, OnlyNumbersLongerThanThreeCharacters) {
  EXPECT_TRUE(DialerArguments("").empty());
  EXPECT_TRUE(DialerArguments("Bob").empty());
  EXPECT_EQ(DialerArguments("5551"), std::vector<std::string>{"5551"});
  EXPECT_EQ(DialerArguments("555 1234; rm x"), std::vector<std::string>{"555 1234; rm x"});
}

}  // namespace
