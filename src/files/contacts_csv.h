#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "files/contact.h"
#include "files/file_outcome.h"
#include "store/card.h"

// Contacts CSV: the files address books export contacts in, a header line naming the columns
// and one contact per row, in the standard CSV quoting ("" is a quotation mark inside a quoted
// field, quoted and unquoted fields mix, quoted fields may hold line breaks). Unlike the
// comma-delimited card files, a row becomes a card laid out as a vCard would be (FileContactCard).
// The caller opens and closes the file and shows the outcome.

// The rows of a text in the standard CSV quoting, split at `delimiter`; a row ends at CR LF,
// LF or CR outside quotation marks, and an empty line gives no row.
std::vector<std::vector<std::string>> ParseCsvRows(std::string_view text, char delimiter);

// The delimiter a header line uses most outside quotation marks: ',', ';' or TAB.
char GuessCsvDelimiter(std::string_view text);

// Reads a file from its start into the emptied store, a row at a time, in any of the encodings
// the comma-delimited import knows. The columns are recognised by their headers, in the layouts
// of the common address books (Google Contacts, Outlook in English and German, Thunderbird, the
// macOS address book) and by keywords; empty cells, placeholders ("0/0/00", "Normal", ...) and
// group columns are left out; any other column gives a "Header: value" line in the notes. Counts
// the cards for 973. NoRoomForCards when the store takes no more (the cards made stay), Failed
// when the file cannot be read.
ReadOutcome ImportContactsCsv(std::FILE* file, CardStore& store, bool lastNameSort);

// Writes every card with text as a row in the layout of Google Contacts, UTF-8 with its header
// line; counts them for 974.
WriteOutcome ExportContactsCsv(std::FILE* file, const CardStore& store);
