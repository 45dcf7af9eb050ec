#pragma once

#include <cstdio>
#include <string_view>

#include "files/file_outcome.h"
#include "files/open_file.h"
#include "store/card.h"

// Cardfile 3.0 files (".CRD"): "MGC", the card count, 52-byte index entries, then each card's
// data block (picture length, text length, text). Only card texts cross; cards with a picture
// are not imported. The caller opens and closes the file and shows the outcome.

// The tab an imported index line or text files under: its first character from 'A' on (as a
// signed byte, so digits, blanks, most punctuation and bytes above 127 are passed over), made
// upper case; anything but a letter, or no such character, gives OtherTab.
int TabOfImportedText(std::string_view text);

// Reads a file from its start into the emptied store; the index line goes in front of the
// text when options.StoreIndexText is on. A wrong signature is NotCardfile (905), an empty file
// EmptyCardfile (906); an index entry whose data lies outside the file fails the read, and more
// cards under one letter than a tab holds is TabFull (957), the cards before kept. Counts the
// cards for 907.
ReadOutcome ImportCardfile(std::FILE* file, CardStore& store, const ExchangeOptions& options);

// Writes every card with text, the index line chosen by options.CrdExportIndex; counts them
// for 923.
WriteOutcome ExportCardfile(std::FILE* file, const CardStore& store, const ExchangeOptions& options);
