#pragma once

#include <cstdio>

#include "files/card_file_header.h"
#include "files/file_outcome.h"
#include "files/open_file.h"

struct Card;
struct CardStore;
struct MergeState;
class FileReader;
class FileWriter;

// The native card file (.QDR): the 92-byte header with the file's look, one record per card
// (tab by tab, in page order) each followed by its attachments and notes, and a 0 word.
// The caller opens and closes the file, and shows the outcome (files/file_outcome.h).

constexpr int kMaxRecordLength = 1052;     // 27 fixed bytes, 1024 characters and a NUL
constexpr int kMaxOldRecordLength = 522;   // records of version 0 and 1 files

// Writes the whole store and the look of `open` and `preferences` to an open, empty file; fills
// and keeps open.Header. Failed as soon as a write fails; written, it counts the cards for 908.
WriteOutcome WriteCardFile(std::FILE* file, const CardStore& store, OpenFile& open,
                           const FilePreferences& preferences);

// Reads a card file from its start into the store, which the caller has emptied, then restores
// the file's look into `open` and `preferences`. The header read stays in open.Header, and 922
// will tell the cards read. A damaged file is Damaged (904); cards read before the damage stay
// in the store.
// With `merge`, the cards are merged into the store instead (files/merge.h decides where each
// goes by the filing rule, asking about duplicates), the store's look stays as it is, and 941
// will tell how many cards were added; a merge that breaks off after changing the store sets
// open.FileModified. Files older than version 2 cannot be merged (TooOldToMerge).
ReadOutcome ReadCardFile(std::FILE* file, CardStore& store, OpenFile& open, FilePreferences& preferences,
                         bool merge = false);

// One card: the record, its attachment records, its notes.
bool WriteCardRecord(FileWriter& out, const Card& card);
// One record of a version 2 or later file, appended to the tab its letter names; when merging,
// given to the card FindMergeTarget chooses, or read past when the user skips it.
ReadStatus ReadCardRecord(FileReader& in, CardStore& store, MergeState* merge = nullptr);
// One record of a version 0 or 1 file (no reserved fields, no notes).
ReadStatus ReadOldCardRecord(FileReader& in, CardStore& store);

// Sets the look a header carries, in the order it is applied on opening: card colour, text
// colour, "Last name" filing, card font, cards per page and alignment, scrollable cards. Files
// older than version 2 keep the current cards per page and scrolling.
void RestoreFileLook(OpenFile& open, FilePreferences& preferences, const CardFileHeader& header, bool old);
