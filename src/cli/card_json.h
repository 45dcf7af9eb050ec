#pragma once

#include <string>

#include "files/card_file_header.h"

struct CardStore;

// A card file as JSON: {"header": {...}, "cards": [...]}, texts in UTF-8 with their CR LF kept.
std::string CardFileToJson(const CardFileHeader& header, const CardStore& store);
