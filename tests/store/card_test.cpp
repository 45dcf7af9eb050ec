/*
 * Tests the card store's per-tab lists: inserting and removing at either end, at a position or
 * beside a card, counting, renumbering, the file format's limits, blank cards, text limits and
 * line-break handling. The main test drives random operations and compares each result with a
 * plain vector of card pointers. After every step, StoreInvariantsHold must pass and each position
 * must hold the very card the vector predicts. The other tests pin down the edge cases one at a
 * time.
 */
#include "store/card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "store/store_invariants.h"

namespace {

using Model = std::vector<Card*>;

// Fails unless the invariants hold, the tab has as many cards as the model, and each position,
// counted from 1, holds the same card pointer.
void ExpectMatches(const CardStore& store, int tab, const Model& model) {
  ASSERT_TRUE(StoreInvariantsHold(store));
  ASSERT_EQ(TabCount(store, tab), static_cast<int>(model.size()));
  for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(TabNth(store, tab, static_cast<int>(i) + 1), model[i]);
}

// Null past the end, as the store returns when no card is there.
Card* NthOr(const Model& model, std::size_t i) { return i < model.size() ? model[i] : nullptr; }

}  // namespace

// Random inserts and removes checked against a plain vector after every step: positions,
// results and invariants must be exactly as a doubly linked list with renumbering gives them.
TEST(CardStore, OperationsKeepInvariantsAndReturnWhatTheListWould) {
  CardStore store;
  // Fixed seed, so a failure repeats step for step.
  std::mt19937 random(7);
  for (int tab : {0, OtherTab}) {
    Model model;
    for (int step = 0; step < 3000; ++step) {
      int count = static_cast<int>(model.size());
      // n runs from -1 to count + 2, so positions before the first and past the last are tried as
      // well as every valid one.
      int n = std::uniform_int_distribution<int>(-1, count + 2)(random);
      // Index where TabInsertAt must place the card. Out-of-range n is clamped, so with 3 cards n
      // = -1 gives index 0, the front, and n = 5 gives index 3, the end.
      std::size_t at = static_cast<std::size_t>(std::clamp(n, 1, count + 1) - 1);
      switch (std::uniform_int_distribution<int>(0, 8)(random)) {
        case 0: {
          Card* card = TabInsertFront(store, tab);
          model.insert(model.begin(), card);
          break;
        }
        case 1:
          model.push_back(TabAppend(store, tab));
          break;
        case 2:
          model.insert(model.begin() + static_cast<std::ptrdiff_t>(at), TabInsertAt(store, tab, n));
          break;
        case 3: {
          // TabInsertAfter places the card after position n, so the index is one further on: n of
          // 0 or less inserts at the front, n of count or more at the end.
          std::size_t after = static_cast<std::size_t>(std::clamp(n + 1, 1, count + 1) - 1);
          model.insert(model.begin() + static_cast<std::ptrdiff_t>(after), TabInsertAfter(store, tab, n));
          break;
        }
        case 4: {
          Card* result = TabRemoveFirst(store, tab);
          if (!model.empty()) model.erase(model.begin());
          // TabRemoveFirst returns the new first card, or null when the tab is or becomes empty.
          ASSERT_EQ(result, NthOr(model, 0));
          break;
        }
        case 5: {
          Card* result = TabRemoveLast(store, tab);
          if (!model.empty()) model.pop_back();
          // TabRemoveLast returns the new last card, or null once nothing is left.
          ASSERT_EQ(result, model.empty() ? nullptr : model.back());
          break;
        }
        case 6:
        case 7: {
          // TabRemove by card, or TabRemoveNth by a position that may lie outside.
          bool byCard = step % 2 == 0;
          std::size_t i = static_cast<std::size_t>(n - 1);
          bool exists = n >= 1 && n <= count;
          Card* result = byCard ? TabRemove(store, tab, exists ? model[i] : nullptr) : TabRemoveNth(store, tab, n);
          if (!exists) {
            ASSERT_EQ(result, nullptr);
            break;
          }
          // The removal returns the card that took the removed one's place, or the one before it
          // when the removed card was last. A sole card has neither, and NthOr then gives null.
          bool wasLast = i + 1 == model.size() && i > 0;
          model.erase(model.begin() + static_cast<std::ptrdiff_t>(i));
          ASSERT_EQ(result, wasLast ? model.back() : NthOr(model, i));
          break;
        }
        case 8:
          // TabRenumber returns the number after the last card when n names a card, and otherwise
          // gives n back: with 5 cards, n = 2 returns 6 and n = 7 returns 7.
          ASSERT_EQ(TabRenumber(store, tab, n), n >= 1 && n <= count ? count + 1 : n);
          break;
      }
      // An insert that returned null would have put null in the model; here every insert must
      // succeed.
      ASSERT_EQ(std::find(model.begin(), model.end(), nullptr), model.end());
      ExpectMatches(store, tab, model);
      // Every thousandth step the tab is cleared, so the empty-tab and refill paths are covered
      // too.
      if (step % 1000 == 999) {
        TabClear(store, tab);
        model.clear();
        ExpectMatches(store, tab, model);
      }
    }
  }
}

