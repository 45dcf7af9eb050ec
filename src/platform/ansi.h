#pragma once

#include <string>
#include <string_view>

// Conversion between the Windows-1252 bytes that cards and files hold and UTF-8.

// The Unicode code point of one Windows-1252 byte (all lie in the Basic Multilingual Plane).
char32_t AnsiCodePoint(unsigned char byte);

std::string AnsiToUtf8(std::string_view ansi);
// Characters Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string Utf8ToAnsi(std::string_view utf8);
