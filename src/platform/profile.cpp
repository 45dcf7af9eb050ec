/*
 * Keeps a settings file as its raw lines and answers every query by scanning them again. A section
 * is found by its header line, and a key by the first matching entry before the next header, both
 * compared without case. Edits replace or insert single lines, so comments, blank lines and lines
 * that are not understood stay where they were. Save writes the lines back through an atomic file
 * replacement.
 */
#include "platform/profile.h"

#include <fstream>
#include <strings.h>

#include "platform/save_file.h"

namespace {

// Strips blanks and tabs at both ends and a carriage return at the end.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool SameName(std::string_view a, std::string_view b) {
  // strncasecmp reads only size bytes, so the views need no terminating zero.
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The section name of a "[name]" line, or nullopt.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // The name ends at the first ']', so text after it is ignored: "[Main] x" gives "Main".
  return Trim(line.substr(1, close - 1));
}

// Key and value of a "key=value" line.
bool SplitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
  auto eq = line.find('=');
  if (eq == std::string_view::npos) return false;
  key = Trim(line.substr(0, eq));
  value = Trim(line.substr(eq + 1));
  // A key that starts with ';' is a comment even when the line holds '=', and an empty key is not
  // an entry.
  return !key.empty() && key.front() != ';';
}

// Index of the first line of `section`'s body, or lines.size() + 1 when absent.
std::size_t FindSection(const std::vector<std::string>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = SectionOf(lines[i]);
    if (name && SameName(*name, section)) return i + 1;
  }
  // One past the size means absent. A header on the last line gives exactly size, which still
  // counts as an empty body.
  return lines.size() + 1;
}

// Index of the line holding `key` in the section body starting at `body`, or npos.
std::size_t FindKey(const std::vector<std::string>& lines, std::size_t body, std::string_view key) {
  // The scan stops at the next header, so a key in a later section never matches.
  for (std::size_t i = body; i < lines.size() && !SectionOf(lines[i]); ++i) {
    std::string_view k, v;
    if (SplitEntry(lines[i], k, v) && SameName(k, key)) return i;
  }
  return std::string::npos;
}

}  // namespace

bool Profile::Load(const std::string& path) {
  // Cleared first, so a file that cannot be opened leaves an empty profile.
  lines_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // The stream is binary, so the carriage return of a CRLF line is removed here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
  }
  return true;
}

bool Profile::Save(const std::string& path) const {
  std::string text;
  // Every line, the last included, ends with "\n", so a CRLF file is written back with LF endings.
  for (const std::string& line : lines_) text += line + "\n";
  return SaveFileAtomically(path, text);
}

bool Profile::HasSection(std::string_view section) const { return FindSection(lines_, section) <= lines_.size(); }

std::optional<std::string> Profile::Get(std::string_view section, std::string_view key) const {
  std::size_t body = FindSection(lines_, section);
  if (body > lines_.size()) return std::nullopt;
  std::size_t at = FindKey(lines_, body, key);
  if (at == std::string::npos) return std::nullopt;
  std::string_view k, v;
  SplitEntry(lines_[at], k, v);
  // One matching pair of quotes around the value is removed: 'a b' gives a b. A lone quote
  // character is kept.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

std::string Profile::GetString(std::string_view section, std::string_view key, std::string_view fallback) const {
  auto value = Get(section, key);
  return value ? *value : std::string(fallback);
}

void Profile::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string entry(key);
  entry += '=';
  entry += value;
  std::size_t body = FindSection(lines_, section);
  if (body > lines_.size()) {
    // A blank line goes before the new section unless the profile is empty or already ends with a
    // blank line.
    if (!lines_.empty() && !lines_.back().empty()) lines_.emplace_back();
    std::string header = "[";
    header += section;
    header += ']';
    lines_.push_back(header);
    lines_.push_back(entry);
    return;
  }
  std::size_t at = FindKey(lines_, body, key);
  if (at != std::string::npos) {
    // The whole line is replaced, so the spelling of the key and the spacing become those passed
    // here.
    lines_[at] = entry;
    return;
  }
  // After the section's last entry, before any blank lines that separate it from the next.
  std::size_t end = body;
  for (std::size_t i = body; i < lines_.size() && !SectionOf(lines_[i]); ++i)
    if (!Trim(lines_[i]).empty()) end = i + 1;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(end), entry);
}

void Profile::Remove(std::string_view section, std::string_view key) {
  std::size_t body = FindSection(lines_, section);
  if (body > lines_.size()) return;
  std::size_t at = FindKey(lines_, body, key);
  // Only the first match is erased; a duplicate further down then becomes the one Get returns.
  if (at != std::string::npos) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
}

long ProfileNumber(std::string_view value) {
  std::size_t i = 0;
  while (i < value.size() && (value[i] == ' ' || value[i] == '\t')) ++i;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
  long n = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
    if (n < 1000000000L) n = n * 10 + (value[i] - '0');
  return negative ? -n : n;
}
