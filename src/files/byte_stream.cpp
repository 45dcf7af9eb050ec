/*
 * Buffered reading and writing over a FILE*. FileReader keeps the unread bytes between pos_ and
 * end_ of one block and refills by moving them to the front. FileWriter gathers small puts in its
 * block and hands them to the file when the block is full or on Flush. Both record errors in
 * failed_ instead of reporting them on every call.
 */
#include "files/byte_stream.h"

#include <algorithm>
#include <cstring>

bool ReadRest(std::FILE* file, std::string& out) {
  char block[64 * 1024];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0) out.append(block, got);
  return std::ferror(file) == 0;
}

FileReader::FileReader(std::FILE* file) : file_(file), buffer_(new unsigned char[kBlock]) {}

// Fill: for example, with pos_ 60000, end_ 65536 and n 8, the 5536 unread bytes move to the start
// and reads top up the rest. Reaching the end of the file returns false but leaves failed_ unset.
bool FileReader::Fill(std::size_t n) {
  if (n > kBlock) return false;
  std::memmove(buffer_.get(), buffer_.get() + pos_, end_ - pos_);
  end_ -= pos_;
  pos_ = 0;
  while (end_ < n) {
    std::size_t got = std::fread(buffer_.get() + end_, 1, kBlock - end_, file_);
    end_ += got;
    if (got == 0) {
      failed_ = std::ferror(file_) != 0;
      return false;
    }
  }
  return true;
}

bool FileReader::TakeInto(std::string& out, std::size_t n) {
  while (n > 0) {
    std::size_t chunk = std::min(n, kBlock);
    const unsigned char* p = Take(chunk);
    if (!p) return false;
    out.append(reinterpret_cast<const char*>(p), chunk);
    n -= chunk;
  }
  return true;
}

FileWriter::FileWriter(std::FILE* file) : file_(file), buffer_(new unsigned char[kBlock]) {}

bool FileWriter::Flush() {
  // Once a write has failed, nothing more is written, but the buffer is still emptied.
  if (!failed_ && used_ > 0 && std::fwrite(buffer_.get(), 1, used_, file_) != used_) failed_ = true;
  used_ = 0;
  return !failed_;
}

void FileWriter::PutLarge(const void* data, std::size_t n) {
  if (!Flush()) return;
  // A put that is a whole block or larger bypasses the buffer; a smaller one starts a fresh buffer
  // after the flush.
  if (n >= kBlock) {
    if (std::fwrite(data, 1, n, file_) != n) failed_ = true;
    return;
  }
  std::memcpy(buffer_.get(), data, n);
  used_ = n;
}
