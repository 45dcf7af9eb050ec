// Pellick, the telephone dialer: one window per user, started on its own or by the card
// program with the number to dial.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "dialer/dialer_settings.h"
#include "dialer/dialer_window.h"
#include "dialer/hand_over.h"
#include "dialer/phone_link.h"
#include "dialer/serial_port.h"
#include "outside/ctl3d.h"
#include "platform/info_options.h"
#include "platform/messages.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/qt_user_interface.h"

namespace {

constexpr char kHelp[] =
    "Usage: plick [NUMBER | NAME | tel:NUMBER | callto:NUMBER]\n"
    "Pellick dials a telephone number through a Hayes-compatible modem.\n"
    "\n"
    "  NUMBER     the number to dial; the whole command line is one number\n"
    "  NAME       a speed-dial name, looked up without regard to case\n"
    "  tel:NUMBER, callto:NUMBER\n"
    "             a telephone link; its parameters (such as ;ext=) are left out\n"
    "  --help     show this help and end\n"
    "  --version  show the version and end\n"
    "\n"
    "When Pellick is already running, the number goes to the running copy.\n"
    "Settings are kept in PLICK.INI in ~/.config/quendry (or $XDG_CONFIG_HOME/quendry);\n"
    "QUENDRY_CONFIG_DIR names another folder.\n";

}  // namespace

int main(int argc, char** argv) {
  // Help and version options are answered before QApplication is built, and they end the program
  // with the returned code.
  if (const auto code = AnswerInfoOption(argc, argv, "plick", kHelp)) return *code;
  QApplication app(argc, argv);
  QApplication::setApplicationName("plick");
  QGuiApplication::setDesktopFileName(QStringLiteral(PLICK_APP_ID));
  // The whole command line is one number or speed-dial name, or a telephone link.
  QStringList words = QApplication::arguments();
  // The program name is dropped and the other words are joined by single spaces, so "plick 555
  // 1234" dials "555 1234".
  words.removeFirst();
  const QString number = QString::fromStdString(NumberOfLink(words.join(' ').toStdString()));

  QtUserInterface ui("Pellick");
  SetUserInterface(&ui);

  HandOverServer server;
  const QString folder = HandOverFolder();
  // Without a private folder, the hand-over is skipped and this copy runs on its own. When Start
  // fails, another copy holds the lock and the number goes to that copy.
  if (!folder.isEmpty() && !server.Start(folder)) {
    const HandOverResult handed = HandOverNumber(folder, number);
    if (handed == HandOverResult::Busy) QApplication::beep();
    // Delivered and Busy both end this copy; only NoDialer goes on to message 4021 and exit code
    // 1.
    if (handed != HandOverResult::NoDialer) return 0;
    ShowMessage(4021, MB_OK | MB_ICONEXCLAMATION, {ToAnsi(number)});
    return 1;
  }
  // Empty when this copy holds the lock and listens. Otherwise it says why later starts cannot
  // hand over to this copy, and it is shown once the window is up.
  const QString handOverFailure =
      folder.isEmpty() ? QStringLiteral("no private folder for its socket") : server.ListenError();

  Ctl3dRegister();
  Ctl3dAutoSubclass();
  // Without a primary screen, the settings are read with a zero screen size.
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
  DialerSettings settings = ReadDialerSettings(DialerSettingsPath(), screen.width(), screen.height());
  SerialPort port;
  DialerWindow window(settings, port);
  ui.statusText = [&window](const QString& text) { window.SetStatusText(text); };
  ui.clearStatus = [&window] { window.SetStatusText(QString()); };

  // While a modal dialog is open, handed numbers are refused, and the sending copy beeps.
  server.busy = [] { return QApplication::activeModalWidget() != nullptr; };
  server.numberArrived = [&window](const QString& handed) {
    window.showNormal();
    window.raise();
    window.activateWindow();
    // An empty number only brings the window to the front.
    if (!handed.isEmpty()) window.DialNumberMessage(handed);
  };

  window.show();
  if (!handOverFailure.isEmpty())
    ShowMessage(4020, MB_OK | MB_ICONEXCLAMATION, {ToAnsi(handOverFailure)});
  // The command-line number is dialled from the event loop, after the window has been shown.
  if (!number.isEmpty()) QTimer::singleShot(0, &window, [&window, number] { window.DialNumberMessage(number); });
  const int result = QApplication::exec();
  // Settings are written once the event loop has ended, whatever its result.
  window.WriteSettings();
  Ctl3dUnregister();
  return result;
}
