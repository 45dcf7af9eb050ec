#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct PrintSettings;

// Splitting texts into lines and choosing the lines of a card that print.

// The next line of `rest`, which moves past it and its line break; none when nothing is left.
// CR LF, LF CR, a lone CR or a lone LF each end one line; a break at the very end opens no
// further line, two breaks in a row give an empty one.
std::optional<std::string_view> NextLine(std::string_view& rest);

// Empty, or only spaces, tabs, CR and LF.
bool IsBlankLine(std::string_view line);

// The lines of a card's text that print on a record, envelope or label, by the Contents
// choice (until the first empty line, the first N lines, or all), "First line UPPERCASE" and
// "Skip empty lines". Skipped lines do not count toward N.
std::vector<std::string> CardLines(std::string_view text, const PrintSettings& settings);
