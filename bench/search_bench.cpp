// Searching a notebook of 65,535 cards, against a plain scan of every card's text for the same
// pattern (the least any search must do). Search should stay within a small factor of it.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "full_notebook.h"
#include "view/search.h"

namespace {

void BM_PlainScan(benchmark::State& state) {
  const CardStore& store = FullNotebook();
  std::string pattern = kPattern;
  benchmark::DoNotOptimize(pattern);  // as unknown to the compiler as the user's text is
  for (auto _ : state) benchmark::DoNotOptimize(PlainScan(store, pattern));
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
