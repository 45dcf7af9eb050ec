/*
 * Keeps the menu bar and the keyboard shortcuts as static tables. kPopups gives each popup's
 * caption and help string, MenuCommands lists the items popup by popup in menu order, and
 * Accelerators pairs keys with commands. KeysOf scans the accelerator table for one command and
 * keeps table order, so the first key listed for a command is the one MenuText appends after a
 * tab. KeyHint renders that key with short names for the editing and paging keys. Both tables are
 * built on first call and returned by reference, so the reference stays valid until the program
 * exits.
 */
#include "shell/menus.h"

#include <map>

// The array is indexed by MenuPopup, so its entries must stay in the enum's order: File, Edit,
// Card, View, Format, Options, Help. The Card popup's 0 gives it no menu help.
const PopupInfo kPopups[PopupCount] = {
    {"&File", 10}, {"&Edit", 20}, {"&Card", 0}, {"&View", 30}, {"Fo&rmat", 40}, {"&Options", 50}, {"&Help", 60},
};

const std::vector<MenuCommand>& MenuCommands() {
  // A function-local static, built once on first call. The fourth field puts a separator after the
  // item and the fifth makes it checkable. The checkable items are the six text styles and
  // alignments of Format, plus Save settings and Always on top. Items must stay grouped by popup
  // and in on-screen order, because readers of this list take that order as the menu's order.
  static const std::vector<MenuCommand> commands = {
      {FilePopup, Command::FileNew, "&New", false, false},
      {FilePopup, Command::FileOpen, "&Open", true, false},
      {FilePopup, Command::FileSave, "&Save", false, false},
      {FilePopup, Command::FileSaveAs, "Save &As...", false, false},
      {FilePopup, Command::FileMerge, "&Merge...", true, false},
      {FilePopup, Command::FilePrint, "&Print...", false, false},
      {FilePopup, Command::FilePrinterSetup, "P&rinter setup...", true, false},
      {FilePopup, Command::FileSort, "Sor&t", true, false},
      {FilePopup, Command::FileExit, "E&xit", false, false},

      {EditPopup, Command::EditUndo, "&Undo", true, false},
      {EditPopup, Command::EditCut, "Cu&t", false, false},
      {EditPopup, Command::EditCopy, "&Copy", false, false},
      {EditPopup, Command::EditPaste, "&Paste", false, false},
      {EditPopup, Command::EditClear, "C&lear", false, false},
      {EditPopup, Command::EditSelectAll, "Select &all", true, false},
      {EditPopup, Command::EditAttachments, "&Attachments...", false, false},

      {CardPopup, Command::CardInsert, "&Insert", false, false},
      {CardPopup, Command::CardAppend, "&Append", false, false},
      {CardPopup, Command::CardDuplicate, "D&uplicate", false, false},
      {CardPopup, Command::CardDelete, "De&lete", true, false},
      {CardPopup, Command::CardDial, "&Dial", false, false},

      {ViewPopup, Command::ViewContents, "&Contents", false, false},
      {ViewPopup, Command::ViewExpand, "&Expand", false, false},
      {ViewPopup, Command::ViewCollapse, "Co&llapse", true, false},
      {ViewPopup, Command::ViewPriorPage, "&Prior Page", false, false},
      {ViewPopup, Command::ViewNextPage, "&Next Page", false, false},
      {ViewPopup, Command::ViewFirstPage, "&First Page", false, false},
      {ViewPopup, Command::ViewLastPage, "L&ast Page", true, false},
      {ViewPopup, Command::ViewGoto, "&Goto...", true, false},
      {ViewPopup, Command::ViewSearch, "&Search...", false, false},

      {FormatPopup, Command::FormatRegular, "&Regular", false, true},
      {FormatPopup, Command::FormatBold, "&Bold", false, true},
      {FormatPopup, Command::FormatItalic, "&Italic", true, true},
      {FormatPopup, Command::FormatLeft, "&Left", false, true},
      {FormatPopup, Command::FormatRight, "&Right", false, true},
      {FormatPopup, Command::FormatCenter, "&Center", true, true},
      {FormatPopup, Command::FormatFont, "&Font...", true, false},
      {FormatPopup, Command::FormatColor, "&Color...", false, false},

      {OptionsPopup, Command::OptionsToolbar, "&Toolbar...", false, false},
      {OptionsPopup, Command::OptionsPreferences, "&Preferences...", false, false},
      {OptionsPopup, Command::OptionsInformation, "&Information...", true, false},
      {OptionsPopup, Command::OptionsSaveSettings, "&Save settings on Exit", true, true},
      {OptionsPopup, Command::AlwaysOnTop, "&Always on top", false, true},

      {HelpPopup, Command::HelpIndex, "&Index", false, false},
      {HelpPopup, Command::HelpSearch, "&Search", false, false},
      {HelpPopup, Command::HelpUsingHelp, "&Using Help", true, false},
      {HelpPopup, Command::HelpAbout, "&About Quendry...", false, false},
  };
  return commands;
}

