/*
 * Runs one dial on a CommPort from start to end. It checks and normalizes the number, opens and
 * sets up the port, sends the dial command, waits for Talk, then hangs the modem up and closes the
 * port. The DialHost supplies the clock, the waits and the event loop, and the shared CallState
 * carries Talk from the window into the waiting loop. Each failure after the port opens shows its
 * message and closes the port through Fail.
 */
#include "dialer/modem.h"

#include "dialer/dialer_settings.h"
#include "dialer/phone_number.h"
#include "dialer/serial_port.h"
#include "platform/ansi.h"
#include "platform/messages.h"

namespace {

constexpr std::size_t kNumberBoxLength = 63;
constexpr std::uint32_t kDialSettleMs = 4000;
constexpr std::uint32_t kHangUpLimitMs = 3000;
constexpr std::uint32_t kHangUpPollMs = 10;

// Reports a port failure (message `number` naming COMn) and closes the port.
void Fail(int number, int portNumber, CommPort& port) {
  ShowMessage(number, MB_OK, {portNumber});
  port.Close();
}

}  // namespace

void DialNumber(const std::string& text, const DialerSettings& settings, CallState& call, CommPort& port,
                DialHost& host) {
  host.StopCallTimer();
  call.CallSeconds = 0;
  // Cut to the number box's 63 characters first. Text that starts with a letter must be a
  // speed-dial name, and FindSpeedDialName replaces it in place with that entry's phone number.
  std::string number = text.substr(0, kNumberBoxLength);
  if (number.empty()) {
    ShowStatus(4003);
    return;
  }
  if (AnsiIsLetter(number[0]) && !FindSpeedDialName(settings.Pages, number)) {
    ShowStatus(4013, {number});
    return;
  }
  number = NormalizeNumber(number, settings);
  ShowStatus(4001, {number});
  std::string command = BuildDialCommand(number, settings);

  // Out-of-range settings fall back to the first port and the first baud rate; port index 2 is
  // reported as COM3.
  int portIndex = settings.Port >= 0 && settings.Port < 4 ? settings.Port : 0;
  int portNumber = portIndex + 1;
  if (!port.Open(settings.PortDevices[portIndex])) {
    ShowMessage(4006, MB_OK, {portNumber});
    return;
  }
  if (!port.ReadState()) return Fail(4007, portNumber, port);
  unsigned baud = kBaudTable[settings.Speed >= 0 && settings.Speed < static_cast<int>(kBaudTable.size()) ? settings.Speed : 0];
  if (!port.ApplyLineSettings(baud)) return Fail(4008, portNumber, port);
  if (!port.Write(command)) return Fail(4009, portNumber, port);
  host.Wait(kDialSettleMs);
  // After the 4 s settle, any bytes still queued, or -1 when the port cannot tell, count as a
  // failed dial command.
  if (port.OutputQueue() != 0) return Fail(4010, portNumber, port);

  // Talk phase: the user picks up the handset and presses Talk, or the answer time runs out.
  call.CallInProgress = true;
  ShowStatus(4002);
  host.ShowTalkPhase(true);
  call.TalkPressed = false;
  std::uint32_t start = host.CurrentTime();
  std::uint32_t answerMs = settings.AnswerDelay * 1000u;
  while (!call.TalkPressed && host.CurrentTime() - start < answerMs) host.DispatchMessages();
  call.CallInProgress = false;
  call.CallSeconds = 0;
  host.StartCallTimer();
  host.ShowTalkPhase(false);

  // The modem lets go of the line; the call goes on on the handset.
  if (!port.Write(kHangUpCommand)) return Fail(4011, portNumber, port);
  start = host.CurrentTime();
  // Polls every 10 ms, for up to 3 s, until the hang-up command has left the port; -1 from
  // OutputQueue also keeps the loop polling until that limit.
  while (port.OutputQueue() != 0) {
    if (host.CurrentTime() - start > kHangUpLimitMs) return Fail(4012, portNumber, port);
    host.Wait(kHangUpPollMs);
  }
  port.Close();
}

void Talk(CallState& call) {
  if (call.CallInProgress) call.TalkPressed = true;
}

std::string CallTimerText(std::uint16_t seconds) {
  // Hours do not wrap: 65535 seconds shows as 18:12:15.
  return FormatText("=== %02u:%02u:%02u ===", {seconds / 3600u, (seconds / 60u) % 60u, seconds % 60u}, 64);
}
