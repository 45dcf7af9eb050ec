#pragma once

// A notebook of 65,535 address cards for the search benchmarks.

#include <string>
#include <string_view>

#include "store/card.h"

constexpr const char* kPattern = "smith";

// Address cards of 60 to 120 characters; one in a hundred holds the pattern, one in ten has notes.
inline const CardStore& FullNotebook() {
  static CardStore store = [] {
    CardStore s;
    const char* streets[] = {"Oak Street", "Harbour Road", "Mill Lane", "Station Avenue", "Church Walk"};
    const char* cities[] = {"Northbridge", "Easton", "Westfield", "Southam", "Kingsmere"};
    for (int i = 0; i < kMaxCardsInFile; ++i) {
      const int tab = i % kTabCount;
      Card* card = TabAppend(s, tab);
      std::string text;
      text += static_cast<char>('A' + tab % 26);
      text += "lbright ";
      text += i % 100 == 0 ? "Smith " : "Jones ";
      text += std::to_string(i);
      text += "\r\n";
      text += std::to_string(i % 300);
      text += ' ';
      text += streets[i % 5];
      text += "\r\n";
      text += cities[i % 5];
      text += ' ';
      text += std::to_string(10000 + i);
      text += "\r\n(555) 01";
      text += std::to_string(i % 100);
      SetCardText(*card, text);
      if (i % 10 == 0) card->Notes = "Met at the trade fair; prefers calls in the morning.";
    }
    return s;
  }();
  return store;
}

// What any search must at least do: look for the pattern in every card's text.
inline std::size_t PlainScan(const CardStore& store, std::string_view pattern) {
  std::size_t found = 0;
  for (int tab = 0; tab < kTabCount; ++tab)
    for (const auto& card : store.Tabs[tab].Cards)
      found += std::string_view(card->Text).find(pattern) != std::string_view::npos;
  return found;
}
