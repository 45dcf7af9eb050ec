/*
 * Merges the cards of one store into another. For each incoming card, FindMergeTarget searches the
 * tab the card would be filed under for a duplicate, asks what to do, and returns the card to
 * fill, a new card, or a skip. MergeState carries the answer from card to card: a value below 10
 * asks again at the next duplicate, while 10, 20 and 30 hold for the rest of the merge. MergeCards
 * copies the attachment, notes and text into each target and counts the cards added for 941.
 */
#include "files/merge.h"

#include "platform/messages.h"
#include "platform/text_utils.h"
#include "store/collation.h"
#include "store/filing.h"

bool IsDuplicate(std::string_view a, std::string_view b, bool lastNameSort) {
  // Two cards are duplicates when the texts they are sorted by match under Lstrcmpi, ignoring
  // case.
  return Lstrcmpi(SortText(a, lastNameSort), SortText(b, lastNameSort)) == 0;
}

MergeTarget FindMergeTarget(CardStore& store, std::string_view text, MergeState& merge) {
  int tab = FilingTab(text, merge.lastNameSort);
  for (Card* card = TabFirst(store, tab); card; card = TabNext(store, tab, card)) {
    if (!IsDuplicate(card->Text, text, merge.lastNameSort)) continue;
    if (merge.MergeChoice < 10) merge.MergeChoice = static_cast<std::uint16_t>(AskMerge(FirstLineOf(text)));
    switch (merge.MergeChoice) {
      case 1:
      case 10:
        return {card};
      case 2:
      case 20:
        return {TabInsertAt(store, tab, card->Number)};
      case 3:
      case 30:
        return {nullptr, true};
      // Any answer outside these six values moves on to the tab's next card, and the card may end
      // up appended.
      default:  // no answer could be had: look further
        break;
    }
  }
  // No duplicate, or no answer that settled it: the card goes at the tab's end. A null result here
  // means there is no room.
  return {TabAppend(store, tab)};
}

ReadOutcome MergeCards(const CardStore& incoming, CardStore& store, bool lastNameSort) {
  MergeState merge{lastNameSort};
  int countBefore = TotalCardCount(store);
  for (int tab = 0; tab < kTabCount; ++tab)
    for (const Card* card = TabFirst(incoming, tab); card; card = TabNext(incoming, tab, card)) {
      MergeTarget target = FindMergeTarget(store, card->Text, merge);
      if (target.skip) continue;
      // Stops at the first card without room. The cards merged before it stay, and no count is
      // shown.
      if (!target.card) return {.status = ReadStatus::NoRoomForCards};
      target.card->AttachmentBlock = card->AttachmentBlock;
      target.card->Notes = card->Notes;
      SetCardText(*target.card, card->Text);
    }
  // The count is the growth of the store. With 5 incoming cards of which 2 replace, 1 is skipped
  // and 2 are added, 941 shows 2.
  return {.countMessage = 941, .count = TotalCardCount(store) - countBefore};
}
