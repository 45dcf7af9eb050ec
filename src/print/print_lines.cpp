#include "print/print_lines.h"

#include "print/print_settings.h"

std::optional<std::string_view> NextLine(std::string_view& rest) {
  if (rest.empty()) return std::nullopt;
  const std::size_t end = rest.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    const std::string_view line = rest;
    rest = {};
    return line;
  }
  const std::string_view line = rest.substr(0, end);
  std::size_t next = end + 1;
  if (next < rest.size() && (rest[next] == '\r' || rest[next] == '\n') && rest[next] != rest[end]) ++next;
  rest.remove_prefix(next);
  return line;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

void AnsiUpper(std::string& text) {
  for (char& ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    unsigned char upper = c;
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
      upper = c - 0x20;
    else if (c == 0x9A || c == 0x9C || c == 0x9E)  // š œ ž
      upper = c - 0x10;
    else if (c == 0xFF)  // ÿ
      upper = 0x9F;
    ch = static_cast<char>(upper);
  }
}

std::vector<std::string> CardLines(std::string_view text, const PrintSettings& settings) {
  std::vector<std::string> lines;
  const bool skipEmpty = settings.options & SkipEmptyLines;
  bool first = true;
  int n = 0;
  while (const auto next = NextLine(text)) {
    std::string line(*next);
    if (first && (settings.options & FirstLineUppercase)) AnsiUpper(line);
    first = false;
    ++n;
    if (settings.contents == 0 && IsBlankLine(line)) break;
    if (settings.contents > 0 && n > settings.contents) break;
    if (skipEmpty && IsBlankLine(line)) {
      --n;
      continue;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}
