// The Search dialog filling its hit list from a notebook of 65,535 cards, against a plain scan
// of every card's text for the same pattern. Runs on the offscreen platform unless told other.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "full_notebook.h"
#include "view/search_dialog.h"

namespace {

// "smith" is on one card in a hundred; every card's text has a line break.
const char* PatternOf(const benchmark::State& state) { return state.range(0) == 0 ? kPattern : "\r\n"; }

void BM_PlainScan(benchmark::State& state) {
  const CardStore& store = FullNotebook();
  const char* pattern = PatternOf(state);
  for (auto _ : state) benchmark::DoNotOptimize(PlainScan(store, pattern));
}
BENCHMARK(BM_PlainScan)->ArgName("every_card")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One search as the user starts it: the list is emptied, filled and drawn again.
void BM_SearchDialog(benchmark::State& state) {
  const CardStore& store = FullNotebook();
  std::string searchText;
  FNDLGSEARCH dialog(nullptr, store, searchText);
  dialog.show();
  QCoreApplication::processEvents();
  const std::string pattern = PatternOf(state);
  int hits = 0;
  for (auto _ : state) {
    hits = dialog.FillHits(pattern, false, false);
    QCoreApplication::processEvents();
  }
  state.counters["hits"] = hits;
}
BENCHMARK(BM_SearchDialog)->ArgName("every_card")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
