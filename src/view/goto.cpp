/*
 * Finds the next card holding a text in tab order, wrapping round, and works out the page and slot
 * that show a tab's card number.
 */
#include "view/goto.h"

#include "view/search.h"

namespace {

std::optional<TextMatch> FindFrom(const CardStore& store, int tab, const Card* card, std::string_view text) {
  for (; card; card = TabNext(store, tab, card))
    if (auto at = FindText(card->Text, text, false)) return TextMatch{card, *at};
  return std::nullopt;
}

}  // namespace

std::optional<TextMatch> FindGoToMatch(const CardStore& store, int currentTab, int currentPosition,
                                       std::string_view text) {
  if (auto match = FindFrom(store, currentTab, TabNth(store, currentTab, currentPosition + 1), text)) return match;
  for (int tab = currentTab + 1; tab < kTabCount; ++tab)
    if (auto match = FindFrom(store, tab, TabFirst(store, tab), text)) return match;
  for (int tab = 0; tab <= currentTab; ++tab)
    if (auto match = FindFrom(store, tab, TabFirst(store, tab), text)) return match;
  return std::nullopt;
}

CardPlace GoToPlace(char tabLetter, int number, int cardsPerPage, bool contentsViewShown) {
  const int tab = tabLetter - 'A';
  const int n = number;
  // Contents view, one page at a time: card 7 at 3 per page gives page (7 - 1) / 3 + 1 = 3, slot
  // 0.
  if (contentsViewShown) return {tab, (n - 1) / cardsPerPage + 1, (n - 1) % cardsPerPage};
  const int p = (n - 1) / cardsPerPage;
  // Two-page view: card 7 at 2 per page gives p = 3, which is odd, so page 3, the left of pages 3
  // and 4, and slot 6 % 4 = 2, the right page's first slot.
  return {tab, p % 2 == 0 ? p + 1 : p, (n - 1) % (2 * cardsPerPage)};
}
