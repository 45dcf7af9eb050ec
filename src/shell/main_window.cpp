/*
 * The main window holds the binder view as its central widget, builds menus from the command
 * tables and toolbar buttons from the settings, and keeps a map from each Command to its handler.
 * Every menu action, shortcut, toolbar click and view command goes through RouteCommand, which
 * checks for a handler and its enabling rule. Other parts register their commands with
 * SetCommandHandler, and each registration updates which actions are greyed. Closing asks about
 * unsaved changes, saving through the FileSave handler, then clears the tabs.
 */
#include "shell/main_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QSessionManager>

#include "files/file_commands.h"
#include "outside/ctl3d.h"
#include "platform/messages.h"
#include "shell/about_box.h"
#include "shell/app_state.h"
#include "shell/binder_view.h"
#include "shell/menus.h"
#include "shell/help_window.h"
#include "shell/sparkle.h"
#include "shell/toolbar.h"
#include "store/card.h"

MainWindow::MainWindow(AppState& state, CardStore& store, const Geometry& geometry)
    : state_(state), store_(store), geometry_(geometry) {
  setWindowTitle(QStringLiteral("Quendry"));
  setWindowIcon(QIcon(QStringLiteral(":/bitmaps/3.png")));
  view_ = new BinderView(geometry_, state_, this);
  setCentralWidget(view_);
  // Commands coming from the view go through the same router as menus and keys.
  view_->command = [this](Command command) { RouteCommand(command); };
  view_->rightClick = [this] { SparkleAll(); };
  BuildMenus();
  BuildToolbar();
  InstallShellCommands();

  // The window keeps the binder's size: it may be made smaller (down to half) but never
  // larger, and maximizing leaves it as it is.
  const QSize full(geometry_.ClientWidth, geometry_.ClientHeight + menuBar()->sizeHint().height());
  setMaximumSize(full);
  setMinimumSize(full / 2);
  resize(full);

  connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
    // When the session is ending and the file is modified, shutdown is cancelled if the user
    // cannot be asked, declines, or the save fails. release() then hands interaction back to the
    // session manager.
    if (state_.FileModified && (!manager.allowsInteraction() || !ConfirmClose())) manager.cancel();
    if (manager.allowsInteraction()) manager.release();
  });
}

MainWindow::~MainWindow() = default;

QWidget* MainWindow::ClientArea() const { return view_; }

// --- Commands -------------------------------------------------------------------------------

void MainWindow::InstallShellCommands() {
  // close() returns whether the close event was accepted, which closeEvent decides through
  // ConfirmClose.
  SetCommandHandler(Command::FileExit, [this] { return close(); });
  SetCommandHandler(Command::OptionsSaveSettings, [this] {
    state_.settings.SaveSettings = !state_.settings.SaveSettings;
    MenuAction(Command::OptionsSaveSettings)->setChecked(state_.settings.SaveSettings);
    return true;
  });
  SetCommandHandler(Command::AlwaysOnTop, [this] {
    ToggleAlwaysOnTop();
    return true;
  });
  SetCommandHandler(Command::HelpIndex, [this] { return ShowHelp(this, HelpIndex); });
  SetCommandHandler(Command::HelpSearch, [this] { return ShowHelp(this, HelpSearch); });
  SetCommandHandler(Command::HelpUsingHelp, [this] { return ShowHelp(this, HelpUsing); });
  SetCommandHandler(Command::HelpAbout, [this] {
    RunAboutBox(this);
    return true;
  });
}

void MainWindow::SetCommandHandler(Command command, CommandHandler run, std::function<bool()> enabled) {
  // A second registration for the same command replaces the first.
  handlers_[command] = Handler{std::move(run), std::move(enabled)};
  UpdateEnabling();
}

bool MainWindow::CommandAvailable(Command command) const {
  auto it = handlers_.find(command);
  // A handler with no enabling rule counts as always available.
  return it != handlers_.end() && it->second.run && (!it->second.enabled || it->second.enabled());
}

bool MainWindow::RouteCommand(Command command) {
  if (!CommandAvailable(command)) return false;
  // at() finds the entry, since CommandAvailable has just checked that it exists.
  return handlers_.at(command).run();
}

