/*
 * Reads and writes the dialer's settings in an INI profile. ReadDialerSettings starts from the
 * struct's first-start values and overlays what the file holds. WriteDialerSettings loads the
 * existing file, overwrites every key the dialer owns, and saves it back. The helpers build the
 * per-page and per-port key names, clamp numbers that index tables, and keep window positions on
 * screen. Both sides share the section names and key formats, so a key renamed in one must be
 * renamed in the other.
 */
#include "dialer/dialer_settings.h"

#include <cerrno>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

#include "platform/config_folder.h"
#include "platform/format.h"
#include "platform/profile.h"

namespace {

constexpr std::string_view kOptions = "options";
constexpr std::string_view kGeneral = "general";
constexpr std::string_view kPorts = "ports";

// Section and key names come from 0-based indices, except COM keys, which count from 1: port 0 is
// read from key COM1 and port 3 from COM4.
std::string PageSection(int page) { return FormatText("Page%d", {page}, 16); }
std::string NameKey(int entry) { return FormatText("Name%d", {entry}, 16); }
std::string PhoneKey(int entry) { return FormatText("Phone%d", {entry}, 16); }
std::string PortKey(int port) { return FormatText("COM%d", {port + 1}, 16); }

// A number key with its default when absent; values outside [low, high] also take the
// default, since they index tables.
std::int16_t ReadNumber(const Profile& ini, std::string_view key, long fallback, long low, long high) {
  // Example: Port=7 with range 0..3 yields the fallback 0, and a missing Port key yields it too.
  auto value = ini.Get(kOptions, key);
  if (!value) return static_cast<std::int16_t>(fallback);
  long n = ProfileNumber(*value);
  return static_cast<std::int16_t>(n < low || n > high ? fallback : n);
}

bool ReadFlag(const Profile& ini, std::string_view key) {
  auto value = ini.Get(kOptions, key);
  return value && ProfileNumber(*value) != 0;
}

// A text key replaces the setting only when the file holds a non-empty value.
void ReadText(const Profile& ini, std::string_view section, std::string_view key, std::string& setting,
              std::size_t limit) {
  auto value = ini.Get(section, key);
  if (value && !value->empty()) setting = value->substr(0, limit);
}

// Whether the file holds any section the dialer writes. One made by hand for its [ports]
// alone is not a file whose options were all switched off: it keeps the first-start values.
bool HoldsDialerSettings(const Profile& ini) {
  if (ini.HasSection(kOptions) || ini.HasSection(kGeneral)) return true;
  for (int p = 0; p < kSpeedDialPageCount; ++p)
    if (ini.HasSection(PageSection(p))) return true;
  return false;
}

// A position counts as on screen only when it lies strictly between 0 and the extent. With a width
// of 1920, 300 stays 300, while 1920, 2500 or -10 become 0, which the window takes as its default
// place. An extent of 0 turns every value into 0.
int OnScreen(long value, int extent) { return value <= 0 || value >= extent ? 0 : static_cast<int>(value); }

std::string Number(long n) { return FormatText("%ld", {n}, 16); }
const char* Flag(bool on) { return on ? "1" : "0"; }

bool MakeFolders(const std::string& folder) {
  // Creates each ancestor in turn, starting at 1 so a leading slash is not taken as an empty part:
  // for /a/b it makes /a and then /a/b. Folders that already exist are accepted; any other mkdir
  // failure stops the walk.
  for (std::size_t at = 1; at <= folder.size(); ++at) {
    if (at != folder.size() && folder[at] != '/') continue;
    std::string part = folder.substr(0, at);
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::string DialerSettingsPath() { return ConfigFolder() + "/PLICK.INI"; }

DialerSettings ReadDialerSettings(const std::string& path, int screenWidth, int screenHeight) {
  DialerSettings s;  // the first-start values
  Profile ini;
  if (!ini.Load(path)) return s;

  // The port devices are read before the check below, so a file holding only [ports] still
  // overrides the device paths while everything else keeps its first-start value.
  for (int port = 0; port < 4; ++port) ReadText(ini, kPorts, PortKey(port), s.PortDevices[port], 4095);
  if (!HoldsDialerSettings(ini)) return s;

  // DialType accepts any 16-bit value; the setup dialog treats every nonzero value as tone.
  s.DialType = ReadNumber(ini, "DialType", 1, -32768, 32767);
  s.Port = ReadNumber(ini, "Port", 0, 0, 3);
  s.Speed = ReadNumber(ini, "Speed", 0, 0, static_cast<long>(kBaudTable.size()) - 1);
  s.Speaker = ReadNumber(ini, "Speaker", 0, 0, 3);
  auto delay = ini.Get(kOptions, "AnswerDelay");
  s.AnswerDelay = static_cast<std::uint16_t>(delay ? ProfileNumber(*delay) : 30);
  s.CurPage = ReadNumber(ini, "CurPage", 0, 0, kSpeedDialPageCount - 1);
  s.ImmediateDial = ReadFlag(ini, "ImmediateDial");
  s.UsePrefix = ReadFlag(ini, "UsePrefix");
  s.UseSuffix = ReadFlag(ini, "UseSuffix");
  s.OnTop = ReadFlag(ini, "OnTop");
  s.SpeedDial = ReadFlag(ini, "SpeedDial");
  // Cleared first because ReadText leaves a setting untouched when its key is missing or empty. In
  // a file the dialer wrote, an empty key therefore reads as empty, not as the first-start
  // LDPrefix of 1.
  s.Prefix.clear();
  s.Suffix.clear();
  s.LDPrefix.clear();
  s.AreaCode.clear();
  ReadText(ini, kOptions, "Prefix", s.Prefix, kPrefixLength);
  ReadText(ini, kOptions, "Suffix", s.Suffix, kPrefixLength);
  ReadText(ini, kOptions, "LDPrefix", s.LDPrefix, kCodeLength);
  ReadText(ini, kOptions, "AreaCode", s.AreaCode, kCodeLength);

  s.WindowLeft = static_cast<std::int16_t>(OnScreen(ProfileNumber(ini.GetString(kGeneral, "WindowLeft")), screenWidth));
  s.WindowTop = static_cast<std::int16_t>(OnScreen(ProfileNumber(ini.GetString(kGeneral, "WindowTop")), screenHeight));

  for (int p = 0; p < kSpeedDialPageCount; ++p) {
    SpeedDialPage& page = s.Pages[p];
    // Each page is reset before reading, so entries absent from the file come out empty rather
    // than as FirstStartPages. Only the text color is restored, from the per-page table.
    page = SpeedDialPage{};
    page.TextColor = kPageColors[p];
    std::string section = PageSection(p);
    ReadText(ini, section, "PageName", page.PageName, kPageNameLength);
    for (int e = 0; e < kSpeedDialEntries; ++e) {
      ReadText(ini, section, NameKey(e), page.Names[e], kEntryLength);
      ReadText(ini, section, PhoneKey(e), page.Phones[e], kEntryLength);
    }
  }
  return s;
}

bool WriteDialerSettings(const std::string& path, const DialerSettings& s, int windowLeft, int windowTop,
                         bool minimized, int screenWidth, int screenHeight) {
  Profile ini;
  // The result of Load is ignored: with no file yet, the profile starts empty and is filled below.
  ini.Load(path);  // keeps the [ports] section and anything else the user wrote

  ini.Set(kOptions, "DialType", Number(s.DialType));
  ini.Set(kOptions, "Port", Number(s.Port));
  ini.Set(kOptions, "Speed", Number(s.Speed));
  ini.Set(kOptions, "Speaker", Number(s.Speaker));
  ini.Set(kOptions, "AnswerDelay", Number(s.AnswerDelay));
  ini.Set(kOptions, "CurPage", Number(s.CurPage));
  ini.Set(kOptions, "ImmediateDial", Flag(s.ImmediateDial));
  ini.Set(kOptions, "UsePrefix", Flag(s.UsePrefix));
  ini.Set(kOptions, "UseSuffix", Flag(s.UseSuffix));
  ini.Set(kOptions, "OnTop", Flag(s.OnTop));
  ini.Set(kOptions, "SpeedDial", Flag(s.SpeedDial));
  ini.Set(kOptions, "Prefix", s.Prefix);
  ini.Set(kOptions, "Suffix", s.Suffix);
  ini.Set(kOptions, "LDPrefix", s.LDPrefix);
  ini.Set(kOptions, "AreaCode", s.AreaCode);

  // A minimized window, or one whose frame corner lies outside the screen's extent, is stored as 0
  // so the next start uses the default place.
  ini.Set(kGeneral, "WindowLeft", Number(minimized ? 0 : OnScreen(windowLeft, screenWidth)));
  ini.Set(kGeneral, "WindowTop", Number(minimized ? 0 : OnScreen(windowTop, screenHeight)));

  for (int p = 0; p < kSpeedDialPageCount; ++p) {
    const SpeedDialPage& page = s.Pages[p];
    std::string section = PageSection(p);
    ini.Set(section, "PageName", page.PageName);
    for (int e = 0; e < kSpeedDialEntries; ++e) {
      ini.Set(section, NameKey(e), page.Names[e]);
      ini.Set(section, PhoneKey(e), page.Phones[e]);
    }
  }

  auto slash = path.rfind('/');
  // The folder is created only when the path has a slash past its first character; a bare file
  // name or a file in the root is saved directly.
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash))) return false;
  return ini.Save(path);
}
