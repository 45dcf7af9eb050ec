#include "shell/dial_command.h"

#include <algorithm>

#include "store/card.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool InRun(char c) {
  return IsDigit(c) || c == '-' || c == '*' || c == '#' || c == '(' || c == ')' || c == '/' || c == ' ';
}

}  // namespace

std::string PickOutPhoneNumber(std::string_view text) {
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool starts = IsDigit(text[at]) || (text[at] == '(' && at + 1 < text.size() && IsDigit(text[at + 1]));
    if (!starts) continue;
    std::string run;
    int digits = 0;
    for (std::size_t i = at; i < text.size() && InRun(text[i]); ++i) {
      run += text[i] == ' ' ? '-' : text[i];
      digits += IsDigit(text[i]);
    }
    // A longer run is cut as a selection is.
    if (digits > 3) return run.substr(0, kMaxDialNumber);
  }
  return {};
}

std::string DialNumberOf(const Card* card, EditSelection selection) {
  if (!card) return {};
  const std::string& text = CardText(*card);
  if (selection.end > selection.start) {
    // The selection is another card's when the target came from the contents list: what lies
    // past this card's text is nothing.
    const auto start = std::min(static_cast<std::size_t>(std::max(selection.start, 0)), text.size());
    const auto length = std::min<std::size_t>(static_cast<std::size_t>(selection.end - selection.start), kMaxDialNumber);
    return text.substr(start, length);
  }
  return PickOutPhoneNumber(text);
}

std::vector<std::string> DialerArguments(std::string_view number) {
  if (number.size() <= 3) return {};
  return {std::string(number)};
}
