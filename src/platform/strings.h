#pragma once

// The string table: the system's user-visible texts by number (resources/strings.inc).

// Returns the text of string `number` (Windows-1252 bytes), or nullptr when the table has none.
const char* LoadTableString(int number);
