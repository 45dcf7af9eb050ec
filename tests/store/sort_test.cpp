/*
 * Tests the collation used for sorting, the swap of card contents, and SortTab. SortTab must leave
 * a tab exactly as SelectionSortTab does: the same contents at each place, equal texts in the same
 * order and the same first renumbered place. Notes carry each card's fill order, and tab letters
 * are set to '?' beforehand. The contents strings therefore show both which card went where and
 * from which place on the tab was renumbered. SortAllTabs is checked to refile every tab first and
 * then sort, reporting one status line per tab and pass.
 */
#include "store/sort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "recording_ui.h"
#include "selection_sort.h"
#include "store/collation.h"
#include "store/filing.h"

namespace {

// Each card's notes name it, so that equal texts can be told apart after the sort.
void FillTab(CardStore& store, int tab, const std::vector<std::string>& texts) {
  // Notes get the count after each append, so the cards are named 1, 2, 3 in fill order.
  for (const std::string& text : texts) {
    Card* card = TabAppend(store, tab);
    SetCardText(*card, text);
    card->Notes = std::to_string(TabCount(store, tab));
  }
}

// Contents in page order (text and the name in its notes), and the tab letters, which show
// from where on the tab was renumbered.
std::vector<std::string> ContentsOf(const CardStore& store, int tab) {
  std::vector<std::string> contents;
  for (const Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c))
    contents.push_back(CardText(*c) + "|" + c->Notes.value_or("") + "|" + c->TabLetter);
  return contents;
}

void MarkTabLetters(CardStore& store, int tab) {
  // Renumbering rewrites the letter, so every card still showing '?' was left alone.
  for (Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c)) c->TabLetter = '?';
}

struct SortTest : ::testing::Test {
  CardStore store;
  // Pins English collation, which the expected orders rely on; TearDown returns to the default.
  void SetUp() override { SetCollationLocale("en_US"); }
  void TearDown() override { SetCollationLocale({}); }

  void Fill(int tab, const std::vector<std::string>& texts) { FillTab(store, tab, texts); }
  std::vector<std::string> Contents(int tab) const { return ContentsOf(store, tab); }
  void MarkLetters(int tab) { MarkTabLetters(store, tab); }
  std::vector<std::string> Texts(int tab) const {
    std::vector<std::string> texts;
    for (const Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c)) texts.push_back(CardText(*c));
    return texts;
  }
};

TEST_F(SortTest, LstrcmpiIgnoresCaseButNotAccentsInTheUsersOrder) {
  EXPECT_EQ(Lstrcmpi("smith", "SMITH"), 0);
  EXPECT_LT(Lstrcmpi("apple", "Banana"), 0);
  // Accents count: the plain and accented forms differ.
  EXPECT_NE(Lstrcmpi("Rene", "Ren\xE9"), 0);
  EXPECT_LT(Lstrcmpi("\xD6sterberg", "Zeller"), 0);  // Ö sorts with O in English
  SetCollationLocale("sv");
  EXPECT_GT(Lstrcmpi("\xD6sterberg", "Zeller"), 0);  // and after Z in Swedish
  // CollationKey orders like Lstrcmpi in the same locale and ignores case.
  EXPECT_GT(CollationKey("\xD6sterberg"), CollationKey("Zeller"));
  EXPECT_EQ(CollationKey("SMITH"), CollationKey("smith"));
}

TEST_F(SortTest, SwapExchangesContentsOnly) {
  Fill(0, {"a", "b"});
  Card& a = *TabNth(store, 0, 1);
  Card& b = *TabNth(store, 0, 2);
  a.Reserved7 = 7;
  a.AttachmentBlock.resize(1);
  // Text, notes and attachments change places, while Reserved7 and Number stay with the card's
  // place.
  SwapCardContents(a, b);
  EXPECT_EQ(CardText(a), "b");
  EXPECT_EQ(a.Notes, "2");
  EXPECT_EQ(a.AttachmentCount(), 0);
  EXPECT_EQ(a.Reserved7, 7u);
  EXPECT_EQ(a.Number, 1);
  EXPECT_EQ(CardText(b), "a");
  EXPECT_EQ(b.Notes, "1");
  EXPECT_EQ(b.AttachmentCount(), 1);
}

TEST_F(SortTest, EqualCardsAreTakenFirstFoundAndSwappedBack) {
  // "b" and "B" compare equal. For place 1 the scan keeps "b" over "B" and picks the smaller "a",
  // swapping places 1 and 3. At place 2 "B" is not replaced by the equal "b". The result is a, B,
  // b, named 3, 2, 1.
  Fill(0, {"b", "B", "a"});
  SortTab(store, 0, false);
  EXPECT_EQ(Contents(0), (std::vector<std::string>{"a|3|A", "B|2|A", "b|1|A"}));
}

TEST_F(SortTest, EmptyTextsGoLast) {
  Fill(0, {"", "delta", "", "Alpha", "charlie", ""});
  SortTab(store, 0, false);
  // An empty text is never taken as smaller, so empty texts end up after every text.
  EXPECT_EQ(Texts(0), (std::vector<std::string>{"Alpha", "charlie", "delta", "", "", ""}));
}

