// Searching a notebook of 65,535 cards, against a plain scan of every card's text for the same
// pattern (the least any search must do). Search should stay within a small factor of it.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "store/card.h"
#include "view/search.h"

namespace {

constexpr const char* kPattern = "smith";

// Address cards of 60 to 120 characters; one in a hundred holds the pattern, one in ten has notes.
const CardStore& FullNotebook() {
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

void BM_PlainScan(benchmark::State& state) {
  const CardStore& store = FullNotebook();
  for (auto _ : state) {
    std::size_t found = 0;
    for (int tab = 0; tab < kTabCount; ++tab)
      for (const auto& card : store.Tabs[tab].Cards)
        found += std::string_view(card->Text).find(kPattern) != std::string_view::npos;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_PlainScan)->Unit(benchmark::kMillisecond);

void BM_FindHits(benchmark::State& state) {
  const CardStore& store = FullNotebook();
  const bool caseSensitive = state.range(0) != 0;
  const bool withNotes = state.range(1) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(FindHits(store, kPattern, caseSensitive, withNotes));
}
BENCHMARK(BM_FindHits)->ArgNames({"case", "notes"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);

}  // namespace
