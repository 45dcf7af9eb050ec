#pragma once

#include <array>
#include <functional>
#include <map>

#include <QMainWindow>

#include "shell/commands.h"
#include "shell/geometry.h"

struct AppState;
struct CardStore;
class QAction;
class QMenu;
class ToolbarButton;
class BinderView;

// The main window of the card program (window class "QENDRY:MAIN", procedure MAINWNDPROC):
// the binder drawn over its client area, the menu bar and accelerators, the toolbar buttons,
// the status line, and the routing of every command.
class MainWindow : public QMainWindow {
 public:
  MainWindow(AppState& state, CardStore& store, const Geometry& geometry);
  ~MainWindow() override;

  // Commands. A command runs only while it has a handler and its enabling rule (if any)
  // allows it; other commands stay greyed in the menu and on the toolbar and do nothing.
  // A handler reports whether it succeeded (Save's answer decides whether the window closes).
  using CommandHandler = std::function<bool()>;
  void SetCommandHandler(Command command, CommandHandler run, std::function<bool()> enabled = {});
  // The one routing function: every menu item, key, toolbar button and click ends here.
  bool RouteCommand(Command command);
  bool CommandAvailable(Command command) const;
  QAction* MenuAction(Command command) const;
  QMenu* Popup(int index) const;

  // The client area: the binder's drawing, parent of the notebook's child windows, which are
  // placed at the rectangles of Layout().
  QWidget* ClientArea() const;
  const Geometry& Layout() const { return geometry_; }

  // The status line.
  void ShowStatusText(const QString& text);
  void ClearStatusText();
  bool StatusHoldsMessage() const;
  QString StatusText() const;
  void ShowFileState();
  void ShowCharCount(int n);        // -1 redraws the remembered number
  void ShowAttachmentCount(int n);  // -1 redraws the remembered number

  // Toolbar: the button of each position that fits (null beyond), and, while the Configure
  // Toolbar dialog is open, where a pressed button's position goes instead of its command.
  ToolbarButton* ToolbarButtonAt(int position) const;
  void RepaintToolbarButtons();
  std::function<void(int position)> toolbarDialogPlace;

  // Opens CurrentFileName without a dialog (the file commands' named mode); used at start.
  std::function<void()> openCardFileNamed;

  // Whether closing may go on: asks about unsaved changes (Yes saves through FileSave).
  bool ConfirmClose();
  // "Always on top" (Command::AlwaysOnTop): flips the setting, its check mark and the window's stacking.
  void ToggleAlwaysOnTop();
  void ApplyAlwaysOnTop();

  // Plays the sparkle at the six places a right click shows it.
  void SparkleAll();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Handler {
    CommandHandler run;
    std::function<bool()> enabled;
  };
  void BuildMenus();
  void BuildToolbar();
  void InstallShellCommands();
  void UpdateEnabling();
  void MenuHelp(Command command);

  AppState& state_;
  CardStore& store_;
  Geometry geometry_;
  BinderView* view_;
  std::map<Command, Handler> handlers_;
  std::map<Command, QAction*> actions_;
  std::array<QMenu*, 7> popups_{};
  std::array<ToolbarButton*, kToolbarPositions> buttons_{};
};
