#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "files/file_outcome.h"
#include "files/open_file.h"
#include "store/card.h"

// Comma-delimited files (".CSV"): one record per card, ended by CR LF, one field per line of
// the card. Only card texts cross. The caller opens and closes the file and shows the outcome.

// The delimiter of a CsvImportDelimiter / CsvExportDelimiter setting: ',', TAB or ';'.
char CsvDelimiter(int setting);

// These three write into `out`, which they empty first, so that one buffer serves a whole file.

// Each quoted field becomes a line of the text ending in CR LF; anything outside quotation
// marks is dropped, and a doubled quotation mark closes one field and opens the next.
void ParseCsvQuoted(std::string_view record, std::string& out);
// Fields are split at the delimiter outside quotation marks, which are dropped; empty fields
// add nothing and the last field has no CR LF after it.
void ParseCsvDelimited(std::string_view record, char delimiter, std::string& out);
// One output record with its CR LF: the card's non-empty lines as fields, in quotation marks
// when `quoting`. Quotation marks inside the text are written as they are.
void FormatCsvRecord(std::string_view text, char delimiter, bool quoting, std::string& out);

// Reads a file from its start into the emptied store, one card per record, filed by the
// record's first letter. A text longer than a card holds keeps its first 1024 characters and
// is counted for message 924. Shows 925 every 100 records and counts the records for it at the
// end. When no more cards can be had, keeps what was read and returns OutOfCards (938): the
// file was not read whole, and taking it as read would let a Save drop the records left out.
// Failed when the file cannot be read.
ReadOutcome ImportCsv(std::FILE* file, CardStore& store, const ExchangeOptions& options);

// Writes every card with text; counts them for 926.
WriteOutcome ExportCsv(std::FILE* file, const CardStore& store, const ExchangeOptions& options);
