#pragma once

#include <cstdint>

// The logical font record carried in a card file header (50 bytes in the file).
struct LogFont {
  std::int16_t Height = 0;
  std::int16_t Width = 0;
  std::int16_t Escapement = 0;
  std::int16_t Orientation = 0;
  std::int16_t Weight = 0;
  std::uint8_t Italic = 0;
  std::uint8_t Underline = 0;
  std::uint8_t StrikeOut = 0;
  std::uint8_t CharSet = 0;
  std::uint8_t OutPrecision = 0;
  std::uint8_t ClipPrecision = 0;
  std::uint8_t Quality = 0;
  std::uint8_t PitchAndFamily = 0;
  char FaceName[32] = {};  // empty: the default fixed font
};

constexpr int kLogFontSize = 50;

// The font record as files hold it (the card file header, the printer configuration file).
void EncodeLogFont(const LogFont& font, unsigned char bytes[kLogFontSize]);
LogFont DecodeLogFont(const unsigned char bytes[kLogFontSize]);

// The native card file's 92-byte header.
struct CardFileHeader {
  char Magic[2] = {};
  std::uint16_t HeaderSize = 0;
  std::uint8_t VersionMajor = 0;
  std::uint8_t VersionMinor = 0;
  std::uint8_t ReservedFlag = 0;       // offset 6
  std::uint8_t Reserved[13] = {};      // offsets 7..19: echo the last file read
  std::uint32_t SavedTime = 0;         // seconds since 1970 UTC
  std::int32_t SavedLastNameSort = 0;
  std::uint32_t SavedCardColor = 0;    // 0x00BBGGRR
  std::uint32_t SavedTextColor = 0;
  LogFont SavedFont;
  std::uint16_t SavedAlignment = 0;    // 44 left, 45 right, 46 centred
  std::uint8_t SavedScrollable = 0;
  std::uint8_t SavedCardsPerPage = 0;
  std::uint16_t SavedCardCount = 0;
};

constexpr int kCardFileHeaderSize = 92;

// The header as the file holds it, field by field, little-endian.
void EncodeCardFileHeader(const CardFileHeader& header, unsigned char bytes[kCardFileHeaderSize]);
CardFileHeader DecodeCardFileHeader(const unsigned char bytes[kCardFileHeaderSize]);
