#pragma once

#include <vector>

#include <QKeySequence>
#include <QList>

// The card program's commands as the menu bar and the accelerator table carry them. Every
// user action is a command number; menus, keys and toolbar buttons only produce numbers.

enum MenuPopup { FilePopup, EditPopup, CardPopup, ViewPopup, FormatPopup, OptionsPopup, HelpPopup, PopupCount };

struct PopupInfo {
  const char* text;
  int helpString;  // menu help shown while the popup is highlighted; 0 for none
};
extern const PopupInfo kPopups[PopupCount];

struct MenuCommand {
  MenuPopup popup;
  int command;
  const char* text;     // "&Text\tKey" as the menu shows it
  bool separatorAfter;  // a separator follows the item
  bool checkable;
};
// The menu items, popup by popup, in menu order.
const std::vector<MenuCommand>& MenuCommands();

// The accelerator table: each key and the command it gives. Commands 301 to 304 have keys but
// no menu item.
struct Accelerator {
  int command;
  QKeySequence key;
};
const std::vector<Accelerator>& Accelerators();
QList<QKeySequence> KeysOf(int command);

// "Always on top": kept by the title-bar menu elsewhere; on this desktop it is the last item of
// the Options menu, with the same number.
constexpr int kAlwaysOnTopCommand = 90;
