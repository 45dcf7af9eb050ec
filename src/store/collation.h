#pragma once

#include <string>
#include <string_view>

// The comparison cards are sorted and matched by: case-insensitive, in the collating order of
// the user's language (ICU, accents count, case does not). Texts are Windows-1252 bytes.

// Chooses the language whose order is used, e.g. "de_DE" or "sv"; empty: the user's own, from
// LC_ALL, LC_COLLATE or LANG (C and POSIX give the root order).
void SetCollationLocale(std::string_view locale);

// Negative, zero or positive as `a` sorts before, with or after `b`.
int Lstrcmpi(std::string_view a, std::string_view b);

// A byte string whose plain (unsigned, memcmp) order is the order of Lstrcmpi: keys of two
// texts compare equal exactly when Lstrcmpi gives 0.
std::string CollationKey(std::string_view text);
