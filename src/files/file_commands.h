#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "files/file_outcome.h"
#include "files/open_file.h"
#include "store/card.h"

// The file commands' work on files and on the store: which format a name stands for, backup
// copies, reading a named file into the store and saving the store under its name. The
// dialogs, the window title and the redrawing around them belong to the program's window.

enum class CardFileFormat { Native, Cardfile, Csv, VCard, ContactsCsv };

// The extension of a name: from the last '.' that follows the last '/', or empty.
std::string_view FileExtension(std::string_view name);
// ".CRD" is a Cardfile file, ".CSV" a comma-delimited one and ".VCF" a vCard file, in any case
// (file choosers keep what the user typed); every other name is a native file.
CardFileFormat FormatOfName(std::string_view name);
// The format of a name, where a ".CSV" name in the contacts layout is a contacts CSV file.
CardFileFormat FormatOfFile(std::string_view name, bool contactsLayout);

// Reads an open file of that format from its start into the emptied store, or writes the
// store to an open, empty file in it (the native format also reads and keeps the file's look).
ReadOutcome ReadByFormat(std::FILE* file, CardFileFormat format, CardStore& store, OpenFile& open,
                         FilePreferences& preferences);
WriteOutcome WriteByFormat(std::FILE* file, CardFileFormat format, const CardStore& store, OpenFile& open,
                           const FilePreferences& preferences);

// Merges an open file into the store: a native file as such, the cards of a vCard or contacts
// CSV file one by one (files/merge.h). The store's look stays as it is; 941 will tell the cards added.
ReadOutcome MergeFile(std::FILE* file, CardFileFormat format, CardStore& store, OpenFile& open,
                      FilePreferences& preferences);

// Opens `path` and reads it from its start with `read`; NotOpened, with the system's error,
// when it cannot be opened.
ReadOutcome ReadFileAt(const std::string& path, const std::function<ReadOutcome(std::FILE*)>& read);
// Writes the store to `path` in `format` through SaveFileAtomically (platform/save_file.h): the
// old file is replaced only by a complete new one. NotCreated, with the system's error, when the
// file cannot be written (a read-only file included) or made; Failed when the writing or the
// replacing failed.
WriteOutcome SaveCardFile(const std::string& path, CardFileFormat format, const CardStore& store, OpenFile& open,
                          const FilePreferences& preferences);

// CARDS.QDR keeps its previous version as CARDS.QD~, LIST.CSV as LIST.CS~, a name without an
// extension gets ".QD~" appended.
std::string BackupName(std::string_view name);
// With CreateBackup on and a file of that name present, copies it to its backup name
// (replacing an older backup). Shows 916 and returns false when that fails.
bool MakeBackup(const std::string& name, const FilePreferences& preferences);

// Asks 903 whether to save the changes to `name` ("UNTITLED.QDR" when empty). Yes runs
// `save`; a Yes whose save did not write the file counts as Cancel. Returns IDYES, IDNO or
// IDCANCEL.
int ConfirmSaveChanges(const std::string& name, const std::function<bool()>& save);

enum class NewFileMode { Command, Initial, Clear };
// The store's part of New: empties the store; Command and Initial then name the file
// "UNTITLED.QDR" and give every tab InitialAllocation blank cards. The file is left unmodified
// and writable, in the native layout.
void NewFileStore(CardStore& store, OpenFile& open, const FilePreferences& preferences, NewFileMode mode);

enum class OpenMode { Dialog, Merge, Named };
enum class ReadResult { NotOpened, Failed, Read };
// Opens `path` and reads it into the store: by its extension after emptying the store, or,
// in Merge mode, merged (vCard and contacts CSV files through their cards, any other as a
// native file). Shows 912 when the file cannot be opened (the store is then untouched; in Named
// mode the file is "UNTITLED.QDR" again and writable) and 910 when it cannot be read completely.
// `contactsLayout`: a ".CSV" file holds contacts in another address book's layout (Dialog and
// Merge; Named takes the current file's).
// On success Dialog makes `path` the current file with `readOnly` and that layout; Named keeps
// the read-only state it had. A file that was only partly read gives up its name
// ("UNTITLED.QDR"), so that a plain Save cannot overwrite it with the cards that were read.
ReadResult ReadNamedFile(const std::string& path, OpenMode mode, bool readOnly, CardStore& store,
                         OpenFile& open, FilePreferences& preferences, bool contactsLayout = false);

// Save for a file that has a name: the backup, ".QDR" added to a name without an extension,
// question 950 before a Cardfile file is written, then the file written by its extension.
// The new file replaces the old one only once it is complete, keeping its permissions.
// Shows 911 when the file cannot be created and 909 when it cannot be written. Returns whether
// the file was written; on success FileModified is cleared and LastSavedFile set to its
// absolute path.
bool SaveNamedFile(const CardStore& store, OpenFile& open, FilePreferences& preferences);
