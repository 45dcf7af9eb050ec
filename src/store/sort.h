#pragma once

#include "store/card.h"

// Sorting the cards of a tab, and the two passes of File > Sort.

// Exchanges the two cards' text, attachments and notes; position, tab letter and the reserved
// fields stay with the place.
void SwapCardContents(Card& a, Card& b);

// Sorts one tab in place by exchanging contents: cards with text in ascending order
// (Lstrcmpi of the whole texts, or of their last-name keys), cards with empty text after them.
// The result is that of a selection sort which takes the first of equal minima and swaps it
// with the card at the front of the unsorted part (so B1 B2 A gives A B2 B1), computed in
// O(n log n) comparisons. A tab that is already in order is left untouched.
void SortTab(CardStore& store, int tab, bool lastNameSort);

// Pass 1 files every card under the tab its index line calls for, pass 2 sorts every tab;
// the status line tells the pass and the tab. The caller redraws and marks the file changed.
void SortAllTabs(CardStore& store, bool lastNameSort);
