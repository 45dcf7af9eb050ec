#pragma once

#include <cstdint>

#include "store/card.h"

// The Card menu's commands on the store: each changes one tab and sets `fileModified` when the
// store changed. Bringing the pages and the contents list up to date is the view's part.

// Where the notebook stands: the tab on show, its left page, the slot with the focus, and
// whether the right page holds the contents list.
struct NotebookPosition {
  std::int16_t CurrentTab = 0;
  std::int16_t CurrentPage = 1;
  std::uint16_t CurrentSlot = 0;
  bool ContentsViewShown = false;
};

// Where Insert, Duplicate and Delete act: the card at `position` (1-based) of `tab`.
struct CardTarget {
  int tab = 0;
  int position = 1;
};

// Insert (71): a blank card at the target's position, after the last card when the position
// lies beyond it. None when the store has no room (nothing changes then).
Card* InsertCard(CardStore& store, NotebookPosition& at, bool& fileModified, CardTarget target);

// Append (72): a blank card at the end of CurrentTab. None when the store has no room.
Card* AppendCard(CardStore& store, NotebookPosition& at, bool& fileModified);

// Duplicate (73): a copy of the target card right behind it; the whole contents with
// `duplicateAttachments`, else the text only. With no card at the target, status 946 and none.
Card* DuplicateCard(CardStore& store, CardTarget target, bool duplicateAttachments, bool& fileModified);

// Delete (74): asks 947 first when `confirm`; with no card at the target, status 946.
// Returns whether a card was removed.
bool DeleteCard(CardStore& store, CardTarget target, bool confirm, bool& fileModified);

// Whether the card at `position` of CurrentTab lies on the page(s) on show.
bool PositionOnShow(const NotebookPosition& at, int cardsPerPage, int position);

// Moves a dragged card's contents onto a blank card at `position` of `tab`: the target takes
// the whole record but its place, the source is left blank (its attachments and notes now
// belong to the target).
void MoveCardContents(Card& source, Card& target, int tab, int position);
