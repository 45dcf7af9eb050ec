/*
 * Checks the structural rules of a CardStore, one pass per tab, and returns a gtest
 * AssertionResult that names the first rule broken and the tab it broke in. Each tab is walked
 * from TabFirst through TabNext, and every card is checked against TabNth, TabIndexOf and its own
 * fields. The tab counts are then summed and compared with TotalCardCount.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "store/card.h"

// The store's invariants: counts and the total, ends, Number = position, TabLetter, NUL-terminated text,
// and the walk from TabFirst by TabNext meeting every card once in order.
inline ::testing::AssertionResult StoreInvariantsHold(const CardStore& store) {
  int total = 0;
  for (int tab = 0; tab < kTabCount; ++tab) {
    int count = TabCount(store, tab);
    // Each end must be null exactly when the count is zero, so a non-null end on an empty tab and
    // a null end on a filled tab both fail.
    if ((TabFirst(store, tab) == nullptr) != (count == 0) || (TabLast(store, tab) == nullptr) != (count == 0))
      return ::testing::AssertionFailure() << "tab " << tab << ": ends do not match count " << count;
    if (TabIsEmpty(store, tab) != (count == 0)) return ::testing::AssertionFailure() << "tab " << tab << ": empty flag";
    int position = 0;
    const Card* previous = nullptr;
    for (const Card* card = TabFirst(store, tab); card; previous = card, card = TabNext(store, tab, card)) {
      ++position;
      // Stops a walk that loops or runs past the count before it can go on for ever.
      if (position > count) return ::testing::AssertionFailure() << "tab " << tab << ": more cards than count";
      if (card != TabNth(store, tab, position) || card->Number != position || TabIndexOf(store, tab, card) != position)
        return ::testing::AssertionFailure() << "tab " << tab << ": card at " << position << " numbered " << card->Number;
      if (card->TabLetter != 'A' + tab) return ::testing::AssertionFailure() << "tab " << tab << ": letter";
      if (card->Text.size() > kMaxCardText || card->Text.find('\0') != std::string::npos)
        return ::testing::AssertionFailure() << "text too long or with a NUL inside";
    }
    if (position != count) return ::testing::AssertionFailure() << "tab " << tab << ": walk found " << position;
    if (count > 0 && previous != TabLast(store, tab)) return ::testing::AssertionFailure() << "tab " << tab << ": last";
    // Positions are 1-based, so both 0 and count + 1 must give null.
    if (TabNth(store, tab, 0) || TabNth(store, tab, count + 1)) return ::testing::AssertionFailure() << "TabNth outside";
    total += count;
  }
  if (TotalCardCount(store) != total)
    return ::testing::AssertionFailure() << "total " << TotalCardCount(store) << " against " << total << " in the tabs";
  return ::testing::AssertionSuccess();
}
