#include "dialer/phone_number.h"

#include <algorithm>

#include "dialer/dialer_settings.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The keypad digit of a letter, or 0 for Q and Z (which have none) and for non-letters.
char KeypadDigit(char c) {
  static constexpr char kDigits[] = "22233344455566670778889990";  // A..Z; Q and Z have none
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c < 'A' || c > 'Z') return 0;
  char d = kDigits[c - 'A'];
  return d == '0' ? 0 : d;
}

// Whether the text from `at` on and `code` agree in their first three characters, the way
// NUL-terminated strings compare: a shorter one ends with its terminator.
bool SameFirstThree(std::string_view text, std::size_t at, std::string_view code) {
  for (std::size_t i = 0; i < 3; ++i) {
    char a = at + i < text.size() ? text[at + i] : '\0';
    char b = i < code.size() ? code[i] : '\0';
    if (a != b) return false;
    if (a == '\0') return true;
  }
  return true;
}

}  // namespace

std::string NormalizeNumber(std::string_view text, const DialerSettings& settings) {
  std::string result;
  for (char c : text) {
    if (IsDigit(c) || c == '#' || c == '*' || c == ',') {
      result += c;
    } else if (char d = KeypadDigit(c)) {
      result += d;
    }
  }

  auto digits = std::count_if(result.begin(), result.end(), IsDigit);
  const std::string& area = settings.AreaCode;
  const std::string& ld = settings.LDPrefix;
  if (digits == 10) {
    if (SameFirstThree(result, 0, area))
      result.erase(0, 3);
    else
      result.insert(0, ld);
  } else if (!ld.empty() && !result.empty() && result[0] == ld[0] && SameFirstThree(result, 1, area)) {
    result.erase(0, 4);  // a short result that matched up to its end loses what it has
  }

  if (settings.UsePrefix) result.insert(0, settings.Prefix);
  if (settings.UseSuffix) result += settings.Suffix;
  return result;
}

std::string BuildDialCommand(std::string_view number, const DialerSettings& settings) {
  std::string command = "ATM";
  switch (settings.Speaker) {
    case 0: command += "0"; break;
    case 1: command += "1L1"; break;
    case 2: command += "1L2"; break;
    default: command += "1L3"; break;
  }
  command += settings.DialType ? "DT" : "DP";
  command += number;
  command += '\r';
  return command;
}

std::string AppendKeypadKey(std::string_view box, char key) {
  std::string result(box.substr(0, 15));
  result += key;
  return result;
}
