/*
 * Keeps the cards of each tab as a vector of pointers into fixed-size blocks of Card, in tab
 * order. Each card's Number is its 1-based place in its tab, and TabRenumber restores this after
 * every insert or removal; lookups go through Number, so the numbering must stay current. A
 * removed card is blanked and its place goes onto Spare, and NewPlace reuses it before taking
 * fresh places from the last block. Total counts the cards of all tabs against kMaxCardsInFile;
 * kMaxCardsInTab limits each tab.
 */
#include "store/card.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <utility>

namespace {

std::vector<Card*>& CardsOf(CardStore& store, int tab) { return store.Tabs[tab].Cards; }
const std::vector<Card*>& CardsOf(const CardStore& store, int tab) { return store.Tabs[tab].Cards; }

bool RoomForOneMore(const CardStore& store, int tab) {
  // Both the tab's limit and the file's limit must leave room.
  return CardsOf(store, tab).size() < kMaxCardsInTab && store.Total < kMaxCardsInFile;
}

// The place of a new blank card: a spare one, or the next of the last block. Throws
// std::bad_alloc, with the store unchanged, when no block can be had.
Card* NewPlace(CardStore& store) {
  if (!store.Spare.empty()) {
    Card* card = store.Spare.back();
    store.Spare.pop_back();
    return card;
  }
  if (store.Blocks.empty() || store.UsedInLastBlock == kCardsPerBlock) {
    // Spare is reserved for every place of all blocks, the new one included, before the block is
    // added. For example, with 2 blocks it reserves 3 blocks' worth. Release's push_back then
    // never reallocates, and a throw here leaves the store unchanged.
    std::size_t places = (store.Blocks.size() + 1) * kCardsPerBlock;
    if (store.Spare.capacity() < places) store.Spare.reserve(std::max(places, 2 * store.Spare.capacity()));
    store.Blocks.push_back(std::make_unique<Card[]>(kCardsPerBlock));
    store.UsedInLastBlock = 0;
  }
  // UsedInLastBlock counts the places handed out from the last block; the block itself is never
  // shrunk.
  return &store.Blocks.back()[store.UsedInLastBlock++];
}

// Blanks a card taken out of its tab and keeps its place for the next new card.
void Release(CardStore& store, Card* card) {
  *card = Card();
  store.Spare.push_back(card);  // never grows: room was reserved with the block
  // Total drops here; the caller must still take the pointer out of the tab's vector.
  --store.Total;
}

// Links a new blank card in at index `at` (0-based); none when it cannot be had.
Card* InsertBlank(CardStore& store, int tab, std::size_t at) {
  if (!RoomForOneMore(store, tab)) return nullptr;
  auto& cards = CardsOf(store, tab);
  try {
    // Room is reserved before NewPlace, so the insert below cannot throw after a place is taken
    // and lose it. Capacity grows to at least 16, then doubles.
    if (cards.size() == cards.capacity()) cards.reserve(std::max<std::size_t>(16, cards.size() * 2));
    Card* card = NewPlace(store);
    card->TabLetter = TabLetterOf(tab);
    cards.insert(cards.begin() + static_cast<std::ptrdiff_t>(at), card);
    ++store.Total;
    // Renumbering starts at the new card's 1-based place (at + 1) and covers every card after it.
    TabRenumber(store, tab, static_cast<int>(at) + 1);
    return card;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

char TabLetterOf(int tab) { return static_cast<char>('A' + tab); }
// The tab's letter stays 'A' + tab; only the label of OtherTab shows '@'.
char TabLabelOf(int tab) { return tab == OtherTab ? '@' : static_cast<char>('A' + tab); }

const Card* TabFirst(const CardStore& store, int tab) {
  const auto& cards = CardsOf(store, tab);
  return cards.empty() ? nullptr : cards.front();
}

const Card* TabLast(const CardStore& store, int tab) {
  const auto& cards = CardsOf(store, tab);
  return cards.empty() ? nullptr : cards.back();
}

// A card's neighbours are found by its Number; a card that is not in the tab has none.
const Card* TabNext(const CardStore& store, int tab, const Card* card) {
  // The last card's Number + 1 is past the end, so TabNth returns null there.
  return TabIndexOf(store, tab, card) ? TabNth(store, tab, card->Number + 1) : nullptr;
}

const Card* TabPrev(const CardStore& store, int tab, const Card* card) {
  return TabIndexOf(store, tab, card) ? TabNth(store, tab, card->Number - 1) : nullptr;
}

std::int16_t TabCount(const CardStore& store, int tab) {
  return static_cast<std::int16_t>(CardsOf(store, tab).size());
}

bool TabIsEmpty(const CardStore& store, int tab) { return CardsOf(store, tab).empty(); }

std::uint32_t TabCollapsed(const CardStore& store, int tab) { return store.Tabs[tab].Collapsed; }

void SetTabCollapsed(CardStore& store, int tab, std::uint32_t value) { store.Tabs[tab].Collapsed = value; }

int TabIndexOf(const CardStore& store, int tab, const Card* card) {
  if (!card) return 0;
  const Card* at = TabNth(store, tab, card->Number);
  // A card counts as in the tab only when the card at its Number is that very pointer; a stale
  // Number or a card of another tab gives 0.
  return at == card ? card->Number : 0;
}

bool TabHasText(const CardStore& store, int tab) {
  for (const auto& card : CardsOf(store, tab))
    if (card->Text[0] != '\0') return true;
  return false;
}

const Card* TabNth(const CardStore& store, int tab, int n) {
  const auto& cards = CardsOf(store, tab);
  if (n < 1 || static_cast<std::size_t>(n) > cards.size()) return nullptr;
  return cards[n - 1];
}

// The changeable forms find the card as the const ones do; the store they were handed is theirs to change.
Card* TabFirst(CardStore& store, int tab) { return const_cast<Card*>(TabFirst(std::as_const(store), tab)); }
Card* TabLast(CardStore& store, int tab) { return const_cast<Card*>(TabLast(std::as_const(store), tab)); }
Card* TabNext(CardStore& store, int tab, const Card* card) {
  return const_cast<Card*>(TabNext(std::as_const(store), tab, card));
}
Card* TabPrev(CardStore& store, int tab, const Card* card) {
  return const_cast<Card*>(TabPrev(std::as_const(store), tab, card));
}
Card* TabNth(CardStore& store, int tab, int n) { return const_cast<Card*>(TabNth(std::as_const(store), tab, n)); }

Card* TabInsertFront(CardStore& store, int tab) { return InsertBlank(store, tab, 0); }

Card* TabAppend(CardStore& store, int tab) { return InsertBlank(store, tab, CardsOf(store, tab).size()); }

Card* TabInsertAt(CardStore& store, int tab, int n) {
  // Out-of-range places are pulled in: with 5 cards, n = 9 appends as card 6, and n = 0 inserts at
  // the front.
  if (n <= 1) return TabInsertFront(store, tab);
  if (n > TabCount(store, tab)) return TabAppend(store, tab);
  return InsertBlank(store, tab, static_cast<std::size_t>(n - 1));
}

// Inserting after card n means taking place n + 1, which appends when n is the last.
Card* TabInsertAfter(CardStore& store, int tab, int n) { return TabInsertAt(store, tab, n + 1); }

Card* TabRemoveFirst(CardStore& store, int tab) {
  auto& cards = CardsOf(store, tab);
  if (cards.empty()) return nullptr;
  Release(store, cards.front());
  cards.erase(cards.begin());
  TabRenumber(store, tab, 1);
  // Returns the new first card, or null when the tab is now empty.
  return TabFirst(store, tab);
}

Card* TabRemoveLast(CardStore& store, int tab) {
  auto& cards = CardsOf(store, tab);
  if (cards.empty()) return nullptr;
  Release(store, cards.back());
  cards.pop_back();
  // Returns the new last card; no renumbering is needed because the others keep their places.
  return TabLast(store, tab);
}

Card* TabRemove(CardStore& store, int tab, Card* card) {
  if (!card || TabIsEmpty(store, tab) || TabIndexOf(store, tab, card) == 0) return nullptr;
  if (card == TabFirst(store, tab)) return TabRemoveFirst(store, tab);
  if (card == TabLast(store, tab)) return TabRemoveLast(store, tab);
  // Release blanks the card, so its place must be read before it.
  int position = card->Number;
  auto& cards = CardsOf(store, tab);
  Release(store, card);
  cards.erase(cards.begin() + (position - 1));
  TabRenumber(store, tab, position);
  // Returns the card that moved into the removed one's place; it exists, because the last card was
  // handled above.
  return TabNth(store, tab, position);
}

Card* TabRemoveNth(CardStore& store, int tab, int n) {
  Card* card = TabNth(store, tab, n);
  return card ? TabRemove(store, tab, card) : nullptr;
}

std::optional<Card> TabDetach(CardStore& store, int tab, Card* card) {
  if (TabIndexOf(store, tab, card) == 0) return std::nullopt;
  // The contents are moved out before TabRemove blanks the card and returns its place to Spare.
  std::optional<Card> taken = std::move(*card);
  TabRemove(store, tab, card);
  return taken;
}

void TabClear(CardStore& store, int tab) {
  // Nothing is renumbered, because no cards are left.
  for (Card* card : CardsOf(store, tab)) Release(store, card);
  CardsOf(store, tab).clear();
}

int TabRenumber(CardStore& store, int tab, int n) {
  auto& cards = CardsOf(store, tab);
  if (n < 1) return n;
  // For example, with 3 cards and n = 2, cards 2 and 3 get Numbers 2 and 3 and the result is 4.
  // When n is past the end, n comes back unchanged.
  for (std::size_t i = static_cast<std::size_t>(n - 1); i < cards.size(); ++i) {
    cards[i]->Number = static_cast<std::int16_t>(i + 1);
    cards[i]->TabLetter = TabLetterOf(tab);
    n = static_cast<int>(i) + 2;
  }
  return n;
}

// Every card goes, and with them the blocks they lived in.
void ClearAllTabs(CardStore& store) {
  // The tabs' pointers into the blocks are dropped before the blocks are freed.
  for (TabList& list : store.Tabs) list.Cards.clear();
  store.Blocks.clear();
  store.UsedInLastBlock = 0;
  store.Spare.clear();
  store.Total = 0;
}

std::uint16_t TotalCardCount(const CardStore& store) { return static_cast<std::uint16_t>(store.Total); }

std::uint16_t CountCardsWithExtras(const CardStore& store) {
  std::uint16_t count = 0;
  for (const TabList& list : store.Tabs)
    for (const auto& card : list.Cards)
      if (CardHasExtras(*card)) ++count;
  return count;
}

// Extras are an attachment block or notes; text alone is not an extra.
bool CardHasExtras(const Card& card) { return !card.AttachmentBlock.empty() || card.Notes; }

bool CardIsBlank(const Card& card) { return !CardHasExtras(card) && card.Text.empty(); }

void FillNewFile(CardStore& store, int initialAllocation) {
  ClearAllTabs(store);
  // Each tab gets up to initialAllocation blank cards; TabAppend returns null once a limit or
  // memory runs out, and the loop just goes on.
  for (int tab = 0; tab < kTabCount; ++tab)
    for (int i = 0; i < initialAllocation; ++i) TabAppend(store, tab);
}

const std::string& CardText(const Card& card) { return card.Text; }

bool SetCardText(Card& card, std::string_view text) {
  // Text stops at the first NUL. Text still longer than kMaxCardText is refused and leaves the
  // card as it was.
  text = text.substr(0, text.find('\0'));
  if (text.size() > kMaxCardText) return false;
  card.Text.assign(text.data(), text.size());
  return true;
}

char* CopyWithCrLf(std::string_view text, char* to) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      *to++ = text[i];
      continue;
    }
    // A lone CR, a lone LF and a CR LF pair each become one CR LF. "a\nb\r\nc\r" becomes
    // "a\r\nb\r\nc\r\n", while LF CR gives two line breaks. `to` needs room for twice the input.
    to = std::copy_n("\r\n", 2, to);
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
  }
  return to;
}

std::string WithCrLf(std::string_view text) {
  // In the worst case every character is a line break, so twice the size is enough; the string is
  // then cut to what was written.
  std::string out(2 * text.size(), '\0');
  out.resize(CopyWithCrLf(text, out.data()) - out.data());
  return out;
}
