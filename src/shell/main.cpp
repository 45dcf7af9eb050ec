// The card program's entry point: settings, screen check, layout, main window, an empty file,
// the file of the command line, the message loop, and the settings again at exit.

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

#include "outside/ctl3d.h"
#include "platform/messages.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_user_interface.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/start_dialer.h"
#include "shell/startup.h"
#include "store/card.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("quendry"));

  AppState state;
  CardStore store;
  QtUserInterface ui(QStringLiteral("Quendry"));
  SetUserInterface(&ui);
  SetExplodingDialogsSetting(&state.settings.ExplodingDialogs);

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const std::string settingsFile = SettingsFilePath();
  ReadSettings(state.settings, settingsFile, screen.width(), screen.height());
  if (state.settings.ThreeDDialogs) {
    if (Ctl3dRegister())
      Ctl3dAutoSubclass();
    else
      state.settings.ThreeDDialogs = false;
  }

  ClearAllTabs(store);
  if ((screen.width() < 640 || screen.height() < 480) &&
      ShowMessage(927, MB_YESNO | MB_ICONEXCLAMATION, {screen.width(), screen.height()}) != IDYES)
    return 0;

  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) words.emplace_back(argv[i]);
  const CommandLine line = ParseCommandLine(words);
  state.LayoutScale = line.LayoutScale;
  const QFontMetrics system(QApplication::font());
  const Geometry geometry = ComputeGeometry(ComputeLayoutUnits(system.averageCharWidth(), system.lineSpacing(), line.LayoutScale));

  MainWindow window(state, store, geometry);
  InstallDialCommand(window, state, store);
  ui.statusText = [&window](const QString& text) { window.ShowStatusText(text); };
  ui.clearStatus = [&window] { window.ClearStatusText(); };
  if (UseSavedPosition(state.settings, screen.width(), screen.height()))
    window.move(state.settings.WindowLeft, state.settings.WindowTop);
  window.ApplyAlwaysOnTop();

  FillNewFile(store, state.settings.InitialAllocation);
  state.CurrentFileName = "UNTITLED.QDR";
  if (state.settings.InitialContentsView) window.RouteCommand(31);
  window.show();
  OpenStartupFile(state, ChooseStartupFile(line, state.settings), window.openCardFileNamed);

  const int code = app.exec();

  WriteSettings(state.settings, settingsFile,
                {window.x(), window.y(), window.isMinimized(), screen.width(), screen.height()});
  ui.statusText = nullptr;
  ui.clearStatus = nullptr;
  if (state.settings.ThreeDDialogs) Ctl3dUnregister();
  SetUserInterface(nullptr);
  return code;
}
