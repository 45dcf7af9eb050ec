#include "store/filing.h"

#include <utility>

namespace {

bool IsAsciiLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The accented letters of the code page (Š Œ Ž š œ ž Ÿ ª µ º À..Ö Ø..ö ø..ÿ). They belong to the
// word they stand in, so a key never starts in the middle of a name such as Müller or Ángel;
// for choosing a tab they are not letters, so such a name still files under OtherTab.
bool IsAccentedLetter(unsigned char c) {
  switch (c) {
    case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F:
    case 0xAA: case 0xB5: case 0xBA:
      return true;
    default:
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

bool IsWordLetter(unsigned char c) { return IsAsciiLetter(c) || IsAccentedLetter(c); }
bool IsWordChar(unsigned char c) { return IsWordLetter(c) || IsDigit(c); }

int TabOfLetter(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a';
  return OtherTab;
}

// Moves a card's contents into a new card at the end of tab `to` and removes the old card.
void MoveCard(CardStore& store, int from, Card* card, int to) {
  if (TabCount(store, to) >= kMaxCardsInTab) return;
  Card* moved = TabAppend(store, to);
  std::optional<Card> original;
  if (!moved && TotalCardCount(store) == kMaxCardsInFile) {
    // A full file has no room for the new card beside the old one; a move does not change
    // the total, so take the old one out first.
    int position = card->Number;
    original = TabDetach(store, from, card);
    card = &*original;
    moved = TabAppend(store, to);
    if (!moved) moved = TabInsertAt(store, from, position);  // no memory: back where it was
  }
  if (!moved) return;
  std::int16_t number = moved->Number;
  char letter = moved->TabLetter;
  *moved = std::move(*card);
  moved->Number = number;
  moved->TabLetter = letter;
  if (!original) TabRemove(store, from, card);
}

}  // namespace

int TabOfFirstLetter(std::string_view text) {
  std::size_t i = text.find_first_not_of(" \t\r\n");
  return i == std::string_view::npos ? OtherTab : TabOfLetter(static_cast<unsigned char>(text[i]));
}

std::size_t LastNameKey(std::string_view text) {
  if (text.empty()) return 0;
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  std::size_t end = text.find_first_of("\r\n");
  if (end == std::string_view::npos) end = text.size();

  // Back from the end of the first line to its last letter; the first character is not tested.
  std::size_t p = end;
  while (p > 0) {
    --p;
    if (p == 0 || IsWordLetter(at(p))) break;
  }
  // Back to the start of that word.
  while (p > 0 && IsWordChar(at(p))) --p;
  return IsWordChar(at(p)) ? p : p + 1;
}

int TabOfLastName(std::string_view text) {
  std::size_t key = LastNameKey(text);
  return key < text.size() ? TabOfLetter(static_cast<unsigned char>(text[key])) : OtherTab;
}

int FilingTab(std::string_view text, bool lastNameSort) {
  return lastNameSort ? TabOfLastName(text) : TabOfFirstLetter(text);
}

std::string_view SortText(std::string_view text, bool lastNameSort) {
  return lastNameSort ? text.substr(LastNameKey(text)) : text;
}

void RefileTab(CardStore& store, int tab, bool lastNameSort) {
  for (Card* card = TabFirst(store, tab); card;) {
    Card* next = TabNext(store, tab, card);
    if (card->Text[0] != '\0') {
      int target = FilingTab(card->Text, lastNameSort);
      if (target != tab) MoveCard(store, tab, card, target);
    }
    card = next;
  }
}