TEST(CardStore, EdgesOfInsertAndRemove) {
  CardStore store;
  // The first card of an empty tab is both first and last, numbered 1, blank, and lettered by its
  // tab: tab 3 is 'D'.
  Card* only = TabAppend(store, 3);
  ASSERT_NE(only, nullptr);
  EXPECT_EQ(only->Number, 1);
  EXPECT_EQ(only->TabLetter, 'D');
  EXPECT_EQ(TabFirst(store, 3), only);
  EXPECT_EQ(TabLast(store, 3), only);
  EXPECT_TRUE(CardIsBlank(*only));

  Card* second = TabAppend(store, 3);
  Card* beforeLast = TabInsertAt(store, 3, 2);  // n = Count: before the last card
  EXPECT_EQ(TabNth(store, 3, 2), beforeLast);
  EXPECT_EQ(TabNth(store, 3, 3), second);
  // n = 0 goes to the front and 99, past the end, to the back, matching the clamping the random
  // test expects.
  Card* front = TabInsertAt(store, 3, 0);
  EXPECT_EQ(front, TabFirst(store, 3));
  Card* back = TabInsertAt(store, 3, 99);
  EXPECT_EQ(back, TabLast(store, 3));
  EXPECT_TRUE(StoreInvariantsHold(store));

  // A card of another tab has no neighbours here.
  Card* elsewhere = TabAppend(store, 4);
  EXPECT_EQ(TabNext(store, 3, elsewhere), nullptr);
  // 0 means not in this tab, as positions count from 1.
  EXPECT_EQ(TabIndexOf(store, 3, elsewhere), 0);
  EXPECT_EQ(TabRemove(store, 3, elsewhere), nullptr);
  EXPECT_EQ(TabCount(store, 4), 1);

  Card* beforeBack = TabNth(store, 3, 4);
  // Order is front, only, beforeLast, second, back. Removing back returns the fourth card, second.
  // Removing beforeLast then returns the one after it, second again.
  EXPECT_EQ(TabRemove(store, 3, back), beforeBack);                          // the one before it
  EXPECT_EQ(TabRemove(store, 3, beforeLast), second);                       // the one after it
  while (!TabIsEmpty(store, 3)) TabRemoveFirst(store, 3);
  EXPECT_EQ(TabFirst(store, 3), nullptr);
  EXPECT_EQ(TabLast(store, 3), nullptr);
  // On an empty tab each kind of removal returns null.
  EXPECT_EQ(TabRemoveLast(store, 3), nullptr);
  EXPECT_EQ(TabRemoveNth(store, 3, 1), nullptr);
  EXPECT_TRUE(StoreInvariantsHold(store));
}

// The file counts cards in a word and numbers them in a signed 16-bit field: a card beyond
// either limit cannot be made, and the failed insert changes nothing.
TEST(CardStore, InsertsBeyondTheFileFormatsLimitsFailAndChangeNothing) {
  CardStore store;
  // Fills tab 0 to its limit. The failed inserts that follow must not disturb its ends or its
  // numbering, which reaches kMaxCardsInTab.
  for (int i = 0; i < kMaxCardsInTab; ++i) ASSERT_NE(TabAppend(store, 0), nullptr);
  Card* first = TabFirst(store, 0);
  Card* last = TabLast(store, 0);
  EXPECT_EQ(TabAppend(store, 0), nullptr);
  EXPECT_EQ(TabInsertFront(store, 0), nullptr);
  EXPECT_EQ(TabInsertAt(store, 0, 100), nullptr);
  EXPECT_EQ(TabCount(store, 0), kMaxCardsInTab);
  EXPECT_EQ(TabFirst(store, 0), first);
  EXPECT_EQ(TabLast(store, 0), last);
  EXPECT_EQ(last->Number, kMaxCardsInTab);

  for (int i = 0; i < kMaxCardsInTab; ++i) ASSERT_NE(TabAppend(store, 1), nullptr);
  // Tab 2 takes just enough cards to bring the whole file to kMaxCardsInFile, so the next inserts
  // fail on the file limit.
  for (int i = 0; i < kMaxCardsInFile - 2 * kMaxCardsInTab; ++i) ASSERT_NE(TabAppend(store, 2), nullptr);
  EXPECT_EQ(TotalCardCount(store), kMaxCardsInFile);
  EXPECT_EQ(TabInsertFront(store, 2), nullptr);
  EXPECT_EQ(TabAppend(store, OtherTab), nullptr);
  EXPECT_TRUE(TabIsEmpty(store, OtherTab));
  EXPECT_EQ(TotalCardCount(store), kMaxCardsInFile);

  // Freeing one card in any tab makes room for a card in another.
  TabRemoveLast(store, 0);
  EXPECT_NE(TabAppend(store, OtherTab), nullptr);
  EXPECT_TRUE(StoreInvariantsHold(store));
}

