#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/open_file.h"
#include "shell/commands.h"

// The card program's preferences, read from the settings file at start and written at exit.
// Those of the file commands and the exchange formats are its FilePreferences.
struct Settings : FilePreferences {
  bool ExplodingDialogs = false;
  bool ThreeDDialogs = true;
  bool ShowPageTurns = true;
  bool InitialContentsView = false;
  bool DuplicateAttachments = false;
  bool AutoLoadLastFile = false;
  bool ConfirmDeletion = true;
  bool AlwaysOnTop = false;

  bool SaveSettings = true;
  int WindowLeft = 0;
  int WindowTop = 0;
  std::array<Command, 27> ToolbarCommands = {
      Command::HelpIndex, Command::FileOpen, Command::FileSave, Command::FilePrint,
      Command::FileSort, Command::CardDial, Command::CardInsert, Command::EditAttachments,
      Command::ViewContents, Command::ViewSearch, Command::FormatFont, Command::OptionsPreferences,
      Command::OptionsInformation, Command::FileExit, Command::OptionsToolbar, Command::FormatColor,
      Command::HelpAbout, Command::EditUndo, Command::EditCut, Command::EditCopy,
      Command::EditPaste, Command::EditClear, Command::ViewGoto, Command::ViewExpand,
      Command::ViewCollapse, Command::ViewFirstPage, Command::ViewLastPage,
  };
  std::string DragTarget[2] = {"Edit", "Paste"};
};

// Where the main window stands when the settings are written, and the screen it is on.
struct WindowPlacement {
  int left = 0, top = 0;
  bool minimized = false;
  int screenWidth = 0, screenHeight = 0;
};

// The settings file: QENDRY.INI in the configuration folder, section "Quendry".
std::string SettingsFilePath();

// Reads the settings once at start. A missing file, or one without "Version", leaves every
// built-in value. The window position is checked against the screen's size.
void ReadSettings(Settings& settings, const std::string& path, int screenWidth, int screenHeight);

// Writes the settings at exit when SaveSettings is on (other sections and keys of the file are
// kept). Returns false, after message 942, when the file cannot be written.
bool WriteSettings(const Settings& settings, const std::string& path, const WindowPlacement& window);
