/*
 * Checks that NumberOfLink strips tel: and callto: links down to the number to put in the number
 * box, and that the result then dials correctly through NormalizeNumber. The scheme is matched
 * without regard to case and may be followed by "//". Parameters after ";" or "?", and a trailing
 * "/", are dropped. Percent escapes are decoded, and a broken escape is left as typed.
 */
#include "dialer/phone_link.h"

#include <gtest/gtest.h>

#include "dialer/dialer_settings.h"
#include "dialer/phone_number.h"

namespace {

TEST(NumberOfLink, TelAndCalltoFormsDialTheirNumber) {
  struct Case {
    const char* link;
    const char* number;   // what goes into the number box
    const char* dialled;  // after the dialer's rules, area 303, long-distance prefix 1
  } cases[] = {
      {"tel:+1-303-555-1234", "+1-303-555-1234", "5551234"},
      {"tel:+1.212.555.1234", "+1.212.555.1234", "12125551234"},
      {"tel:+1(212)555-1234", "+1(212)555-1234", "12125551234"},
      {"tel:+1%20212%20555%201234", "+1 212 555 1234", "12125551234"},
      {"tel:555-1234;ext=22", "555-1234", "5551234"},
      {"tel:5551234;phone-context=+1-303", "5551234", "5551234"},
      {"TEL:212-555-1234", "212-555-1234", "12125551234"},
      {"tel:%2A70,555-1234", "*70,555-1234", "*70,5551234"},
      {"tel://+1-212-555-1234", "+1-212-555-1234", "12125551234"},
      {"callto:+12125551234", "+12125551234", "12125551234"},
      {"callto://+1-212-555-1234/", "+1-212-555-1234", "12125551234"},
      {"Callto:555-1234?call", "555-1234", "5551234"},
      {"tel:555%2", "555%2", "5552"},  // a broken escape stays as typed
      {"tel:", "", ""},
      {"303 555 1234", "303 555 1234", "5551234"},  // not a link: as it is
  };
  DialerSettings settings;
  settings.AreaCode = "303";
  settings.LDPrefix = "1";
  for (const Case& c : cases) {
    const std::string number = NumberOfLink(c.link);
    EXPECT_EQ(number, c.number) << c.link;
    EXPECT_EQ(NormalizeNumber(number, settings), c.dialled) << c.link;
  }
}

TEST(NumberOfLink, LeavesNamesAndLookAlikesAlone) {
  // Text is left as it is when it only starts like a scheme, lacks the colon, or has the scheme
  // somewhere other than the start.
  for (const char* text : {"John", "telephone", "tel", "Mr. Callto: 555-1234"})
    EXPECT_EQ(NumberOfLink(text), text);
}

}  // namespace
