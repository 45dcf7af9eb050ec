/*
 * Works out a file's format from its name and sends each read, merge and write to that format's
 * reader or writer, then brings the open file's state (name, read-only, layout, modified) into
 * line with what happened. ReadNamedFile opens the path through ReadFileAt, empties the store only
 * once the file is open, reads or merges it, shows the outcome and only then changes the open
 * file's state. SaveNamedFile makes the backup, settles the name's extension and writes through
 * SaveCardFile, so the old file is replaced only by a complete new one. MergeFile reads vCard and
 * contacts CSV files into a separate store and merges them card by card.
 */
#include "files/file_commands.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "files/cardfile.h"
#include "files/contacts_csv.h"
#include "files/csv.h"
#include "files/merge.h"
#include "files/native_file.h"
#include "files/vcard.h"
#include "platform/ansi.h"
#include "platform/messages.h"
#include "platform/save_file.h"

namespace {

// Folds only 'a'..'z' to upper case; other bytes must match exactly, and different lengths never
// match, so ".csv" equals ".CSV" but ".cs" does not.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'a' && a[i] <= 'z' ? static_cast<char>(a[i] - 'a' + 'A') : a[i];
    char y = b[i] >= 'a' && b[i] <= 'z' ? static_cast<char>(b[i] - 'a' + 'A') : b[i];
    if (x != y) return false;
  }
  return true;
}

constexpr unsigned kWarning = MB_OK | MB_ICONEXCLAMATION;

}  // namespace

ReadOutcome MergeFile(std::FILE* file, CardFileFormat format, CardStore& store, OpenFile& open,
                      FilePreferences& preferences) {
  // Every format other than vCard and contacts CSV, Cardfile and CSV included, goes to
  // ReadCardFile with true as its last argument.
  if (format != CardFileFormat::VCard && format != CardFileFormat::ContactsCsv)
    return ReadCardFile(file, store, open, preferences, true);
  // The file's cards are read whole into their own store first; a failed read returns before
  // MergeCards, so this function leaves `store` as it was.
  CardStore incoming;
  const ReadOutcome read = ReadByFormat(file, format, incoming, open, preferences);
  if (!read.Read()) return read;
  ReadOutcome merged = MergeCards(incoming, store, preferences.LastNameSort);
  // MergeCards builds a fresh outcome, so the reader's count of replaced characters is carried
  // over here, or 970 would never be shown for a merge.
  merged.replaced = read.replaced;
  return merged;
}

ReadOutcome ReadByFormat(std::FILE* file, CardFileFormat format, CardStore& store, OpenFile& open,
                         FilePreferences& preferences) {
  switch (format) {
    case CardFileFormat::Cardfile:
      return ImportCardfile(file, store, preferences);
    case CardFileFormat::Csv:
      return ImportCsv(file, store, preferences);
    case CardFileFormat::VCard:
      return ImportVCard(file, store, preferences.LastNameSort);
    case CardFileFormat::ContactsCsv:
      return ImportContactsCsv(file, store, preferences.LastNameSort);
    case CardFileFormat::Native:
      // Native leaves the switch, so it shares the native reader below with any value outside the
      // enum.
      break;
  }
  return ReadCardFile(file, store, open, preferences);
}

WriteOutcome WriteByFormat(std::FILE* file, CardFileFormat format, const CardStore& store, OpenFile& open,
                           const FilePreferences& preferences) {
  switch (format) {
    case CardFileFormat::Cardfile:
      return ExportCardfile(file, store, preferences);
    case CardFileFormat::Csv:
      return ExportCsv(file, store, preferences);
    case CardFileFormat::VCard:
      return ExportVCard(file, store);
    case CardFileFormat::ContactsCsv:
      return ExportContactsCsv(file, store);
    case CardFileFormat::Native:
      break;
  }
  return WriteCardFile(file, store, open, preferences);
}

