/*
 * Tables of the menu bar and the keys: kPopups gives each menu its title and number, MenuCommands
 * lists every item with its popup, command number and label, and Accelerators binds keys to
 * command numbers. KeysOf collects all keys bound to one number. Both tables are built once, on
 * first use, and hand out references that stay valid for the run. The numbers must equal those of
 * the Command enum, since command numbers are what tie an item or a key to its handler.
 */
#include "shell/commands.h"

// A popup's number is the tens of its commands, e.g. File 10 for 11 to 19; Card has 0, although
// its commands are 71 to 76.
const PopupInfo kPopups[PopupCount] = {
    {"&File", 10}, {"&Edit", 20}, {"&Card", 0}, {"&View", 30}, {"Fo&rmat", 40}, {"&Options", 50}, {"&Help", 60},
};

const std::vector<MenuCommand>& MenuCommands() {
  // Items are grouped by popup but not kept in numeric order: Merge (19) comes before Print (15).
  // The text after a tab is only a key hint; the key binding itself is in Accelerators.
  static const std::vector<MenuCommand> commands = {
      {FilePopup, 11, "&New\tCtrl+N", false, false},
      {FilePopup, 12, "&Open\tCtrl+O", true, false},
      {FilePopup, 13, "&Save\tCtrl+S", false, false},
      {FilePopup, 14, "Save &As...", false, false},
      {FilePopup, 19, "&Merge...\tCtrl+M", true, false},
      {FilePopup, 15, "&Print...\tCtrl+P", false, false},
      {FilePopup, 16, "P&rinter setup...", true, false},
      {FilePopup, 18, "Sor&t", true, false},
      {FilePopup, 17, "E&xit\tAlt+F4", false, false},

      {EditPopup, 21, "&Undo\tAlt+BkSp", true, false},
      {EditPopup, 22, "Cu&t\tShift+Del", false, false},
      {EditPopup, 23, "&Copy\tCtrl+Ins", false, false},
      {EditPopup, 24, "&Paste\tShift+Ins", false, false},
      {EditPopup, 25, "C&lear\tCtrl+Del", false, false},
      {EditPopup, 26, "Select &all\tCtrl+Enter", true, false},
      {EditPopup, 27, "&Attachments...\tF4", false, false},

      {CardPopup, 71, "&Insert\tCtrl+I", false, false},
      {CardPopup, 72, "&Append\tCtrl+A", false, false},
      {CardPopup, 73, "D&uplicate", false, false},
      {CardPopup, 74, "De&lete\tCtrl+D", true, false},
      {CardPopup, 76, "&Dial\tF5", false, false},

      {ViewPopup, 31, "&Contents\tF2", false, false},
      {ViewPopup, 32, "&Expand\tCtrl +", false, false},
      {ViewPopup, 33, "Co&llapse\tCtrl -", true, false},
      {ViewPopup, 34, "&Prior Page\tPgUp", false, false},
      {ViewPopup, 35, "&Next Page\tPgDn", false, false},
      {ViewPopup, 36, "&First Page\tCtrl+Home", false, false},
      {ViewPopup, 37, "L&ast Page\tCtrl+End", true, false},
      {ViewPopup, 38, "&Goto...\tF6", true, false},
      {ViewPopup, 39, "&Search...\tF3", false, false},

      {FormatPopup, 41, "&Regular\tCtrl+R", false, true},
      {FormatPopup, 42, "&Bold\tCtrl+B", false, true},
      {FormatPopup, 43, "&Italic", true, true},
      {FormatPopup, 44, "&Left", false, true},
      {FormatPopup, 45, "&Right", false, true},
      {FormatPopup, 46, "&Center", true, true},
      {FormatPopup, 47, "&Font...\tCtrl+F", true, false},
      {FormatPopup, 48, "&Color...", false, false},

      {OptionsPopup, 51, "&Toolbar...\tF7", false, false},
      {OptionsPopup, 52, "&Preferences...\tF8", false, false},
      {OptionsPopup, 53, "&Information...\tF9", true, false},
      {OptionsPopup, 54, "&Save settings on Exit", true, true},
      {OptionsPopup, kAlwaysOnTopCommand, "&Always on top", false, true},

      {HelpPopup, 61, "&Index", false, false},
      {HelpPopup, 62, "&Search", false, false},
      {HelpPopup, 63, "&Using Help", true, false},
      {HelpPopup, 64, "&About Quendry...", false, false},
  };
  return commands;
}

const std::vector<Accelerator>& Accelerators() {
  using K = QKeySequence;
  // Several commands take two keys, such as Cut with Shift+Del and Ctrl+X. KeypadModifier makes a
  // binding keypad-only: Ctrl+Enter on the keypad is a separate entry from Ctrl+Return, and Expand
  // and Collapse answer only to the keypad's plus and minus. The numbers 301 to 304 are the keys
  // that have no menu item.
  static const std::vector<Accelerator> table = {
      {11, K(Qt::CTRL | Qt::Key_N)},
      {12, K(Qt::CTRL | Qt::Key_O)},
      {13, K(Qt::CTRL | Qt::Key_S)},
      {19, K(Qt::CTRL | Qt::Key_M)},
      {15, K(Qt::CTRL | Qt::Key_P)},
      {17, K(Qt::ALT | Qt::Key_F4)},
      {21, K(Qt::ALT | Qt::Key_Backspace)},
      {22, K(Qt::SHIFT | Qt::Key_Delete)},
      {22, K(Qt::CTRL | Qt::Key_X)},
      {23, K(Qt::CTRL | Qt::Key_Insert)},
      {23, K(Qt::CTRL | Qt::Key_C)},
      {24, K(Qt::SHIFT | Qt::Key_Insert)},
      {24, K(Qt::CTRL | Qt::Key_V)},
      {25, K(Qt::CTRL | Qt::Key_Delete)},
      {26, K(Qt::CTRL | Qt::Key_Return)},
      {26, K(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter))},
      {27, K(Qt::Key_F4)},
      {71, K(Qt::CTRL | Qt::Key_I)},
      {72, K(Qt::CTRL | Qt::Key_A)},
      {74, K(Qt::CTRL | Qt::Key_D)},
      {76, K(Qt::Key_F5)},
      {31, K(Qt::Key_F2)},
      {32, K(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
      {33, K(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
      {34, K(Qt::Key_PageUp)},
      {35, K(Qt::Key_PageDown)},
      {36, K(Qt::CTRL | Qt::Key_Home)},
      {37, K(Qt::CTRL | Qt::Key_End)},
      {38, K(Qt::Key_F6)},
      {39, K(Qt::Key_F3)},
      {41, K(Qt::CTRL | Qt::Key_R)},
      {42, K(Qt::CTRL | Qt::Key_B)},
      {47, K(Qt::CTRL | Qt::Key_F)},
      {51, K(Qt::Key_F7)},
      {52, K(Qt::Key_F8)},
      {53, K(Qt::Key_F9)},
      {301, K(Qt::SHIFT | Qt::Key_PageUp)},
      {302, K(Qt::SHIFT | Qt::Key_PageDown)},
      {303, K(QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, Qt::Key_Plus))},
      {304, K(QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, Qt::Key_Minus))},
  };
  return table;
}

// A linear scan in table order; e.g. KeysOf(22) gives Shift+Del then Ctrl+X, and a number that has
// no key gives an empty list.
QList<QKeySequence> KeysOf(int command) {
  QList<QKeySequence> keys;
  for (const Accelerator& accelerator : Accelerators())
    if (accelerator.command == command) keys << accelerator.key;
  return keys;
}
