#pragma once

#include <cstdio>
#include <string>

#include "files/file_outcome.h"
#include "files/open_file.h"

// Files with given bytes for the readers, and the bytes the writers left in a file.

// The file on show and the preferences of the file commands, as the program's state holds them.
struct FileState : OpenFile {
  FilePreferences settings;
};

// Shows what a reader or writer found, as the file commands do but without naming a file, and
// tells whether the file was read or written whole.
inline bool Reported(const ReadOutcome& outcome) {
  ShowReadOutcome(outcome, {});
  return outcome.Read();
}
inline bool Reported(const WriteOutcome& outcome) {
  ShowWriteOutcome(outcome, {});
  return outcome.Written();
}

// Bytes from hex pairs, e.g. Hex("4D 47 43 03 00").
inline std::string Hex(const char* text) {
  std::string bytes;
  for (const char* p = text; *p;) {
    if (*p == ' ') {
      ++p;
      continue;
    }
    bytes.push_back(static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16)));
    p += 2;
  }
  return bytes;
}

// The bytes of one of the contact files written for the tests (tests/files/contacts).
inline std::string ContactFixture(const std::string& name) {
  std::string bytes;
  if (std::FILE* file = std::fopen((std::string(QUENDRY_CONTACT_FIXTURES) + "/" + name).c_str(), "rb")) {
    char block[4096];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    std::fclose(file);
  }
  return bytes;
}

inline std::string Zeros(std::size_t n) { return std::string(n, '\0'); }

inline std::string Word(unsigned v) { return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }
inline std::string Dword(unsigned v) { return Word(v & 0xFFFF) + Word(v >> 16); }

// A temporary file holding `bytes`, positioned at its start; closed by its owner.
struct TempFile {
  std::FILE* file = std::tmpfile();
  TempFile() = default;
  explicit TempFile(const std::string& bytes) {
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::rewind(file);
  }
  ~TempFile() { std::fclose(file); }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  std::string Bytes() const {
    std::string bytes;
    std::rewind(file);
    char block[4096];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    return bytes;
  }
};
