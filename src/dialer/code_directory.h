#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The dialer's built-in directory of telephone codes: countries with the codes of some of
// their cities, and the North American states, provinces and territories with their area
// codes. Each page is one array in which a group head (a country or a state) is followed by
// the entries of its group, which repeat the head's code.

struct DirectoryEntry {
  const char* Name;
  std::int16_t Code;     // the country code, or the state's key area code
  std::int16_t SubCode;  // the city's or region's own code; kGroupHead for a head
};

inline constexpr std::int16_t kGroupHead = -1;

// The two pages of the directory, in tab order.
enum DirectoryPage : int { kWorldPage = 0, kUsaPage = 1 };

std::span<const DirectoryEntry> WorldCodes();
std::span<const DirectoryEntry> UsaCodes();
std::span<const DirectoryEntry> DirectoryOf(DirectoryPage page);

// A line of the group list and the code it stands for.
struct GroupLine {
  std::string Text;
  int Code;
};

// One line per group head of the page, sorted: "name:\tcode" on the world page, the name alone
// on the USA page.
std::vector<GroupLine> GroupHeadLines(DirectoryPage page);

// The sorted "name:\tsub-code" lines of every entry of the page whose code is `code`, so heads
// that share a code share their entries. Without any: "All locations:\tcode" on the USA page,
// "No information available" on the world page.
std::vector<std::string> GroupEntryLines(DirectoryPage page, int code);
