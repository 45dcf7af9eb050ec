#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The card store: the open card file's cards in 27 tabs, A to Z and OtherTab ("@").

constexpr int kTabCount = 27;
constexpr int OtherTab = 26;
constexpr int kMaxCardText = 1024;        // characters, without the NUL
constexpr int kMaxCardsInTab = 32767;     // Number is a signed 16-bit field in the file
constexpr int kMaxCardsInFile = 65535;    // the file header counts cards in a word

// Show commands of an attachment's program window.
enum ShowCommandValue : std::uint16_t { SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3 };

struct Attachment {
  std::uint16_t Reserved = 0;
  std::uint16_t MinimizeOnLaunch = 0;
  std::uint16_t ShowCommand = SW_SHOWNORMAL;
  char FileName[128] = {};
  char Description[64] = {};
};

struct Card {
  std::uint16_t RecordLength = 0;  // set by the file writer, not kept up to date in memory
  char TabLetter = 'A';            // 'A' + tab index, '[' for OtherTab
  std::int16_t Number = 0;         // 1-based position in the tab
  std::uint16_t Reserved5 = 0;     // the four reserved fields travel unchanged
  std::uint32_t Reserved7 = 0;
  std::vector<Attachment> AttachmentBlock;  // AttachmentCount entries
  std::optional<std::string> Notes;         // no NUL inside; none when the card has no notes
  std::uint32_t Reserved19 = 0;
  std::uint32_t Reserved23 = 0;
  // At most kMaxCardText characters and no NUL inside (c_str() gives the NUL-terminated form);
  // lines separated by CR LF. Held by size so that a file of many short cards stays small.
  // Set it through SetCardText, which keeps those rules.
  std::string Text;

  std::uint16_t AttachmentCount() const { return static_cast<std::uint16_t>(AttachmentBlock.size()); }
};

// One tab's cards in page order. The tab holds the places of its cards, which live in the
// store's blocks: positional access is direct, and a card stays where it is while others come
// and go. A card's Number is its index + 1, which is also how TabNext finds its successor.
struct TabList {
  std::vector<Card*> Cards;
  std::uint32_t Collapsed = 0;  // the contents view's state; survives closing and opening files
};

constexpr int kCardsPerBlock = 256;

// The cards are made a block at a time, so that a file of many cards costs a few allocations,
// not one a card; the place of a card taken out is blanked and used for the next new one.
// Change the store only through the functions below, which keep these fields in step.
struct CardStore {
  TabList Tabs[kTabCount];
  std::vector<std::unique_ptr<Card[]>> Blocks;
  int UsedInLastBlock = 0;
  std::vector<Card*> Spare;  // blank places; room for all of them is reserved with each block
  int Total = 0;             // cards in all tabs
};

char TabLetterOf(int tab);          // 'A'..'Z', '[' for OtherTab
char TabLabelOf(int tab);           // 'A'..'Z', '@' for OtherTab

// Finding a card gives a card that can be changed only from a store that can be changed.
const Card* TabFirst(const CardStore& store, int tab);
Card* TabFirst(CardStore& store, int tab);
const Card* TabLast(const CardStore& store, int tab);
Card* TabLast(CardStore& store, int tab);
const Card* TabNext(const CardStore& store, int tab, const Card* card);
Card* TabNext(CardStore& store, int tab, const Card* card);
const Card* TabPrev(const CardStore& store, int tab, const Card* card);
Card* TabPrev(CardStore& store, int tab, const Card* card);
std::int16_t TabCount(const CardStore& store, int tab);
bool TabIsEmpty(const CardStore& store, int tab);
std::uint32_t TabCollapsed(const CardStore& store, int tab);
void SetTabCollapsed(CardStore& store, int tab, std::uint32_t value);
int TabIndexOf(const CardStore& store, int tab, const Card* card);
bool TabHasText(const CardStore& store, int tab);
const Card* TabNth(const CardStore& store, int tab, int n);
Card* TabNth(CardStore& store, int tab, int n);

// Inserts return the new blank card, or none when memory or the file format's limits
// (kMaxCardsInTab, kMaxCardsInFile) do not allow another card; the store is then unchanged.
Card* TabInsertFront(CardStore& store, int tab);
Card* TabAppend(CardStore& store, int tab);
Card* TabInsertAt(CardStore& store, int tab, int n);
Card* TabInsertAfter(CardStore& store, int tab, int n);

Card* TabRemoveFirst(CardStore& store, int tab);
Card* TabRemoveLast(CardStore& store, int tab);
Card* TabRemove(CardStore& store, int tab, Card* card);
Card* TabRemoveNth(CardStore& store, int tab, int n);
// Takes the card out of its tab and gives its contents to the caller; none when the card is not
// in the tab.
std::optional<Card> TabDetach(CardStore& store, int tab, Card* card);
void TabClear(CardStore& store, int tab);
int TabRenumber(CardStore& store, int tab, int n);

void ClearAllTabs(CardStore& store);
std::uint16_t TotalCardCount(const CardStore& store);
std::uint16_t CountCardsWithExtras(const CardStore& store);
bool CardIsBlank(const Card& card);
// The card has attachments or notes (it shows a paper clip).
bool CardHasExtras(const Card& card);

// Empties the store and gives every tab `initialAllocation` blank cards, tab 0 first.
void FillNewFile(CardStore& store, int initialAllocation);

// The card's text; and setting it: the text up to its first NUL. A text longer than
// kMaxCardText characters is refused (false) and the card keeps the text it had.
const std::string& CardText(const Card& card);
bool SetCardText(Card& card, std::string_view text);
// The text with every line break (CR LF, a lone CR, a lone LF) written as a card's CR LF; and
// the same copied to `to`, which has room for twice the text, giving the end of the copy.
std::string WithCrLf(std::string_view text);
char* CopyWithCrLf(std::string_view text, char* to);