QAction* MainWindow::MenuAction(Command command) const {
  auto it = actions_.find(command);
  return it == actions_.end() ? nullptr : it->second;
}

QMenu* MainWindow::Popup(int index) const { return popups_.at(index); }

void MainWindow::UpdateEnabling() {
  // Commands whose code is not part of the program yet stay greyed.
  for (auto& [command, action] : actions_) action->setEnabled(handlers_.count(command) != 0);
  // While the Configure Toolbar dialog is open every button takes a command.
  for (ToolbarButton* button : buttons_)
    if (button) button->setEnabled(toolbarDialogPlace || handlers_.count(button->ButtonCommand()) != 0);
}

// --- Menus, accelerators and menu help --------------------------------------------------------

void MainWindow::BuildMenus() {
  for (int i = 0; i < PopupCount; ++i) {
    QMenu* popup = menuBar()->addMenu(QString::fromLatin1(kPopups[i].text));
    popups_[i] = popup;
    connect(popup, &QMenu::hovered, this, [this](QAction* action) {
      // Each action's data holds its command number; separators and submenu entries give no help.
      if (!action->isSeparator() && !action->menu()) MenuHelp(Command(action->data().toInt()));
    });
    // The enabling rules are asked as the popup opens; closed, the commands are ready for keys.
    connect(popup, &QMenu::aboutToShow, this, [this, popup] {
      for (QAction* action : popup->actions())
        if (!action->isSeparator()) action->setEnabled(CommandAvailable(Command(action->data().toInt())));
    });
    connect(popup, &QMenu::aboutToHide, this, [this] {
      // Resetting to the handler-only rule keeps shortcuts live after the popup closes;
      // RouteCommand still checks the rule when they fire.
      UpdateEnabling();
      ClearStatus();
    });
  }
  connect(menuBar(), &QMenuBar::hovered, this, [this](QAction* action) {
    // Hovering a top-level menu title shows that popup's help string, or clears the line when it
    // has none.
    for (int i = 0; i < PopupCount; ++i)
      if (popups_[i]->menuAction() == action) {
        if (kPopups[i].helpString)
          ShowStatus(kPopups[i].helpString);
        else
          ClearStatus();
      }
  });

  for (const MenuCommand& item : MenuCommands()) {
    QAction* action = popups_[item.popup]->addAction(MenuText(item));
    // This number is what the hovered and aboutToShow handlers read back.
    action->setData(CommandNumber(item.command));
    action->setCheckable(item.checkable);
    action->setShortcuts(KeysOf(item.command));
    // WindowShortcut lets the keys work while any child of this window has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [this, command = item.command] { RouteCommand(command); });
    actions_[item.command] = action;
    if (item.separatorAfter) popups_[item.popup]->addSeparator();
  }
  // Keys without a menu item.
  for (Command command : {Command::PrevFilledCard, Command::NextFilledCard, Command::ExpandAllTabs,
                          Command::CollapseAllTabs}) {
    // These actions have no menu item; added to the window, they only carry shortcuts.
    auto* action = new QAction(this);
    action->setData(CommandNumber(command));
    action->setShortcuts(KeysOf(command));
    connect(action, &QAction::triggered, this, [this, command] { RouteCommand(command); });
    addAction(action);
    actions_[command] = action;
  }

  MenuAction(Command::FormatRegular)->setChecked(true);
  MenuAction(Command::FormatLeft)->setChecked(true);
  MenuAction(Command::OptionsSaveSettings)->setChecked(state_.settings.SaveSettings);
  MenuAction(Command::AlwaysOnTop)->setChecked(state_.settings.AlwaysOnTop);
}

void MainWindow::MenuHelp(Command command) {
  // "Always on top" belongs to the window's own menu elsewhere, which has no help.
  if (command == Command::AlwaysOnTop)
    ClearStatus();
  else
    ShowStatus(CommandNumber(command));
}

// --- Toolbar --------------------------------------------------------------------------------

