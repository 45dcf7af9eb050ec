/*
 * Converts the card file header and its font record between structs and their little-endian bytes.
 * Each Encode writes its fields at fixed offsets, and the matching Decode reads them back from the
 * same offsets, so the two must always change together. The font record sits inside the header at
 * kFontAt.
 */
#include "files/card_file_header.h"

#include <cstring>

#include "files/byte_stream.h"

namespace {

// The font takes bytes 36 to 85 (kLogFontSize is 50), so the alignment field follows at 86.
constexpr int kFontAt = 36;

}  // namespace

// Signed 16-bit fields are stored as their bit pattern: a Height of -12 is written as 0xFFF4, and
// DecodeLogFont casts it back to -12. FaceName is copied whole, 32 bytes from offset 18, which
// ends the record at byte 50.
void EncodeLogFont(const LogFont& font, unsigned char* p) {
  PutLE16(p + 0, static_cast<std::uint16_t>(font.Height));
  PutLE16(p + 2, static_cast<std::uint16_t>(font.Width));
  PutLE16(p + 4, static_cast<std::uint16_t>(font.Escapement));
  PutLE16(p + 6, static_cast<std::uint16_t>(font.Orientation));
  PutLE16(p + 8, static_cast<std::uint16_t>(font.Weight));
  p[10] = font.Italic;
  p[11] = font.Underline;
  p[12] = font.StrikeOut;
  p[13] = font.CharSet;
  p[14] = font.OutPrecision;
  p[15] = font.ClipPrecision;
  p[16] = font.Quality;
  p[17] = font.PitchAndFamily;
  std::memcpy(p + 18, font.FaceName, sizeof font.FaceName);
}

LogFont DecodeLogFont(const unsigned char* p) {
  LogFont font;
  font.Height = static_cast<std::int16_t>(GetLE16(p + 0));
  font.Width = static_cast<std::int16_t>(GetLE16(p + 2));
  font.Escapement = static_cast<std::int16_t>(GetLE16(p + 4));
  font.Orientation = static_cast<std::int16_t>(GetLE16(p + 6));
  font.Weight = static_cast<std::int16_t>(GetLE16(p + 8));
  font.Italic = p[10];
  font.Underline = p[11];
  font.StrikeOut = p[12];
  font.CharSet = p[13];
  font.OutPrecision = p[14];
  font.ClipPrecision = p[15];
  font.Quality = p[16];
  font.PitchAndFamily = p[17];
  std::memcpy(font.FaceName, p + 18, sizeof font.FaceName);
  return font;
}

// Bytes 7 to 19 carry Reserved exactly as held. The last field ends at byte 91, so the header
// fills exactly kCardFileHeaderSize bytes.
void EncodeCardFileHeader(const CardFileHeader& h, unsigned char p[kCardFileHeaderSize]) {
  p[0] = static_cast<unsigned char>(h.Magic[0]);
  p[1] = static_cast<unsigned char>(h.Magic[1]);
  PutLE16(p + 2, h.HeaderSize);
  p[4] = h.VersionMajor;
  p[5] = h.VersionMinor;
  p[6] = h.ReservedFlag;
  std::memcpy(p + 7, h.Reserved, sizeof h.Reserved);
  PutLE32(p + 20, h.SavedTime);
  // The signed sort flag is written as its 32-bit pattern and cast back to signed when decoded.
  PutLE32(p + 24, static_cast<std::uint32_t>(h.SavedLastNameSort));
  PutLE32(p + 28, h.SavedCardColor);
  PutLE32(p + 32, h.SavedTextColor);
  EncodeLogFont(h.SavedFont, p + kFontAt);
  PutLE16(p + 86, h.SavedAlignment);
  p[88] = h.SavedScrollable;
  p[89] = h.SavedCardsPerPage;
  PutLE16(p + 90, h.SavedCardCount);
}

// Decodes the fields as they stand, without checking Magic, HeaderSize or the version bytes.
CardFileHeader DecodeCardFileHeader(const unsigned char p[kCardFileHeaderSize]) {
  CardFileHeader h;
  h.Magic[0] = static_cast<char>(p[0]);
  h.Magic[1] = static_cast<char>(p[1]);
  h.HeaderSize = GetLE16(p + 2);
  h.VersionMajor = p[4];
  h.VersionMinor = p[5];
  h.ReservedFlag = p[6];
  std::memcpy(h.Reserved, p + 7, sizeof h.Reserved);
  h.SavedTime = GetLE32(p + 20);
  h.SavedLastNameSort = static_cast<std::int32_t>(GetLE32(p + 24));
  h.SavedCardColor = GetLE32(p + 28);
  h.SavedTextColor = GetLE32(p + 32);
  h.SavedFont = DecodeLogFont(p + kFontAt);
  h.SavedAlignment = GetLE16(p + 86);
  h.SavedScrollable = p[88];
  h.SavedCardsPerPage = p[89];
  h.SavedCardCount = GetLE16(p + 90);
  return h;
}
