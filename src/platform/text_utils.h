#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Small text routines shared by the contents list, search, printing, the file commands and the
// readers of other programs' files.

// The first non-blank line of a card text, at most 40 characters: leading blanks, tabs and
// line breaks are skipped, the rest is cut at its first CR or LF.
std::string FirstLineOf(std::string_view text);

// The file name of a path: what follows its last '/', '\' or ':'. A separator in the very
// first position does not count, so "/x" and "\x" come back whole.
std::string_view FileNamePart(std::string_view path);

// The value of a hexadecimal digit (either case), or -1 for any other character.
int HexDigitValue(char c);

// `text` with a-z made A-Z, every other byte as it is (keywords of outside formats).
std::string AsciiUpper(std::string_view text);

// A few bytes to look for (at most four), made once for many searches.
struct ByteSet {
  static constexpr std::size_t kMax = 4;
  char bytes[kMax] = {};
  std::size_t count = 0;
  constexpr explicit ByteSet(std::string_view stops) {
    for (char b : stops.substr(0, kMax)) bytes[count++] = b;
  }
};

// The first position from `from` that holds one of the `stops`, or the end of the text.
inline std::size_t FindAny(std::string_view text, const ByteSet& stops, std::size_t from) {
  std::size_t i = from;
  if constexpr (std::endian::native == std::endian::little) {
    // Eight bytes at a time: in x = word ^ (stop in every byte), a byte is zero where the stop
    // is, and (x - 0x01...) & ~x & 0x80... sets the high bit of the first such byte (and maybe of
    // bytes after it, never before).
    constexpr std::uint64_t kOnes = 0x0101010101010101, kHighBits = 0x8080808080808080;
    for (; i + 8 <= text.size(); i += 8) {
      std::uint64_t word;
      std::memcpy(&word, text.data() + i, 8);
      std::uint64_t found = 0;
      for (std::size_t k = 0; k < stops.count; ++k) {
        std::uint64_t x = word ^ (kOnes * static_cast<unsigned char>(stops.bytes[k]));
        found |= (x - kOnes) & ~x & kHighBits;
      }
      if (found) return i + std::countr_zero(found) / 8;
    }
  }
  for (; i < text.size(); ++i)
    for (std::size_t k = 0; k < stops.count; ++k)
      if (text[i] == stops.bytes[k]) return i;
  return text.size();
}
std::size_t FindAny(std::string_view text, std::string_view stops, std::size_t from);
