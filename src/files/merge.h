#pragma once

#include <cstdint>
#include <string_view>

#include "files/file_outcome.h"
#include "store/card.h"

// Merging another card file into the open one: where each incoming card goes, and what
// happens to duplicates (asked through AskMerge, 1 replace, 2 add new, 3 skip, and 10, 20, 30
// for the same answer to all further duplicates).

// One merge in progress; made anew for every file read, so the answer starts at 0.
struct MergeState {
  bool lastNameSort = false;     // duplicates compare from their last-name keys on
  std::uint16_t MergeChoice = 0;  // the answer that holds, 0 before the first question
  bool storeChanged = false;      // some card of the store was added or replaced
};

// Where a merged card goes: the card that receives it, or none, with `skip` telling a card the
// user chose to skip from one there was no room for.
struct MergeTarget {
  Card* card = nullptr;
  bool skip = false;
};

// Two texts are duplicates when they compare equal ignoring case (whole, or from their
// last-name keys on).
bool IsDuplicate(std::string_view a, std::string_view b, bool lastNameSort);

// Finds the card of the store that receives an incoming card with `text`: the first duplicate
// in the tab the text files under, replaced or with a new card put before it, as the user
// answers; or a new card at the end of that tab when there is no duplicate.
MergeTarget FindMergeTarget(CardStore& store, std::string_view text, MergeState& merge);

// Merges every card of `incoming` into the store, each where FindMergeTarget puts it (a new
// merge: the answer about duplicates is asked afresh). A replaced card takes the incoming text
// and notes and gives up its attachments. Counts the cards added for 941; NoRoomForCards when the
// store takes no more.
ReadOutcome MergeCards(const CardStore& incoming, CardStore& store, bool lastNameSort);
