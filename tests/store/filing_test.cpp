/*
 * Tests how a card's text picks its filing tab, by first letter or by last name, and where the
 * last-name sort key starts. It also tests RefileTab, which moves each card of one tab whose text
 * files elsewhere. A table of texts gives each expected tab and key. A fixture builds tabs in page
 * order and reads their texts back to check where cards ended up and in what order.
 */
#include "store/filing.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// '@' stands for OtherTab in the table; other letters give tabs counted from 'A' = 0.
int Tab(char letter) { return letter == '@' ? OtherTab : letter - 'A'; }

struct FilingCase {
  const char* text;
  char byFirstLetter;
  char byLastName;
  const char* key;
};

// Each row gives the text, its tab by first letter, its tab by last name, and the text from
// LastNameKey's offset on. For "John Smith 123" the key starts at "Smith" and keeps the trailing
// number, filing under S.
const FilingCase kCases[] = {
    {"robert smith", 'R', 'S', "smith"},
    {" \r\nbob", 'B', '@', "\r\nbob"},
    {"\t  zed", 'Z', 'Z', "zed"},
    {"123 Main St", '@', 'S', "St"},
    {"John Smith", 'J', 'S', "Smith"},
    {"Smith, John", 'S', 'J', "John"},
    {"John Smith 123", 'J', 'S', "Smith 123"},
    {"Ann Lee 3rd", 'A', '@', "3rd"},
    {"John Smith\r\nAcme Inc\r\n555-1234", 'J', 'S', "Smith\r\nAcme Inc\r\n555-1234"},
    {"John Smith.\r\nAcme", 'J', 'S', "Smith.\r\nAcme"},
    {"42\r\nAnswer", '@', '@', "42\r\nAnswer"},       // no letter: from the start when it is a digit
    {"-- 42 --", '@', '@', "- 42 --"},               // else from the second character
    {"\r\nSmith", 'S', '@', "\nSmith"},              // empty first line
    {"", '@', '@', ""},
    {"x", 'X', 'X', "x"},
    // Accented letters are part of their word: the key holds the whole name, and a name that
    // begins with one files under OtherTab by either rule.
    {"\xC1ngel", '@', '@', "\xC1ngel"},
    {"Jos\xE9 \xC1ngel", 'J', '@', "\xC1ngel"},
    {"Hans M\xFCller\r\nBerlin", 'H', 'M', "M\xFCller\r\nBerlin"},
    {"Ren\xE9\x65 Lef\xE8vre \xAB", 'R', 'L', "Lef\xE8vre \xAB"},   // « is not a letter
};

TEST(Filing, TabsAndLastNameKeys) {
  for (const FilingCase& c : kCases) {
    SCOPED_TRACE(c.text);
    std::string text = c.text;
    EXPECT_EQ(TabOfFirstLetter(text), Tab(c.byFirstLetter));
    EXPECT_EQ(TabOfLastName(text), Tab(c.byLastName));
    // LastNameKey returns an offset into the text, so the expected key is compared as a suffix.
    EXPECT_EQ(text.substr(LastNameKey(text)), c.key);
    EXPECT_EQ(FilingTab(text, false), Tab(c.byFirstLetter));
    EXPECT_EQ(FilingTab(text, true), Tab(c.byLastName));
  }
}

struct RefileTest : ::testing::Test {
  CardStore store;
  Card* Add(int tab, const char* text) {
    Card* card = TabAppend(store, tab);
    SetCardText(*card, text);
    return card;
  }
  std::vector<std::string> Texts(int tab) {
    std::vector<std::string> texts;
    for (Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c)) texts.push_back(CardText(*c));
    return texts;
  }
};

TEST_F(RefileTest, MovesWholeCardsToTheEndOfTheirTabInListOrder) {
  Add(Tab('B'), "bert");
  Card* smith = Add(Tab('A'), "Smith");
  smith->Reserved5 = 5;
  smith->Reserved7 = 7;
  smith->Reserved19 = 19;
  smith->Reserved23 = 23;
  smith->Notes = "notes";
  smith->AttachmentBlock.resize(2);
  smith->AttachmentBlock[1].FileName[0] = 'f';
  Add(Tab('A'), "");
  Add(Tab('A'), "anna");
  Add(Tab('A'), "bob");
  Add(Tab('A'), "Sally");

  // Cards leave tab A in list order and go to the end of their target tab: "bob" lands after
  // "bert", "Smith" before "Sally". The empty card stays in A, although an empty text's
  // first-letter tab is OtherTab.
  RefileTab(store, Tab('A'), false);

  EXPECT_EQ(Texts(Tab('A')), (std::vector<std::string>{"", "anna"}));
  EXPECT_EQ(Texts(Tab('B')), (std::vector<std::string>{"bert", "bob"}));
  EXPECT_EQ(Texts(Tab('S')), (std::vector<std::string>{"Smith", "Sally"}));
  const Card* moved = TabFirst(store, Tab('S'));
  // The moved card takes its new tab's letter and number but keeps every other field.
  EXPECT_EQ(moved->Number, 1);
  EXPECT_EQ(moved->TabLetter, 'S');
  EXPECT_EQ(moved->Reserved5, 5);
  EXPECT_EQ(moved->Reserved7, 7u);
  EXPECT_EQ(moved->Reserved19, 19u);
  EXPECT_EQ(moved->Reserved23, 23u);
  EXPECT_EQ(moved->Notes, "notes");
  ASSERT_EQ(moved->AttachmentCount(), 2);
  EXPECT_EQ(moved->AttachmentBlock[1].FileName[0], 'f');
  for (int tab : {Tab('A'), Tab('B'), Tab('S')})
    for (Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c)) EXPECT_EQ(c->Number, TabIndexOf(store, tab, c));
}

TEST_F(RefileTest, ByLastName) {
  Add(Tab('R'), "robert smith");
  Add(Tab('R'), "Mary Roe");
  // By last name "robert smith" files under S, while "Mary Roe" already belongs in R.
  RefileTab(store, Tab('R'), true);
  EXPECT_EQ(Texts(Tab('R')), (std::vector<std::string>{"Mary Roe"}));
  EXPECT_EQ(Texts(Tab('S')), (std::vector<std::string>{"robert smith"}));
}

// A move does not change the number of cards, so it must work in a file at its card limit;
// a card whose target tab is full stays where it is.
TEST_F(RefileTest, FullFileStillRefilesAndFullTabKeepsTheCard) {
  for (int i = 0; i < kMaxCardsInTab; ++i) TabAppend(store, Tab('A'));
  for (int i = 0; i < kMaxCardsInTab; ++i) TabAppend(store, Tab('B'));
  SetCardText(*TabNth(store, Tab('A'), 10), "zed");
  SetCardText(*TabNth(store, Tab('A'), 20), "bill");
  Add(Tab('C'), "carl");
  // Tabs A and B are full, and with "carl" the file is at its card limit.
  ASSERT_EQ(TotalCardCount(store), kMaxCardsInFile);

  // "zed" moves to the empty tab Z. "bill" would go to B, which is full, so it stays, moving up
  // from 20 to 19 because "zed" left place 10.
  RefileTab(store, Tab('A'), false);

  EXPECT_EQ(TotalCardCount(store), kMaxCardsInFile);
  EXPECT_EQ(Texts(Tab('Z')), (std::vector<std::string>{"zed"}));
  EXPECT_EQ(CardText(*TabNth(store, Tab('A'), 19)), "bill");
  EXPECT_EQ(TabCount(store, Tab('A')), kMaxCardsInTab - 1);
}

}  // namespace
