/*
 * Loads and saves PrintSettings as the printer configuration file, and converts lengths between
 * field text and inches. The file is the 14-byte signature followed by every field in VisitFields
 * order, little-endian, written by Put and read by Get. FieldSize keeps writer and reader on the
 * same offsets. ReadPrinterConfig and WritePrinterConfig add the file itself and the save-settings
 * switch to this.
 */
#include "print/print_settings.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/byte_stream.h"
#include "platform/config_folder.h"
#include "platform/messages.h"
#include "platform/save_file.h"

namespace {

// Written and compared with its terminating NUL, so it takes 14 bytes and the first field starts
// at offset 14.
constexpr char kSignature[14] = "QENDRY.PRS210";

// The file's fields in order. Each is written whole; reading takes only the fields the file
// holds whole, so a short file leaves the rest as they were.
template <typename Visit>
void VisitFields(PrintSettings& s, Visit&& visit) {
  // Encoding and reading both walk this list, so adding, removing or reordering a field moves
  // every later offset in the file.
  visit(s.units);
  visit(s.options);
  visit(s.range);
  visit(s.contents);
  visit(s.marginLeft);
  visit(s.marginTop);
  visit(s.marginRight);
  visit(s.marginBottom);
  visit(s.returnAddress);
  visit(s.fromLeft);
  visit(s.fromTop);
  visit(s.toLeft);
  visit(s.toTop);
  visit(s.printReturnAddress);
  visit(s.labelLeft);
  visit(s.labelTop);
  visit(s.labelWidth);
  visit(s.labelHeight);
  visit(s.gapHorizontal);
  visit(s.gapVertical);
  visit(s.labelRows);
  visit(s.labelColumns);
  visit(s.nextRow);
  visit(s.nextColumn);
  visit(s.mainFontSize);
  visit(s.mainFont);
  visit(s.envelopeFontSize);
  visit(s.envelopeFont);
}

// These are sizes on disk rather than sizeof, so struct padding never reaches the file.
std::size_t FieldSize(const std::int16_t&) { return 2; }
std::size_t FieldSize(const float&) { return 4; }
std::size_t FieldSize(const char (&)[256]) { return 256; }
std::size_t FieldSize(const LogFont&) { return kLogFontSize; }

void Put(unsigned char* p, std::int16_t v) { PutLE16(p, static_cast<std::uint16_t>(v)); }
void Put(unsigned char* p, float v) { PutLE32(p, std::bit_cast<std::uint32_t>(v)); }
void Put(unsigned char* p, const char (&v)[256]) { std::memcpy(p, v, 256); }
void Put(unsigned char* p, const LogFont& v) { EncodeLogFont(v, p); }

void Get(const unsigned char* p, std::int16_t& v) { v = static_cast<std::int16_t>(GetLE16(p)); }
void Get(const unsigned char* p, float& v) { v = std::bit_cast<float>(GetLE32(p)); }
void Get(const unsigned char* p, char (&v)[256]) { std::memcpy(v, p, 256); }
void Get(const unsigned char* p, LogFont& v) { v = DecodeLogFont(p); }

}  // namespace

std::string_view ReturnAddressText(const PrintSettings& settings) {
  // The length is capped at 255, so the text stays within the array even when its last byte is not
  // NUL.
  return {settings.returnAddress, strnlen(settings.returnAddress, sizeof settings.returnAddress - 1)};
}

void SetReturnAddress(PrintSettings& settings, std::string_view text) {
  // The text is cut at an embedded NUL and at 255 characters, then the whole array is zero-filled,
  // so byte 255 stays NUL and unused bytes go to the file as zeros.
  text = text.substr(0, std::min(text.find('\0'), sizeof settings.returnAddress - 1));
  std::memset(settings.returnAddress, 0, sizeof settings.returnAddress);
  std::memcpy(settings.returnAddress, text.data(), text.size());
}

bool FontChosen(const LogFont& font) { return font.FaceName[0] != '\0'; }

std::string FaceNameOf(const LogFont& font) { return {font.FaceName, strnlen(font.FaceName, sizeof font.FaceName)}; }

