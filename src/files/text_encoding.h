#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Text files from other programs come in UTF-8 and UTF-16 as often as in the Windows-1252
// that cards hold. These turn such text into Windows-1252, counting the characters the code
// page has no room for (each becomes one '?').

// The byte-order mark that may open UTF-8 text.
inline constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

enum class TextEncoding { Undecided, Ansi, Utf8, Utf16LE, Utf16BE };

// Turns a file's bytes, given block by block, into Windows-1252. A byte-order mark at the start
// settles the encoding (and is dropped); without one it is settled at the first block that holds
// a byte above 127: UTF-8 when the bytes from there on are well-formed UTF-8, Windows-1252
// otherwise. Until then the text is plain ASCII, the same in both.
class AnsiDecoder {
 public:
  AnsiDecoder() = default;
  explicit AnsiDecoder(TextEncoding known) : encoding_(known), atStart_(false) {}

  // Appends the next bytes in Windows-1252 to `out`; a character cut by the end of `bytes`
  // waits for the next call.
  void Decode(std::string_view bytes, std::string& out);
  // The end of the text: a character left cut short becomes '?'.
  void Finish(std::string& out);

  TextEncoding Encoding() const { return encoding_; }
  int Replaced() const { return replaced_; }

 private:
  std::size_t DecodeUtf8(std::string_view bytes, std::string& out);
  std::size_t DecodeUtf16(std::string_view bytes, std::string& out);
  void Replace(std::string& out) {
    out.push_back('?');
    ++replaced_;
  }

  TextEncoding encoding_ = TextEncoding::Undecided;
  bool atStart_ = true;   // a byte-order mark may still come
  std::string pending_;   // bytes of a character (or mark) cut by the end of the last block
  char32_t highSurrogate_ = 0;
  int replaced_ = 0;
};

// A file's text in Windows-1252, read and decoded a block at a time.
class DecodedFile {
 public:
  explicit DecodedFile(std::FILE* file) : file_(file) {}

  // Appends the next block of the text to `text`; false once the file has ended, when the call
  // appends what the decoder still held, or cannot be read (Failed).
  bool Append(std::string& text);
  bool Failed() const { return std::ferror(file_) != 0; }
  int Replaced() const { return decoder_.Replaced(); }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  std::FILE* file_;
  AnsiDecoder decoder_;
  std::string block_;
  bool ended_ = false;
};

// Windows-1252 of `bytes` in the character set a file names ("UTF-8", "ISO-8859-1",
// "SHIFT_JIS", ...); with no name, or one not known, UTF-8 when the bytes are well-formed
// UTF-8 and Windows-1252 otherwise. Adds the characters that became '?' to `replaced`.
std::string DecodeCharset(std::string_view bytes, std::string_view charset, int& replaced);
