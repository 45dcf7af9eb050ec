#pragma once

// The card program's commands. Every user action is one of these: menus, keys, toolbar buttons
// and clicks on the pages only produce commands, and MainWindow::RouteCommand runs the handler
// put in for it with SetCommandHandler. The numbers are part of the program's files and texts:
// the "Toolbar" setting stores them, and each is also the number of its menu-help string.
enum class Command : int {
  FileNew = 11,
  FileOpen = 12,
  FileSave = 13,
  FileSaveAs = 14,
  FilePrint = 15,
  FilePrinterSetup = 16,
  FileExit = 17,
  FileSort = 18,
  FileMerge = 19,

  EditUndo = 21,
  EditCut = 22,
  EditCopy = 23,
  EditPaste = 24,
  EditClear = 25,
  EditSelectAll = 26,
  EditAttachments = 27,

  ViewContents = 31,
  ViewExpand = 32,
  ViewCollapse = 33,
  ViewPriorPage = 34,
  ViewNextPage = 35,
  ViewFirstPage = 36,
  ViewLastPage = 37,
  ViewGoto = 38,
  ViewSearch = 39,

  FormatRegular = 41,
  FormatBold = 42,
  FormatItalic = 43,
  FormatLeft = 44,
  FormatRight = 45,
  FormatCenter = 46,
  FormatFont = 47,
  FormatColor = 48,

  OptionsToolbar = 51,
  OptionsPreferences = 52,
  OptionsInformation = 53,
  OptionsSaveSettings = 54,

  HelpIndex = 61,
  HelpSearch = 62,
  HelpUsingHelp = 63,
  HelpAbout = 64,

  CardInsert = 71,
  CardAppend = 72,
  CardDuplicate = 73,
  CardDelete = 74,
  CardDial = 76,

  // "Always on top": kept by the title-bar menu elsewhere; on this desktop it is the last item
  // of the Options menu, with the same number.
  AlwaysOnTop = 90,

  // Keys without a menu item.
  PrevFilledCard = 301,
  NextFilledCard = 302,
  ExpandAllTabs = 303,
  CollapseAllTabs = 304,
};

// The command's number: its menu-help string, and what the "Toolbar" setting stores.
constexpr int CommandNumber(Command command) { return static_cast<int>(command); }
