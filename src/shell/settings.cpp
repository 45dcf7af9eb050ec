/*
 * Reads and writes the settings in one section of an INI profile, with several values packed as
 * positional text. Reading skips everything when the file or its Version key is missing. Reading
 * cuts values to 127 characters, treats positions past a value's end as '\0', and puts
 * out-of-range numbers back to defaults. Writing happens only when SaveSettings is on; it keeps
 * the rest of the file, creates the folder, and reports a failed save. The field order written by
 * WriteSettings must match the positions that ReadSettings reads.
 */
#include "shell/settings.h"

#include <filesystem>
#include <string_view>

#include "platform/config_folder.h"
#include "platform/format.h"
#include "platform/messages.h"
#include "platform/profile.h"

namespace {

constexpr std::string_view kSection = "Quendry";
constexpr std::size_t kValueLimit = 127;  // values are read into 128-byte buffers

// A character of a value; positions beyond its end read as absent ('\0').
char At(std::string_view value, std::size_t position) {
  return position < value.size() ? value[position] : '\0';
}

// Any other character, including an absent one, gives semicolon.
int DelimiterAt(std::string_view value, std::size_t position) {
  switch (At(value, position)) {
    case '0': return CsvComma;
    case '1': return CsvTab;
    default: return CsvSemicolon;
  }
}

// A position outside 0 to the screen extent becomes 0; for example, 2000 on a screen 1024 wide
// reads as 0.
int PositionFrom(std::string_view value, int screenExtent) {
  const long position = ProfileNumber(value);
  return position < 0 || position > screenExtent ? 0 : static_cast<int>(position);
}

std::string Number(long n) { return FormatText("%ld", {n}, 32); }

// A window edge as it is written: an edge off the screen is put back near its corner.
std::string EdgeText(int edge, int screenExtent) { return Number(edge <= 0 || edge >= screenExtent ? 2 : edge); }

// Runs of separators are skipped together, so "Edit |  Paste,Copy" gives "Edit" and "Paste". The
// loop stops after two words, so "Copy" is never read.
void ReadDragTarget(Settings& settings, std::string_view value) {
  // Two words separated by ',', '|' or blanks; longer words are cut to the 15 characters
  // the target holds, and a missing word stays empty (it then matches no menu item).
  std::string words[2];
  int word = 0;
  std::size_t i = 0;
  while (word < 2 && i < value.size()) {
    while (i < value.size() && (value[i] == ',' || value[i] == '|' || value[i] == ' ')) ++i;
    std::size_t start = i;
    while (i < value.size() && value[i] != ',' && value[i] != '|' && value[i] != ' ') ++i;
    if (i > start) words[word++] = std::string(value.substr(start, std::min<std::size_t>(i - start, 15)));
  }
  settings.DragTarget[0] = words[0];
  settings.DragTarget[1] = words[1];
}

}  // namespace

std::string SettingsFilePath() { return ConfigFolder() + "/QENDRY.INI"; }

void ReadSettings(Settings& settings, const std::string& path, int screenWidth, int screenHeight) {
  Profile profile;
  // With no file, or no Version in the section, every setting keeps its current value.
  if (!profile.Load(path) || profile.GetString(kSection, "Version").empty()) return;
  auto value = [&](std::string_view key, std::string_view fallback = {}) {
    std::string text = profile.GetString(kSection, key, fallback);
    if (text.size() > kValueLimit) text.resize(kValueLimit);
    return text;
  };

  const std::string preferences = value("Preferences");
  bool* flags[] = {&settings.ExplodingDialogs, &settings.ThreeDDialogs,        &settings.ShowPageTurns,
                   &settings.InitialContentsView, &settings.CreateBackup,      &settings.DuplicateAttachments,
                   &settings.AutoLoadLastFile,    &settings.ScrollableCards,   &settings.LastNameSort,
                   &settings.ConfirmDeletion};
  // Flag k is read at position 2k of the comma-separated list. "1,0,1" turns on the first and
  // third flags, and every flag past the value's end becomes false.
  for (std::size_t k = 0; k < std::size(flags); ++k) *flags[k] = At(preferences, 2 * k) == '1';

  const std::string toolbar = value("Toolbar");
  // Entries are written as two digits with a comma, so each starts three characters after the one
  // before. "05,12,30" fills three slots with 5, 12 and 30, and any slots left over keep their
  // values.
  for (std::size_t position = 0, at = 0; at < toolbar.size() && position < settings.ToolbarCommands.size();
       ++position, at += 3)
    settings.ToolbarCommands[position] =
        Command(static_cast<std::uint16_t>(ProfileNumber(std::string_view(toolbar).substr(at))));

  settings.StoreIndexText = At(value("CRDimport"), 0) == '1';
  const char crdExport = At(value("CRDexport"), 0);
  // '1' gives CrdIndexId, '2' gives CrdIndexNone, and anything else, absent included, gives
  // CrdIndexNumber.
  settings.CrdExportIndex = crdExport == '1' ? CrdIndexId : crdExport == '2' ? CrdIndexNone : CrdIndexNumber;
  const std::string csvImport = value("CSVimport");
  // "1,0,2" skips the header, keeps quotes, and gives the delimiter DelimiterAt maps from '2'.
  settings.CsvSkipHeader = At(csvImport, 0) == '1';
  settings.CsvImportNoQuotes = At(csvImport, 2) == '1';
  settings.CsvImportDelimiter = DelimiterAt(csvImport, 4);
  const std::string csvExport = value("CSVexport");
  settings.CsvExportNoQuotes = At(csvExport, 0) == '1';
  settings.CsvExportDelimiter = DelimiterAt(csvExport, 2);

  const long allocation = ProfileNumber(value("InitialAllocation", "6"));
  // A missing key reads as 6, and so does anything outside 0 to 99.
  settings.InitialAllocation = allocation < 0 || allocation > 99 ? 6 : static_cast<int>(allocation);
  settings.SaveSettings = At(value("SaveSettings"), 0) == '1';
  const long cardsPerPage = ProfileNumber(value("CardsPerPage", "3"));
  // A missing key or a value outside 1 to 3 gives 3.
  settings.CardsPerPage = cardsPerPage < 1 || cardsPerPage > 3 ? 3 : static_cast<int>(cardsPerPage);
  // A path is taken whole: cut, it would name another file.
  if (std::string lastSaved = profile.GetString(kSection, "LastSaved"); !lastSaved.empty())
    settings.LastSavedFile = lastSaved;
  settings.AlwaysOnTop = At(value("OnTop"), 0) == '1';
  settings.WindowLeft = PositionFrom(value("WindowLeft"), screenWidth);
  settings.WindowTop = PositionFrom(value("WindowTop"), screenHeight);
  // When the key is missing the target is "Edit" and "Paste".
  ReadDragTarget(settings, value("Drag", "Edit,Paste"));
}

