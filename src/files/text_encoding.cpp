/*
 * Turns text from other programs into Windows-1252. AnsiDecoder takes bytes in blocks. At the
 * start it looks for a byte-order mark and holds back bytes that could still become one. Without a
 * mark, ASCII passes through until the first byte above 127, where well-formed UTF-8 settles UTF-8
 * and anything else settles Windows-1252. A character cut by a block end waits in pending_ for the
 * next Decode, and Finish after the last block turns leftovers into '?'. DecodedFile feeds a
 * file's blocks through one decoder, and DecodeCharset decodes a whole value, passing other named
 * charsets through ICU to UTF-8 first.
 */
#include "files/text_encoding.h"

#include <unicode/ucnv.h>

#include "platform/ansi.h"

namespace {

constexpr std::string_view kUtf16LEMark = "\xFF\xFE";
constexpr std::string_view kUtf16BEMark = "\xFE\xFF";

enum class Utf8Verdict { Yes, No, NotYet };

// Whether bytes that begin with one above 127 are UTF-8: NotYet when they end inside their first
// character, Yes when they are well-formed (the last character may be cut by the end when
// `cutEndOk`).
Utf8Verdict LooksLikeUtf8(std::string_view bytes, bool cutEndOk) {
  for (std::size_t i = 0; i < bytes.size();) {
    char32_t cp;
    int length = DecodeUtf8Character(bytes, i, cp);
    if (length < 0) return Utf8Verdict::No;
    // Length 0 means the character is cut by the end: "\xC3" alone is NotYet, while "\xC3\xA9\xC3"
    // is Yes because a whole character came before the cut.
    if (length == 0) return !cutEndOk ? Utf8Verdict::No : i == 0 ? Utf8Verdict::NotYet : Utf8Verdict::Yes;
    i += length;
  }
  return Utf8Verdict::Yes;
}

// True while the bytes could still grow into a mark; "\xEF\xBB" is the start of the UTF-8 mark.
bool IsMarkStart(std::string_view bytes) {
  return kUtf8Mark.starts_with(bytes) || kUtf16LEMark.starts_with(bytes) || kUtf16BEMark.starts_with(bytes);
}

// Charset names are compared in upper case without quotes or blanks, so "utf-8" and " UTF-8" both
// match "UTF-8".
std::string Upper(std::string_view text) {
  std::string upper;
  for (char c : text)
    if (c != '"' && c != ' ') upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  return upper;
}

}  // namespace

void AnsiDecoder::Decode(std::string_view bytes, std::string& out) {
  std::string joined;
  // Held bytes go in front of the new ones, so a cut character or mark is decoded whole.
  if (!pending_.empty()) {
    joined = pending_;
    joined.append(bytes);
    pending_.clear();
    bytes = joined;
  }
  if (atStart_) {
    // A first block of just "\xFF" waits, since it may be the start of "\xFF\xFE".
    if (bytes.size() < kUtf8Mark.size() && IsMarkStart(bytes)) {
      pending_.assign(bytes);
      return;
    }
    atStart_ = false;
    if (bytes.starts_with(kUtf8Mark)) {
      encoding_ = TextEncoding::Utf8;
      bytes.remove_prefix(kUtf8Mark.size());
    } else if (bytes.starts_with(kUtf16LEMark)) {
      encoding_ = TextEncoding::Utf16LE;
      bytes.remove_prefix(kUtf16LEMark.size());
    } else if (bytes.starts_with(kUtf16BEMark)) {
      encoding_ = TextEncoding::Utf16BE;
      bytes.remove_prefix(kUtf16BEMark.size());
    }
  }
  if (encoding_ == TextEncoding::Undecided) {
    // Until the encoding is settled, ASCII reads the same in both and is passed on at once.
    std::size_t ascii = FindNonAscii(bytes);
    out.append(bytes.substr(0, ascii));
    if (ascii == bytes.size()) return;
    bytes.remove_prefix(ascii);
    Utf8Verdict verdict = LooksLikeUtf8(bytes, true);
    // The first character above 127 is cut by the block end, so the choice waits for more bytes.
    if (verdict == Utf8Verdict::NotYet) {
      pending_.assign(bytes);
      return;
    }
    encoding_ = verdict == Utf8Verdict::Yes ? TextEncoding::Utf8 : TextEncoding::Ansi;
  }
  // Windows-1252 uses every byte; the decoders return how far whole characters reach, and the rest
  // waits in pending_.
  std::size_t used = bytes.size();
  if (encoding_ == TextEncoding::Ansi)
    out.append(bytes);
  else if (encoding_ == TextEncoding::Utf8)
    used = DecodeUtf8(bytes, out);
  else
    used = DecodeUtf16(bytes, out);
  pending_.assign(bytes.substr(used));
}