TEST(CardStore, CountsBlankCardsAndClearing) {
  CardStore store;
  // Set before the file is filled, so the test can show later that clearing keeps it.
  SetTabCollapsed(store, 5, 1);
  FillNewFile(store, 6);
  // FillNewFile(store, 6) puts six blank cards in each of 27 tabs.
  EXPECT_EQ(TotalCardCount(store), 27 * 6);
  EXPECT_FALSE(TabHasText(store, 0));
  EXPECT_EQ(CountCardsWithExtras(store), 0);
  EXPECT_TRUE(StoreInvariantsHold(store));

  SetCardText(*TabNth(store, 0, 2), "Ann");
  TabNth(store, 1, 1)->Notes = "";  // empty notes still count as notes
  TabNth(store, 2, 6)->AttachmentBlock.emplace_back();
  EXPECT_TRUE(TabHasText(store, 0));
  EXPECT_FALSE(CardIsBlank(*TabNth(store, 1, 1)));
  EXPECT_FALSE(CardIsBlank(*TabNth(store, 2, 6)));
  // Two cards have notes or attachments; text alone, as on the "Ann" card, does not count.
  EXPECT_EQ(CountCardsWithExtras(store), 2);

  // A text the card cannot hold is refused whole, never cut.
  EXPECT_FALSE(SetCardText(*TabNth(store, 0, 1), std::string(kMaxCardText + 1, 'x')));
  EXPECT_EQ(CardText(*TabNth(store, 0, 1)), "");
  // Only the part before the NUL is stored, so exactly kMaxCardText characters fit and "more" is
  // dropped.
  EXPECT_TRUE(SetCardText(*TabNth(store, 0, 1), std::string(kMaxCardText, 'x') + '\0' + "more"));
  EXPECT_EQ(CardText(*TabNth(store, 0, 1)).size(), static_cast<std::size_t>(kMaxCardText));

  ClearAllTabs(store);
  EXPECT_EQ(TotalCardCount(store), 0);
  EXPECT_EQ(TabCollapsed(store, 5), 1u);  // the contents view's choice outlives the file
  // A count of zero adds no cards.
  FillNewFile(store, 0);
  EXPECT_EQ(TotalCardCount(store), 0);
}

// Cards live in blocks and a removed card's place serves the next new one: it must come back
// blank, whichever way the card went, and a card taken out keeps its contents for the caller.
TEST(CardStore, PlacesOfRemovedCardsComeBackBlank) {
  CardStore store;
  // Gives a card text, notes and an attachment, so any of them left in a reused place would show.
  auto fill = [](Card* card) {
    SetCardText(*card, "Ann");
    card->Notes = "notes";
    card->AttachmentBlock.emplace_back();
  };
  // kCardsPerBlock + 3 cards take more than one block.
  for (int i = 0; i < kCardsPerBlock + 3; ++i) fill(TabAppend(store, 0));
  fill(TabAppend(store, 1));
  TabRemoveFirst(store, 0);
  TabRemoveLast(store, 0);
  // Removes from the front, the back and the middle of tab 0 and clears tab 1, so each removal
  // path frees a place.
  TabRemoveNth(store, 0, 7);
  TabClear(store, 1);
  // Detaching hands the card back by value, contents and all.
  std::optional<Card> taken = TabDetach(store, 0, TabNth(store, 0, 2));
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->Text, "Ann");
  EXPECT_EQ(taken->Notes, "notes");
  EXPECT_FALSE(TabDetach(store, 1, TabNth(store, 0, 1)));  // not in that tab
  // Each new card must come back blank even where it reuses a freed place, and takes its new tab's
  // letter, 'C' for tab 2.
  for (int i = 0; i < 8; ++i) {
    Card* card = TabInsertAt(store, 2, 1);
    EXPECT_TRUE(CardIsBlank(*card));
    EXPECT_EQ(card->TabLetter, 'C');
  }
  // Five cards went (four from tab 0 and the one in tab 1) and eight came: kCardsPerBlock + 3 + 1
  // - 5 + 8.
  EXPECT_EQ(TotalCardCount(store), kCardsPerBlock + 3 - 4 + 8);
  EXPECT_TRUE(StoreInvariantsHold(store));
}

TEST(CardStore, LineBreaksOfEveryKindBecomeCrLf) {
  // A lone CR, a lone LF and a CRLF each become one CRLF. LF followed by CR counts as two breaks,
  // so "a\n\rb" gets two.
  const std::pair<std::string, std::string> cases[] = {
      {"a\nb", "a\r\nb"},   {"a\rb", "a\r\nb"},       {"a\r\nb", "a\r\nb"},
      {"a\n\rb", "a\r\n\r\nb"}, {"\r\r\n\n", "\r\n\r\n\r\n"}, {"plain", "plain"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(WithCrLf(text), expected) << text;
}
