#pragma once

// The quendry-cli commands that change card files. Each takes the command's own arguments and
// returns 0, 1 on failure (after the messages on standard error), or 2 for wrong usage.

// convert IN OUT [options]: reads IN and writes OUT, each in the format its extension names
// (.CRD Cardfile, .CSV comma-delimited, anything else native).
int Convert(int argc, char** argv);

// sort FILE [--last-name]: files every card under its tab and sorts the tabs, then replaces the
// file with the sorted one.
int SortCardFile(int argc, char** argv);
