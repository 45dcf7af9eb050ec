#pragma once

#include <string>
#include <string_view>

// The number a "tel:" or "callto:" link names, as a browser or the desktop hands it over: the
// scheme (any case), a "//" after it, the parameters after ';' (";ext=", ";phone-context=")
// and a query after '?' go, so do trailing '/', and "%XX" escapes are decoded. Visual
// separators stay for the dialer's own rules to drop. Any other text is a number or speed-dial
// name already and comes back as it is.
std::string NumberOfLink(std::string_view text);
