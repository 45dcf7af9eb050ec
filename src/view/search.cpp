#include "view/search.h"

#include <algorithm>
#include <cstring>

namespace {

unsigned char FoldLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c; }

bool EqualFolded(const char* a, const char* b, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (FoldLetter(static_cast<unsigned char>(a[i])) != FoldLetter(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The next position at or after `from` holding `c`, or `end` when there is none.
std::size_t NextByte(std::string_view text, std::size_t from, char c) {
  if (from >= text.size()) return text.size();
  const void* at = std::memchr(text.data() + from, c, text.size() - from);
  return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text.data()) : text.size();
}

std::optional<std::size_t> FindFolded(std::string_view text, std::string_view pattern) {
  const std::size_t last = text.size() - pattern.size();  // the last position the pattern fits at
  const char first = pattern[0];
  const unsigned char folded = FoldLetter(static_cast<unsigned char>(first));
  const bool letter = folded >= 'a' && folded <= 'z';
  const char lower = static_cast<char>(folded);
  const char upper = letter ? static_cast<char>(folded - 32) : lower;

  // Candidates are the places of the first pattern byte in either case; memchr finds them
  // far faster than folding every byte of the text.
  std::size_t nextLower = NextByte(text, 0, lower);
  std::size_t nextUpper = letter ? NextByte(text, 0, upper) : text.size();
  for (;;) {
    std::size_t at = nextLower < nextUpper ? nextLower : nextUpper;
    if (at > last) return std::nullopt;
    if (EqualFolded(text.data() + at + 1, pattern.data() + 1, pattern.size() - 1)) return at;
    if (at == nextLower) nextLower = NextByte(text, at + 1, lower);
    if (at == nextUpper) nextUpper = NextByte(text, at + 1, upper);
  }
}

}  // namespace

std::optional<std::size_t> FindText(std::string_view text, std::string_view pattern, bool caseSensitive) {
  if (text.empty() || pattern.empty() || text.size() < pattern.size()) return std::nullopt;
  if (!caseSensitive) return FindFolded(text, pattern);
  std::size_t at = text.find(pattern);
  if (at == std::string_view::npos) return std::nullopt;
  return at;
}

std::size_t EditorPosition(std::string_view stored, std::size_t offset) {
  offset = std::min(offset, stored.size());
  std::size_t position = offset;
  for (std::size_t i = 0; i + 1 < offset; ++i)
    if (stored[i] == '\r' && stored[i + 1] == '\n') --position;
  return position;
}

std::vector<SearchHit> FindHits(const CardStore& store, std::string_view text, bool caseSensitive,
                                bool withNotes) {
  std::vector<SearchHit> hits;
  for (int tab = 0; tab < kTabCount; ++tab) {
    // A card's Number is its index + 1 and its letter the tab's; taking them from the list
    // keeps the scan on the card texts alone.
    const auto& cards = store.Tabs[tab].Cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const Card& card = *cards[i];
      const auto number = static_cast<std::int16_t>(i + 1);
      if (auto at = FindText(card.Text, text, caseSensitive)) hits.push_back({TabLetterOf(tab), number, false, *at});
      if (withNotes && card.Notes)
        if (auto at = FindText(*card.Notes, text, caseSensitive)) hits.push_back({TabLetterOf(tab), number, true, *at});
    }
  }
  return hits;
}
