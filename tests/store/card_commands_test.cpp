/*
 * Tests the card commands that sit between the user interface and the card store: inserting,
 * appending, duplicating, deleting and moving cards, and deciding whether a position is on show.
 * The fixture holds a RecordingUi, a fresh CardStore and an AppState. The RecordingUi records
 * status lines and message boxes and supplies canned answers, so the tests can see what the user
 * is told or asked. The AppState's FileModified flag is handed to each command, which must set it
 * only when the store changes.
 */
#include "store/card_commands.h"

#include <gtest/gtest.h>

#include "recording_ui.h"
#include "shell/app_state.h"

namespace {

struct CardCommands : ::testing::Test {
  RecordingUi ui;
  CardStore store;
  AppState state;

  // Appends to the end of the tab and sets the text, so each test can lay out a tab in page order.
  Card* Add(int tab, const char* text) {
    Card* card = TabAppend(store, tab);
    SetCardText(*card, text);
    return card;
  }
};

TEST_F(CardCommands, InsertPutsBlankCardAtTargetAndMarksModified) {
  Add(2, "one");
  Add(2, "two");
  // Position {2, 2} puts the new card second, so "two" moves to third place and is renumbered 3.
  Card* card = InsertCard(store, state, state.FileModified, {2, 2});
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Number, 2);
  EXPECT_EQ(CardText(*TabNth(store, 2, 3)), "two");
  EXPECT_EQ(TabNth(store, 2, 3)->Number, 3);
  EXPECT_TRUE(state.FileModified);
}

TEST_F(CardCommands, FirstCardOfShownTabTakesSlotZero) {
  // Tab 4 is shown with its slot at 3. The first card appended to that empty tab resets the slot
  // to 0. A later insert keeps the slot unless the new card goes in front of the tab's first card.
  state.CurrentTab = 4;
  state.CurrentSlot = 3;
  ASSERT_NE(AppendCard(store, state, state.FileModified), nullptr);
  EXPECT_EQ(state.CurrentSlot, 0);
  state.CurrentSlot = 2;
  ASSERT_NE(InsertCard(store, state, state.FileModified, {4, 2}), nullptr);
  EXPECT_EQ(state.CurrentSlot, 2);  // behind the first
  ASSERT_NE(InsertCard(store, state, state.FileModified, {4, 1}), nullptr);
  EXPECT_EQ(state.CurrentSlot, 0);  // in front of it: the new first card
  state.CurrentSlot = 1;
  ASSERT_NE(InsertCard(store, state, state.FileModified, {5, 1}), nullptr);
  EXPECT_EQ(state.CurrentSlot, 1);  // another tab than the one on show
}

TEST_F(CardCommands, FullStoreChangesNothing) {
  // Fills tab 0 to its limit; both commands must then return null and leave FileModified false.
  for (int i = 0; i < kMaxCardsInTab; ++i) TabAppend(store, 0);
  EXPECT_EQ(InsertCard(store, state, state.FileModified, {0, 1}), nullptr);
  EXPECT_EQ(AppendCard(store, state, state.FileModified), nullptr);
  EXPECT_FALSE(state.FileModified);
}

TEST_F(CardCommands, DuplicateWithAttachmentsCopiesEverythingIndependently) {
  // The copy takes text, attachments, notes and the reserved fields, and lands right after its
  // source as number 2.
  state.settings.DuplicateAttachments = true;
  Card* source = Add(0, "Ann Lee");
  source->AttachmentBlock.resize(2);
  source->AttachmentBlock[0].FileName[0] = 'x';
  source->Notes = "call back";
  source->Reserved19 = 7;
  Card* copy = DuplicateCard(store, {0, 1}, state.settings.DuplicateAttachments, state.FileModified);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Number, 2);
  EXPECT_EQ(CardText(*copy), "Ann Lee");
  EXPECT_EQ(copy->AttachmentCount(), 2);
  EXPECT_EQ(copy->Notes, "call back");
  EXPECT_EQ(copy->Reserved19, 7u);
  // Writing through the copy must not show in the source, so the copy owns its own attachments and
  // notes.
  copy->AttachmentBlock[0].FileName[0] = 'y';
  *copy->Notes = "changed";
  EXPECT_EQ(source->AttachmentBlock[0].FileName[0], 'x');
  EXPECT_EQ(source->Notes, "call back");
  EXPECT_TRUE(state.FileModified);
}

