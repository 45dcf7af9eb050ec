#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A private profile (INI) file with the semantics settings files have always had: sections
// and keys compared without case, the first match wins, values kept as written, blanks
// around keys and values ignored. Lines the module does not understand are kept as they are.
class Profile {
 public:
  // Reads the file; a missing or unreadable file gives an empty profile. Returns whether the
  // file existed.
  bool Load(const std::string& path);
  // Writes the whole profile, replacing the file only once the new one is complete.
  bool Save(const std::string& path) const;

  bool HasSection(std::string_view section) const;
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // Value of the key, or `fallback` when the key is absent.
  std::string GetString(std::string_view section, std::string_view key, std::string_view fallback = {}) const;
  // Sets the key, adding the section and the key when they are missing.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void Remove(std::string_view section, std::string_view key);

  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  std::vector<std::string> lines_;
};

// Reads a decimal number as settings files are read: blanks and tabs skipped, an optional
// sign, then digits; the first other character ends it, and no digits give 0.
long ProfileNumber(std::string_view value);
