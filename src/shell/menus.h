#pragma once

#include <vector>

#include <QKeySequence>
#include <QList>
#include <QString>

#include "shell/commands.h"

// The menu bar and the accelerator table of the card program, as tables of commands.

enum MenuPopup { FilePopup, EditPopup, CardPopup, ViewPopup, FormatPopup, OptionsPopup, HelpPopup, PopupCount };

struct PopupInfo {
  const char* text;
  int helpString;  // menu help shown while the popup is highlighted; 0 for none
};
extern const PopupInfo kPopups[PopupCount];

struct MenuCommand {
  MenuPopup popup;
  Command command;
  const char* text;     // "&Text" as the menu shows it, without the key
  bool separatorAfter;  // a separator follows the item
  bool checkable;
};
// The menu items, popup by popup, in menu order.
const std::vector<MenuCommand>& MenuCommands();

// The accelerator table: each key and the command it gives. A command's first key is the one
// its menu item names. ExpandAllTabs and its kin have keys but no menu item.
struct Accelerator {
  Command command;
  QKeySequence key;
};
const std::vector<Accelerator>& Accelerators();
QList<QKeySequence> KeysOf(Command command);

// "&Text\tKey": the item's text with the name of its command's first key, as the menu shows it.
QString MenuText(const MenuCommand& item);
