#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

// Little-endian fields and block-buffered reading and writing of card files over a FILE*.
// Records are taken from and put into a large buffer, so a file costs one read or write call
// per block, not per field.

inline std::uint16_t GetLE16(const unsigned char* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t GetLE32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline void PutLE16(unsigned char* p, std::uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}
inline void PutLE32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Appends the rest of an open file to `out`; false when reading fails.
bool ReadRest(std::FILE* file, std::string& out);

class FileReader {
 public:
  static constexpr std::size_t kBlock = 64 * 1024;

  explicit FileReader(std::FILE* file);

  // The next n bytes (n <= kBlock), left in place for a following Take; none when the file
  // ends first or a read fails.
  const unsigned char* Peek(std::size_t n) { return end_ - pos_ >= n || Fill(n) ? buffer_.get() + pos_ : nullptr; }
  // The next n bytes (n <= kBlock), valid until the next call; none when the file ends first
  // or a read fails.
  const unsigned char* Take(std::size_t n) {
    const unsigned char* p = Peek(n);
    if (p) pos_ += n;
    return p;
  }
  // Appends the next n bytes, any n, to `out`; false when the file ends first.
  bool TakeInto(std::string& out, std::size_t n);
  // True when the file could not be read, as opposed to having ended.
  bool Failed() const { return failed_; }

 private:
  bool Fill(std::size_t n);

  std::FILE* file_;
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  bool failed_ = false;
};

class FileWriter {
 public:
  static constexpr std::size_t kBlock = 64 * 1024;

  explicit FileWriter(std::FILE* file);

  void Put(const void* data, std::size_t n) {
    if (kBlock - used_ >= n) {
      std::memcpy(buffer_.get() + used_, data, n);
      used_ += n;
    } else {
      PutLarge(data, n);
    }
  }
  void PutByte(std::uint8_t v) { Put(&v, 1); }
  void PutLE16(std::uint16_t v) {
    unsigned char b[2];
    ::PutLE16(b, v);
    Put(b, 2);
  }
  void PutLE32(std::uint32_t v) {
    unsigned char b[4];
    ::PutLE32(b, v);
    Put(b, 4);
  }
  // Hands the buffered bytes to the file; false once any write has come up short.
  bool Flush();
  bool Failed() const { return failed_; }

 private:
  void PutLarge(const void* data, std::size_t n);

  std::FILE* file_;
  std::unique_ptr<unsigned char[]> buffer_;
  std::size_t used_ = 0;
  bool failed_ = false;
};
