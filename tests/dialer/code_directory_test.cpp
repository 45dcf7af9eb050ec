/*
 * Checks the WorldCodes and UsaCodes pages, which are spans of DirectoryEntry. In them a head row,
 * marked by SubCode kGroupHead, is followed by entries that repeat its Code and add their own
 * SubCode. GroupOf and HeadCount walk a page the way the tests need, with a group ending at the
 * next head. The tests fix the entry and head counts, chosen rows with their codes, and which
 * codes are shared by more than one head.
 */
#include "dialer/code_directory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<std::string, int>>;

// The head named `head` and the entries that follow it up to the next head.
struct Group {
  int Code = 0;
  // Each following entry's name paired with its SubCode, in page order.
  Entries Members;
};

// Finds the first head whose name equals `head`. A missing head records a test failure and returns
// an empty group with code 0, so the caller's checks fail as well.
Group GroupOf(std::span<const DirectoryEntry> page, const std::string& head) {
  const auto at = std::find_if(page.begin(), page.end(),
                               [&](const DirectoryEntry& e) { return e.SubCode == kGroupHead && head == e.Name; });
  if (at == page.end()) ADD_FAILURE() << "no head " << head;
  if (at == page.end()) return {};
  Group group{at->Code, {}};
  // Collects entries until the next head or the end of the page, so the last group runs to the
  // page end.
  for (auto e = at + 1; e != page.end() && e->SubCode != kGroupHead; ++e) group.Members.emplace_back(e->Name, e->SubCode);
  return group;
}

int HeadCount(std::span<const DirectoryEntry> page) {
  return static_cast<int>(std::count_if(page.begin(), page.end(), [](const DirectoryEntry& e) { return e.SubCode == kGroupHead; }));
}

TEST(CodeDirectory, PagesHoldTheirEntriesAndHeadsInGroups) {
  const struct {
    std::span<const DirectoryEntry> page;
    std::size_t entries;
    int heads;
    const char *first, *last;
  } pages[] = {{WorldCodes(), 551, 153, "Albania", "Bulawajo"}, {UsaCodes(), 230, 55, "AL Alabama", "WY Wyoming"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.first);
    EXPECT_EQ(p.page.size(), p.entries);
    EXPECT_EQ(HeadCount(p.page), p.heads);
    EXPECT_STREQ(p.page.front().Name, p.first);
    EXPECT_EQ(p.page.front().SubCode, kGroupHead);
    EXPECT_STREQ(p.page.back().Name, p.last);
    // Every entry repeats the code of the head above it, and every code is a real one.
    int headCode = 0;
    for (const DirectoryEntry& e : p.page) {
      if (e.SubCode == kGroupHead) headCode = e.Code;
      EXPECT_EQ(e.Code, headCode) << e.Name;
      EXPECT_GT(e.Code, 0) << e.Name;
      // No SubCode lies below the kGroupHead marker used by heads.
      EXPECT_GE(e.SubCode, kGroupHead) << e.Name;
      EXPECT_NE(std::string(e.Name), "") << "after code " << headCode;
    }
  }
}

TEST(CodeDirectory, TellingRowsCarryTheirCodes) {
  const struct {
    std::span<const DirectoryEntry> page;
    const char* head;
    int code;
    std::size_t entries;
    // entries is the full member count and first lists only the leading members, so a row such as
    // CN Canada with 15 members checks just the count.
    Entries first;  // the group's first entries with their sub-codes
  } rows[] = {
      {WorldCodes(), "Albania", 355, 4, {{"Tirana", 42}, {"Durres", 52}, {"Korce", 424}, {"Elbasan", 545}}},
      {WorldCodes(), "Luanda", 244, 0, {}},
      {WorldCodes(), "Russia", 7, 2, {{"Moscow", 95}, {"Sankt Petrsburg", 812}}},
      {WorldCodes(), "Kazakistan", 7, 1, {{"Alma Ata", 3272}}},
      {WorldCodes(), "Serbia", 381, 1, {{"Belgrad", 11}}},
      {WorldCodes(), "Montenegro", 381, 1, {{"Podgorica", 81}}},
      {WorldCodes(), "Barbados", 854, 0, {}},
      {WorldCodes(), "Cayman", 854, 0, {}},
      {WorldCodes(), "Dominica", 854, 0, {}},
      {WorldCodes(), "Grenada", 854, 0, {}},
      {WorldCodes(), "Jamaica", 854, 0, {}},
      {WorldCodes(), "Trinidad & Tobago", 854, 0, {}},
      {WorldCodes(), "B.Virgin Is.", 854, 0, {}},
      {WorldCodes(), "Dom. Rep.", 851, 0, {}},
      {WorldCodes(), "Puerto Rico", 851, 0, {}},
      {WorldCodes(), "A.Virgin Is.", 851, 0, {}},
      {WorldCodes(), "Guiana", 5922, 0, {}},
      {WorldCodes(), "Finland", 358, 3, {{"Helsinki", 0}}},
      {WorldCodes(), "Sweeden", 46, 4, {{"Stockholm", 8}, {"Goteborg", 31}, {"Malmo", 40}, {"Uppsala", 18}}},
      {UsaCodes(), "AL Alabama", 205, 0, {}},
      {UsaCodes(), "CA California", 805, 9, {{"Bakersfield", 805}, {"Fresno", 209}}},
      {UsaCodes(), "MD Maryland", 301, 0, {}},
      {UsaCodes(), "CN Canada", 519, 15, {}},
      {UsaCodes(), "MX Mexico", 905, 2, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.head);
    const Group group = GroupOf(row.page, row.head);
    EXPECT_EQ(group.Code, row.code);
    ASSERT_EQ(group.Members.size(), row.entries);
    // ASSERT_EQ above stops the row if the group is short, so this slice stays inside Members as
    // long as first is no longer than entries.
    EXPECT_EQ(Entries(group.Members.begin(), group.Members.begin() + row.first.size()), row.first);
  }
}

// Heads share entries only where they are meant to: any other code carried by two heads would
// make one country's cities show under another.
TEST(CodeDirectory, OnlyTheIntendedHeadsShareACode) {
  const struct {
    std::span<const DirectoryEntry> page;
    std::vector<int> shared;
  } pages[] = {{WorldCodes(), {7, 381, 851, 854}}, {UsaCodes(), {809}}};
  for (const auto& p : pages) {
    std::vector<int> codes, shared;
    for (const DirectoryEntry& e : p.page)
      if (e.SubCode == kGroupHead) codes.push_back(e.Code);
    // After sorting, equal codes sit side by side. Each code shared by two or more heads is
    // recorded once, in ascending order, which is how the expected lists are written.
    std::sort(codes.begin(), codes.end());
    for (std::size_t i = 1; i < codes.size(); ++i)
      if (codes[i] == codes[i - 1] && (shared.empty() || shared.back() != codes[i])) shared.push_back(codes[i]);
    EXPECT_EQ(shared, p.shared);
  }
}

}  // namespace
