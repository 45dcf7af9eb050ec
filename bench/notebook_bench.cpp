// The notebook with a file of 65,535 cards: filling the contents view against walking the store
// to compute every row's text, and one keystroke in a card against the same in a file of 162
// cards. Runs on the offscreen platform unless told other.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "full_notebook.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "view/card_edit.h"
#include "view/contents_view.h"
#include "view/notebook.h"

namespace {

// The program's window over a copy of `cards`, as the program puts it together.
struct Program {
  AppState state;
  CardStore store;
  MainWindow window;
  Notebook* notebook;

  explicit Program(const CardStore& cards)
      : window(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0))) {
    for (int tab = 0; tab < kTabCount; ++tab)
      for (const auto& card : cards.Tabs[tab].Cards) *TabAppend(store, tab) = *card;
    notebook = new Notebook(window.ClientArea(), state, store, window.Layout());
    window.show();
    QCoreApplication::processEvents();
  }
};

const CardStore& SmallNotebook() {
  static CardStore store = [] {
    CardStore s;
    for (int i = 0; i < 27 * 6; ++i) SetCardText(*TabAppend(s, i % kTabCount), "Ann Lee\r\n12 Oak Street\r\nRome");
    return s;
  }();
  return store;
}

// What any contents list must do at least: every row's text, once.
void BM_WalkRowTexts(benchmark::State& state) {
  Program program(FullNotebook());
  ContentsModel rows(program.store, nullptr);
  rows.Refill(true);
  std::size_t characters = 0;
  for (auto _ : state)
    for (int row = 0; row < rows.rowCount(); ++row) characters += rows.RowText(row).size();
  benchmark::DoNotOptimize(characters);
  state.counters["rows"] = rows.rowCount();
}
BENCHMARK(BM_WalkRowTexts)->Unit(benchmark::kMillisecond);

// Switching the contents view on until its rows are drawn.
void BM_FillContentsView(benchmark::State& state) {
  Program program(FullNotebook());
  int rows = 0;
  for (auto _ : state) {
    program.notebook->ToggleContentsView();
    program.notebook->Contents()->viewport()->repaint();
    state.PauseTiming();
    rows = program.notebook->ContentsRows()->rowCount();
    program.notebook->ToggleContentsView();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_FillContentsView)->Unit(benchmark::kMillisecond);

// A character typed into a card and taken out again, up to the card's new text in the store.
void BM_Keystroke(benchmark::State& state) {
  Program program(state.range(0) == 0 ? SmallNotebook() : FullNotebook());
  if (state.range(1) != 0) program.notebook->ToggleContentsView();
  CardEdit* card = program.notebook->CardWindow(0);
  card->setFocus();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    QTest::keyClick(card, Qt::Key_X);
    QTest::keyClick(card, Qt::Key_Backspace);
  }
  state.counters["cards"] = TotalCardCount(program.store);
}
BENCHMARK(BM_Keystroke)->ArgNames({"full", "contents"})->Args({0, 0})->Args({1, 0})->Args({1, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
