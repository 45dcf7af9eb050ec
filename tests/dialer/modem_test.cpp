/*
 * Exercises DialNumber against a ScriptedPort, a FakeDialHost and a RecordingUi whose status lines
 * and message boxes the tests read, and also covers the Talk and CallTimerText helpers. The
 * fixture passes the same settings, call state, port and host to every DialNumber call, so a test
 * can change a setting or reset the port between dials and the next dial uses it. The host's
 * onDispatch hook runs on each step of the wait after dialling, which lets a test press Talk
 * mid-call or count the steps. Checks read what the fakes recorded: bytes written, device, baud,
 * closes, statuses, boxes and host events.
 */
#include "dialer/modem.h"

#include <gtest/gtest.h>

#include "dialer/dialer_settings.h"
#include "dialer/serial_port.h"
#include "fake_dial_host.h"
#include "scripted_port.h"
#include "recording_ui.h"

namespace {

class DialNumberTest : public ::testing::Test {
 protected:
  DialNumberTest() {
    settings.AreaCode = "303";
    // Port 1 shows up below both as the device "/dev/ttyS1" and, in failure messages, as "COM2".
    settings.Port = 1;
    settings.AnswerDelay = 5;
  }
  void Dial(const std::string& text) { DialNumber(text, settings, call, port, host); }

