/*
 * Reads the user's date and time conventions from the [intl] section and formats the weekday-date
 * and time stamps with them. ReadIntlSettings cuts each separator to one character and each AM/PM
 * marker to four, so the formatters can rely on those lengths. The formatters take a broken-down
 * local time and choose the field order and the clock from the settings.
 */
#include "attach/stamps.h"

#include "platform/format.h"
#include "platform/profile.h"

namespace {

constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Cuts the value to at most `length` characters; a shorter one, empty included, comes back
// unchanged, so an empty sDate prints no separator at all.
std::string Prefix(std::string value, std::size_t length) {
  if (value.size() > length) value.resize(length);
  return value;
}

}  // namespace

IntlSettings ReadIntlSettings(const Profile& settingsFile) {
  IntlSettings intl;
  if (auto v = settingsFile.Get("intl", "iDate")) intl.iDate = static_cast<int>(ProfileNumber(*v));
  if (auto v = settingsFile.Get("intl", "sDate")) intl.sDate = Prefix(*v, 1);
  if (auto v = settingsFile.Get("intl", "iTime")) intl.iTime = static_cast<int>(ProfileNumber(*v));
  if (auto v = settingsFile.Get("intl", "sTime")) intl.sTime = Prefix(*v, 1);
  if (auto v = settingsFile.Get("intl", "s1159")) intl.s1159 = Prefix(*v, 4);
  if (auto v = settingsFile.Get("intl", "s2359")) intl.s2359 = Prefix(*v, 4);
  return intl;
}

std::string FormatDateStamp(const IntlSettings& intl, const std::tm& local) {
  const int month = local.tm_mon + 1;
  const int day = local.tm_mday;
  // Two-digit year: 1995 gives 95, and 2005 gives 5, which %02d prints as "05".
  const int year = (local.tm_year + 1900) % 100;
  int first = month, second = day, third = year;
  if (intl.iDate == 1) {
    first = day, second = month, third = year;
  } else if (intl.iDate == 2) {
    first = year, second = month, third = day;
  }
  // Forces any tm_wday into 0..6 before indexing: -1 gives ((-1 % 7) + 7) % 7 = 6, which is "Sat".
  const char* weekday = kWeekdays[(local.tm_wday % 7 + 7) % 7];
  // Only the first field is unpadded: with iDate 0, "/" and Saturday 19 August 1995 the result is
  // "Sat 8/19/95 ".
  return FormatText("%s %d%s%02d%s%02d ", {weekday, first, intl.sDate, second, intl.sDate, third}, 64);
}

std::string FormatTimeStamp(const IntlSettings& intl, const std::tm& local) {
  if (intl.iTime == 1)
    return FormatText("%02d%s%02d%s%02d ", {local.tm_hour, intl.sTime, local.tm_min, intl.sTime, local.tm_sec}, 64);
  // 12-hour clock: hour 0 shows as 12 with s1159, so midnight is "12:..."; hour 12 shows as 12
  // with s2359; hour 13 shows as 1.
  int hour = local.tm_hour % 12;
  if (hour == 0) hour = 12;
  const std::string& suffix = local.tm_hour < 12 ? intl.s1159 : intl.s2359;
  return FormatText("%02d%s%02d%s%02d %s ", {hour, intl.sTime, local.tm_min, intl.sTime, local.tm_sec, suffix}, 64);
}
