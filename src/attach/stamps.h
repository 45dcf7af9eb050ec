#pragma once

#include <ctime>
#include <string>

class Profile;

// The user's date and time conventions, from the [intl] section of the settings file.
struct IntlSettings {
  int iDate = 0;            // order of the date: 0 month day year, 1 day month year, 2 year month day
  std::string sDate = "/";  // date separator, one character
  int iTime = 0;            // 1: 24-hour clock, otherwise 12-hour with s1159 / s2359
  std::string sTime = ":";  // time separator, one character
  std::string s1159 = "AM"; // at most 4 characters each
  std::string s2359 = "PM";
};

// Reads the [intl] section; a key that is absent keeps its default.
IntlSettings ReadIntlSettings(const Profile& settingsFile);

// The stamps the notes' Date and Time buttons insert, each followed by a blank, for the
// given local time: "Sat 8/19/95 ", "12:05:09 AM ".
std::string FormatDateStamp(const IntlSettings& intl, const std::tm& local);
std::string FormatTimeStamp(const IntlSettings& intl, const std::tm& local);
