/*
 * Turns the argument words into a CommandLine: a scale from the first word holding '+', then a
 * file name from the first non-empty word, with a leading '-' meaning read-only.
 */
#include "shell/command_line.h"

#include "platform/profile.h"

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  // The first "+" anywhere on the line, followed by the number up to the end of its word.
  for (const std::string& word : arguments) {
    const std::size_t plus = word.find('+');
    if (plus == std::string::npos) continue;
    const long scale = ProfileNumber(std::string_view(word).substr(plus + 1));
    // Values outside 0 to 50 give 0; e.g. "+75" leaves the layout unscaled.
    line.LayoutScale = scale < 0 || scale > 50 ? 0 : static_cast<int>(scale);
    break;
  }

  std::size_t first = 0;
  while (first < arguments.size() && arguments[first].empty()) ++first;
  // A "+N" word is skipped only when it comes first.
  if (first < arguments.size() && arguments[first][0] == '+') ++first;
  if (first >= arguments.size()) return line;
  std::string name = arguments[first];
  if (name[0] == '-') {
    line.ReadOnly = true;
    name.erase(0, 1);
  }
  // A lone "-" names no file, so read-only is dropped as well.
  if (name.empty()) {
    line.ReadOnly = false;
    return line;
  }
  if (name.find('.') == std::string::npos) name += ".QDR";
  line.FileName = name;
  return line;
}
