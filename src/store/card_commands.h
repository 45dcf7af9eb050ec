#pragma once

#include "shell/app_state.h"
#include "store/card.h"

// The Card menu's commands on the store: each changes one tab and sets FileModified when the
// store changed. Bringing the pages and the contents list up to date is the view's part.

// Where Insert, Duplicate and Delete act: the card at `position` (1-based) of `tab`.
struct CardTarget {
  int tab = 0;
  int position = 1;
};

// Insert (71): a blank card at the target's position, after the last card when the position
// lies beyond it. None when the store has no room (nothing changes then).
Card* InsertCard(CardStore& store, AppState& state, CardTarget target);

// Append (72): a blank card at the end of CurrentTab. None when the store has no room.
Card* AppendCard(CardStore& store, AppState& state);

// Duplicate (73): a copy of the target card right behind it; the whole contents with
// DuplicateAttachments, else the text only. With no card at the target, status 946 and none.
Card* DuplicateCard(CardStore& store, AppState& state, CardTarget target);

// Delete (74): asks 947 when ConfirmDeletion is on; with no card at the target, status 946.
// Returns whether a card was removed.
bool DeleteCard(CardStore& store, AppState& state, CardTarget target);

// Whether the card at `position` of CurrentTab lies on the page(s) on show.
bool PositionOnShow(const AppState& state, int position);

// Moves a dragged card's contents onto a blank card at `position` of `tab`: the target takes
// the whole record but its place, the source is left blank (its attachments and notes now
// belong to the target).
void MoveCardContents(Card& source, Card& target, int tab, int position);
