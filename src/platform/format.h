#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// One argument of a formatted message: a number or a text.
struct FormatArg {
  bool isText = false;
  std::int64_t number = 0;
  std::string text;

  FormatArg(int n) : number(n) {}
  FormatArg(long n) : number(n) {}
  FormatArg(long long n) : number(n) {}
  FormatArg(unsigned n) : number(n) {}
  FormatArg(unsigned long n) : number(static_cast<std::int64_t>(n)) {}
  FormatArg(char c) : number(static_cast<unsigned char>(c)) {}
  FormatArg(const char* s) : isText(true), text(s ? s : "") {}
  FormatArg(std::string_view s) : isText(true), text(s) {}
  FormatArg(const std::string& s) : isText(true), text(s) {}
};

// Formats `pattern` in the manner of wsprintf (%s %c %d %i %u %x %X with '-', '0', width,
// precision and the 'l' and 'h' size prefixes, and %%), keeping at most `limit` bytes of
// the result. A missing argument formats as 0 or as an empty text; a text given for a
// number formats as 0 and a number given for %s as its decimal digits.
std::string FormatText(std::string_view pattern, std::initializer_list<FormatArg> args,
                       std::size_t limit);
