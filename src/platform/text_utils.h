#pragma once

#include <string>
#include <string_view>

// Small text routines shared by the contents list, search, printing and the file commands.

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
