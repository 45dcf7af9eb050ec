/*
 * Checks NormalizeNumber, which turns typed text into the digits to dial using the area code,
 * long-distance prefix, and optional dial prefix and suffix from DialerSettings. Also checks
 * BuildDialCommand, which builds the modem command from speaker and dial-type settings, and
 * AppendKeypadKey, which caps the number box.
 */
#include "dialer/phone_number.h"

#include <gtest/gtest.h>

#include "dialer/dialer_settings.h"

namespace {

DialerSettings Area303() {
  DialerSettings s;
  s.AreaCode = "303";
  s.LDPrefix = "1";
  return s;
}

TEST(NormalizeNumber, DialsWhatTheNumberMeans) {
  struct Case {
    const char* text;
    const char* dialled;
  } cases[] = {
      {"303-555-1234", "5551234"},      // ten digits in the own area
      {"212 555 1234", "12125551234"},  // ten digits elsewhere: long distance
      {"1 303 555 1234", "5551234"},    // prefix and own area taken off
      {"1 212 555 1234", "12125551234"},
      {"555-1234", "5551234"},
      {"555-HELP", "5554357"},
      {"555-quiz", "55584"},  // Q and Z have no key
      {"(303) 555-1234", "5551234"},
      {"*70,555.1234#", "*70,5551234#"},
      {"+1 (212) 555-1234", "12125551234"},
      {"", ""},
      {"1", "1"},
      {"130", "130"},
  };
  DialerSettings s = Area303();
  for (const Case& c : cases) EXPECT_EQ(NormalizeNumber(c.text, s), c.dialled) << c.text;
}

TEST(NormalizeNumber, AddsPrefixAndSuffixAfterTheAreaRules) {
  DialerSettings s = Area303();
  s.UsePrefix = true;
  s.Prefix = "9";
  // The prefix is added after the own-area rule has cut the number to seven digits. With a suffix
  // set, "212 555 1234" becomes 9, then 12125551234, then ",,123".
  EXPECT_EQ(NormalizeNumber("(303) 555-1234", s), "95551234");
  s.UseSuffix = true;
  s.Suffix = ",,123";
  EXPECT_EQ(NormalizeNumber("212 555 1234", s), "912125551234,,123");
  s.UsePrefix = false;
  EXPECT_EQ(NormalizeNumber("555-1234", s), "5551234,,123");
}

TEST(NormalizeNumber, WithoutAreaCodeOnlyTenDigitNumbersChange) {
  DialerSettings s;  // first start: long-distance prefix 1, no area code
  // With no area code every ten-digit number counts as long distance and gets the prefix 1. An
  // eleven-digit number that already starts with 1 is not prefixed again.
  EXPECT_EQ(NormalizeNumber("303-555-1234", s), "13035551234");
  EXPECT_EQ(NormalizeNumber("1-800-555-1234", s), "18005551234");
  s.LDPrefix.clear();
  EXPECT_EQ(NormalizeNumber("303-555-1234", s), "3035551234");
}

TEST(BuildDialCommand, SpeakerAndDialType) {
  struct Case {
    int speaker;
    int dialType;
    const char* command;
  } cases[] = {
      {2, 1, "ATM1L2DT5551234\r"},
      {0, 0, "ATM0DP5551234\r"},
      {1, 1, "ATM1L1DT5551234\r"},
      {3, 0, "ATM1L3DP5551234\r"},
      {0, 7, "ATM0DT5551234\r"},  // any non-zero type is tone
  };
  for (const Case& c : cases) {
    DialerSettings s;
    s.Speaker = static_cast<std::int16_t>(c.speaker);
    s.DialType = static_cast<std::int16_t>(c.dialType);
    EXPECT_EQ(BuildDialCommand("5551234", s), c.command);
  }
}

TEST(AppendKeypadKey, KeepsTheFirstFifteenCharacters) {
  EXPECT_EQ(AppendKeypadKey("", '7'), "7");
  EXPECT_EQ(AppendKeypadKey("555", '#'), "555#");
  // Twenty characters are cut to the first fifteen before the key is added, giving sixteen.
  EXPECT_EQ(AppendKeypadKey("12345678901234567890", '5'), "1234567890123455");
}

}  // namespace
