#pragma once

#include <string>
#include <string_view>

struct DialerSettings;

// The string that is dialled for a number text: letters become keypad digits (Q and Z are
// dropped), '#', '*' and ',' stay, other characters go; then the local area code is taken off
// or the long-distance prefix put in front, and the dialling prefix and suffix are added.
std::string NormalizeNumber(std::string_view text, const DialerSettings& settings);

// The modem's dial command for a normalized number, ended by CR: "ATM" + speaker + "D" +
// "T" or "P" + number.
std::string BuildDialCommand(std::string_view number, const DialerSettings& settings);

// The modem's hang-up command.
inline constexpr std::string_view kHangUpCommand = "ATH0\r";

// The number box after keypad key `key` ('0'..'9', '*', '#'): its first 15 characters and
// the key.
std::string AppendKeypadKey(std::string_view box, char key);
