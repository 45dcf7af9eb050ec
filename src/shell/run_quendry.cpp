/*
 * Runs the whole program with the state, the card store and the user interface as locals of one
 * function, so the order of steps matters. Settings and printer configuration are read before the
 * 3-D look, the screen check and the window. The command handlers are installed once the notebook
 * exists. After the message loop ends, settings are written, and every callback that captures the
 * window is cleared before the window goes out of scope.
 */
#include "shell/run_quendry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>

#include "attach/attach_commands.h"
#include "shell/file_menu.h"
#include "files/file_merge_dialog.h"
#include "outside/ctl3d.h"
#include "platform/messages.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_user_interface.h"
#include "print/print_commands.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/options_commands.h"
#include "shell/preferences_dialog.h"
#include "shell/start_dialer.h"
#include "shell/startup.h"
#include "store/card.h"
#include "view/notebook.h"
#include "view/notebook_commands.h"
#include "view/search_commands.h"

int RunQuendry(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("quendry"));

  AppState state;
  CardStore store;
  QtUserInterface ui(QStringLiteral("Quendry"));
  SetUserInterface(&ui);
  // The flag is passed by address, so it must live as long as state, which spans this whole
  // function.
  SetExplodingDialogsSetting(&state.settings.ExplodingDialogs);

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const std::string settingsFile = SettingsFilePath();
  // The screen size lets ReadSettings turn saved window edges that lie off this screen into 0.
  ReadSettings(state.settings, settingsFile, screen.width(), screen.height());
  const std::string printerConfigFile = PrinterConfigPath();
  ReadPrinterConfig(state.Print, printerConfigFile, state.settings.SaveSettings);
  // This may turn the setting off if the look cannot be registered.
  if (state.settings.ThreeDDialogs) ApplyThreeDDialogs(state.settings.ThreeDDialogs);

  ClearAllTabs(store);
  // A screen under 640 by 480 asks first; any answer but yes ends the program with 0 before a
  // window exists.
  if ((screen.width() < 640 || screen.height() < 480) &&
      ShowMessage(927, MB_YESNO | MB_ICONEXCLAMATION, {screen.width(), screen.height()}) != IDYES)
    return 0;

  std::vector<std::string> words;
  const QStringList arguments = QApplication::arguments();
  // Index 0 is the program name, so it is skipped.
  for (qsizetype i = 1; i < arguments.size(); ++i) words.push_back(arguments[i].toStdString());
  const CommandLine line = ParseCommandLine(words);
  state.LayoutScale = line.LayoutScale;
  const QFontMetrics system(QApplication::font());
  // Layout units come from the application font's average character width and line spacing, scaled
  // by the command line's factor.
  const Geometry geometry = ComputeGeometry(ComputeLayoutUnits(system.averageCharWidth(), system.lineSpacing(), line.LayoutScale));

  MainWindow window(state, store, geometry);
  ui.statusText = [&window](const QString& text) { window.ShowStatusText(text); };
  ui.clearStatus = [&window] { window.ClearStatusText(); };
  if (UseSavedPosition(state.settings, screen.width(), screen.height()))
    window.move(state.settings.WindowLeft, state.settings.WindowTop);
  window.ApplyAlwaysOnTop();

  auto* notebook = new Notebook(window.ClientArea(), state, store, window.Layout());
  // These install calls register command handlers, so they must follow the notebook's creation.
  InstallNotebookCommands(window, *notebook);
  InstallSearchCommands(window, *notebook);
  InstallAttachmentCommands(window, *notebook);
  InstallOptionsCommands(window, *notebook);
  InstallDialCommand(window, state, store, NotebookDialSources(*notebook));
  InstallPrintCommands(window, state, store);
  ui.askMerge = [&window](const std::string& text) { return AskMergeDialog(&window, text); };
  // An empty file is set up before the window shows; the command line's file opens only after it
  // shows.
  NewFile(*notebook, NewFileMode::Initial);
  if (state.settings.InitialContentsView) window.RouteCommand(Command::ViewContents);
  window.show();
  OpenStartupFile(state, ChooseStartupFile(line, state.settings), window.openCardFileNamed);

  const int code = app.exec();

  // The window's position is read here, after the loop and before the window is destroyed on
  // return.
  WriteSettings(state.settings, settingsFile,
                {window.x(), window.y(), window.isMinimized(), screen.width(), screen.height()});
  WritePrinterConfig(state.Print, printerConfigFile, state.settings.SaveSettings);
  // These lambdas capture the window by reference, and the window is destroyed when the function
  // returns.
  ui.statusText = nullptr;
  ui.clearStatus = nullptr;
  ui.askMerge = nullptr;
  if (state.settings.ThreeDDialogs) Ctl3dUnregister();
  SetUserInterface(nullptr);
  return code;
}
