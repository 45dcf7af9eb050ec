/*
 * Computes page, slot and card positions for the notebook view from AppState and the card store,
 * with pages and positions 1-based and slots 0-based. In the two-page view pages pair into spreads
 * that start at an odd page, so moves step by two and land on odd pages; with the contents view
 * shown one page is on show and moves step by one. Page moves wrap between the last tab and the
 * first, and the filled-card searches scan tabs in order, wrapping, through Candidate, which skips
 * blank cards and cards already on show.
 */
#include "view/page_model.h"

int VisibleSlots(const AppState& state) {
  int perPage = state.settings.CardsPerPage;
  // With 4 cards per page: 8 slots in the two-page view, 4 with the contents view shown.
  return state.ContentsViewShown ? perPage : 2 * perPage;
}

int SlotPosition(const AppState& state, int slot) {
  // Slots past CardsPerPage fall on the right page: page 3, 4 per page, slot 5 gives 2*4+5+1 = 14,
  // on page 4.
  return (state.CurrentPage - 1) * state.settings.CardsPerPage + slot + 1;
}

int PageOfPosition(const AppState& state, int position) {
  // Position 9 at 4 per page: 8/4+1 = page 3.
  return (position - 1) / state.settings.CardsPerPage + 1;
}

// With 9 cards at 4 per page: (9-1)/4+1 = 3.
int LastPage(const CardStore& store, const AppState& state, int tab) {
  // Truncating division: an empty tab has page 1.
  return (TabCount(store, tab) - 1) / state.settings.CardsPerPage + 1;
}

int LastSpread(const CardStore& store, const AppState& state, int tab) {
  int last = LastPage(store, state, tab);
  // An even last page falls back to the odd page before it: last page 4 gives spread 3.
  return last % 2 == 1 ? last : last - 1;
}

int SpreadStart(const AppState& state, int page) {
  // Page 4 in the two-page view gives 3.
  return state.ContentsViewShown || page % 2 == 1 ? page : page - 1;
}

PagePlace NextPagePlace(const CardStore& store, const AppState& state) {
  int tab = state.CurrentTab;
  int last = LastPage(store, state, tab);
  if (state.ContentsViewShown) {
    if (state.CurrentPage < last) return {tab, state.CurrentPage + 1};
  } else if (state.CurrentPage < last - 1) {
    // Another spread exists only if its left page CurrentPage+2 does: last page 5, current 3 gives
    // 5; current 5 wraps.
    return {tab, state.CurrentPage + 2};
  }
  // Past the end of the tab: page 1 of the next tab, the last tab wrapping to tab 0.
  return {(tab + 1) % kTabCount, 1};
}

PagePlace PriorPagePlace(const CardStore& store, const AppState& state) {
  int tab = state.CurrentTab;
  // Within the tab, one page back with the contents view shown, else one spread back.
  if (state.CurrentPage > 1) return {tab, state.CurrentPage - (state.ContentsViewShown ? 1 : 2)};
  int previous = tab == 0 ? kTabCount - 1 : tab - 1;
  // From page 1 move to the previous tab, tab 0 wrapping to the last, landing on its last page or
  // last spread.
  return {previous, state.ContentsViewShown ? LastPage(store, state, previous) : LastSpread(store, state, previous)};
}

PagePlace LastPagePlace(const CardStore& store, const AppState& state) {
  // Always targets OtherTab, at its last page or, in the two-page view, its last spread.
  return {OtherTab, state.ContentsViewShown ? LastPage(store, state, OtherTab) : LastSpread(store, state, OtherTab)};
}

namespace {

bool OnShow(const AppState& state, int tab, int page) {
  if (tab != state.CurrentTab) return false;
  // In the two-page view the page after CurrentPage is on show as well.
  return page == state.CurrentPage || (!state.ContentsViewShown && page == state.CurrentPage + 1);
}

// The card at 0-based index k of `tab`, when it counts as a target.
std::optional<FilledCardPlace> Candidate(const CardStore& store, const AppState& state, int tab, int k) {
  // TabNth counts from 1, hence k+1.
  const Card* card = TabNth(store, tab, k + 1);
  int page = k / state.settings.CardsPerPage + 1;
  if (!card || CardIsBlank(*card) || OnShow(state, tab, page)) return std::nullopt;
  // The slot is k modulo the slots on show: at 4 per page in the two-page view, k=13 lies on page
  // 4, spread 3 (k 8 to 15), slot 13%8 = 5.
  return FilledCardPlace{{tab, SpreadStart(state, page)}, k % VisibleSlots(state)};
}

}  // namespace

std::optional<FilledCardPlace> NextFilledCard(const CardStore& store, const AppState& state) {
  // The first pass starts at the current page's first card, which Candidate skips as on show, then
  // runs to the last tab; the second wraps from tab 0 through the current tab's earlier cards.
  int firstOnShow = (state.CurrentPage - 1) * state.settings.CardsPerPage;
  for (int tab = state.CurrentTab; tab < kTabCount; ++tab)
    for (int k = tab == state.CurrentTab ? firstOnShow : 0; k < TabCount(store, tab); ++k)
      if (auto found = Candidate(store, state, tab, k)) return found;
  for (int tab = 0; tab <= state.CurrentTab; ++tab)
    for (int k = 0; k < TabCount(store, tab); ++k)
      if (auto found = Candidate(store, state, tab, k)) return found;
  return std::nullopt;
}

std::optional<FilledCardPlace> PrevFilledCard(const CardStore& store, const AppState& state) {
  int firstOnShow = (state.CurrentPage - 1) * state.settings.CardsPerPage;
  // Scans down from the current page's first card and back through the earlier tabs; the second
  // pass wraps from the last tab down to the current tab's later cards.
  for (int tab = state.CurrentTab; tab >= 0; --tab)
    for (int k = tab == state.CurrentTab ? firstOnShow : TabCount(store, tab) - 1; k >= 0; --k)
      if (auto found = Candidate(store, state, tab, k)) return found;
  for (int tab = kTabCount - 1; tab >= state.CurrentTab; --tab)
    for (int k = TabCount(store, tab) - 1; k >= 0; --k)
      if (auto found = Candidate(store, state, tab, k)) return found;
  return std::nullopt;
}

int PageAfterCardsPerPageChange(const AppState& state, int cardsPerPage) {
  // Page 3 at 4 per page shows card 9 first; at 3 per page that is (8)/3+1 = page 3, at 6 per page
  // page 2, which the two-page view moves back to 1.
  int firstShown = (state.CurrentPage - 1) * state.settings.CardsPerPage + 1;
  int page = (firstShown - 1) / cardsPerPage + 1;
  if (!state.ContentsViewShown && page % 2 == 0) --page;
  return page;
}
