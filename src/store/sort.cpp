#include "store/sort.h"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "platform/messages.h"
#include "store/collation.h"
#include "store/filing.h"

namespace {

constexpr int kNoText = INT_MAX;  // the rank of an empty text, and of a place already sorted

// Rank of each card's key among the tab's keys (equal keys, equal ranks), kNoText for an empty
// text. Each key is made once; after that cards compare as integers.
std::vector<int> RankCards(const CardStore& store, int tab, bool lastNameSort) {
  int n = TabCount(store, tab);
  std::vector<std::string> keys(n);
  std::vector<int> withText;
  for (int i = 0; i < n; ++i) {
    const Card* card = TabNth(store, tab, i + 1);
    if (card->Text[0] == '\0') continue;
    keys[i] = CollationKey(SortText(card->Text, lastNameSort));
    withText.push_back(i);
  }
  std::sort(withText.begin(), withText.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::vector<int> rank(n, kNoText);
  for (std::size_t k = 0; k < withText.size(); ++k)
    rank[withText[k]] = k > 0 && keys[withText[k]] == keys[withText[k - 1]] ? rank[withText[k - 1]] : static_cast<int>(k);
  return rank;
}

// A tree of minima over the places of a tab: the root names the place with the smallest rank,
// the first such place when several share it.
class MinimumTree {
 public:
  explicit MinimumTree(const std::vector<int>& rank) : size_(1) {
    while (size_ < rank.size()) size_ *= 2;
    rank_.assign(size_, kNoText);
    std::copy(rank.begin(), rank.end(), rank_.begin());
    node_.assign(2 * size_, 0);
    for (std::size_t i = 0; i < size_; ++i) node_[size_ + i] = i;
    for (std::size_t i = size_ - 1; i > 0; --i) node_[i] = Better(node_[2 * i], node_[2 * i + 1]);
  }
  std::size_t Minimum() const { return node_[1]; }
  int Rank(std::size_t place) const { return rank_[place]; }
  void Set(std::size_t place, int rank) {
    rank_[place] = rank;
    for (std::size_t i = (size_ + place) / 2; i > 0; i /= 2) node_[i] = Better(node_[2 * i], node_[2 * i + 1]);
  }

 private:
  std::size_t Better(std::size_t a, std::size_t b) const { return rank_[b] < rank_[a] ? b : a; }
  std::size_t size_;
  std::vector<int> rank_;
  std::vector<std::size_t> node_;
};

}  // namespace

void SwapCardContents(Card& a, Card& b) {
  std::swap(a.Text, b.Text);
  std::swap(a.AttachmentBlock, b.AttachmentBlock);
  std::swap(a.Notes, b.Notes);
}

void SortTab(CardStore& store, int tab, bool lastNameSort) {
  int n = TabCount(store, tab);
  if (n == 0) return;
  // Plays the selection sort on ranks: at each place o the minimum of the unsorted places is
  // the first smallest rank at or after o; its contents and o's change places. Sorted places
  // leave the tree, so the root always answers for the unsorted part.
  MinimumTree tree(RankCards(store, tab, lastNameSort));
  int first = 0;
  for (int o = 0; o < n; ++o) {
    std::size_t best = tree.Minimum();
    if (tree.Rank(best) == kNoText) break;  // only empty texts are left, and they stay
    if (best != static_cast<std::size_t>(o)) {
      if (first == 0) first = o + 1;
      SwapCardContents(*TabNth(store, tab, o + 1), *TabNth(store, tab, static_cast<int>(best) + 1));
      tree.Set(best, tree.Rank(o));
    }
    tree.Set(o, kNoText);
  }
  if (first != 0) TabRenumber(store, tab, first);
}

void SortAllTabs(CardStore& store, bool lastNameSort) {
  for (int tab = 0; tab < kTabCount; ++tab) {
    ShowStatus(929, {TabLabelOf(tab)});
    RefileTab(store, tab, lastNameSort);
  }
  for (int tab = 0; tab < kTabCount; ++tab) {
    ShowStatus(930, {TabLabelOf(tab)});
    SortTab(store, tab, lastNameSort);
  }
}
