// quendry-cli: the command-line companion for card files. Each command is one function in
// the table below; results go to standard output, messages to standard error.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>

#include "cli/card_json.h"
#include "cli/convert.h"
#include "files/file_commands.h"
#include "files/native_file.h"
#include "platform/ansi.h"
#include "platform/info_options.h"
#include "platform/messages.h"
#include "shell/app_state.h"
#include "store/card.h"

namespace {

// Messages go to standard error, so that standard output holds only results. Status lines
// are progress and counts: a run that succeeds ends with its last one as the summary, and only
// a terminal sees the others, each written over the one before.
struct TerminalUi : UserInterface {
  const bool terminal = isatty(STDERR_FILENO) == 1;
  std::string status;  // the last status line

  int MessageBox(const std::string& text, unsigned) override {
    if (terminal && !status.empty()) std::fputs("\r\x1b[K", stderr);
    std::fprintf(stderr, "quendry-cli: %s\n", MessageUtf8(text).c_str());
    return IDOK;
  }
  void StatusText(const std::string& text) override {
    status = MessageUtf8(text);
    if (!terminal) return;
    std::fprintf(stderr, "\r%s\x1b[K", status.c_str());
    std::fflush(stderr);
  }
  void ClearStatus() override {}
  int AskMerge(const std::string&) override { return 0; }

  // The summary after a run that succeeded; a failed one leaves only its messages.
  void Finish(bool succeeded) {
    if (terminal && !status.empty()) std::fputs("\r\x1b[K", stderr);
    if (succeeded && !status.empty()) std::fprintf(stderr, "%s\n", status.c_str());
  }
};

// dump FILE: the card file as JSON.
int Dump(int argc, char** argv) {
  if (argc != 1) return 2;
  CardStore store;
  AppState state;
  const std::string path = argv[0];
  const ReadOutcome outcome = ReadFileAt(path, [&](std::FILE* file) { return ReadCardFile(file, store, state, state.settings); });
  ShowReadOutcome(outcome, path);
  if (!outcome.Read()) return 1;
  std::string json = CardFileToJson(state.Header, store);
  if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "quendry-cli: cannot write the output: %s\n", std::strerror(errno));
    return 1;
  }
  return 0;
}

struct CliCommand {
  const char* name;
  const char* arguments;
  const char* purpose;
  int (*run)(int argc, char** argv);  // the command's own arguments; 2 for wrong usage
};

const CliCommand kCommands[] = {
    {"dump", "FILE", "print a card file (.QDR) as JSON", Dump},
    {"convert", "IN OUT [--skip-header] [--no-quotes] [--delimiter comma|tab|semicolon] [--store-index-text] [--crd-index number|id|none] [--last-name] [--contacts]",
     "convert between .QDR, .CRD, .CSV and .VCF files, chosen by the extensions; --contacts: .csv files are\n      contacts with a header line (Google, Outlook, Thunderbird, ...) rather than card records", Convert},
    {"sort", "FILE [--last-name]", "file every card under its tab and sort the tabs, in place", SortCardFile},
};

std::string UsageText() {
  std::string text = "usage:\n";
  for (const CliCommand& command : kCommands)
    text += std::string("  quendry-cli ") + command.name + " " + command.arguments + "\n      " + command.purpose + "\n";
  return text + "  quendry-cli --help | --version\n";
}

int Usage() {
  std::fputs(UsageText().c_str(), stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  TerminalUi ui;
  SetUserInterface(&ui);
  if (const auto code = AnswerInfoOption(argc, argv, "quendry-cli", UsageText())) return *code;
  if (argc < 2) return Usage();
  for (const CliCommand& command : kCommands) {
    if (std::string_view(argv[1]) != command.name) continue;
    int result = command.run(argc - 2, argv + 2);
    ui.Finish(result == 0);
    return result == 2 ? Usage() : result;
  }
  return Usage();
}
