#pragma once

#include <functional>
#include <string>

#include "shell/command_line.h"
#include "shell/settings.h"

struct AppState;

// The file start-up opens: the one named on the command line, else the file saved last when
// "Auto load last saved file" is on; an empty name for none.
struct StartupFile {
  std::string name;
  bool readOnly = false;
};
StartupFile ChooseStartupFile(const CommandLine& line, const Settings& settings);

// Opens the start-up file through `openNamed` (the file commands' open without a dialog,
// which reads CurrentFileName). A file that does not exist gives message 928 and leaves the
// new, empty file. Returns whether the file was handed on.
bool OpenStartupFile(AppState& state, const StartupFile& file, const std::function<void()>& openNamed);

// Whether the saved window position is used (else the desktop places the window).
bool UseSavedPosition(const Settings& settings, int screenWidth, int screenHeight);
