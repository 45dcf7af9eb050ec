#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "dialer/serial_port.h"

// A port that records what it is asked and fails where told.
struct ScriptedPort : CommPort {
  bool openOk = true, stateOk = true, applyOk = true;
  int writesOk = 1000;  // writes that succeed before the next one fails
  std::deque<int> queue;  // OutputQueue answers; empty: 0
  std::string device;
  unsigned baud = 0;
  std::string written;
  bool open = false;
  int closes = 0;

  bool Open(const std::string& d) override {
    device = d;
    open = openOk;
    return openOk;
  }
  bool ReadState() override { return stateOk; }
  bool ApplyLineSettings(unsigned b) override {
    baud = b;
    return applyOk;
  }
  bool Write(std::string_view bytes) override {
    if (writesOk-- <= 0) return false;
    written += bytes;
    return true;
  }
  int OutputQueue() override {
    if (queue.empty()) return 0;
    int q = queue.front();
    queue.pop_front();
    return q;
  }
  void Close() override {
    open = false;
    ++closes;
  }
};