void MainWindow::BuildToolbar() {
  // Only positions that fit the band get a button; the other entries of buttons_ stay null.
  for (int position = 0; position < geometry_.ToolbarButtons; ++position) {
    auto* button = new ToolbarButton(position, view_);
    const Rect place = geometry_.ToolbarButton(position);
    button->move(place.left, place.top);
    button->SetCommand(state_.settings.ToolbarCommands[position]);
    // While held down the button's command is explained on the status line.
    connect(button, &QAbstractButton::pressed, this, [button] { ShowStatus(CommandNumber(button->ButtonCommand())); });
    connect(button, &QAbstractButton::released, this, [this] {
      if (StatusHoldsMessage()) ClearStatus();
    });
    connect(button, &QAbstractButton::clicked, this, [this, button] {
      // While the Configure Toolbar dialog is waiting, a click reports the button's position
      // instead of running its command.
      if (toolbarDialogPlace)
        toolbarDialogPlace(button->Position());
      else
        RouteCommand(button->ButtonCommand());
    });
    buttons_[position] = button;
  }
}

ToolbarButton* MainWindow::ToolbarButtonAt(int position) const {
  return position >= 0 && position < kToolbarPositions ? buttons_[position] : nullptr;
}

void MainWindow::RepaintToolbarButtons() {
  for (int position = 0; position < kToolbarPositions; ++position)
    if (buttons_[position]) buttons_[position]->SetCommand(state_.settings.ToolbarCommands[position]);
  UpdateEnabling();
}

// --- Status line ----------------------------------------------------------------------------

void MainWindow::ShowStatusText(const QString& text) { view_->ShowStatusText(text); }
void MainWindow::ClearStatusText() { view_->ClearStatusText(); }
bool MainWindow::StatusHoldsMessage() const { return view_->HoldsMessage(); }
QString MainWindow::StatusText() const { return view_->Message(); }
void MainWindow::ShowFileState() { view_->ShowFileState(); }
void MainWindow::ShowCharCount(int n) { view_->ShowCharCount(n); }
void MainWindow::ShowAttachmentCount(int n) { view_->ShowAttachmentCount(n); }

// --- Closing, stacking, sparkle --------------------------------------------------------------

bool MainWindow::ConfirmClose() {
  if (!state_.FileModified) return true;
  // Yes saves first; a save that fails, or that this program cannot do, keeps the window open.
  const int answer = ConfirmSaveChanges(state_.CurrentFileName, [this] { return RouteCommand(Command::FileSave); });
  // Cancel, or a Yes whose save fails, returns neither IDYES nor IDNO, so the window stays open.
  return answer == IDYES || answer == IDNO;
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!ConfirmClose()) {
    event->ignore();
    return;
  }
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The tabs are cleared under a wait cursor before the close is accepted.
  ClearAllTabs(store_);
  QGuiApplication::restoreOverrideCursor();
  event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
  // The desktop's colours changed: dialogs with the 3-D look follow.
  if (event->type() == QEvent::PaletteChange && state_.settings.ThreeDDialogs) Ctl3dColorChange();
  QMainWindow::changeEvent(event);
}

void MainWindow::ToggleAlwaysOnTop() {
  state_.settings.AlwaysOnTop = !state_.settings.AlwaysOnTop;
  ApplyAlwaysOnTop();
}

void MainWindow::ApplyAlwaysOnTop() {
  MenuAction(Command::AlwaysOnTop)->setChecked(state_.settings.AlwaysOnTop);
  // When the hint already matches the setting, the window is left alone; the check mark was still
  // updated above.
  if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == state_.settings.AlwaysOnTop) return;
  // Changing the hint makes the window anew; it comes back where it was.
  const bool shown = isVisible();
  const QPoint where = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, state_.settings.AlwaysOnTop);
  if (shown) {
    move(where);
    show();
  }
}

void MainWindow::SparkleAll() {
  const Geometry& g = geometry_;
  std::vector<QPoint> points;
  // Button 13 exists only when at least 14 buttons fit; otherwise just the five page, ring and
  // label places sparkle.
  if (buttons_[13]) points.push_back(buttons_[13]->pos());
  for (const Rect& r : {g.RightPageRect, g.LeftPageRect, g.RingRects[1], g.RightPageLabelRect, g.LeftPageLabelRect})
    points.push_back(QPoint(r.left, r.top));
  for (const QPoint& point : points) Sparkle(view_, point);
}