// Order matters where a command has two keys, because the first is the one its menu item names.
// EditCut shows "Shift+Del" rather than Ctrl+X, and EditSelectAll shows "Ctrl+Enter" rather than
// the keypad Enter. The keypad modifier tells the keypad's plus, minus and Enter apart from the
// main keyboard's. The last four commands have no menu item, so only these keys reach them.
const std::vector<Accelerator>& Accelerators() {
  using K = QKeySequence;
  static const std::vector<Accelerator> table = {
      {Command::FileNew, K(Qt::CTRL | Qt::Key_N)},
      {Command::FileOpen, K(Qt::CTRL | Qt::Key_O)},
      {Command::FileSave, K(Qt::CTRL | Qt::Key_S)},
      {Command::FileMerge, K(Qt::CTRL | Qt::Key_M)},
      {Command::FilePrint, K(Qt::CTRL | Qt::Key_P)},
      {Command::FileExit, K(Qt::ALT | Qt::Key_F4)},
      {Command::EditUndo, K(Qt::ALT | Qt::Key_Backspace)},
      {Command::EditCut, K(Qt::SHIFT | Qt::Key_Delete)},
      {Command::EditCut, K(Qt::CTRL | Qt::Key_X)},
      {Command::EditCopy, K(Qt::CTRL | Qt::Key_Insert)},
      {Command::EditCopy, K(Qt::CTRL | Qt::Key_C)},
      {Command::EditPaste, K(Qt::SHIFT | Qt::Key_Insert)},
      {Command::EditPaste, K(Qt::CTRL | Qt::Key_V)},
      {Command::EditClear, K(Qt::CTRL | Qt::Key_Delete)},
      {Command::EditSelectAll, K(Qt::CTRL | Qt::Key_Return)},
      {Command::EditSelectAll, K(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Enter))},
      {Command::EditAttachments, K(Qt::Key_F4)},
      {Command::CardInsert, K(Qt::CTRL | Qt::Key_I)},
      {Command::CardAppend, K(Qt::CTRL | Qt::Key_A)},
      {Command::CardDelete, K(Qt::CTRL | Qt::Key_D)},
      {Command::CardDial, K(Qt::Key_F5)},
      {Command::ViewContents, K(Qt::Key_F2)},
      {Command::ViewExpand, K(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))},
      {Command::ViewCollapse, K(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))},
      {Command::ViewPriorPage, K(Qt::Key_PageUp)},
      {Command::ViewNextPage, K(Qt::Key_PageDown)},
      {Command::ViewFirstPage, K(Qt::CTRL | Qt::Key_Home)},
      {Command::ViewLastPage, K(Qt::CTRL | Qt::Key_End)},
      {Command::ViewGoto, K(Qt::Key_F6)},
      {Command::ViewSearch, K(Qt::Key_F3)},
      {Command::FormatRegular, K(Qt::CTRL | Qt::Key_R)},
      {Command::FormatBold, K(Qt::CTRL | Qt::Key_B)},
      {Command::FormatFont, K(Qt::CTRL | Qt::Key_F)},
      {Command::OptionsToolbar, K(Qt::Key_F7)},
      {Command::OptionsPreferences, K(Qt::Key_F8)},
      {Command::OptionsInformation, K(Qt::Key_F9)},
      {Command::PrevFilledCard, K(Qt::SHIFT | Qt::Key_PageUp)},
      {Command::NextFilledCard, K(Qt::SHIFT | Qt::Key_PageDown)},
      {Command::ExpandAllTabs, K(QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, Qt::Key_Plus))},
      {Command::CollapseAllTabs, K(QKeyCombination(Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier, Qt::Key_Minus))},
  };
  return table;
}

// A linear scan over the whole table that collects every key of the command in table order. A
// command with no entry, such as FileSaveAs or FileSort, gets an empty list.
QList<QKeySequence> KeysOf(Command command) {
  QList<QKeySequence> keys;
  for (const Accelerator& accelerator : Accelerators())
    if (accelerator.command == command) keys << accelerator.key;
  return keys;
}

namespace {

// A key as menus name it: short names for the editing and paging keys; a key of the numeric
// pad stands after a space ("Ctrl +") instead of a plus.
QString KeyHint(const QKeySequence& sequence) {
  // Names that replace the text Qt would give for these keys. Any other key falls back to Qt's
  // portable text, for example "F4" or "Home".
  static const std::map<Qt::Key, const char*> shortNames = {
      {Qt::Key_Backspace, "BkSp"}, {Qt::Key_Delete, "Del"},    {Qt::Key_Insert, "Ins"},
      {Qt::Key_Return, "Enter"},   {Qt::Key_PageUp, "PgUp"}, {Qt::Key_PageDown, "PgDn"},
  };
  // Only the first key combination of the sequence is named; every entry in the table holds just
  // one.
  const QKeyCombination key = sequence[0];
  QString hint;
  // Modifiers are always written in the order Ctrl, Shift, Alt, whatever order the table built
  // them in.
  if (key.keyboardModifiers() & Qt::ControlModifier) hint += "Ctrl+";
  if (key.keyboardModifiers() & Qt::ShiftModifier) hint += "Shift+";
  if (key.keyboardModifiers() & Qt::AltModifier) hint += "Alt+";
  // The keypad turns the trailing '+' into a space. Ctrl with the keypad plus gives "Ctrl " and
  // then "+", so the hint reads "Ctrl +". Ctrl, Alt and the keypad minus give "Ctrl+Alt -".
  if (key.keyboardModifiers() & Qt::KeypadModifier) hint.back() = ' ';
  const auto name = shortNames.find(key.key());
  return hint + (name != shortNames.end() ? QString(name->second)
                                          : QKeySequence(key.key()).toString(QKeySequence::PortableText));
}

}  // namespace

// Examples: Cut yields "Cu&t\tShift+Del" and Prior Page yields "&Prior Page\tPgUp".
QString MenuText(const MenuCommand& item) {
  const QList<QKeySequence> keys = KeysOf(item.command);
  // A command with no key keeps its bare text, for example "Save &As...".
  if (keys.isEmpty()) return item.text;
  return QString(item.text) + '\t' + KeyHint(keys.first());
}
