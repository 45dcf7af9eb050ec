/*
 * Reduces a tel: or callto: link to the bare number text and passes any other text through
 * unchanged.
 */
#include "dialer/phone_link.h"

#include "platform/text_utils.h"

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    // Only the text is lowered, so the prefix must be given in lower case.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// "%XX" becomes its byte; a '%' not followed by two hex digits stays as it is.
std::string PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Two characters must follow the '%': "%41" becomes 'A', while a "%4" at the end stays as it
    // is.
    if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string NumberOfLink(std::string_view text) {
  std::string_view rest;
  if (StartsWithNoCase(text, "tel:"))
    rest = text.substr(4);
  else if (StartsWithNoCase(text, "callto:"))
    rest = text.substr(7);
  else
    return std::string(text);
  if (rest.substr(0, 2) == "//") rest.remove_prefix(2);
  // With no ';' or '?', find_first_of gives npos and substr keeps the whole rest.
  rest = rest.substr(0, rest.find_first_of(";?"));
  while (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  const std::string decoded = PercentDecoded(rest);
  return std::string(Trimmed(decoded));
}