void AnsiDecoder::Finish(std::string& out) {
  // A text shorter than a mark never left the start; its held bytes are decoded now, with atStart_
  // cleared so that they are not held again.
  if (atStart_) {
    atStart_ = false;
    std::string start;
    start.swap(pending_);
    Decode(start, out);
  }
  if (encoding_ == TextEncoding::Undecided && !pending_.empty()) {
    // The text ends inside its first character above 127: no UTF-8.
    encoding_ = TextEncoding::Ansi;
    out.append(pending_);
    pending_.clear();
  }
  if (!pending_.empty()) {
    // What is left is the start of a character the text never finished.
    if (encoding_ == TextEncoding::Utf8) {
      for (std::size_t i = 0; i < pending_.size(); ++i) Replace(out);
    } else {
      Replace(out);
    }
    pending_.clear();
  }
  // A high surrogate that no unit followed also becomes '?'.
  if (highSurrogate_) Replace(out);
  highSurrogate_ = 0;
}

std::size_t AnsiDecoder::DecodeUtf8(std::string_view bytes, std::string& out) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::size_t run = FindNonAscii(bytes, i);
    out.append(bytes, i, run - i);
    i = run;
    if (i == bytes.size()) break;
    char32_t cp;
    int length = DecodeUtf8Character(bytes, i, cp);
    if (length == 0) return i;  // the rest comes with the next block
    // A malformed byte gives one '?', and decoding goes on at the next byte.
    if (length < 0) {
      Replace(out);
      ++i;
      continue;
    }
    char c = AnsiOf(cp);
    if (c == '?') ++replaced_;
    out.push_back(c);
    i += length;
  }
  return i;
}

std::size_t AnsiDecoder::DecodeUtf16(std::string_view bytes, std::string& out) {
  const bool little = encoding_ == TextEncoding::Utf16LE;
  std::size_t i = 0;
  // An odd last byte is left unused and waits for its partner.
  for (; i + 1 < bytes.size(); i += 2) {
    auto first = static_cast<unsigned char>(bytes[i]);
    auto second = static_cast<unsigned char>(bytes[i + 1]);
    // For example, the bytes 0x41 0x00 give 0x0041 in little-endian order.
    char32_t unit = little ? first | (second << 8) : (first << 8) | second;
    bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    // A stored high surrogate starts a character beyond 0xFFFF, which Windows-1252 lacks. A low
    // unit completes the pair and is used up; any other unit is decoded after the '?'.
    if (highSurrogate_) {
      highSurrogate_ = 0;
      Replace(out);  // a character beyond the first 65,536, or a broken pair
      if (low) continue;
    }
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      highSurrogate_ = unit;
    } else if (low) {
      Replace(out);
    } else {
      char c = AnsiOf(unit);
      // A real '?' in the text is not counted as replaced.
      if (c == '?' && unit != '?') ++replaced_;
      out.push_back(c);
    }
  }
  return i;
}

bool DecodedFile::Append(std::string& text) {
  if (ended_) return false;
  block_.resize(kBlock);
  // A read of 0 bytes, at the end or on an error, calls Finish just once; ended_ keeps later calls
  // from reading.
  std::size_t got = std::fread(block_.data(), 1, block_.size(), file_);
  if (got > 0) {
    decoder_.Decode(std::string_view(block_.data(), got), text);
    return true;
  }
  decoder_.Finish(text);
  ended_ = true;
  return false;
}

std::string DecodeCharset(std::string_view bytes, std::string_view charset, int& replaced) {
  // Plain ASCII with no character set named reads as it stands.
  if (charset.empty() && FindNonAscii(bytes) == bytes.size())
    return std::string(bytes);
  const std::string name = Upper(charset);
  TextEncoding encoding = TextEncoding::Undecided;
  std::string utf8;
  if (name == "UTF-8" || name == "UTF8") {
    encoding = TextEncoding::Utf8;
  } else if (name == "WINDOWS-1252" || name == "CP1252" || name == "ISO-8859-1" || name == "ISO8859-1" ||
             name == "LATIN1" || name == "US-ASCII" || name == "ASCII") {
    encoding = TextEncoding::Ansi;
  } else if (!name.empty() && !bytes.empty() && bytes.size() < (1u << 26)) {
    // Any other character set ICU knows goes through UTF-8.
    UErrorCode error = U_ZERO_ERROR;
    utf8.resize(bytes.size() * 4 + 4);
    int32_t length = ucnv_convert("UTF-8", name.c_str(), utf8.data(), static_cast<int32_t>(utf8.size()), bytes.data(),
                                  static_cast<int32_t>(bytes.size()), &error);
    // On failure, whether from an unknown name or too little room, bytes stays as read and the
    // guess below decides.
    if (U_SUCCESS(error)) {
      utf8.resize(length);
      bytes = utf8;
      encoding = TextEncoding::Utf8;
    }
  }
  if (encoding == TextEncoding::Undecided) encoding = IsUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Ansi;
  AnsiDecoder decoder(encoding);
  std::string out;
  decoder.Decode(bytes, out);
  decoder.Finish(out);
  replaced += decoder.Replaced();
  return out;
}
