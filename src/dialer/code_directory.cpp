/*
 * Builds the display lines of the dialer's code directory from the page arrays. Group heads become
 * the group list, and the entries that share a chosen code become the entry list. Both lists are
 * stable-sorted case-insensitively with Lstrcmpi, so lines that compare equal keep their array
 * order.
 */
#include "dialer/code_directory.h"

#include <algorithm>

#include "platform/format.h"
#include "store/collation.h"

namespace {

constexpr std::size_t kLineLength = 128;

std::string NameAndCode(const char* name, int code) { return FormatText("%s:\t%d", {name, code}, kLineLength); }

}  // namespace

std::span<const DirectoryEntry> DirectoryOf(DirectoryPage page) {
  // Any page value other than kUsaPage selects the world codes.
  return page == kUsaPage ? UsaCodes() : WorldCodes();
}

std::vector<GroupLine> GroupHeadLines(DirectoryPage page) {
  std::vector<GroupLine> lines;
  for (const DirectoryEntry& entry : DirectoryOf(page)) {
    if (entry.SubCode != kGroupHead) continue;
    // A USA head shows only its name, while a world head shows "name:\tcode"; the code is stored
    // beside the text so that a chosen line can find its entries.
    lines.push_back({page == kUsaPage ? std::string(entry.Name) : NameAndCode(entry.Name, entry.Code), entry.Code});
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const GroupLine& a, const GroupLine& b) { return Lstrcmpi(a.Text, b.Text) < 0; });
  return lines;
}

std::vector<std::string> GroupEntryLines(DirectoryPage page, int code) {
  std::vector<std::string> lines;
  for (const DirectoryEntry& entry : DirectoryOf(page))
    if (entry.Code == code && entry.SubCode != kGroupHead) lines.push_back(NameAndCode(entry.Name, entry.SubCode));
  if (lines.empty())
    lines.push_back(page == kUsaPage ? FormatText("All locations:\t%d", {code}, kLineLength) : "No information available");
  std::stable_sort(lines.begin(), lines.end(),
                   [](const std::string& a, const std::string& b) { return Lstrcmpi(a, b) < 0; });
  return lines;
}