TEST_F(CardCommands, DuplicateWithoutAttachmentsCopiesTextOnly) {
  // DuplicateAttachments keeps the fixture's default, under which the copy gets the text but
  // neither attachments nor notes.
  Card* source = Add(0, "Ann Lee");
  source->AttachmentBlock.resize(1);
  source->Notes = "n";
  Card* copy = DuplicateCard(store, {0, 1}, state.settings.DuplicateAttachments, state.FileModified);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(CardText(*copy), "Ann Lee");
  EXPECT_EQ(copy->AttachmentCount(), 0);
  EXPECT_FALSE(copy->Notes);
}

TEST_F(CardCommands, DuplicateAndDeleteWithoutCardShow946) {
  // Tab 5 is empty, so neither command has a card to act on: each reports one status line, asks
  // nothing and leaves the file unmodified.
  EXPECT_EQ(DuplicateCard(store, {5, 1}, state.settings.DuplicateAttachments, state.FileModified), nullptr);
  EXPECT_FALSE(DeleteCard(store, {5, 1}, state.settings.ConfirmDeletion, state.FileModified));
  EXPECT_EQ(ui.statuses, (std::vector<std::string>{"Please create a card first", "Please create a card first"}));
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_FALSE(state.FileModified);
}

TEST_F(CardCommands, DeleteAsksWhenConfirmationIsOn) {
  Add(1, "  Bea Bird\r\n12 Elm St");
  Add(1, "b");
  Add(1, "");
  // Answers are taken one per question, in order. The first deletion is refused and the second
  // accepted. The third then asks about position 2, which now holds the empty card and shows as
  // "(empty)". The leading blanks of "  Bea Bird" do not appear in the question.
  ui.boxAnswers = {IDNO, IDYES, IDNO};
  EXPECT_FALSE(DeleteCard(store, {1, 1}, state.settings.ConfirmDeletion, state.FileModified));
  EXPECT_EQ(TabCount(store, 1), 3);
  EXPECT_FALSE(state.FileModified);
  EXPECT_TRUE(DeleteCard(store, {1, 1}, state.settings.ConfirmDeletion, state.FileModified));
  EXPECT_FALSE(DeleteCard(store, {1, 2}, state.settings.ConfirmDeletion, state.FileModified));
  // The question names the card by its first line.
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"Do you want to delete this card?\n\nBea Bird",
                                                 "Do you want to delete this card?\n\nBea Bird",
                                                 "Do you want to delete this card?\n\n(empty)"}));
  ASSERT_EQ(TabCount(store, 1), 2);
  // The card that was second is now first and renumbered 1.
  EXPECT_EQ(TabNth(store, 1, 1)->Number, 1);
  EXPECT_TRUE(state.FileModified);

  // With confirmation off the delete goes through without a box, so the recorded boxes stay at
  // three.
  state.settings.ConfirmDeletion = false;
  EXPECT_TRUE(DeleteCard(store, {1, 1}, state.settings.ConfirmDeletion, state.FileModified));
  EXPECT_EQ(ui.boxes.size(), 3u);
}

TEST_F(CardCommands, AppendedCardIsOnShowOnlyOnTheSpread) {
  // With three cards per page and page 1 current, positions 3 and 6 count as on show and 7 does
  // not.
  state.settings.CardsPerPage = 3;
  state.CurrentPage = 1;
  EXPECT_TRUE(PositionOnShow(state, state.settings.CardsPerPage, 3));
  EXPECT_TRUE(PositionOnShow(state, state.settings.CardsPerPage, 6));   // right page
  EXPECT_FALSE(PositionOnShow(state, state.settings.CardsPerPage, 7));
  state.ContentsViewShown = true;
  EXPECT_FALSE(PositionOnShow(state, state.settings.CardsPerPage, 4));  // the right page is the contents list
}

TEST_F(CardCommands, MoveLeavesBlankSourceAndGivesTargetEverything) {
  Card* source = Add(3, "Bob");
  source->AttachmentBlock.resize(1);
  source->Notes = "n";
  source->Reserved5 = 5;
  source->Reserved23 = 9;
  Card* target = TabAppend(store, 7);
  // Moves into the first card of tab 7, whose letter is 'H'. The target takes every field, the
  // reserved ones included. The source is left blank with its reserved fields zeroed.
  MoveCardContents(*source, *target, 7, 1);
  EXPECT_EQ(CardText(*target), "Bob");
  EXPECT_EQ(target->AttachmentCount(), 1);
  EXPECT_EQ(target->Notes, "n");
  EXPECT_EQ(target->Reserved5, 5);
  EXPECT_EQ(target->Reserved23, 9u);
  EXPECT_EQ(target->TabLetter, 'H');
  EXPECT_EQ(target->Number, 1);
  EXPECT_TRUE(CardIsBlank(*source));
  EXPECT_EQ(source->Reserved23, 0u);
}

}  // namespace
