#pragma once

#include <optional>
#include <string_view>

// "--help" and "--version", the two options every program of the suite answers before it looks
// at the rest of its command line or opens a window. When the first argument is one of them,
// prints `help` or "<program> <version>" on standard output and gives the exit code: 0, or 1
// when standard output could not take it. Nothing when the first argument is neither.
std::optional<int> AnswerInfoOption(int argc, char** argv, std::string_view program, std::string_view help);
