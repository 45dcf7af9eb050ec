/*
 * Covers the printer configuration file and the setup field helpers. Sample and SampleBytes give
 * the same settings as a struct and as the 448-byte little-endian file image, so one comparison
 * checks every field's offset and width. Tests write and read through temporary folders and check
 * the message boxes shown on failure. Measurement and font description helpers are checked against
 * their displayed text.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "print/print_settings.h"
#include "recording_ui.h"

namespace {

// Settings with a value in every field, and the file bytes they must give, placed by offset.
PrintSettings Sample() {
  PrintSettings s;
  s.units = UnitsCm;
  s.options = 0x013F;
  s.range = RangeFile;
  s.contents = 4;
  s.marginLeft = 1.25f;
  s.marginTop = 0.5f;
  s.marginRight = 2.0f;
  s.marginBottom = 0.25f;
  SetReturnAddress(s, "Ann Lee\r\n\r\nLyon");
  s.returnAddress[200] = 'x';  // what follows the text travels too
  s.fromLeft = 0.3f;
  s.fromTop = 0.4f;
  s.toLeft = 4.5f;
  s.toTop = 2.25f;
  s.printReturnAddress = 0;
  s.labelLeft = 0.1f;
  s.labelTop = 0.2f;
  s.labelWidth = 2.5f;
  s.labelHeight = 1.0f;
  s.gapHorizontal = 0.125f;
  s.gapVertical = 0.0625f;
  s.labelRows = 10;
  s.labelColumns = 3;
  s.nextRow = 2;
  s.nextColumn = -1;
  s.mainFontSize = 120;
  s.mainFont.Height = -16;
  s.mainFont.Weight = 700;
  s.mainFont.Italic = 1;
  std::strcpy(s.mainFont.FaceName, "Serif");
  s.envelopeFontSize = 95;
  s.envelopeFont.Height = 13;
  s.envelopeFont.CharSet = 2;
  std::strcpy(s.envelopeFont.FaceName, "Sans");
  return s;
}

std::string SampleBytes() {
  std::string b(448, '\0');
  // Low byte first; masking writes a negative value as two's complement, so -1 becomes FF FF.
  auto i16 = [&](int at, int v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
  };
  auto f32 = [&](int at, float v) {
    const auto u = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  };
  // Fourteen bytes take the thirteen-character signature and its terminating zero.
  std::memcpy(b.data(), "QENDRY.PRS210", 14);
  i16(14, 1), i16(16, 0x013F), i16(18, 60), i16(20, 4);
  f32(22, 1.25f), f32(26, 0.5f), f32(30, 2.0f), f32(34, 0.25f);
  // The address field runs from 38 to 293, 256 bytes, of which the text takes 15 with no
  // terminator written.
  std::memcpy(b.data() + 38, "Ann Lee\r\n\r\nLyon", 15);
  b[38 + 200] = 'x';
  f32(294, 0.3f), f32(298, 0.4f), f32(302, 4.5f), f32(306, 2.25f);
  i16(310, 0);
  f32(312, 0.1f), f32(316, 0.2f), f32(320, 2.5f), f32(324, 1.0f), f32(328, 0.125f), f32(332, 0.0625f);
  i16(336, 10), i16(338, 3), i16(340, 2), i16(342, -1), i16(344, 120);
  // Each font block follows its two-byte size field and holds Height at +0, Weight at +8, Italic
  // at +10, CharSet at +13 and FaceName at +18, 50 bytes in all.
  i16(346, -16), i16(346 + 8, 700), b[346 + 10] = 1;
  std::memcpy(b.data() + 346 + 18, "Serif", 5);
  i16(396, 95);
  i16(398, 13), b[398 + 13] = 2;
  std::memcpy(b.data() + 398 + 18, "Sans", 4);
  return b;
}

struct TempFolder {
  // The random seed and test name make the folder name differ between tests and runs.
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("prs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempFolder() { std::filesystem::create_directories(path); }
  ~TempFolder() { std::filesystem::remove_all(path); }
  std::string File(const char* name) const { return (path / name).string(); }
};

// The temporary stream is closed at the end of the statement, so the file is complete before any
// read.
void WriteFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST(PrinterConfig, WritesTheFileByteForByteAndReadsItBack) {
  TempFolder folder;
  RecordingUi ui;
  const std::string path = folder.File("QENDRY.PRS");
  ASSERT_TRUE(WritePrinterConfig(Sample(), path, true));
  std::ifstream in(path, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(written, SampleBytes());

  PrintSettings read;
  ASSERT_TRUE(ReadPrinterConfig(read, path, true));
  // Re-encoding what was read reproduces the stray byte at 238 as well.
  EXPECT_EQ(EncodePrintSettings(read), SampleBytes());
  EXPECT_EQ(ReturnAddressText(read), "Ann Lee\r\n\r\nLyon");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST(PrinterConfig, ReadCases) {
  TempFolder folder;
  RecordingUi ui;
  const PrintSettings defaults;
  const std::string bytes = SampleBytes();

  PrintSettings s;
  EXPECT_FALSE(ReadPrinterConfig(s, folder.File("missing.prs"), true));
  EXPECT_EQ(EncodePrintSettings(s), EncodePrintSettings(defaults));

  std::string other = bytes;
  other[12] = '1';  // QENDRY.PRS211
  WriteFile(folder.File("other.prs"), other);
  EXPECT_FALSE(ReadPrinterConfig(s, folder.File("other.prs"), true));
  EXPECT_EQ(EncodePrintSettings(s), EncodePrintSettings(defaults));

  // Settings not saved: the file is neither read nor written.
  WriteFile(folder.File("whole.prs"), bytes);
  // Returns true although nothing is read when saving is off.
  EXPECT_TRUE(ReadPrinterConfig(s, folder.File("whole.prs"), false));
  EXPECT_EQ(EncodePrintSettings(s), EncodePrintSettings(defaults));
  EXPECT_TRUE(WritePrinterConfig(s, folder.File("unsaved.prs"), false));
  EXPECT_FALSE(std::filesystem::exists(folder.File("unsaved.prs")));

  // A short file fills the fields it holds whole: here up to and including the top margin.
  WriteFile(folder.File("short.prs"), bytes.substr(0, 31));
  // The top margin occupies bytes 26 to 29. The right margin would need 30 to 33, but a 31-byte
  // file ends at 30.
  EXPECT_TRUE(ReadPrinterConfig(s, folder.File("short.prs"), true));
  EXPECT_EQ(s.range, RangeFile);
  EXPECT_EQ(s.marginTop, 0.5f);
  EXPECT_EQ(s.marginRight, defaults.marginRight);
  EXPECT_EQ(s.labelRows, defaults.labelRows);
  EXPECT_TRUE(ui.boxes.empty());

  // Fewer bytes than the signature: another file.
  PrintSettings tiny;
  // Ten bytes can't hold the 14-byte signature.
  EXPECT_FALSE(ReadPrintSettings(bytes.substr(0, 10), tiny));
}

TEST(PrinterConfig, FailuresShowTheirMessages) {
  TempFolder folder;
  RecordingUi ui;
  std::filesystem::create_directories(folder.File("QENDRY.PRS"));
  PrintSettings s;
  EXPECT_FALSE(ReadPrinterConfig(s, folder.File("QENDRY.PRS"), true));
  WriteFile(folder.File("plain"), "x");
  // The parent path is a plain file, so the write can't create the file.
  EXPECT_FALSE(WritePrinterConfig(s, folder.File("plain") + "/QENDRY.PRS", true));
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{"Invalid printer configuration file", "Can't save current printer configuration"}));
}

TEST(PrintSetupFields, MeasurementsConvertAndClamp) {
  struct Case {
    const char* text;
    int readUnit;
    int showUnit;
    bool exact;
    const char* shown;
  } cases[] = {
      {"0.75", UnitsInch, UnitsCm, true, "1.91"},   {"4.00", UnitsInch, UnitsCm, true, "10.16"},
      {"1.91", UnitsCm, UnitsInch, true, "0.75"},   {"0.75", UnitsInch, UnitsCm, false, "1.90"},
      {"12", UnitsInch, UnitsInch, true, "9.99"},   {"12", UnitsInch, UnitsCm, true, "25.37"},
      {"30", UnitsCm, UnitsCm, true, "25.37"},      {"-3", UnitsInch, UnitsInch, true, "0.00"},
      {"abc", UnitsCm, UnitsInch, true, "0.00"},    {"  2.5cm", UnitsInch, UnitsInch, true, "2.50"},
      {"nan", UnitsInch, UnitsInch, true, "0.00"},  {"", UnitsInch, UnitsInch, true, "0.00"},
  };
  // Values are kept in inches and clamped to 0 to 9.99. So 12 inches shows 9.99, or 25.37 cm,
  // while negatives, text not starting with a number, nan and empty text read as 0. 0.75 inch is
  // 1.905 cm, shown as 1.91 when exact and 1.90 otherwise. '  2.5cm' reads its leading number in
  // the given unit and ignores the suffix.
  for (const Case& c : cases)
    EXPECT_EQ(FormatMeasurement(ReadMeasurement(c.text, c.readUnit), c.showUnit, c.exact), c.shown) << c.text;
  EXPECT_NEAR(ReadMeasurement("2.54", UnitsCm), 1.0, 1e-6);
}

TEST(PrintSetupFields, DescribeFont) {
  LogFont font;
  std::strcpy(font.FaceName, "Times New Roman");
  font.Weight = 700;
  font.Italic = 1;
  // The size is in tenths of a point: 120 gives 12pts and 95 is cut to 9pts; weight 700 reads bold
  // and 400 regular.
  EXPECT_EQ(DescribeFont(font, 120), "Times New Roman 12pts, bold, italic");
  font.Weight = 400;
  font.Italic = 0;
  EXPECT_EQ(DescribeFont(font, 95), "Times New Roman 9pts, regular");
}

}  // namespace