bool WriteSettings(const Settings& settings, const std::string& path, const WindowPlacement& window) {
  // With saving off, the file is left untouched and the call counts as a success.
  if (!settings.SaveSettings) return true;

  // Whatever else the file holds (other sections, comments) is kept.
  Profile profile;
  // The result of Load is not checked, so a file that cannot be read does not stop the write.
  profile.Load(path);
  auto set = [&](std::string_view key, const std::string& text) { profile.Set(kSection, key, text); };
  set("Version", FormatText("%d.%d", {3, 10}, 16));
  set("Preferences", FormatText("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
                                {int(settings.ExplodingDialogs), int(settings.ThreeDDialogs),
                                 int(settings.ShowPageTurns), int(settings.InitialContentsView),
                                 int(settings.CreateBackup), int(settings.DuplicateAttachments),
                                 int(settings.AutoLoadLastFile), int(settings.ScrollableCards),
                                 int(settings.LastNameSort), int(settings.ConfirmDeletion)},
                                64));
  // Each command is written as at least two digits with a comma before all but the first; 5 and 12
  // give "05,12", the three-character stride ReadSettings steps by.
  std::string toolbar;
  for (std::size_t position = 0; position < settings.ToolbarCommands.size(); ++position)
    toolbar += FormatText(position == 0 ? "%02d" : ",%02d", {unsigned(CommandNumber(settings.ToolbarCommands[position]))}, 16);
  set("Toolbar", toolbar);
  set("InitialAllocation", Number(settings.InitialAllocation));
  set("CRDimport", Number(settings.StoreIndexText));
  set("CRDexport", Number(settings.CrdExportIndex - CrdIndexNumber));
  set("CSVimport", FormatText("%d,%d,%d", {int(settings.CsvSkipHeader), int(settings.CsvImportNoQuotes),
                                           settings.CsvImportDelimiter}, 32));
  set("CSVexport", FormatText("%d,%d", {int(settings.CsvExportNoQuotes), settings.CsvExportDelimiter}, 32));
  set("SaveSettings", Number(settings.SaveSettings));
  set("CardsPerPage", Number(settings.CardsPerPage));
  // The key is removed rather than left stale, so the next start reads no last file unless auto
  // load is on.
  if (settings.AutoLoadLastFile && !settings.LastSavedFile.empty())
    set("LastSaved", settings.LastSavedFile);
  else
    profile.Remove(kSection, "LastSaved");
  set("OnTop", Number(settings.AlwaysOnTop));
  // A minimized window keeps the edges written before, since its current position is not written.
  if (!window.minimized) {
    set("WindowLeft", EdgeText(window.left, window.screenWidth));
    set("WindowTop", EdgeText(window.top, window.screenHeight));
  }

  const std::string folder = std::filesystem::path(path).parent_path().string();
  std::error_code error;
  // Errors from creating the folder are caught and ignored; a folder that still cannot be written
  // makes Save fail below.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // A failed save shows a message and returns false.
  if (!profile.Save(path)) {
    ShowMessage(942, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}
