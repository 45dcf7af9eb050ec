/*
 * Finds table texts by number by binary search over the entries compiled in from the resource
 * file, whose strictly ascending numbers are checked at compile time.
 */
#include "platform/strings.h"

#include <algorithm>
#include <iterator>

namespace {

struct TableString {
  int number;
  const char* text;
};

constexpr TableString kStrings[] = {
#include "../../resources/strings.inc"
};

constexpr bool Ascending() {
  for (std::size_t i = 1; i < std::size(kStrings); ++i)
    if (kStrings[i - 1].number >= kStrings[i].number) return false;
  return true;
}
static_assert(Ascending(), "string table numbers must ascend");

}  // namespace

const char* LoadTableString(int number) {
  auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), number,
                             [](const TableString& s, int n) { return s.number < n; });
  // A missing number lands on the next larger entry or on the end, and both give null.
  return it != std::end(kStrings) && it->number == number ? it->text : nullptr;
}
