#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/card_file_header.h"

// Every print option of the card program. Lengths are inches in 32-bit floats, whatever unit
// the Print Setup dialog shows.

enum PrintOption : std::int16_t {
  PrintAttachments = 0x01,
  PrintNotes = 0x02,
  StartFromNewPage = 0x04,
  RetainAlignment = 0x08,
  FirstLineUppercase = 0x10,
  SkipEmptyLines = 0x20,
};

enum PrintRange : std::int16_t { RangeCurrentCard = 50, RangeTab = 55, RangeFile = 60 };
enum PrintUnits : std::int16_t { UnitsInch = 0, UnitsCm = 1 };

struct PrintSettings {
  std::int16_t units = UnitsInch;
  std::int16_t options = SkipEmptyLines;
  std::int16_t range = RangeCurrentCard;
  std::int16_t contents = 0;  // -1 entire card, 0 until the first empty line, N first N lines
  float marginLeft = 0.75f;
  float marginTop = 0.75f;
  float marginRight = 0.75f;
  float marginBottom = 0.75f;
  char returnAddress[256] = {};  // at most 255 characters, lines separated by CR LF
  float fromLeft = 0.5f;
  float fromTop = 0.5f;
  float toLeft = 4.0f;
  float toTop = 2.0f;
  std::int16_t printReturnAddress = 1;
  float labelLeft = 0.0f;
  float labelTop = 0.0f;
  float labelWidth = 0.0f;
  float labelHeight = 0.0f;
  float gapHorizontal = 0.0f;
  float gapVertical = 0.0f;
  std::int16_t labelRows = 1;
  std::int16_t labelColumns = 1;
  std::int16_t nextRow = 1;
  std::int16_t nextColumn = 1;
  std::int16_t mainFontSize = 0;  // tenths of a point
  LogFont mainFont;               // records, the addressee on envelopes, labels
  std::int16_t envelopeFontSize = 0;
  LogFont envelopeFont;           // the return address on envelopes
};

// The return address as text (it ends at its first NUL, at most 255 characters).
std::string_view ReturnAddressText(const PrintSettings& settings);
void SetReturnAddress(PrintSettings& settings, std::string_view text);
// A font whose face name is empty has not been chosen.
bool FontChosen(const LogFont& font);
std::string FaceNameOf(const LogFont& font);

// The printer configuration file: QENDRY.PRS in the configuration folder, 448 bytes.
constexpr std::size_t kPrinterConfigSize = 448;
std::string PrinterConfigPath();

// The file's bytes for `settings`.
std::string EncodePrintSettings(const PrintSettings& settings);
// Reads a printer configuration file's contents into `settings`. False, with nothing changed,
// when the signature differs; a short file fills the fields it holds whole and leaves the rest.
bool ReadPrintSettings(std::string_view bytes, PrintSettings& settings);

// Read at start and written at exit, only when the settings are saved (`saveSettings`).
// Reading: a missing file or another signature leave the defaults without a message; a file
// that cannot be read shows 937. Writing replaces the file only once the new one is complete;
// a failure shows 936. Both return false on failure.
bool ReadPrinterConfig(PrintSettings& settings, const std::string& path, bool saveSettings);
bool WritePrinterConfig(const PrintSettings& settings, const std::string& path, bool saveSettings);

// "Face 12pts, bold, italic" for a font and its size in tenths of a point.
std::string DescribeFont(const LogFont& font, int size);

// The length in a Print Setup field, in inches: the leading number of at most 31 characters
// (0 when there is none), held between 0 and 9.99 inches (9.99 × 2.54 read in centimetres).
float ReadMeasurement(std::string_view text, int unit);
// A length in inches as a field shows it in `unit`, with two decimals. `exact` takes the
// double 2.54 of a unit change instead of the float of an opening dialog.
std::string FormatMeasurement(float inches, int unit, bool exact);
