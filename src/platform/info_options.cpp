/*
 * Handles the two informational options by looking only at the first argument, writes the answer
 * to standard output, and turns a failed flush or a stream error into exit code 1.
 */
#include "platform/info_options.h"

#include <cstdio>

std::optional<int> AnswerInfoOption(int argc, char** argv, std::string_view program, std::string_view help) {
  if (argc < 2) return std::nullopt;
  const std::string_view option = argv[1];
  if (option == "--help")
    std::fwrite(help.data(), 1, help.size(), stdout);
  else if (option == "--version")
    std::printf("%.*s %s\n", static_cast<int>(program.size()), program.data(), QUENDRY_VERSION);
  else
    return std::nullopt;
  return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
