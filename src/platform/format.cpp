/*
 * Expands a printf-style pattern one directive at a time. For each directive it parses the flags,
 * width, precision and size prefixes, takes the next argument in order, converts it to a field and
 * pads the field before appending it. The output stops growing once it reaches the limit, and a
 * final cut keeps it at most that long.
 */
#include "platform/format.h"

#include <algorithm>
#include <vector>

namespace {

// Writes the digits least significant first and then reverses them; the do-while makes zero give
// "0". Example: 255 in base 16 gives "ff".
std::string Digits(std::uint64_t value, unsigned base, bool upper) {
  const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  do {
    out.push_back(digits[value % base]);
    value /= base;
  } while (value != 0);
  std::reverse(out.begin(), out.end());
  return out;
}

}  // namespace

std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args,
                       std::size_t limit) {
  // Pointers into the initializer list let each directive take the next argument in turn; take
  // gives null once the list runs out.
  std::vector<const FormatArg*> argv;
  for (const FormatArg& a : args) argv.push_back(&a);
  std::size_t next = 0;
  auto take = [&]() -> const FormatArg* { return next < argv.size() ? argv[next++] : nullptr; };

  std::string out;
  std::size_t i = 0;
  while (i < pattern.size() && out.size() < limit) {
    char c = pattern[i++];
    // A '%' that is the last byte of the pattern is copied as plain text.
    if (c != '%' || i >= pattern.size()) {
      out.push_back(c);
      continue;
    }
    bool left = false, zero = false, prefix = false;
    for (; i < pattern.size(); ++i) {
      if (pattern[i] == '-') left = true;
      else if (pattern[i] == '0') zero = true;
      else if (pattern[i] == '#') prefix = true;
      else break;
    }
    std::size_t width = 0;
    while (i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9')
      width = std::min<std::size_t>(width * 10 + (pattern[i++] - '0'), limit);
    std::size_t precision = std::string::npos;
    if (i < pattern.size() && pattern[i] == '.') {
      precision = 0;
      for (++i; i < pattern.size() && pattern[i] >= '0' && pattern[i] <= '9'; ++i)
        precision = std::min<std::size_t>(precision * 10 + (pattern[i] - '0'), limit);
    }
    bool isShort = false;
    while (i < pattern.size() && (pattern[i] == 'l' || pattern[i] == 'h')) isShort = pattern[i++] == 'h';
    // A directive cut off by the end of the pattern is dropped.
    if (i >= pattern.size()) break;
    char type = pattern[i++];

    std::string field;
    bool numeric = true;
    const FormatArg* arg = nullptr;
    std::int64_t n = 0;
    // %% takes no argument, so the next directive still gets the argument that is due.
    if (type != '%') {
      arg = take();
      n = arg && !arg->isText ? arg->number : 0;
    }
    switch (type) {
      case 'd':
      case 'i': {
        // Truncates to 16 or 32 bits as the size prefix says: 70000 with %hd gives 4464.
        std::int64_t v = isShort ? static_cast<std::int16_t>(n) : static_cast<std::int32_t>(n);
        // The magnitude is negated in unsigned arithmetic, so the most negative value does not
        // overflow.
        std::uint64_t mag = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        field = Digits(mag, 10, false);
        if (v < 0) field.insert(field.begin(), '-');
        break;
      }
      case 'u':
        field = Digits(isShort ? static_cast<std::uint16_t>(n) : static_cast<std::uint32_t>(n), 10, false);
        break;
      case 'x':
      case 'X':
        field = Digits(isShort ? static_cast<std::uint16_t>(n) : static_cast<std::uint32_t>(n), 16, type == 'X');
        if (prefix) field.insert(0, type == 'X' ? "0X" : "0x");
        break;
      case 'c':
        numeric = false;
        // A text argument gives its first byte; an empty text or a zero number gives no character
        // at all.
        field.assign(1, arg && arg->isText ? (arg->text.empty() ? '\0' : arg->text[0]) : static_cast<char>(n));
        if (field[0] == '\0') field.clear();
        break;
      case 's':
        numeric = false;
        field = arg ? (arg->isText ? arg->text : std::to_string(arg->number)) : std::string();
        // Precision cuts only %s; npos, meaning no precision was given, never cuts.
        if (field.size() > precision) field.resize(precision);
        break;
      case '%':
        numeric = false;
        field = "%";
        break;
      default:  // an unknown type is copied as it stands
        numeric = false;
        field.assign(1, type);
        break;
    }
    // A '-' flag pads on the right with blanks, a '0' flag pads numbers with zeros after any minus
    // sign, and anything else pads on the left with blanks. Example: %05d of -42 gives "-0042".
    if (field.size() < width) {
      std::size_t pad = width - field.size();
      if (left) field.append(pad, ' ');
      else if (zero && numeric) field.insert(field[0] == '-' ? 1 : 0, pad, '0');
      else field.insert(0, pad, ' ');
    }
    out += field;
  }
  // The last field appended can run past the limit, so the result is cut back to it.
  if (out.size() > limit) out.resize(limit);
  return out;
}
