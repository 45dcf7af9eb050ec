#pragma once

#include <string>
#include <string_view>

#include "shell/app_state.h"
#include "store/card.h"

// What the Information dialog tells about the open file and the running system.

// Facts of the running system, each in the nearest form this platform has.
struct SystemFacts {
  std::string cpu;           // "x86_64"
  std::string session;       // "X11", "Wayland"
  long freeMemoryK = -1;     // memory available to programs, in K bytes; -1 unknown
  int freeHandlesPercent = -1;  // share of this program's file handles still free; -1 unknown
};

struct InformationTexts {
  std::string fileName, version, lastSaved, totalCards, totalAttachments, running, freeMemory, freeResources;
};

InformationTexts InformationOf(const AppState& state, const CardStore& store, const SystemFacts& system);

// A save time (seconds since 1970) as local time: "Wed Jan 02 02:03:04 1980".
std::string SavedTimeText(std::uint32_t seconds);
// The MemAvailable figure of /proc/meminfo's text, in K bytes; -1 when it has none.
long AvailableMemoryK(std::string_view meminfo);
// The facts of the machine this program runs on; the session name is the caller's.
SystemFacts ReadSystemFacts(std::string session);
