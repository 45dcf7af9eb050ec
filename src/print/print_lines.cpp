/*
 * Cuts text into lines without copying it, and filters a card's lines for printing by the Contents
 * count and option bits.
 */
#include "print/print_lines.h"

#include "platform/ansi.h"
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
  // The second break character joins the first only when it differs: "\r\n" is one break, "\n\n"
  // is two.
  if (next < rest.size() && (rest[next] == '\r' || rest[next] == '\n') && rest[next] != rest[end]) ++next;
  rest.remove_prefix(next);
  return line;
}

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t\r\n") == std::string_view::npos; }

std::vector<std::string> CardLines(std::string_view text, const PrintSettings& settings) {
  std::vector<std::string> lines;
  const bool skipEmpty = settings.options & SkipEmptyLines;
  bool first = true;
  int n = 0;
  while (const auto next = NextLine(text)) {
    std::string line(*next);
    // Only the first line is uppercased, even when it is blank.
    if (first && (settings.options & FirstLineUppercase)) line = AnsiUpper(line);
    first = false;
    ++n;
    // Contents 0 stops at the first blank line before Skip empty lines is considered; a negative
    // Contents keeps all lines.
    if (settings.contents == 0 && IsBlankLine(line)) break;
    if (settings.contents > 0 && n > settings.contents) break;
    if (skipEmpty && IsBlankLine(line)) {
      // Example: Contents 2 with skipping on turns "A\n\nB\nC" into A and B.
      --n;
      continue;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}