ReadOutcome ReadFileAt(const std::string& path, const std::function<ReadOutcome(std::FILE*)>& read) {
  // Binary mode, so the readers get the file's bytes untranslated, CR LF included.
  std::FILE* file = std::fopen(path.c_str(), "rb");
  // errno is read straight after fopen fails, before another call can change it.
  if (!file) return {.status = ReadStatus::NotOpened, .error = errno};
  ReadOutcome outcome = read(file);
  std::fclose(file);
  return outcome;
}

WriteOutcome SaveCardFile(const std::string& path, CardFileFormat format, const CardStore& store, OpenFile& open,
                          const FilePreferences& preferences) {
  // Starts as NotCreated, so a SaveFileAtomically that fails before it ever calls the writer still
  // reports a file that was not made.
  WriteOutcome outcome{.status = WriteStatus::NotCreated};
  const bool saved = SaveFileAtomically(path, [&](std::FILE* file) {
    outcome = WriteByFormat(file, format, store, open, preferences);
    return outcome.Written();
  });
  // A status still NotCreated takes errno from the failed creation; any other status means the
  // writer ran, and since no new file is in place it becomes Failed (909), whether the writing or
  // only the replacing went wrong.
  if (saved) return outcome;
  if (outcome.status == WriteStatus::NotCreated)
    outcome.error = errno;
  else
    outcome.status = WriteStatus::Failed;  // written, but not put in place of the old file
  return outcome;
}

// Only '/' separates folders. "dir.v/CARDS": the dot is at 3 and the slash at 5, so there is no
// extension; "CARDS.QDR" gives ".QDR"; "NOTES." gives ".".
std::string_view FileExtension(std::string_view name) {
  std::size_t slash = name.rfind('/');
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  return name.substr(dot);
}

CardFileFormat FormatOfName(std::string_view name) {
  std::string_view extension = FileExtension(name);
  if (EqualNoCase(extension, ".CRD")) return CardFileFormat::Cardfile;
  if (EqualNoCase(extension, ".CSV")) return CardFileFormat::Csv;
  if (EqualNoCase(extension, ".VCF")) return CardFileFormat::VCard;
  return CardFileFormat::Native;
}

CardFileFormat FormatOfFile(std::string_view name, bool contactsLayout) {
  CardFileFormat format = FormatOfName(name);
  // Only a ".CSV" name changes with the layout; a ".VCF" name stays VCard even when contactsLayout
  // is set.
  return contactsLayout && format == CardFileFormat::Csv ? CardFileFormat::ContactsCsv : format;
}

std::string BackupName(std::string_view name) {
  std::string backup(name);
  if (FileExtension(name).empty()) return backup + ".QD~";
  // The extension's last character becomes '~'. A name ending in a bare dot, such as "NOTES.", has
  // "." as its extension, so the dot itself is replaced: "NOTES~".
  backup.back() = '~';
  return backup;
}

bool MakeBackup(const std::string& name, const FilePreferences& preferences) {
  std::error_code error;
  // exists() with an error code gives false when the check fails, so a name that cannot be checked
  // is treated as absent and returns true without a copy.
  if (!preferences.CreateBackup || !std::filesystem::exists(name, error)) return true;
  // A copy, not a rename: the file itself stays in place until the new version replaces it.
  std::filesystem::copy_file(name, BackupName(name), std::filesystem::copy_options::overwrite_existing, error);
  if (!error) return true;
  ShowMessage(916, kWarning, {name});
  return false;
}

int ConfirmSaveChanges(const std::string& name, const std::function<bool()>& save) {
  int answer = ShowMessage(903, MB_YESNOCANCEL | MB_ICONQUESTION, {name.empty() ? std::string(kUntitledName) : name});
  // No returns IDNO without calling `save`.
  if (answer == IDYES && !save()) return IDCANCEL;
  return answer;
}

