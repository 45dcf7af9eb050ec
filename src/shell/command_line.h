#pragma once

#include <string>
#include <vector>

// What the card program's command line asks for: "+N" enlarges the layout by N percent
// (0 to 50), then an optional card file name, read-only when it follows a "-".
struct CommandLine {
  int LayoutScale = 0;
  std::string FileName;  // empty: none named; ".QDR" added when the name has no dot
  bool ReadOnly = false;
};

// `arguments` are the words after the program's name. Each word is whole, so a file name may
// hold blanks.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
