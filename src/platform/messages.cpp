/*
 * Routes core messages through one installed user interface. Each message is looked up by number
 * in the string table, formatted within a fixed byte limit and passed on; when no interface is
 * installed, nothing is shown.
 */
#include "platform/messages.h"

#include "platform/strings.h"

namespace {

// Shared by every function here; it stays null until SetUserInterface installs an interface.
UserInterface* g_ui = nullptr;

constexpr std::size_t kMessageLimit = 511;
constexpr std::size_t kStatusLimit = 127;

}  // namespace

UserInterface* SetUserInterface(UserInterface* ui) {
  UserInterface* previous = g_ui;
  g_ui = ui;
  return previous;
}

// A number outside 900 to 902 returns 0 without any lookup.
int ShowInternalError(int number) {
  if (number < 900 || number > 902 || !g_ui) return 0;
  return g_ui->MessageBox(LoadTableString(number), MB_OK);
}

// A missing pattern reports internal error 902 and returns 0 instead of showing a box.
int ShowMessage(int number, unsigned style, std::initializer_list<FormatArg> args) {
  const char* pattern = LoadTableString(number);
  if (!pattern) {
    ShowInternalError(902);
    return 0;
  }
  return g_ui ? g_ui->MessageBox(FormatText(pattern, args, kMessageLimit), style) : 0;
}

void ShowStatus(int number, std::initializer_list<FormatArg> args) {
  const char* pattern = LoadTableString(number);
  if (!pattern) {
    ShowInternalError(902);
    return;
  }
  if (g_ui) g_ui->StatusText(FormatText(pattern, args, kStatusLimit));
}

void ClearStatus() {
  if (g_ui) g_ui->ClearStatus();
}

void ProgressFrame(int frame) {
  if (g_ui) g_ui->ProgressFrame(frame);
}

void ProgressDone() {
  if (g_ui) g_ui->ProgressDone();
}

int AskMerge(const std::string& firstLine) { return g_ui ? g_ui->AskMerge(firstLine) : 0; }
