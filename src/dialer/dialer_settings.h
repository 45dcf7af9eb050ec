#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "dialer/speed_dial.h"

// The dialer's baud table; `Speed` indexes it.
inline constexpr std::array<unsigned, 7> kBaudTable = {300, 600, 1200, 2400, 4800, 9600, 19200};

// The dialer's settings, read from PLICK.INI at start and written back at exit.
struct DialerSettings {
  std::int16_t DialType = 1;  // 1 tone, 0 pulse
  std::int16_t Port = 0;      // 0..3 for COM1..COM4
  std::int16_t Speed = 3;     // index into kBaudTable
  std::int16_t Speaker = 2;   // 0 off, 1 low, 2 medium, 3 high
  std::uint16_t AnswerDelay = 25;
  std::int16_t CurPage = 0;
  bool ImmediateDial = false;
  bool UsePrefix = false;
  bool UseSuffix = false;
  bool OnTop = false;
  bool SpeedDial = true;  // the speed-dial panel is unfolded
  std::string Prefix;     // at most 15 characters
  std::string Suffix;
  std::string LDPrefix = "1";  // at most 7 characters
  std::string AreaCode;
  std::int16_t WindowLeft = 0;  // 0: the window's own default position
  std::int16_t WindowTop = 0;
  SpeedDialPages Pages = FirstStartPages();
  // Devices of COM1..COM4: /dev/ttyS0..3 unless the [ports] section names others.
  std::array<std::string, 4> PortDevices = {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyS2", "/dev/ttyS3"};
};

// The limits of the text settings, without the terminating NUL of their fields.
inline constexpr std::size_t kPrefixLength = 15;
inline constexpr std::size_t kCodeLength = 7;  // LDPrefix and AreaCode

// The dialer's settings file in the per-user configuration folder.
std::string DialerSettingsPath();

// Reads the settings file at `path`; without the file, the first-start values. Window
// positions outside a screen of `screenWidth` x `screenHeight` become 0.
DialerSettings ReadDialerSettings(const std::string& path, int screenWidth, int screenHeight);

// Writes every setting to `path` (creating its folder), keeping whatever else the file holds.
// `minimized` writes 0 for the window position. Returns false when the file cannot be written.
bool WriteDialerSettings(const std::string& path, const DialerSettings& settings, int windowLeft, int windowTop,
                         bool minimized, int screenWidth, int screenHeight);
