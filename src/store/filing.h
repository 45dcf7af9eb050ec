#pragma once

#include <cstddef>
#include <string_view>

#include "store/card.h"

// Which tab a card belongs under: by the first letter of its text, or, with "Last name" filing,
// by the first letter of the last word of its index line (the first line).

// Leading blanks, tabs, CRs and LFs are passed over; 'A'..'Z' and 'a'..'z' give tabs 0..25,
// anything else OtherTab.
int TabOfFirstLetter(std::string_view text);

// Where the last-name comparison key starts: the word holding the last letter of the first
// line; the key runs from there to the end of the whole text.
std::size_t LastNameKey(std::string_view text);

// The tab of the key's first character, without passing over blanks.
int TabOfLastName(std::string_view text);

int FilingTab(std::string_view text, bool lastNameSort);

// The text cards are compared by: the whole text, or its last-name key.
std::string_view SortText(std::string_view text, bool lastNameSort);

// Moves the tab's cards that belong under another tab to the end of that tab, in list order.
// Cards with empty text stay. A card that cannot be moved (no memory, target tab full) stays.
void RefileTab(CardStore& store, int tab, bool lastNameSort);
