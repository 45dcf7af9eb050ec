/*
 * Implements the shared text helpers; the byte search takes the eight-bytes-at-a-time ByteSet scan
 * whenever there are few enough stops.
 */
#include "platform/text_utils.h"

#include <algorithm>

namespace {

constexpr std::size_t kFirstLineLimit = 40;

}  // namespace

std::string FirstLineOf(std::string_view text) {
  std::size_t start = text.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  std::string_view line = text.substr(start);
  // With no CR or LF, find_first_of gives npos and substr keeps the whole rest.
  line = line.substr(0, line.find_first_of("\r\n"));
  return std::string(line.substr(0, kFirstLineLimit));
}

std::string_view FileNamePart(std::string_view path) {
  // Windows paths from older card files (backslash, drive colon) and this system's own.
  std::size_t at = path.find_last_of("/\\:");
  if (at == std::string_view::npos || at == 0) return path;
  return path.substr(at + 1);
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string AsciiUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

std::size_t FindAny(std::string_view text, std::string_view stops, std::size_t from) {
  // With more than four stops the library search is used, and its npos for no match is clamped to
  // the text size, so both paths report the same end.
  if (stops.size() <= ByteSet::kMax) return FindAny(text, ByteSet(stops), from);
  return std::min(text.find_first_of(stops, from), text.size());
}
