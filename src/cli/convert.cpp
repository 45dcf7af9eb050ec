/*
 * Implements the convert and sort commands. Each command parses its own arguments into the
 * AppState settings, reads the input into an empty store and writes the result, and the format on
 * each side follows the file name. Reading and writing report their own outcomes through
 * ShowReadOutcome and ShowWriteOutcome, so the commands only map those outcomes to 0 or 1, and bad
 * usage to 2.
 */
#include "cli/convert.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "files/file_commands.h"
#include "shell/app_state.h"
#include "store/card.h"
#include "store/sort.h"

namespace {

// Reads a card file of any format into the empty store, with the program's messages.
bool ReadAnyCardFile(const std::string& path, CardStore& store, AppState& state) {
  // The format is chosen from the name and ContactsLayout before the file is opened, so --contacts
  // must already be parsed when this runs.
  const CardFileFormat format = FormatOfFile(path, state.ContactsLayout);
  const ReadOutcome outcome =
      ReadFileAt(path, [&](std::FILE* file) { return ReadByFormat(file, format, store, state, state.settings); });
  ShowReadOutcome(outcome, path);
  return outcome.Read();
}

// Writes the store in the format the name asks for; the old file is replaced only by a
// complete new one.
bool WriteAnyCardFile(const std::string& path, const CardStore& store, AppState& state) {
  const WriteOutcome outcome = SaveCardFile(path, FormatOfFile(path, state.ContactsLayout), store, state, state.settings);
  ShowWriteOutcome(outcome, path);
  return outcome.Written();
}

// Returns -1 for an unknown name. The caller's branch then fails, so "--delimiter bogus" falls
// through to the "--" check and ends as wrong usage.
int DelimiterSetting(std::string_view name) {
  if (name == "comma") return CsvComma;
  if (name == "tab") return CsvTab;
  if (name == "semicolon") return CsvSemicolon;
  return -1;
}

int CrdIndexSetting(std::string_view name) {
  if (name == "number") return CrdIndexNumber;
  if (name == "id") return CrdIndexId;
  if (name == "none") return CrdIndexNone;
  return -1;
}

}  // namespace

int Convert(int argc, char** argv) {
  AppState state;
  Settings& s = state.settings;
  // Overrides whatever default AppState gives StoreIndexText, so only --store-index-text turns it
  // on here.
  s.StoreIndexText = false;
  bool lastName = false;
  const char* paths[2] = {};
  int pathCount = 0;
  for (int i = 0; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Past the end, the value is "". A trailing "--delimiter" therefore maps to -1 and becomes a
    // usage error instead of reading beyond argv.
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    if (arg == "--skip-header") {
      s.CsvSkipHeader = true;
    } else if (arg == "--no-quotes") {
      s.CsvImportNoQuotes = s.CsvExportNoQuotes = true;
    } else if (arg == "--store-index-text") {
      s.StoreIndexText = true;
    } else if (arg == "--contacts") {
      state.ContactsLayout = true;
    } else if (arg == "--last-name") {
      lastName = true;
    } else if (arg == "--delimiter" && DelimiterSetting(value) >= 0) {
      s.CsvImportDelimiter = s.CsvExportDelimiter = DelimiterSetting(value);
      ++i;
    } else if (arg == "--crd-index" && CrdIndexSetting(value) >= 0) {
      s.CrdExportIndex = CrdIndexSetting(value);
      ++i;
    } else if (arg.starts_with("--") || pathCount == 2) {
      return 2;
    } else {
      paths[pathCount++] = argv[i];
    }
  }
  if (pathCount != 2) return 2;

  CardStore store;
  if (!ReadAnyCardFile(paths[0], store, state)) return 1;
  // --last-name is applied only after reading, so it is not replaced by whatever filing rule the
  // read leaves in the settings.
  if (lastName) s.LastNameSort = true;
  return WriteAnyCardFile(paths[1], store, state) ? 0 : 1;
}

int SortCardFile(int argc, char** argv) {
  bool lastName = false;
  const char* path = nullptr;
  // The first non-option argument is the file. A second one, or any option other than --last-name,
  // returns 2.
  for (int i = 0; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--last-name")
      lastName = true;
    else if (!path && !std::string_view(argv[i]).starts_with("--"))
      path = argv[i];
    else
      return 2;
  }
  if (!path) return 2;

  AppState state;
  CardStore store;
  if (!ReadAnyCardFile(path, store, state)) return 1;
  // A native file brings its own filing rule; --last-name turns last-name filing on.
  if (lastName) state.settings.LastNameSort = true;
  // The file is sorted in memory and then written back to the path it came from, in the format
  // that path names.
  SortAllTabs(store, state.settings.LastNameSort);
  return WriteAnyCardFile(path, store, state) ? 0 : 1;
}
