#pragma once

#include <string>
#include <string_view>
#include <termios.h>

// The serial functions the modem conversation uses. SerialPort is the real one over termios;
// tests script others in its place to reach every failure.
class CommPort {
 public:
  virtual ~CommPort() = default;
  virtual bool Open(const std::string& device) = 0;
  // Reads the line's current state; ApplyLineSettings changes it to raw 8N1 at `baud`.
  virtual bool ReadState() = 0;
  virtual bool ApplyLineSettings(unsigned baud) = 0;
  // Queues all of `bytes` for sending.
  virtual bool Write(std::string_view bytes) = 0;
  // Bytes still waiting to go out, or -1 when the port cannot tell.
  virtual int OutputQueue() = 0;
  virtual void Close() = 0;
};

// A serial device (or pseudo-terminal) through POSIX termios.
class SerialPort : public CommPort {
 public:
  SerialPort() = default;
  ~SerialPort() override { Close(); }
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  bool Open(const std::string& device) override;
  bool ReadState() override;
  bool ApplyLineSettings(unsigned baud) override;
  bool Write(std::string_view bytes) override;
  int OutputQueue() override;
  void Close() override;

 private:
  int fd_ = -1;
  termios line_{};
};
