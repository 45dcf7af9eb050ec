#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "store/card.h"

// Finding cards by their text, shared by Go To and Search.

// The position of the first occurrence of `pattern` in `text`, or none; an empty text or
// pattern never matches. Without case sensitivity only 'A'..'Z' match 'a'..'z': every other
// byte, accented letters included, must be equal.
std::optional<std::size_t> FindText(std::string_view text, std::string_view pattern, bool caseSensitive);

// Where a character offset of stored text (a CR LF line break counts two) lies in an editor
// that shows every line break as one character.
std::size_t EditorPosition(std::string_view stored, std::size_t offset);

// One match of a search: the card it lies in (by tab letter and Number, so that it leads to
// whatever card holds that place later), whether it lies in the notes, and where.
struct SearchHit {
  char TabLetter = 'A';
  std::int16_t Number = 0;
  bool InNotes = false;
  std::size_t Offset = 0;
};

// Every match in the notebook, tab by tab and card by card; a card's text comes before its
// notes, and the notes are looked at only when `withNotes` is set.
std::vector<SearchHit> FindHits(const CardStore& store, std::string_view text, bool caseSensitive,
                                bool withNotes);
