/*
 * Implements CommPort on a POSIX descriptor. Open comes first, then ReadState captures the current
 * termios, then ApplyLineSettings turns a copy of it into raw 8N1 at one of seven rates. Write
 * loops until every byte is taken, and OutputQueue asks the driver how much is still unsent.
 */
#include "dialer/serial_port.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

bool BaudConstant(unsigned baud, speed_t& speed) {
  switch (baud) {
    case 300: speed = B300; return true;
    case 600: speed = B600; return true;
    case 1200: speed = B1200; return true;
    case 2400: speed = B2400; return true;
    case 4800: speed = B4800; return true;
    case 9600: speed = B9600; return true;
    case 19200: speed = B19200; return true;
    // Any rate outside these seven is refused, so ApplyLineSettings fails instead of picking a
    // nearby speed.
    default: return false;
  }
}

}  // namespace

bool SerialPort::Open(const std::string& device) {
  Close();
  // Not blocking: a modem that does not assert carrier must not hold up the open.
  fd_ = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  return fd_ >= 0;
}

bool SerialPort::ReadState() { return fd_ >= 0 && tcgetattr(fd_, &line_) == 0; }

bool SerialPort::ApplyLineSettings(unsigned baud) {
  speed_t speed;
  if (fd_ < 0 || !BaudConstant(baud, speed)) return false;
  // The changes are made on a copy, so line_ keeps the last applied state when any step fails.
  termios line = line_;
  cfmakeraw(&line);
  line.c_cflag &= ~(CSIZE | PARENB | CSTOPB);
  line.c_cflag |= CS8 | CREAD | CLOCAL;  // the call's modem lines are not ours to watch
  if (cfsetispeed(&line, speed) != 0 || cfsetospeed(&line, speed) != 0) return false;
  if (tcsetattr(fd_, TCSANOW, &line) != 0) return false;
  line_ = line;
  return true;
}

bool SerialPort::Write(std::string_view bytes) {
  if (fd_ < 0) return false;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    // An interrupted write is retried, and a zero-byte write counts as failure. Because the
    // descriptor is non-blocking, a full output buffer (EAGAIN) also ends the write as a failure.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int SerialPort::OutputQueue() {
  int queued = 0;
  if (fd_ < 0 || ioctl(fd_, TIOCOUTQ, &queued) != 0) return -1;
  return queued;
}

void SerialPort::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}
