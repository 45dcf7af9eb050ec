#pragma once

#include <array>

#include <QDialog>

#include "shell/commands.h"
#include "shell/geometry.h"

class MainWindow;
class PaletteButton;
class QLabel;
class QScrollBar;

// Control ids of the Configure Toolbar dialog (template "TBAR"): the 21 palette buttons are
// 101 to 121, in 7 columns of 3, top to bottom and then left to right.
enum ToolbarDialogControl : int {
  IDC_TBAR_FIRST_BUTTON = 101,
  IDC_TBAR_LAST_BUTTON = 121,
  IDC_TBAR_CLOSE = 900,
  IDC_TBAR_RESET = 901,
  IDC_TBAR_CANCEL = 902,
  IDC_TBAR_SCROLL = 903,
  IDC_TBAR_HINT = 904,
  IDC_TBAR_HELP = 905,
};

constexpr int kPaletteButtonCount = 21;
constexpr int kPaletteLastScroll = 7;  // 14 columns, 7 of them shown

// The modeless Configure Toolbar dialog: the user picks a command from the palette, then
// clicks the toolbar button that is to carry it. Close keeps the changes; Reset returns to the
// layout found when the dialog opened, and Cancel does that and closes (Escape too); closing
// from the title bar keeps them.
class FNDLGTBAR : public QDialog {
  Q_OBJECT

 public:
  using Layout = std::array<Command, kToolbarPositions>;
  FNDLGTBAR(MainWindow& mainWindow, Layout& layout);

  // A toolbar button pressed while the dialog is open: its position takes the selected command.
  void PlaceCommand(int position);
  void Select(int buttonId);
  void ScrollTo(int column);
  void Reset();
  int Scroll() const { return scroll_; }
  int SelectedButton() const { return selected_; }
  // The command shown by palette button `buttonId` at the present scroll position.
  Command PaletteCommand(int buttonId) const;
  Command SelectedCommand() const { return PaletteCommand(selected_); }

  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowPalette();

  MainWindow& main_;
  Layout& layout_;
  const Layout saved_;
  int scroll_ = 0;
  int selected_ = IDC_TBAR_FIRST_BUTTON;
  std::array<PaletteButton*, kPaletteButtonCount> buttons_{};
  QScrollBar* scrollBar_;
  QLabel* help_;
};

// Opens the dialog over the main window on `layout` (the toolbar's). While it is open, the
// toolbar's buttons place commands instead of running them.
FNDLGTBAR* OpenToolbarDialog(MainWindow& mainWindow, FNDLGTBAR::Layout& layout);
