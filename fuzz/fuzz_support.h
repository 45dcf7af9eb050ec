#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>
#include <string>
#include <string_view>

#include "platform/messages.h"
#include "store/card.h"

// What the fuzz targets share: a user interface that answers every question the way that
// reads furthest, and in-memory files for the readers and writers.

struct QuietUi : UserInterface {
  int MessageBox(const std::string&, unsigned) override { return IDYES; }
  void StatusText(const std::string&) override {}
  void ClearStatus() override {}
  int AskMerge(const std::string&) override { return 2; }
};

inline void InstallQuietUi() {
  static QuietUi ui;
  SetUserInterface(&ui);
}

// A read-only FILE* over the bytes (an empty input reads as an empty file).
inline std::FILE* OpenBytes(const std::uint8_t* data, std::size_t size) {
  static const char nothing = 0;
  if (size == 0) return fmemopen(const_cast<char*>(&nothing), 1, "r");
  return fmemopen(const_cast<std::uint8_t*>(data), size, "r");
}

// A FILE* to write into; Take() closes it and gives what was written.
class MemoryFile {
 public:
  MemoryFile() : file_(open_memstream(&buffer_, &size_)) {}
  ~MemoryFile() {
    if (file_) std::fclose(file_);
    std::free(buffer_);
  }
  std::FILE* get() const { return file_; }
  std::string Take() {
    std::fclose(file_);
    file_ = nullptr;
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* file_;
};

// Everything a card file keeps of a store, card by card, tab by tab, for comparing two stores.
inline std::string StoreContents(const CardStore& store) {
  std::string all;
  for (int tab = 0; tab < kTabCount; ++tab)
    for (const auto& card : store.Tabs[tab].Cards) {
      all += TabLetterOf(tab);
      all += card->Text;
      all += '\0';
      if (card->Notes) all += "notes:" + *card->Notes + '\0';
      for (const Attachment& a : card->AttachmentBlock) {
        all += std::to_string(a.MinimizeOnLaunch) + ' ' + std::to_string(a.ShowCommand) + ' ';
        all += std::string(a.FileName, strnlen(a.FileName, sizeof a.FileName)) + '\0';
        all += std::string(a.Description, strnlen(a.Description, sizeof a.Description)) + '\0';
      }
      all += '\n';
    }
  return all;
}

// The readers that take a path read the bytes from this file, kept in memory and rewritten
// for every input.
inline std::string BytesAsFile(const std::uint8_t* data, std::size_t size) {
  static const int fd = memfd_create("fuzz-input", 0);
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) std::abort();
  return path;
}
