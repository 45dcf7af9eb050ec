/*
 * Tests the page arithmetic on an AppState and a CardStore, with no widgets. It covers which card
 * positions a page shows, the last page or spread of a tab, turning by page or by spread with
 * wrap-round between tabs, finding the next card that has content, and keeping the first shown
 * card when cards per page change. Outside the contents view two pages show together and turns
 * move by spreads that start on odd pages; inside it a single page shows.
 */
#include "view/page_model.h"

#include <gtest/gtest.h>

namespace {

struct PageModel : ::testing::Test {
  CardStore store;
  AppState state;

  void Fill(int tab, int count, const char* text = "") {
    for (int i = 0; i < count; ++i) SetCardText(*TabAppend(store, tab), text);
  }
  void At(int tab, int page) {
    state.CurrentTab = static_cast<std::int16_t>(tab);
    state.CurrentPage = static_cast<std::int16_t>(page);
  }
};

TEST_F(PageModel, SlotsAndPositions) {
  state.settings.CardsPerPage = 3;
  At(0, 3);
  EXPECT_EQ(VisibleSlots(state), 6);
  // At three a page, page 3 starts at card (3-1)*3+1 = 7, and slot 5, on the right page, holds
  // card 7+5 = 12.
  EXPECT_EQ(SlotPosition(state, 0), 7);
  EXPECT_EQ(SlotPosition(state, 5), 12);
  state.ContentsViewShown = true;
  EXPECT_EQ(VisibleSlots(state), 3);
  EXPECT_EQ(PageOfPosition(state, 7), 3);
}

TEST_F(PageModel, LastPageOfEmptyTabIsOne) {
  // An empty tab still counts as one page and one spread.
  EXPECT_EQ(LastPage(store, state, 4), 1);
  EXPECT_EQ(LastSpread(store, state, 4), 1);
  Fill(4, 7);  // three per page: pages 1..3
  EXPECT_EQ(LastPage(store, state, 4), 3);
  EXPECT_EQ(LastSpread(store, state, 4), 3);
  Fill(4, 3);  // ten cards: four pages
  // Ten cards fill pages 1 to 4, and the last spread still starts at page 3.
  EXPECT_EQ(LastSpread(store, state, 4), 3);
}

TEST_F(PageModel, NextAndPriorPageWrapAroundTheNotebook) {
  Fill(OtherTab, 7);
  At(OtherTab, 3);  // the last spread of "@" shows pages 3 and 4
  EXPECT_EQ(NextPagePlace(store, state), (PagePlace{0, 1}));
  At(0, 1);
  EXPECT_EQ(PriorPagePlace(store, state), (PagePlace{OtherTab, 3}));
  state.ContentsViewShown = true;
  EXPECT_EQ(PriorPagePlace(store, state), (PagePlace{OtherTab, 3}));
  At(OtherTab, 2);
  EXPECT_EQ(NextPagePlace(store, state), (PagePlace{OtherTab, 3}));
  EXPECT_EQ(PriorPagePlace(store, state), (PagePlace{OtherTab, 1}));
}

TEST_F(PageModel, TwoPageViewTurnsBySpreads) {
  Fill(2, 13);  // five pages
  At(2, 1);
  EXPECT_EQ(NextPagePlace(store, state), (PagePlace{2, 3}));
  At(2, 3);
  EXPECT_EQ(NextPagePlace(store, state), (PagePlace{2, 5}));
  At(2, 5);
  EXPECT_EQ(NextPagePlace(store, state), (PagePlace{3, 1}));
  EXPECT_EQ(PriorPagePlace(store, state), (PagePlace{2, 3}));
  At(3, 1);  // empty tab before: one page
  // From the first page of tab 3, prior goes to the last spread of tab 2: thirteen cards make
  // pages 1 to 5, and 5 starts the final spread.
  EXPECT_EQ(PriorPagePlace(store, state), (PagePlace{2, 5}));
  At(2, 1);
  EXPECT_EQ(PriorPagePlace(store, state), (PagePlace{1, 1}));
}

TEST_F(PageModel, LastPageOfTheOtherTab) {
  Fill(OtherTab, 7);
  EXPECT_EQ(LastPagePlace(store, state), (PagePlace{OtherTab, 3}));
  state.ContentsViewShown = true;
  EXPECT_EQ(LastPagePlace(store, state), (PagePlace{OtherTab, 3}));
  // Seven cards make three pages, so single page and spread both end at 3. At ten cards the two
  // views differ: page 4 against spread 3.
  Fill(OtherTab, 3);
  EXPECT_EQ(LastPagePlace(store, state), (PagePlace{OtherTab, 4}));
  state.ContentsViewShown = false;
  EXPECT_EQ(LastPagePlace(store, state), (PagePlace{OtherTab, 3}));
  TabClear(store, OtherTab);
  EXPECT_EQ(LastPagePlace(store, state), (PagePlace{OtherTab, 1}));
}

TEST_F(PageModel, NextFilledCardSkipsBlankAndShownCards) {
  Fill(0, 6);
  SetCardText(*TabNth(store, 0, 2), "on show");
  Fill(1, 10);
  SetCardText(*TabNth(store, 1, 9), "later");  // index 8: page 3, slot 2
  At(0, 1);
  auto found = NextFilledCard(store, state);
  ASSERT_TRUE(found);
  // Tab 0's six cards are all in the spread on show and are skipped. Card 9 of tab 1 is on page 3
  // (cards 7 to 9), in the third slot.
  EXPECT_EQ(found->place, (PagePlace{1, 3}));
  EXPECT_EQ(found->slot, 2);

  At(1, 3);  // now everything non-blank other than this spread lies behind: wraps
  found = NextFilledCard(store, state);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->place, (PagePlace{0, 1}));
  EXPECT_EQ(found->slot, 1);

  found = PrevFilledCard(store, state);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->place, (PagePlace{0, 1}));
}

TEST_F(PageModel, FilledCardWithEverythingOnShowGoesNowhere) {
  Fill(5, 4, "x");
  At(5, 1);
  // All four cards of tab 5 lie within the spread on show, so neither direction finds a card.
  EXPECT_FALSE(NextFilledCard(store, state));
  EXPECT_FALSE(PrevFilledCard(store, state));
  TabNth(store, 5, 1)->Notes = "";
  SetCardText(*TabNth(store, 5, 1), "");
  EXPECT_FALSE(NextFilledCard(store, state));  // notes alone count, but it is on show
}

TEST_F(PageModel, FilledCardInContentsViewUsesSinglePages) {
  Fill(0, 6);
  TabNth(store, 0, 5)->AttachmentBlock.resize(1);  // page 2, slot 1
  state.ContentsViewShown = true;
  At(0, 1);
  auto found = NextFilledCard(store, state);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->place, (PagePlace{0, 2}));
  EXPECT_EQ(found->slot, 1);
}

TEST_F(PageModel, CardsPerPageChangeKeepsFirstShownCard) {
  state.settings.CardsPerPage = 3;
  At(0, 3);  // cards 7..9 first
  // At two a page card 7 is on page 4, which is lowered to odd page 3 to start a spread. In the
  // contents view it stays 4, and at one a page it is 7.
  EXPECT_EQ(PageAfterCardsPerPageChange(state, 2), 3);  // page 4 lowered to 3
  state.ContentsViewShown = true;
  EXPECT_EQ(PageAfterCardsPerPageChange(state, 2), 4);
  EXPECT_EQ(PageAfterCardsPerPageChange(state, 1), 7);
}

}  // namespace
