#pragma once

#include <string>
#include <string_view>

// Conversion between the Windows-1252 bytes that cards and files hold and UTF-8.

// The Unicode code point of one Windows-1252 byte (all lie in the Basic Multilingual Plane).
char32_t AnsiCodePoint(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the code page has none.
char AnsiOf(char32_t codePoint);

// The UTF-8 character of `utf8` that starts at `at`: its length in bytes with its code point,
// 0 when `utf8` ends inside it, or -1 when the bytes there are not well-formed UTF-8 (overlong
// forms and surrogates included).
int DecodeUtf8Character(std::string_view utf8, std::size_t at, char32_t& codePoint);

// Whether the bytes are well-formed UTF-8.
bool IsUtf8(std::string_view bytes);

// The position of the first byte above 127 from `from`, or the end of the bytes.
std::size_t FindNonAscii(std::string_view bytes, std::size_t from = 0);

std::string AnsiToUtf8(std::string_view ansi);
// Characters Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string Utf8ToAnsi(std::string_view utf8);

// Upper case within Windows-1252: a-z, the accented small letters and the small s, oe, z
// with caron and y with diaeresis take their capitals; the letters without a capital in
// the code page (sharp s, micro sign) stay as they are.
char AnsiUpper(char c);
std::string AnsiUpper(std::string_view text);
// Whether a Windows-1252 byte is a letter: A-Z, a-z and the accented letters.
bool AnsiIsLetter(char c);

// A message for the screen as UTF-8. Texts of the string table and card texts are
// Windows-1252, while file names on this system are UTF-8: a text that is valid UTF-8 is taken
// as such (Windows-1252 text practically never is), anything else as Windows-1252.
std::string MessageUtf8(std::string_view text);