std::string PrinterConfigPath() { return ConfigFolder() + "/QENDRY.PRS"; }

std::string EncodePrintSettings(const PrintSettings& settings) {
  std::string bytes(kPrinterConfigSize, '\0');
  auto* p = reinterpret_cast<unsigned char*>(bytes.data());
  std::memcpy(p, kSignature, sizeof kSignature);
  std::size_t at = sizeof kSignature;
  // VisitFields takes a mutable PrintSettings, so encoding works on a copy to keep `settings`
  // const.
  PrintSettings copy = settings;
  VisitFields(copy, [&](auto& field) {
    Put(p + at, field);
    at += FieldSize(field);
  });
  return bytes;
}

bool ReadPrintSettings(std::string_view bytes, PrintSettings& settings) {
  // A file shorter than 14 bytes, or differing in any of them, returns here before `settings` is
  // touched.
  if (bytes.size() < sizeof kSignature || bytes.substr(0, sizeof kSignature) != std::string_view(kSignature, sizeof kSignature))
    return false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // Bytes past 448 are ignored. A field is read only if it lies wholly inside the data, and `at`
  // keeps advancing, so a 300-byte file reads through fromLeft (294 to 298) but leaves fromTop,
  // which would end at 302.
  const std::size_t size = std::min(bytes.size(), kPrinterConfigSize);
  std::size_t at = sizeof kSignature;
  VisitFields(settings, [&](auto& field) {
    const std::size_t n = FieldSize(field);
    if (at + n <= size) Get(p + at, field);
    at += n;
  });
  return true;
}

bool ReadPrinterConfig(PrintSettings& settings, const std::string& path, bool saveSettings) {
  if (!saveSettings) return true;
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  std::ifstream file(path, std::ios::binary);
  if (!file || !std::filesystem::is_regular_file(path, error)) {
    ShowMessage(937, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  std::string bytes(kPrinterConfigSize, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // The buffer is shrunk to the bytes actually read, so a short file reaches ReadPrintSettings at
  // its true length.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return ReadPrintSettings(bytes, settings);
}

bool WritePrinterConfig(const PrintSettings& settings, const std::string& path, bool saveSettings) {
  if (!saveSettings) return true;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (!SaveFileAtomically(path, EncodePrintSettings(settings))) {
    ShowMessage(936, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

std::string DescribeFont(const LogFont& font, int size) {
  // The size is cut to whole points, so 125 tenths shows as 12pts; weights of 700 and above count
  // as bold.
  std::string text = FormatText("%s %dpts, %s", {FaceNameOf(font), size / 10, font.Weight >= 700 ? "bold" : "regular"}, 127);
  if (font.Italic) text += ", italic";
  return text;
}

float ReadMeasurement(std::string_view text, int unit) {
  text = text.substr(0, 31);
  std::size_t at = text.find_first_not_of(" \t\n\r\f\v");
  if (at == std::string_view::npos) at = text.size();
  // from_chars rejects a leading plus sign, so it is skipped here; text after the number is
  // ignored, so "1.5in" reads 1.5.
  if (at < text.size() && text[at] == '+') ++at;
  double value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + at, end, value).ec != std::errc() || !std::isfinite(value)) value = 0;
  // Centimetres are bounded at about 25.37 and then turned into inches: "2.54" gives about 1.0
  // inch and "30" gives about 9.99.
  const double bound = unit == UnitsCm ? 9.99f * 2.54 : 9.99f;
  value = std::clamp(value, 0.0, bound);
  if (unit == UnitsCm) return static_cast<float>(value * 0.3937008f);
  return static_cast<float>(value);
}

std::string FormatMeasurement(float inches, int unit, bool exact) {
  double value = inches;
  // With `exact` the product is taken in double, otherwise in float and then widened, so a value
  // near a rounding boundary can show a different second decimal.
  if (unit == UnitsCm) value = exact ? inches * 2.54 : inches * 2.54f;
  char text[64];
  const auto result = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, 2);
  return {text, result.ptr};
}
