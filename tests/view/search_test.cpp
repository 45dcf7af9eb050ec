#include "view/search.h"

#include <gtest/gtest.h>

namespace {

struct FindCase {
  const char* text;
  const char* pattern;
  bool caseSensitive;
  std::optional<std::size_t> expected;
};

TEST(FindText, MatchingRule) {
  const FindCase cases[] = {
      {"", "a", false, std::nullopt},
      {"abc", "", false, std::nullopt},
      {"ab", "abc", false, std::nullopt},
      {"Mr SMITH", "smith", false, 3},
      {"Mr SMITH", "smith", true, std::nullopt},
      {"Mr SMITH", "SMITH", true, 3},
      {"xxabc", "abc", true, 2},          // a match that ends the text
      {"xxabc", "abcd", false, std::nullopt},
      {"AxAXB", "aXb", false, 2},          // the first candidate fails, the second fits
      {"abAb", "Ab", true, 2},
      {"12-34", "-3", false, 2},           // a pattern that starts with no letter
      // Only A..Z fold: these differ by the same 32 as the letters do, but are other characters.
      {"[x]", "{x}", false, std::nullopt},
      {"@home", "`home", false, std::nullopt},
      // Accented letters (Windows-1252) are found only in the same case.
      {"Ren\xC9", "ren\xE9", false, std::nullopt},
      {"Ren\xE9", "REN\xE9", false, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindText(c.text, c.pattern, c.caseSensitive), c.expected)
        << '"' << c.text << "\" / \"" << c.pattern << "\" case " << c.caseSensitive;
}

TEST(EditorPosition, ALineBreakTakesOneCharacterInTheEditor) {
  const std::string stored = "ab\r\ncd\r\n\r\nef\ng";
  EXPECT_EQ(EditorPosition(stored, 0), 0u);
  EXPECT_EQ(EditorPosition(stored, 2), 2u);
  EXPECT_EQ(EditorPosition(stored, 4), 3u);   // just after the first break
  EXPECT_EQ(EditorPosition(stored, 10), 7u);  // "ef" after two more
  EXPECT_EQ(EditorPosition(stored, 13), 10u); // a lone LF is one character in both
  EXPECT_EQ(EditorPosition(stored, 99), 11u); // past the end: the end
}

void AddCard(CardStore& store, int tab, const char* text, std::optional<std::string> notes = std::nullopt) {
  Card* card = TabAppend(store, tab);
  SetCardText(*card, text);
  card->Notes = std::move(notes);
}

TEST(FindHits, ListsTextThenNotesCardByCardAcrossTabs) {
  CardStore store;
  AddCard(store, 2, "Carla\r\nsmith street", std::string("call Smith"));
  AddCard(store, 0, "Anna");
  AddCard(store, 0, "", std::string("met smith"));  // a notes hit of a card with no text
  AddCard(store, OtherTab, "42 Smithfield");

  auto hits = FindHits(store, "smith", false, true);
  ASSERT_EQ(hits.size(), 4u);
  EXPECT_EQ(hits[0].TabLetter, 'A');
  EXPECT_EQ(hits[0].Number, 2);
  EXPECT_TRUE(hits[0].InNotes);
  EXPECT_EQ(hits[0].Offset, 4u);
  EXPECT_EQ(hits[1].TabLetter, 'C');
  EXPECT_FALSE(hits[1].InNotes);
  EXPECT_EQ(hits[1].Offset, 7u);
  EXPECT_EQ(hits[2].TabLetter, 'C');
  EXPECT_TRUE(hits[2].InNotes);
  EXPECT_EQ(hits[2].Offset, 5u);
  EXPECT_EQ(hits[3].TabLetter, '[');
  EXPECT_EQ(hits[3].Number, 1);

  EXPECT_EQ(FindHits(store, "smith", false, false).size(), 2u);
  EXPECT_EQ(FindHits(store, "Smith", true, true).size(), 2u);
}

}  // namespace
