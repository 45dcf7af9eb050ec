// Sorting one tab of 30,000 cards: the plain selection sort against SortTab, on the same cards,
// with a check that both leave the same contents in the same places.

#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>
#include <vector>

#include "store/selection_sort.h"

namespace {

// Every card goes into tab 0.
constexpr int kCards = 30000;

// Joins count parts from the pool and capitalises the first letter; every part starts lowercase,
// so the shift is always valid. count must be at least 1.
std::string Syllables(std::mt19937& random, int count) {
  static const char* const kParts[] = {"an", "be", "cor", "da", "el", "fi", "gun", "ha", "is", "jo", "ka", "lee",
                                       "mo", "ner", "o", "pa", "qui", "ro", "sa", "ti", "u", "ver", "wi", "zo"};
  std::string word;
  for (int i = 0; i < count; ++i) word += kParts[random() % std::size(kParts)];
  word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// Random names from small pools, so that many cards are equal; about one card in ten is empty.
std::vector<std::string> RandomCards() {
  std::mt19937 random(2024);
  std::vector<std::string> first, last, company;
  // 80 first and 150 last names give at most 12,000 name pairs for about 27,000 non-empty cards,
  // so many texts repeat.
  for (int i = 0; i < 80; ++i) first.push_back(Syllables(random, 2));
  for (int i = 0; i < 150; ++i) last.push_back(Syllables(random, 3));
  for (int i = 0; i < 12; ++i) company.push_back(Syllables(random, 2) + " Inc.");
  std::vector<std::string> texts;
  for (int i = 0; i < kCards; ++i) {
    if (random() % 10 == 0) {
      texts.emplace_back();
      continue;
    }
    std::string text = first[random() % first.size()] + " " + last[random() % last.size()];
    // One card in three adds a company line and a one-digit phone line.
    if (random() % 3 == 0) text += "\r\n" + company[random() % company.size()] + "\r\n555-" + std::to_string(random() % 10);
    texts.push_back(text);
  }
  return texts;
}

void FillTab(CardStore& store, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    Card* card = TabAppend(store, 0);
    SetCardText(*card, texts[i]);
    // Because SameContents also compares notes, equal texts must land in the same order under both
    // sorts.
    card->Notes = std::to_string(i);  // tells equal texts apart
  }
}

// Compares text and notes position by position, using TabNth's 1-based positions, then checks that
// both tabs hold the same count.
bool SameContents(const CardStore& a, const CardStore& b) {
  for (int n = 1; n <= TabCount(a, 0); ++n)
    if (CardText(*TabNth(a, 0, n)) != CardText(*TabNth(b, 0, n)) || TabNth(a, 0, n)->Notes != TabNth(b, 0, n)->Notes)
      return false;
  return TabCount(a, 0) == TabCount(b, 0);
}

// SelectionSortTab and SortTab share this signature of store, tab and last-name flag, so one timer
// serves both.
double Seconds(void (*sort)(CardStore&, int, bool), CardStore& store, bool lastNameSort) {
  auto start = std::chrono::steady_clock::now();
  sort(store, 0, lastNameSort);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_SortTab(benchmark::State& state) {
  bool lastNameSort = state.range(0) != 0;
  // Set before either sort runs, so both compare under the same collation.
  SetCollationLocale("en_US");
  std::vector<std::string> texts = RandomCards();
  for (auto _ : state) {
    // Fresh stores each iteration, filled outside the timed spans.
    CardStore reference, fast;
    FillTab(reference, texts);
    FillTab(fast, texts);
    double referenceTime = Seconds(SelectionSortTab, reference, lastNameSort);
    double fastTime = Seconds(SortTab, fast, lastNameSort);
    // Only SortTab's time is reported as the iteration time.
    state.SetIterationTime(fastTime);
    if (!SameContents(reference, fast)) state.SkipWithError("SortTab and the selection sort disagree");
    // The reference time is in seconds and SortTab's in milliseconds; with one iteration, these
    // counters hold that single run.
    state.counters["reference_s"] = referenceTime;
    state.counters["sort_ms"] = fastTime * 1000;
    state.counters["ratio"] = referenceTime / fastTime;
  }
  state.SetLabel(lastNameSort ? "last name" : "first letter");
}

// Arg 0 sorts by first letter and Arg 1 by last name, with one iteration each.
BENCHMARK(BM_SortTab)->Arg(0)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
