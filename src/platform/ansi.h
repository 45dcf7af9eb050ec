#pragma once

#include <string>
#include <string_view>

// Conversion between the Windows-1252 bytes that cards and files hold and UTF-8.

std::string AnsiToUtf8(std::string_view ansi);
// Characters Windows-1252 cannot hold, and malformed UTF-8, become '?'.
std::string Utf8ToAnsi(std::string_view utf8);
