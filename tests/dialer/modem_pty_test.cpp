// The dialer's modem conversation through the real serial module, against a pseudo-terminal
// with a scripted Hayes modem on its other end.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <poll.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

#include "dialer/dialer_settings.h"
#include "dialer/modem.h"
#include "dialer/serial_port.h"
#include "fake_dial_host.h"
#include "recording_ui.h"

namespace {

using namespace std::chrono_literals;

// The modem's end of a pseudo-terminal: a thread that reads what the dialer sends, answers
// "OK" to every command and notes the line settings when the dial command arrives.
class PtyModem {
 public:
  PtyModem() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    grantpt(master_);
    unlockpt(master_);
    device_ = ptsname(master_);
    // Holding the terminal side open keeps the pair alive between the dialer's opens.
    keep_ = open(device_.c_str(), O_RDWR | O_NOCTTY);
    reader_ = std::thread([this] { Run(); });
  }
  ~PtyModem() {
    stop_ = true;
    reader_.join();
    Hangup();
    close(keep_);
  }

  const std::string& Device() const { return device_; }

  // Waits (in real time) until `text` has arrived; returns everything received.
  std::string WaitFor(const std::string& text) {
    for (auto until = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < until;) {
      {
        std::lock_guard lock(mutex_);
        if (received_.find(text) != std::string::npos) return received_;
      }
      std::this_thread::sleep_for(5ms);
    }
    std::lock_guard lock(mutex_);
    return received_;
  }

  termios DialLine() {
    std::lock_guard lock(mutex_);
    return dialLine_;
  }

  // The modem goes away: the dialer's next write fails. The terminal side learns of it a
  // little later, so this waits until it has.
  void Hangup() {
    {
      std::lock_guard lock(mutex_);
      if (master_ < 0) return;
      close(master_);
      master_ = -1;
    }
    pollfd p{keep_, 0, 0};
    poll(&p, 1, 2000);
  }

 private:
  void Run() {
    std::string command;
    while (!stop_) {
      int fd;
      {
        std::lock_guard lock(mutex_);
        fd = master_;
      }
      if (fd < 0) return;
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 10) <= 0 || !(p.revents & POLLIN)) continue;
      char buffer[256];
      std::lock_guard lock(mutex_);
      if (master_ < 0) return;
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) continue;
      received_.append(buffer, static_cast<std::size_t>(n));
      for (ssize_t i = 0; i < n; ++i) {
        command += buffer[i];
        if (buffer[i] != '\r') continue;
        if (command.rfind("ATM", 0) == 0) tcgetattr(master_, &dialLine_);
        (void)!write(master_, "\r\nOK\r\n", 6);
        command.clear();
      }
    }
  }

  int master_ = -1;
  int keep_ = -1;
  std::string device_;
  std::thread reader_;
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::string received_;
  termios dialLine_{};
};

class ModemOverPty : public ::testing::Test {
 protected:
  ModemOverPty() {
    settings.Port = 2;
    settings.PortDevices[2] = modem.Device();
    settings.Speed = 5;
    settings.AnswerDelay = 30;
  }

  RecordingUi ui;
  PtyModem modem;
  DialerSettings settings;
  CallState call;
  SerialPort port;
  FakeDialHost host;
};

TEST_F(ModemOverPty, SendsTheDialAndHangUpCommandsOnARawLine) {
  host.onDispatch = [&](std::uint32_t) {
    // The user picks up once the modem has the number.
    if (modem.WaitFor("\r").find("ATM1L2DT5551234\r") != std::string::npos) Talk(call);
  };
  DialNumber("555-1234", settings, call, port, host);

  EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front();
  EXPECT_EQ(modem.WaitFor("ATH0\r"), "ATM1L2DT5551234\rATH0\r");

  termios line = modem.DialLine();
  EXPECT_EQ(cfgetospeed(&line), B9600);
  EXPECT_EQ(cfgetispeed(&line), B9600);
  EXPECT_EQ(line.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_FALSE(line.c_cflag & PARENB);
  EXPECT_FALSE(line.c_cflag & CSTOPB);
  EXPECT_FALSE(line.c_oflag & OPOST);  // the CR goes out as it is
  EXPECT_FALSE(line.c_lflag & (ICANON | ECHO));
}

TEST_F(ModemOverPty, PulseDialWithTheSpeakerOff) {
  settings.DialType = 0;
  settings.Speaker = 0;
  settings.AnswerDelay = 0;
  DialNumber("1 (303) 555-1234", settings, call, port, host);
  EXPECT_EQ(modem.WaitFor("ATH0\r"), "ATM0DP13035551234\rATH0\r");
}

TEST_F(ModemOverPty, AModemThatGoesAwayFailsTheHangUp) {
  host.onDispatch = [&](std::uint32_t) {
    modem.WaitFor("\r");
    modem.Hangup();
    Talk(call);
  };
  DialNumber("555-1234", settings, call, port, host);
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Modem hangup error for port COM3"});
}

TEST_F(ModemOverPty, PortsThatAreNoSerialLines) {
  settings.Port = 1;
  settings.PortDevices[1] = "/nonexistent/ttyS1";
  DialNumber("555-1234", settings, call, port, host);
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Can't open communication port COM2"});

  // A plain file opens but has no line settings; nothing is written to it.
  auto file = std::filesystem::temp_directory_path() / ("plick-not-a-port-" + std::to_string(getpid()));
  std::ofstream(file).close();
  settings.Port = 0;
  settings.PortDevices[0] = file.string();
  ui.boxes.clear();
  DialNumber("555-1234", settings, call, port, host);
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Can't retrieve settings for port COM1"});
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  std::filesystem::remove(file);
}

}  // namespace
