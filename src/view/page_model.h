#pragma once

#include <optional>

#include "shell/app_state.h"
#include "store/card.h"

// Which cards the open notebook shows and where page turns lead: the arithmetic of pages and
// slots, kept apart from the widgets so that it can be checked without a display.

// Card slots on show: both pages' in the two-page view, the left page's in the contents view.
int VisibleSlots(const AppState& state);
// Position in CurrentTab of the card shown in `slot`.
int SlotPosition(const AppState& state, int slot);
// The page that holds the card at `position` (1-based).
int PageOfPosition(const AppState& state, int position);

// The last page of a tab (an empty tab still has one) and the left page of its last spread.
int LastPage(const CardStore& store, const AppState& state, int tab);
int LastSpread(const CardStore& store, const AppState& state, int tab);
// The page the left side shows for `page`: itself in the contents view, else the odd page of
// its spread.
int SpreadStart(const AppState& state, int page);

struct PagePlace {
  int tab = 0;
  int page = 1;
  bool operator==(const PagePlace&) const = default;
};

// Next Page, Prior Page and Last Page: through the whole notebook, wrapping between the last
// tab and the first.
PagePlace NextPagePlace(const CardStore& store, const AppState& state);
PagePlace PriorPagePlace(const CardStore& store, const AppState& state);
PagePlace LastPagePlace(const CardStore& store, const AppState& state);

// The nearest page, forward or backward, that holds a non-blank card not on show, and the
// slot that card will take. None when every such card is on show.
struct FilledCardPlace {
  PagePlace place;
  int slot = 0;
};
std::optional<FilledCardPlace> NextFilledCard(const CardStore& store, const AppState& state);
std::optional<FilledCardPlace> PrevFilledCard(const CardStore& store, const AppState& state);

// The left page after switching to `cardsPerPage`, keeping the first card on show in view.
int PageAfterCardsPerPageChange(const AppState& state, int cardsPerPage);
