#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "files/contact.h"
#include "files/file_outcome.h"
#include "store/card.h"

// vCard files (".VCF"), the format phones and address books exchange contacts in: versions 2.1,
// 3.0 and 4.0 are read, 3.0 is written (UTF-8, CR LF, lines folded at 75 octets). Card texts and
// notes cross; attachments do not. The caller opens and closes the file and shows the outcome.

// The contacts of a vCard file's bytes, in Windows-1252: folded lines, quoted-printable values,
// CHARSET parameters, escapes, grouped properties and every form of parameter are understood;
// base64 pictures and keys are passed over. Adds the characters that became '?' to `replaced`.
std::vector<Contact> ParseVCards(std::string_view bytes, int& replaced);

// One contact as a vCard 3.0, lines ended by CR LF and folded.
std::string FormatVCard(const Contact& contact);

// Reads a file from its start into the emptied store, one card per vCard (see FileContactCard),
// filed by the filing rule. Counts the cards for 971; NoRoomForCards when the store takes no
// more, Failed when the file cannot be read.
ReadOutcome ImportVCard(std::FILE* file, CardStore& store, bool lastNameSort);

// Writes every card with text as a vCard; counts them for 972.
WriteOutcome ExportVCard(std::FILE* file, const CardStore& store);