void NewFileStore(CardStore& store, OpenFile& open, const FilePreferences& preferences, NewFileMode mode) {
  ClearAllTabs(store);
  // Clear leaves the name alone and adds no blank cards. ReadNamedFile uses it to empty the store
  // before a read and settles the name only afterwards.
  if (mode != NewFileMode::Clear) {
    open.CurrentFileName = kUntitledName;
    FillNewFile(store, preferences.InitialAllocation);
  }
  open.FileModified = false;
  open.FileReadOnly = false;
  open.ContactsLayout = false;
}

ReadResult ReadNamedFile(const std::string& path, OpenMode mode, bool readOnly, CardStore& store,
                         OpenFile& open, FilePreferences& preferences, bool contactsLayout) {
  // Named ignores the argument and reads the file in the layout the current file already has.
  if (mode == OpenMode::Named) contactsLayout = open.ContactsLayout;
  const CardFileFormat format = FormatOfFile(path, contactsLayout);
  const ReadOutcome outcome = ReadFileAt(path, [&](std::FILE* file) {
    if (mode == OpenMode::Merge) return MergeFile(file, format, store, open, preferences);
    bool wasReadOnly = open.FileReadOnly;
    // Emptying happens inside the callback, after the file has opened, so a file that cannot be
    // opened leaves the store as it was. NewFileStore resets FileReadOnly, which Named puts back.
    NewFileStore(store, open, preferences, NewFileMode::Clear);
    if (mode == OpenMode::Named) open.FileReadOnly = wasReadOnly;
    return ReadByFormat(file, format, store, open, preferences);
  });
  // The messages come before any change to the open file's state, with the path so that 910 or 912
  // can name the file.
  ShowReadOutcome(outcome, path);
  if (outcome.status == ReadStatus::NotOpened) {
    // The start-up file was named before it was opened; a file that could not be read must
    // not be the one a plain Save writes over.
    if (mode == OpenMode::Named) {
      open.CurrentFileName = kUntitledName;
      open.FileReadOnly = false;
    }
    return ReadResult::NotOpened;
  }
  if (!outcome.Read()) {
    // Every failure other than NotOpened, OutOfCards and the other partial reads included, lands
    // here. Merge leaves the current name as it is.
    if (mode != OpenMode::Merge) open.CurrentFileName = kUntitledName;
    return ReadResult::Failed;
  }
  // Only a file that replaces the store sets the layout; a merged file does not become the current
  // file.
  if (mode != OpenMode::Merge) open.ContactsLayout = contactsLayout;
  if (mode == OpenMode::Dialog) {
    open.CurrentFileName = path;
    open.FileReadOnly = readOnly;
  }
  // After a merge the store differs from the file on disk; after a plain read it matches it.
  open.FileModified = mode == OpenMode::Merge;
  return ReadResult::Read;
}

bool SaveNamedFile(const CardStore& store, OpenFile& open, FilePreferences& preferences) {
  // The backup is taken under the name as it stands, before ".QDR" is added. For "CARDS", an
  // existing "CARDS" is copied to "CARDS.QD~" while the new file is written as "CARDS.QDR". A
  // failed backup shows 916 and the save goes on.
  MakeBackup(open.CurrentFileName, preferences);
  if (FileExtension(open.CurrentFileName).empty()) open.CurrentFileName += ".QDR";
  const std::string& name = open.CurrentFileName;
  CardFileFormat format = FormatOfFile(name, open.ContactsLayout);
  // Declining keeps the changes unsaved, so a close or New that asked for this save waits.
  if (format == CardFileFormat::Cardfile && ShowMessage(950, MB_YESNO) != IDYES) return false;

  const WriteOutcome outcome = SaveCardFile(name, format, store, open, preferences);
  ShowWriteOutcome(outcome, name);
  if (!outcome.Written()) return false;
  open.FileModified = false;
  // Remembered whole, so that auto-load finds it from any folder.
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(name, error);
  // When absolute() fails, the name is kept as it was typed. Otherwise lexically_normal drops "."
  // and ".." steps, so "./a/../CARDS.QDR" is stored as the current folder plus "CARDS.QDR".
  preferences.LastSavedFile = error ? name : absolute.lexically_normal().string();
  return true;
}
