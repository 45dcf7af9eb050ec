/*
 * Checks that FormatDateStamp and FormatTimeStamp follow the intl keys read through
 * ReadIntlSettings: the date order and its separator, the 12- or 24-hour clock, the time separator
 * and the afternoon marker. Every stamp ends in a space.
 */
#include "attach/stamps.h"

#include <gtest/gtest.h>

#include "platform/profile.h"

namespace {

// Builds a std::tm in which tm_year counts from 1900 and tm_mon from 0. The weekday is passed in
// rather than computed, so it must match the date by hand.
std::tm At(int year, int month, int day, int weekday, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_wday = weekday;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  return t;
}

IntlSettings Intl(std::initializer_list<std::pair<const char*, const char*>> keys) {
  Profile settings;
  settings.Set("Quendry", "CardsPerPage", "3");
  for (const auto& [key, value] : keys) settings.Set("intl", key, value);
  return ReadIntlSettings(settings);
}

const std::tm kSaturday = At(1995, 8, 19, 6, 0, 5, 9);

TEST(DateStamp, FollowsTheOrderAndSeparator) {
  EXPECT_EQ(FormatDateStamp(Intl({}), kSaturday), "Sat 8/19/95 ");
  EXPECT_EQ(FormatDateStamp(Intl({{"iDate", "1"}, {"sDate", "."}}), kSaturday), "Sat 19.08.95 ");
  EXPECT_EQ(FormatDateStamp(Intl({{"iDate", "2"}, {"sDate", "-x"}}), kSaturday), "Sat 95-08-19 ");
  // The year counts modulo 100 and keeps two digits behind the first number.
  EXPECT_EQ(FormatDateStamp(Intl({}), At(2007, 1, 2, 2, 0, 0, 0)), "Tue 1/02/07 ");
}

TEST(TimeStamp, TwelveAndTwentyFourHourClocks) {
  EXPECT_EQ(FormatTimeStamp(Intl({}), kSaturday), "12:05:09 AM ");
  EXPECT_EQ(FormatTimeStamp(Intl({{"iTime", "1"}}), kSaturday), "00:05:09 ");
  EXPECT_EQ(FormatTimeStamp(Intl({}), At(1995, 8, 19, 6, 12, 0, 0)), "12:00:00 PM ");
  // Only the first character of sDate is used ("-x" gives "-"), and this s2359 value shows cut to
  // four characters.
  EXPECT_EQ(FormatTimeStamp(Intl({{"sTime", "."}, {"s2359", "abends"}}), At(1995, 8, 19, 6, 23, 59, 59)),
            "11.59.59 aben ");
  EXPECT_EQ(FormatTimeStamp(Intl({{"iTime", "1"}, {"sTime", ""}}), At(1995, 8, 19, 6, 23, 1, 2)), "230102 ");
}

}  // namespace
