/*
 * Tests FindGoToMatch and GoToPlace. FindGoToMatch searches card texts starting with the card
 * after the current one, goes on through the later tabs, then wraps round and tries the current
 * card last. GoToPlace turns a tab letter and a card number into the tab, page and slot that show
 * that card.
 */
#include "view/goto.h"

#include <gtest/gtest.h>

namespace {

// Three tabs of three cards: A1 A2 A3, B1 B2 B3, C1 C2 C3, each card's text its own name.
struct GoToStore : ::testing::Test {
  CardStore store;
  void SetUp() override {
    for (int tab = 0; tab < 3; ++tab)
      for (int n = 1; n <= 3; ++n) SetCardText(*TabAppend(store, tab), std::string(1, 'A' + tab) + std::to_string(n));
  }
  Card* Card_(int tab, int n) { return TabNth(store, tab, n); }
  // Appends " target" to the card's own name, so a marked card reads, for example, "B3 target".
  void Mark(int tab, int n) { SetCardText(*Card_(tab, n), CardText(*Card_(tab, n)) + " target"); }
};

TEST_F(GoToStore, TakesTheNextCardAfterTheCurrentOneFirst) {
  Mark(0, 1);
  Mark(1, 3);
  Mark(2, 1);
  auto match = FindGoToMatch(store, 1, 2, "TARGET");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->card, Card_(1, 3));
  // Offset 3 is where "target" begins in "B3 target", found with an upper-case query.
  EXPECT_EQ(match->offset, 3u);
}

TEST_F(GoToStore, GoesOnInTheFollowingTabsBeforeWrapping) {
  Mark(0, 3);
  Mark(2, 2);
  auto match = FindGoToMatch(store, 1, 1, "target");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->card, Card_(2, 2));
}

TEST_F(GoToStore, WrapsRoundAndLooksAtTheCurrentCardLast) {
  Mark(1, 2);
  auto match = FindGoToMatch(store, 1, 2, "target");
  ASSERT_TRUE(match) << "a text only in the current card is found after wrapping";
  EXPECT_EQ(match->card, Card_(1, 2));

  Mark(0, 2);
  match = FindGoToMatch(store, 1, 2, "target");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->card, Card_(0, 2));

  EXPECT_FALSE(FindGoToMatch(store, 1, 2, "nowhere"));
}

TEST_F(GoToStore, DoesNotSearchNotes) {
  Card_(2, 1)->Notes = "target";
  // C1's text is just "C1"; the word is only in its notes, so nothing matches.
  EXPECT_FALSE(FindGoToMatch(store, 0, 1, "target"));
}

TEST(GoToPlace, PagePairAndSlotForThreeCardsPerPage) {
  struct Case {
    int number;
    bool contents;
    CardPlace expected;
  } cases[] = {
      {10, false, {3, 3, 3}},  // pages 3 and 4, the first card of the right-hand page
      {10, true, {3, 4, 0}},
      {1, false, {3, 1, 0}},
      {4, false, {3, 1, 3}},
      {7, false, {3, 3, 0}},
      {6, true, {3, 2, 2}},
  };
  for (const auto& c : cases) {
    // At three cards a page, card 10 is on page 4. Outside the contents view the spread starts on
    // odd page 3 and slots run 0 to 5 across both pages, giving slot 3. In the contents view it is
    // page 4, slot 0.
    CardPlace place = GoToPlace('D', c.number, 3, c.contents);
    EXPECT_EQ(place.tab, c.expected.tab);
    EXPECT_EQ(place.page, c.expected.page) << "card " << c.number << " contents " << c.contents;
    EXPECT_EQ(place.slot, c.expected.slot) << "card " << c.number << " contents " << c.contents;
  }
}

}  // namespace
