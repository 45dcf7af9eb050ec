#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Card;

// The Dial command's side of the card program: which number of a card goes to the dialer.

inline constexpr std::size_t kMaxDialNumber = 32;

// The first run in `text` that looks like a telephone number: it starts at a digit or at a '('
// followed by a digit and goes on over digits, '-', '*', '#', '(', ')', '/' and blanks (written
// as '-'); the first run with more than 3 digits counts. At most 32 characters; empty when
// there is no such run.
std::string PickOutPhoneNumber(std::string_view text);

// A selection of a card's text, as offsets into its Text.
struct EditSelection {
  int start = 0;
  int end = 0;
};

// The number for `card`: the selected text when there is a selection (at most 32 characters,
// as it stands), else the one picked out of the text. Empty without a card.
std::string DialNumberOf(const Card* card, EditSelection selection);

// The dialer's arguments: the number as one argument when it is longer than 3 characters,
// nothing otherwise.
std::vector<std::string> DialerArguments(std::string_view number);