TEST_F(SortTest, SortedTabIsNotTouched) {
  // "baker" and "Baker" are equal, so no swap happens, and the '?' letters show that nothing was
  // renumbered.
  Fill(0, {"Adams", "baker", "Baker", "clark", "", ""});
  MarkLetters(0);
  auto before = Contents(0);
  SortTab(store, 0, false);
  EXPECT_EQ(Contents(0), before);
}

TEST_F(SortTest, RenumbersFromTheFirstPlaceThatChanged) {
  Fill(0, {"a", "b", "d", "c"});
  MarkLetters(0);
  SortTab(store, 0, false);
  // Only places 3 and 4 swap, so renumbering starts at 3: the first two keep '?' and the others
  // get 'A'.
  EXPECT_EQ(Contents(0), (std::vector<std::string>{"a|1|?", "b|2|?", "c|4|A", "d|3|A"}));
}

TEST_F(SortTest, LastNamesCompareFromTheKeyOn) {
  // Tab 18 is 'S'. By last name the keys start at "Smith\r\nZeta", "Smith\r\nBeta", "Sims" and
  // "Saldana". The lines after the name break the tie between the two Smiths.
  Fill(18, {"John Smith\r\nZeta", "Jane Smith\r\nBeta", "Al Sims", "Zoe Saldana"});
  SortTab(store, 18, true);
  EXPECT_EQ(Texts(18), (std::vector<std::string>{"Zoe Saldana", "Al Sims", "Jane Smith\r\nBeta", "John Smith\r\nZeta"}));
}

// The fast sort against the plain selection sort, on many random tabs full of duplicates,
// case variants, empty texts and names with accents, by both rules.
TEST_F(SortTest, MatchesTheSelectionSortOnRandomTabs) {
  // Word lists mix case variants, accented names, empty parts and trailing lines, so many texts
  // compare equal or differ only past the name.
  const std::vector<std::string> first = {"John", "jane", "JOHN", "Ann", "\xC1ngel", "bob", "", "Zo\xEB", "Mr."};
  const std::vector<std::string> last = {"Smith", "smith", "SMITH", "M\xFCller", "Muller", "Lee 3rd", "o'Neil", "", "St"};
  const std::vector<std::string> rest = {"", "\r\nAcme", "\r\nacme", "\r\n555-1234", "\r\n\r\nZ", "\r\n"};
  std::mt19937 random(7);
  auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
  for (int round = 0; round < 400; ++round) {
    bool lastNameSort = round % 2 == 1;
    // Rounds alternate the rule; most tabs hold under 40 cards and the last ten hold 600.
    int size = round < 390 ? static_cast<int>(random() % 40) : 600;
    std::vector<std::string> texts;
    for (int i = 0; i < size; ++i)
      texts.push_back(random() % 6 == 0 ? std::string() : pick(first) + " " + pick(last) + pick(rest));

    CardStore reference, fast;
    for (CardStore* each : {&reference, &fast}) {
      FillTab(*each, 3, texts);
      // Both stores get the same texts and marks, so the comparison also covers where renumbering
      // starts.
      MarkTabLetters(*each, 3);
    }
    SelectionSortTab(reference, 3, lastNameSort);
    SortTab(fast, 3, lastNameSort);
    ASSERT_EQ(ContentsOf(fast, 3), ContentsOf(reference, 3)) << "round " << round;
  }
}

TEST_F(SortTest, SortAllTabsRefilesThenSortsAndReportsEachTab) {
  RecordingUi ui;
  Fill(0, {"zed", "", "anna", "Bob", "adam"});
  Fill(OtherTab, {"123", "bill"});
  // Pass 1 refiles and pass 2 sorts: "Bob" goes to B, "zed" to Z, and "bill" from OtherTab to B,
  // where the sort puts it before "Bob".
  SortAllTabs(store, false);

  EXPECT_EQ(Texts(0), (std::vector<std::string>{"adam", "anna", ""}));
  EXPECT_EQ(Texts(1), (std::vector<std::string>{"bill", "Bob"}));
  EXPECT_EQ(Texts(25), (std::vector<std::string>{"zed"}));
  EXPECT_EQ(Texts(OtherTab), (std::vector<std::string>{"123"}));
  // Two passes over 27 tabs make 54 status lines, with A first and OtherTab, shown as '@', last in
  // each pass.
  ASSERT_EQ(ui.statuses.size(), 54u);
  EXPECT_EQ(ui.statuses[0], "Sorting... (pass 1 of 2 'A')");
  EXPECT_EQ(ui.statuses[26], "Sorting... (pass 1 of 2 '@')");
  EXPECT_EQ(ui.statuses[27], "Sorting... (pass 2 of 2 'A')");
  EXPECT_EQ(ui.statuses[53], "Sorting... (pass 2 of 2 '@')");
  // Afterwards every card is numbered by its place and lettered by its tab.
  for (int tab = 0; tab < kTabCount; ++tab)
    for (Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c)) {
      EXPECT_EQ(c->Number, TabIndexOf(store, tab, c));
      EXPECT_EQ(c->TabLetter, TabLetterOf(tab));
    }
}

}  // namespace
