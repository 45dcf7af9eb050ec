/*
 * Gathers the texts for the Information dialog. InformationOf formats them from the app state, the
 * card store and a SystemFacts snapshot. ReadSystemFacts fills that snapshot from uname,
 * /proc/meminfo, the open-file limit and the entries of /proc/self/fd. Any field that stays
 * unknown is left as an empty string.
 */
#include "shell/information.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <sys/utsname.h>

#include "files/file_commands.h"
#include "platform/format.h"

namespace {

constexpr std::size_t kFieldLimit = 128;

}  // namespace

InformationTexts InformationOf(const AppState& state, const CardStore& store, const SystemFacts& system) {
  InformationTexts texts;
  texts.fileName = state.CurrentFileName;
  // An untitled file shows a fixed version and a placeholder save time. A named file in another
  // format leaves both fields empty.
  if (state.CurrentFileName == kUntitledName) {
    texts.version = "v3.1";
    texts.lastSaved = "to be set upon saving";
  } else if (FormatOfName(state.CurrentFileName) == CardFileFormat::Native) {
    // A Cardfile or comma-delimited file has no header of ours: no version, no save time.
    texts.version = FormatText("%d.%d", {unsigned(state.Header.VersionMajor), unsigned(state.Header.VersionMinor)}, kFieldLimit);
    texts.lastSaved = SavedTimeText(state.Header.SavedTime);
  }
  texts.totalCards = FormatText("%u", {unsigned(TotalCardCount(store))}, kFieldLimit);
  texts.totalAttachments = FormatText("%u", {unsigned(CountCardsWithExtras(store))}, kFieldLimit);
  texts.running = FormatText("%s CPU, %s session", {system.cpu, system.session}, kFieldLimit);
  // A value of -1 means unknown, and the line stays empty.
  if (system.freeMemoryK >= 0) texts.freeMemory = FormatText("%ldK bytes", {system.freeMemoryK}, kFieldLimit);
  if (system.freeHandlesPercent >= 0)
    texts.freeResources = FormatText("%d%% File handles", {system.freeHandlesPercent}, kFieldLimit);
  return texts;
}

std::string SavedTimeText(std::uint32_t seconds) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t time = seconds;
  std::tm local{};
  // If localtime_r cannot convert the time, the text is empty.
  if (!localtime_r(&time, &local)) return {};
  return FormatText("%s %s %02d %02d:%02d:%02d %d",
                    {kDays[local.tm_wday], kMonths[local.tm_mon], local.tm_mday, local.tm_hour, local.tm_min,
                     local.tm_sec, local.tm_year + 1900},
                    kFieldLimit);
}

long AvailableMemoryK(std::string_view meminfo) {
  std::istringstream lines{std::string(meminfo)};
  std::string key;
  long value = 0;
  // Each line is read as a key and then a number, and ignore skips the rest, such as the "kB"
  // unit. A number that fails to parse ends the loop, which then returns -1.
  while (lines >> key >> value) {
    if (key == "MemAvailable:") return value;
    lines.ignore(64, '\n');
  }
  return -1;
}

SystemFacts ReadSystemFacts(std::string session) {
  SystemFacts facts;
  facts.session = std::move(session);
  utsname names{};
  if (uname(&names) == 0) facts.cpu = names.machine;

  std::ifstream meminfo("/proc/meminfo");
  std::stringstream text;
  text << meminfo.rdbuf();
  facts.freeMemoryK = AvailableMemoryK(text.str());

  rlimit limit{};
  std::error_code error;
  // Without a finite, positive limit no share can be worked out, and the field stays -1.
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur > 0 && limit.rlim_cur != RLIM_INFINITY) {
    long open = 0;
    for (auto it = std::filesystem::directory_iterator("/proc/self/fd", error);
         !error && it != std::filesystem::directory_iterator(); it.increment(error))
      ++open;
    // Integer division rounds the used share down. With a limit of 1024 and 12 open entries: 100 -
    // 1200 / 1024 = 99.
    if (!error) facts.freeHandlesPercent = static_cast<int>(100 - open * 100 / static_cast<long>(limit.rlim_cur));
  }
  return facts;
}
