/*
 * Converts text between Windows-1252 and UTF-8. Bytes below 0x80 and from 0xA0 to 0xFF equal their
 * code points, and 0x80 to 0x9F go through kHigh. DecodeUtf8Character validates strictly, and
 * IsUtf8 and Utf8ToAnsi build on it, with FindNonAscii skipping runs of ASCII. Code points with no
 * byte, and invalid UTF-8, become '?'.
 */
#include "platform/ansi.h"

#include <cstdint>
#include <cstring>

namespace {

// Code points of the bytes 0x80..0x9F; the five holes of the code page map to the C1
// controls of the same value so that every byte survives a round trip.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// At most three bytes are written, which is enough because AnsiCodePoint never returns more than
// 0xFFFF. For example, 0x20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char AnsiOf(char32_t cp) {
  // Latin-1 code points map to themselves; the rest are found by searching the 32 entries of
  // kHigh.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  for (int i = 0; i < 32; ++i)
    if (kHigh[i] == cp) return static_cast<char>(0x80 + i);
  return '?';
}

// Returns the byte length of the character at `at`, 0 when the input ends mid-sequence, or -1 for
// a bad lead or continuation byte. `at` must be inside `utf8`.
int DecodeUtf8Character(std::string_view utf8, std::size_t at, char32_t& cp) {
  auto b = static_cast<unsigned char>(utf8[at]);
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  int length = b >= 0xC2 && b <= 0xDF ? 2 : (b & 0xF0) == 0xE0 ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
  if (length == 0) return -1;
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
  // example, ED A0 gives 0x360 at the second byte, which is rejected as a surrogate.
  cp = b & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    if (at + k >= utf8.size()) return 0;
    auto next = static_cast<unsigned char>(utf8[at + k]);
    if ((next & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (next & 0x3F);
    // Overlong forms, surrogates and code points past U+10FFFF show at the second byte.
    if (k == 1 && ((length == 3 && cp < 0x20) || (length == 3 && cp >= 0x360 && cp < 0x380) ||
                   (length == 4 && (cp < 0x10 || cp > 0x10F))))
      return -1;
  }
  return length;
}

bool IsUtf8(std::string_view bytes) {
  char32_t cp;
  // Empty or all-ASCII input is UTF-8. A truncated sequence (length 0) also fails.
  for (std::size_t i = FindNonAscii(bytes); i < bytes.size(); i = FindNonAscii(bytes, i)) {
    const int length = DecodeUtf8Character(bytes, i, cp);
    if (length <= 0) return false;
    i += length;
  }
  return true;
}

// Text is mostly ASCII, so it is passed over eight bytes at a time.
std::size_t FindNonAscii(std::string_view bytes, std::size_t from) {
  std::size_t i = from;
  // memcpy avoids unaligned reads. The mask tests the top bit of all eight bytes, and the byte
  // loop below then finds the exact position.
  for (std::uint64_t eight; i + 8 <= bytes.size(); i += 8) {
    std::memcpy(&eight, bytes.data() + i, 8);
    if (eight & 0x8080808080808080u) break;
  }
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
  return i;
}

char32_t AnsiCodePoint(unsigned char b) { return b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b; }

std::string AnsiToUtf8(std::string_view ansi) {
  std::string out;
  out.reserve(ansi.size());
  for (char c : ansi) AppendUtf8(out, AnsiCodePoint(static_cast<unsigned char>(c)));
  return out;
}

std::string Utf8ToAnsi(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t cp;
    int length = DecodeUtf8Character(utf8, i, cp);
    out.push_back(length > 0 ? AnsiOf(cp) : '?');
    // A bad or truncated byte advances by one, so each one becomes its own '?'. A lone C3 at the
    // end becomes "?".
    i += length > 0 ? length : 1;
  }
  return out;
}

char AnsiUpper(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  // Latin-1 lowercase sits 0x20 above uppercase; 0xF7 is the division sign and has no case.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A: return static_cast<char>(0x8A);
    case 0x9C: return static_cast<char>(0x8C);
    case 0x9E: return static_cast<char>(0x8E);
    case 0xFF: return static_cast<char>(0x9F);
    default: return c;
  }
}

std::string AnsiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = AnsiUpper(c);
  return out;
}

bool AnsiIsLetter(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) return true;
  // 0xD7 and 0xF7 are the multiplication and division signs.
  if (b >= 0xC0) return b != 0xD7 && b != 0xF7;
  return b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A || b == 0x9C || b == 0x9E || b == 0x9F;
}

// Text that is already valid UTF-8 passes unchanged; anything else is read as Windows-1252.
std::string MessageUtf8(std::string_view text) { return IsUtf8(text) ? std::string(text) : AnsiToUtf8(text); }
