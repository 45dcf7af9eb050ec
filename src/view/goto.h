#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "store/card.h"

// Go To: the next card after the current one whose text holds a text.

struct TextMatch {
  const Card* card = nullptr;
  std::size_t offset = 0;
};

// Looks at the cards after `currentPosition` in `currentTab`, then the following tabs, then
// wraps round to tab 0 and goes on up to and including `currentTab`, so that the current
// card and the ones before it come last. Notes are not searched; case does not matter.
std::optional<TextMatch> FindGoToMatch(const CardStore& store, int currentTab, int currentPosition,
                                       std::string_view text);

// Where the view must turn to show the card `number` of the tab of `tabLetter`: the page to turn to (the left-hand page of the
// pair in the two-page view) and the slot of the card on the pages shown.
struct CardPlace {
  int tab = 0;
  int page = 1;
  int slot = 0;
};
CardPlace GoToPlace(char tabLetter, int number, int cardsPerPage, bool contentsViewShown);
