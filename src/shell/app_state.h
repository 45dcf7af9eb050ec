#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/card_file_header.h"
#include "shell/settings.h"

enum CardAlignmentValue : int { AlignLeft = 44, AlignRight = 45, AlignCenter = 46 };

constexpr std::uint32_t RGB(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// The card program's global state: one instance, made by main (or by a test) and handed to
// whoever needs it.
struct AppState {
  Settings settings;

  std::int16_t CurrentTab = 0;
  std::int16_t CurrentPage = 1;
  std::uint16_t CurrentSlot = 0;
  bool ContentsViewShown = false;
  std::int16_t ContentsSelection = -1;
  bool FileModified = false;
  bool FileReadOnly = false;
  std::string CurrentFileName = "UNTITLED.QDR";
  int LayoutScale = 0;

  // The file's look, carried in the native file header.
  std::uint32_t CardColor = RGB(255, 255, 255);
  std::uint32_t TextColor = RGB(0, 0, 0);
  LogFont CardFont = DefaultCardFont();
  int CardAlignment = AlignLeft;
  // The colour chooser's custom colours, kept for the run.
  std::array<std::uint32_t, 16> CustomColors{};

  // The last texts of Go To and Search (Windows-1252, at most 63 characters), offered again.
  std::string GoToText;
  std::string SearchText;

  // The header last read or written (the Information dialog shows it).
  CardFileHeader Header;

  static LogFont DefaultCardFont() {
    LogFont font;
    font.Height = -11;
    font.Weight = 400;
    const char face[] = "Arial";
    for (std::size_t i = 0; i < sizeof face; ++i) font.FaceName[i] = face[i];
    return font;
  }

  int CurrentPosition() const { return (CurrentPage - 1) * settings.CardsPerPage + CurrentSlot + 1; }
};
