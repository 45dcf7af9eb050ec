#pragma once

#include "store/card.h"
#include "store/collation.h"
#include "store/filing.h"
#include "store/sort.h"

// The plain selection sort that SortTab must match card for card: about n*n/2 comparisons,
// each finding the keys anew and comparing them with Lstrcmpi.
inline void SelectionSortTab(CardStore& store, int tab, bool lastNameSort) {
  if (TabIsEmpty(store, tab)) return;
  int first = 0;
  for (Card* o = TabFirst(store, tab); o; o = TabNext(store, tab, o)) {
    Card* best = o;
    for (Card* i = TabNext(store, tab, o); i; i = TabNext(store, tab, i)) {
      if (i->Text[0] == '\0') continue;
      if (best->Text[0] == '\0' || Lstrcmpi(SortText(best->Text, lastNameSort), SortText(i->Text, lastNameSort)) > 0)
        best = i;
    }
    if (best != o) {
      if (first == 0) first = o->Number;
      SwapCardContents(*best, *o);
    }
  }
  if (first != 0) TabRenumber(store, tab, first);
}
