#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "files/open_file.h"
#include "print/print_settings.h"
#include "shell/settings.h"
#include "store/card_commands.h"

// The card program's global state: one instance, made by main (or by a test) and handed to
// whoever needs it. The core takes the parts it works on: where the notebook stands
// (NotebookPosition, the Card commands) and the file on show (OpenFile, the file commands).
struct AppState : NotebookPosition, OpenFile {
  Settings settings;

  int ContentsSelection = -1;  // a contents row: a large file has more than 32,767
  int LayoutScale = 0;

  // The colour chooser's custom colours, kept for the run.
  std::array<std::uint32_t, 16> CustomColors{};

  // The folder the file choosers start in: that of the file chosen last (empty before).
  std::string FileDialogDirectory;

  // The last texts of Go To and Search (Windows-1252, at most 63 characters), offered again.
  std::string GoToText;
  std::string SearchText;

  // Every print option, kept in the printer configuration file.
  PrintSettings Print;

  // The Preferences page that showed when the dialog last closed with Ok; it opens there again.
  int PreferencesPage = 0;

  int CurrentPosition() const { return (CurrentPage - 1) * settings.CardsPerPage + CurrentSlot + 1; }
};
