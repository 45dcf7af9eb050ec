/*
 * Chooses the file to open at start and opens it, and decides whether the saved window position is
 * used. ChooseStartupFile's result goes to OpenStartupFile, which names the file in AppState
 * before calling the open routine it is handed.
 */
#include "shell/startup.h"

#include <filesystem>

#include "files/file_commands.h"
#include "platform/messages.h"
#include "shell/app_state.h"

StartupFile ChooseStartupFile(const CommandLine& line, const Settings& settings) {
  if (!line.FileName.empty()) return {line.FileName, line.ReadOnly};
  // The last saved file is always opened writable; only a command-line file can be read-only.
  if (settings.AutoLoadLastFile && !settings.LastSavedFile.empty()) return {settings.LastSavedFile, false};
  return {};
}

bool OpenStartupFile(AppState& state, const StartupFile& file, const std::function<void()>& openNamed) {
  if (file.name.empty()) return false;
  std::error_code error;
  // With the error_code form, any filesystem error counts as "not a file" instead of throwing, and
  // so does a folder.
  if (!std::filesystem::is_regular_file(file.name, error)) {
    ShowMessage(928, MB_OK | MB_ICONEXCLAMATION, {file.name});
    state.CurrentFileName = kUntitledName;
    state.FileReadOnly = false;
    return false;
  }
  state.CurrentFileName = file.name;
  state.FileReadOnly = file.readOnly;
  openNamed();
  return true;
}

bool UseSavedPosition(const Settings& settings, int screenWidth, int screenHeight) {
  // Zero counts as unset. A left of 1024 on a screen 1024 wide falls off the screen and is
  // refused.
  return settings.WindowLeft >= 1 && settings.WindowLeft < screenWidth && settings.WindowTop >= 1 &&
         settings.WindowTop < screenHeight;
}
