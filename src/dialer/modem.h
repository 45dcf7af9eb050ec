#pragma once

#include <cstdint>
#include <string>

class CommPort;
struct DialerSettings;

// The call's state, shared by the dial in progress and the window's commands.
struct CallState {
  bool CallInProgress = false;  // from the accepted dial command until the user talks or gives up
  bool TalkPressed = false;
  std::uint16_t CallSeconds = 0;  // counted by the call timer
};

// What a dial needs of the program around it: time, and the window.
class DialHost {
 public:
  virtual ~DialHost() = default;
  // Milliseconds on a clock that only moves forward.
  virtual std::uint32_t CurrentTime() = 0;
  // Lets `ms` milliseconds pass without running the user's commands; the window may repaint.
  virtual void Wait(std::uint32_t ms) = 0;
  // Runs the window's waiting events, Talk among them, waiting briefly when there are none.
  virtual void DispatchMessages() = 0;
  virtual void StopCallTimer() = 0;
  virtual void StartCallTimer() = 0;
  // Enters (Dial off, Talk on and focused, window raised) or leaves the talk phase.
  virtual void ShowTalkPhase(bool talking) = 0;
};

// Dials `text` (the number box): a speed-dial name or a number. Reports on the status line and
// in message boxes; the port is open only while this runs.
void DialNumber(const std::string& text, const DialerSettings& settings, CallState& call, CommPort& port,
                DialHost& host);

// The Talk command: ends the talk phase of the dial in progress.
void Talk(CallState& call);

// The call timer's status text for `seconds`: "=== hh:mm:ss ===".
std::string CallTimerText(std::uint16_t seconds);
