// Pellick, the telephone dialer: one window per user, started on its own or by the card
// program with the number to dial.
#include <QApplication>
#include <QScreen>
#include <QTimer>

#include "dialer/dialer_settings.h"
#include "dialer/dialer_window.h"
#include "dialer/hand_over.h"
#include "dialer/serial_port.h"
#include "outside/ctl3d.h"
#include "platform/qt/qt_user_interface.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("plick");
  // The whole command line is one number or speed-dial name.
  QStringList words = QApplication::arguments();
  words.removeFirst();
  const QString number = words.join(' ');

  QtUserInterface ui("Pellick");
  SetUserInterface(&ui);

  HandOverServer server;
  const QString folder = HandOverFolder();
  if (!folder.isEmpty() && !server.Start(folder)) {
    if (HandOverNumber(folder, number) == HandOverResult::Busy) QApplication::beep();
    return 0;
  }

  Ctl3dRegister();
  Ctl3dAutoSubclass();
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect();
  DialerSettings settings = ReadDialerSettings(DialerSettingsPath(), screen.width(), screen.height());
  SerialPort port;
  DialerWindow window(settings, port);
  ui.statusText = [&window](const QString& text) { window.SetStatusText(text); };
  ui.clearStatus = [&window] { window.SetStatusText(QString()); };

  server.busy = [] { return QApplication::activeModalWidget() != nullptr; };
  server.numberArrived = [&window](const QString& handed) {
    window.showNormal();
    window.raise();
    window.activateWindow();
    if (!handed.isEmpty()) window.DialNumberMessage(handed);
  };

  window.show();
  if (!number.isEmpty()) QTimer::singleShot(0, &window, [&window, number] { window.DialNumberMessage(number); });
  const int result = QApplication::exec();
  window.WriteSettings();
  Ctl3dUnregister();
  return result;
}
