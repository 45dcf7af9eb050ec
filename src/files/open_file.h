#pragma once

#include <cstdint>
#include <string>

#include "files/card_file_header.h"

inline constexpr const char* kUntitledName = "UNTITLED.QDR";

enum CardAlignmentValue : int { AlignLeft = 44, AlignRight = 45, AlignCenter = 46 };

constexpr std::uint32_t RGB(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// The card font of a new file: Arial, 11 pixels high, regular.
constexpr LogFont DefaultCardFont() {
  LogFont font;
  font.Height = -11;
  font.Weight = 400;
  const char face[] = "Arial";
  for (std::size_t i = 0; i < sizeof face; ++i) font.FaceName[i] = face[i];
  return font;
}

// The file the store stands for: its name and state, the look it carries (colours, font,
// alignment) and the header last read or written (the Information dialog shows it). The
// program's state is made of it (AppState); the file commands and the native reader and writer
// take it alone.
struct OpenFile {
  std::string CurrentFileName = kUntitledName;
  bool FileModified = false;
  bool FileReadOnly = false;
  // A ".csv" file that holds contacts in another address book's layout (a header line and named
  // columns) rather than comma-delimited cards; it is saved in that layout again.
  bool ContactsLayout = false;

  std::uint32_t CardColor = RGB(255, 255, 255);
  std::uint32_t TextColor = RGB(0, 0, 0);
  LogFont CardFont = DefaultCardFont();
  int CardAlignment = AlignLeft;

  CardFileHeader Header;
};

// Export index choices of Cardfile files.
enum CrdExportIndexValue : int { CrdIndexNumber = 140, CrdIndexId = 150, CrdIndexNone = 160 };
// Comma-delimited field delimiters.
enum CsvDelimiterValue : int { CsvComma = 0, CsvTab = 1, CsvSemicolon = 2 };

// How Cardfile and comma-delimited files are read and written.
struct ExchangeOptions {
  bool StoreIndexText = true;
  int CrdExportIndex = CrdIndexId;
  bool CsvSkipHeader = false;
  bool CsvImportNoQuotes = false;
  int CsvImportDelimiter = CsvComma;
  bool CsvExportNoQuotes = false;
  int CsvExportDelimiter = CsvComma;
};

// The preferences the file commands follow. A native file carries the first three with its
// look, and opening it sets them. The program's settings are made of these (Settings).
struct FilePreferences : ExchangeOptions {
  bool LastNameSort = false;  // the filing rule
  int CardsPerPage = 3;
  bool ScrollableCards = false;

  bool CreateBackup = false;
  int InitialAllocation = 6;
  std::string LastSavedFile;
};