  RecordingUi ui;
  DialerSettings settings;
  CallState call;
  ScriptedPort port;
  FakeDialHost host;
};

TEST_F(DialNumberTest, ACallFromDialToHangUp) {
  call.CallSeconds = 77;
  // Talk is pressed on the first step at or after 1500 ms, so the wait is expected to end at 1600
  // ms rather than run on to the 5 s answer delay.
  host.onDispatch = [&](std::uint32_t elapsed) {
    EXPECT_TRUE(call.CallInProgress);
    if (elapsed >= 1500) Talk(call);
  };
  Dial("(303) 555-1234");

  EXPECT_EQ(port.device, "/dev/ttyS1");
  EXPECT_EQ(port.baud, 2400u);
  // Area code 303 is dropped from the ten-digit number, leaving 5551234 in the dial command. The
  // hang-up command follows it.
  EXPECT_EQ(port.written, "ATM1L2DT5551234\rATH0\r");
  EXPECT_EQ(port.closes, 1);
  EXPECT_FALSE(port.open);
  EXPECT_EQ(ui.statuses, (std::vector<std::string>{"Dialing 5551234...", "Press SPACEBAR to speak..."}));
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(host.events,
            (std::vector<std::string>{"stop timer", "wait 4000", "talk phase", "start timer", "idle"}));
  EXPECT_FALSE(call.CallInProgress);
  EXPECT_EQ(call.CallSeconds, 0);
  EXPECT_EQ(host.now - host.talkStart, 1600u);  // Talk ended the wait
}

TEST_F(DialNumberTest, TheAnswerTimeEndsTheTalkPhase) {
  int dispatches = 0;
  host.onDispatch = [&](std::uint32_t) { ++dispatches; };
  Dial("555-1234");
  // With AnswerDelay 5 the host is dispatched fifty times, once per 100 ms step. With 0 it is not
  // dispatched at all, yet the hang-up is still written.
  EXPECT_EQ(dispatches, 50);  // 5 s in steps of 100 ms
  EXPECT_EQ(port.written, "ATM1L2DT5551234\rATH0\r");

  settings.AnswerDelay = 0;
  dispatches = 0;
  // Resetting the port clears what the first dial wrote, so the second check sees only the second
  // dial's bytes.
  port = ScriptedPort{};
  Dial("555-1234");
  EXPECT_EQ(dispatches, 0);
  EXPECT_EQ(port.written, "ATM1L2DT5551234\rATH0\r");
}

TEST_F(DialNumberTest, SpeedDialNamesAndNothingToDial) {
  settings.Pages[4].Names[1] = "John";
  settings.Pages[4].Phones[1] = "212-555-0100";
  // The lookup ignores case: "JOHN" finds the stored name, and its 212 number gets the
  // long-distance 1. Twenty characters cover "ATM1L2DT" (8), 11 digits and the carriage return.
  Dial("JOHN");
  EXPECT_EQ(port.written.substr(0, 20), "ATM1L2DT12125550100\r");

  // A name may begin with an accented letter: it is looked up, not turned into keypad digits.
  settings.Pages[0].Names[0] = "\xC9mile";  // Émile
  settings.Pages[0].Phones[0] = "555-0199";
  port = ScriptedPort{};
  Dial("\xC9MILE");
  EXPECT_EQ(port.written.substr(0, 16), "ATM1L2DT5550199\r");

  port = ScriptedPort{};
  Dial("Mary");
  // Two dials: an unknown name and an empty box. Each leaves one status line, and neither opens
  // the port.
  Dial("");
  EXPECT_EQ(ui.statuses.back(), "Nothing to dial");
  EXPECT_EQ(ui.statuses[ui.statuses.size() - 2], "Name 'Mary' is not found");
  EXPECT_EQ(port.device, "");  // no port was touched
}

TEST_F(DialNumberTest, OnlyTheFirstSixtyThreeCharactersAreDialled) {
  // Seventy digits go in. The command holds 63 of them, then the carriage return and the hang-up.
  Dial(std::string(70, '5'));
  EXPECT_EQ(port.written, "ATM1L2DT" + std::string(63, '5') + "\rATH0\r");
}

TEST_F(DialNumberTest, EveryPortFailureIsReportedAndClosesThePort) {
  struct Case {
    const char* message;
    std::function<void(ScriptedPort&)> arrange;
    const char* written;
  } cases[] = {
      {"Can't open communication port COM2", [](ScriptedPort& p) { p.openOk = false; }, ""},
      {"Can't retrieve settings for port COM2", [](ScriptedPort& p) { p.stateOk = false; }, ""},
      {"Can't set parameters for port COM2", [](ScriptedPort& p) { p.applyOk = false; }, ""},
      {"Error writing data to port COM2", [](ScriptedPort& p) { p.writesOk = 0; }, ""},
      {"Error after writing data to port COM2", [](ScriptedPort& p) { p.queue = {3}; }, "ATM1L2DT5551234\r"},
      {"Error after writing data to port COM2", [](ScriptedPort& p) { p.queue = {-1}; }, "ATM1L2DT5551234\r"},
      {"Modem hangup error for port COM2", [](ScriptedPort& p) { p.writesOk = 1; }, "ATM1L2DT5551234\r"},
      {"Error after modem hangup on port COM2",
       [](ScriptedPort& p) { p.queue = std::deque<int>(400, 5); p.queue.front() = 0; },
       "ATM1L2DT5551234\rATH0\r"},
  };
  for (const Case& c : cases) {
    port = ScriptedPort{};
    c.arrange(port);
    // Boxes and call state are cleared on each pass, so every case is checked for exactly one box
    // and an ended call.
    ui.boxes.clear();
    call = CallState{};
    Dial("555-1234");
    EXPECT_EQ(ui.boxes, std::vector<std::string>{c.message});
    EXPECT_FALSE(port.open) << c.message;
    EXPECT_EQ(port.written, c.written) << c.message;
    EXPECT_FALSE(call.CallInProgress);
  }
}

TEST_F(DialNumberTest, HangUpWaitsForTheQueueToDrain) {
  // The scripted queue reports non-zero counts before it reaches zero again. The dial ends without
  // a box and closes the port once.
  port.queue = {0, 4, 4, 2, 0};
  Dial("555-1234");
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(port.closes, 1);
}

TEST(Talk, OnlyDuringACall) {
  CallState call;
  Talk(call);
  // Outside a call, Talk leaves TalkPressed unset.
  EXPECT_FALSE(call.TalkPressed);
  call.CallInProgress = true;
  Talk(call);
  EXPECT_TRUE(call.TalkPressed);
}

TEST(CallTimerText, HoursMinutesSeconds) {
  EXPECT_EQ(CallTimerText(0), "=== 00:00:00 ===");
  // 3725 s is 1 h (3600) plus 2 min (120) plus 5 s. 65535 s gives 18 h (64800), 12 min (720) and
  // 15 s.
  EXPECT_EQ(CallTimerText(3725), "=== 01:02:05 ===");
  EXPECT_EQ(CallTimerText(65535), "=== 18:12:15 ===");
}

}  // namespace
