#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kSpeedDialPageCount = 10;
inline constexpr int kSpeedDialEntries = 9;
inline constexpr std::size_t kPageNameLength = 63;   // without the NUL of the field
inline constexpr std::size_t kEntryLength = 31;      // names and phone numbers

// One page of the speed-dial panel. Texts are Windows-1252 bytes.
struct SpeedDialPage {
  std::string PageName;
  std::array<std::string, kSpeedDialEntries> Names;
  std::array<std::string, kSpeedDialEntries> Phones;
  std::uint32_t TextColor = 0;  // 0x00BBGGRR
};

using SpeedDialPages = std::array<SpeedDialPage, kSpeedDialPageCount>;

// The fixed text colours of pages 0 to 9, 0x00BBGGRR.
inline constexpr std::array<std::uint32_t, kSpeedDialPageCount> kPageColors = {
    0x000000, 0x0000FF, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x000080, 0x008000, 0x800000, 0xFFFFFF};

// Ten empty pages named "Page 1 of 10" to "Page 10 of 10", in their colours.
SpeedDialPages FirstStartPages();

// Looks `text` up among the entry names of all pages, ignoring case (accented letters too); the first match replaces
// `text` by its phone number. Returns whether a name matched.
bool FindSpeedDialName(const SpeedDialPages& pages, std::string& text);

// The page before / after `page`, wrapping between 0 and 9.
int PreviousPage(int page);
int NextPage(int page);
