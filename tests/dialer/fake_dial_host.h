#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialer/modem.h"

// A DialHost on a clock that moves only when the dial waits, so that tests run at once.
struct FakeDialHost : DialHost {
  std::uint32_t now = 1000;
  std::uint32_t dispatchStep = 100;
  std::vector<std::string> events;
  // Runs at every dispatch of the talk phase with the time it started.
  std::function<void(std::uint32_t elapsed)> onDispatch;
  std::uint32_t talkStart = 0;

  std::uint32_t CurrentTime() override { return now; }
  void Wait(std::uint32_t ms) override {
    events.push_back("wait " + std::to_string(ms));
    now += ms;
  }
  void DispatchMessages() override {
    if (onDispatch) onDispatch(now - talkStart);
    now += dispatchStep;
  }
  void StopCallTimer() override { events.push_back("stop timer"); }
  void StartCallTimer() override { events.push_back("start timer"); }
  void ShowTalkPhase(bool talking) override {
    events.push_back(talking ? "talk phase" : "idle");
    if (talking) talkStart = now;
  }
};
