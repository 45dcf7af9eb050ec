/*
 * The modeless Configure Toolbar dialog. It edits the toolbar's layout in place through a
 * reference and keeps a copy taken when it opens for Reset, Cancel and Escape. Its 21 palette
 * buttons show a window of kPaletteCommands that moves three commands per scroll step, and the
 * selection is kept as a button id, not a command. OpenToolbarDialog installs a main-window
 * callback that sends toolbar clicks to PlaceCommand, which writes the selected command into the
 * layout and repaints the toolbar. The callback is removed when the dialog finishes.
 */
#include "shell/toolbar_dialog.h"

#include <algorithm>

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QVBoxLayout>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"
#include "platform/strings.h"
#include "shell/main_window.h"
#include "shell/toolbar.h"

constexpr int kPictureSize = 36;
// Help text is cut to 79 characters before it is shown.
constexpr int kHelpLimit = 79;

// One owner-drawn palette button: the picture of its command, pressed while it is the one
// selected.
class PaletteButton : public QAbstractButton {
 public:
  PaletteButton(int id, QWidget* parent) : QAbstractButton(parent) {
    SetDlgItemId(this, id);
    setFixedSize(kPictureSize, kPictureSize);
    setFocusPolicy(Qt::TabFocus);
  }
  void Show(Command command, bool selected) {
    command_ = command;
    selected_ = selected;
    // The accessible name is the command's string-table text, which is also the help line.
    setAccessibleName(FromAnsi(LoadTableString(CommandNumber(command))));
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const QPixmap picture = ToolbarBitmap(CommandNumber(command_) * 10 + (selected_ ? ToolbarPressed : ToolbarReleased));
    // At the corner, or in the middle of a button larger than the picture.
    const int x = width() > kPictureSize ? (width() - kPictureSize) / 2 : 0;
    const int y = height() > kPictureSize ? (height() - kPictureSize) / 2 : 0;
    painter.drawPixmap(x, y, picture);
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      // The focus frame is inset 4 pixels, so it falls inside the picture's bevel.
      focus.rect = rect().adjusted(4, 4, -4, -4);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }
  QSize sizeHint() const override { return QSize(kPictureSize, kPictureSize); }

 private:
  Command command_{};
  bool selected_ = false;
};

FNDLGTBAR::FNDLGTBAR(MainWindow& mainWindow, Layout& layout)
    : QDialog(&mainWindow), main_(mainWindow), layout_(layout), saved_(layout) {
  setObjectName(QStringLiteral("TBAR"));
  setWindowTitle(tr("Configure Toolbar"));
  // The dialog deletes itself when it closes, so the pointer from OpenToolbarDialog is good only
  // while the dialog is open.
  setAttribute(Qt::WA_DeleteOnClose);

  auto* palette = new QGridLayout;
  palette->setSpacing(2);
  for (int i = 0; i < kPaletteButtonCount; ++i) {
    const int id = IDC_TBAR_FIRST_BUTTON + i;
    buttons_[i] = new PaletteButton(id, this);
    // Row i % 3, column i / 3: for example i = 3 (id 104) sits at the top of the second column.
    palette->addWidget(buttons_[i], i % 3, i / 3);
    connect(buttons_[i], &QAbstractButton::clicked, this, [this, id] { Select(id); });
  }
  scrollBar_ = new QScrollBar(Qt::Horizontal);
  SetDlgItemId(scrollBar_, IDC_TBAR_SCROLL);
  // Values 0 to 7 give the first shown column; 7 + 7 columns cover all 14.
  scrollBar_->setRange(0, kPaletteLastScroll);
  scrollBar_->setPageStep(1);
  connect(scrollBar_, &QScrollBar::valueChanged, this, &FNDLGTBAR::ScrollTo);
  palette->addWidget(scrollBar_, 3, 0, 1, 7);

  auto* hint = new QLabel(tr("Click on a button, then select its place on the toolbar"));
  SetDlgItemId(hint, IDC_TBAR_HINT);
  hint->setWordWrap(true);
  help_ = new QLabel;
  SetDlgItemId(help_, IDC_TBAR_HELP);
  help_->setFrameShape(QFrame::Panel);
  help_->setFrameShadow(QFrame::Sunken);
  help_->setMinimumWidth(7 * (kPictureSize + 2));

  auto* close = new QPushButton(tr("&Close"));
  close->setDefault(true);
  SetDlgItemId(close, IDC_TBAR_CLOSE);
  auto* reset = new QPushButton(tr("&Reset"));
  SetDlgItemId(reset, IDC_TBAR_RESET);
  auto* cancel = new QPushButton(tr("Ca&ncel"));
  SetDlgItemId(cancel, IDC_TBAR_CANCEL);
  connect(close, &QPushButton::clicked, this, &QDialog::accept);
  connect(reset, &QPushButton::clicked, this, &FNDLGTBAR::Reset);
  // Cancel first puts the layout back, then rejects, so the finished handler repaints the restored
  // toolbar.
  connect(cancel, &QPushButton::clicked, this, [this] {
    Reset();
    reject();
  });

  auto* left = new QVBoxLayout;
  left->addLayout(palette);
  left->addWidget(hint);
  left->addWidget(help_);
  auto* right = new QVBoxLayout;
  right->addWidget(close);
  right->addWidget(reset);
  right->addWidget(cancel);
  right->addStretch();
  auto* layoutBox = new QHBoxLayout(this);
  layoutBox->addLayout(left);
  layoutBox->addLayout(right);
  layoutBox->setSizeConstraint(QLayout::SetFixedSize);

  ShowPalette();
}

Command FNDLGTBAR::PaletteCommand(int buttonId) const {
  // For example, button 104 at scroll 2 gives index 3 + 6 = 9, EditCut. Button 121 at scroll 7
  // gives 41, the last entry.
  return kPaletteCommands[(buttonId - IDC_TBAR_FIRST_BUTTON) + 3 * scroll_];
}

void FNDLGTBAR::ShowPalette() {
  for (int i = 0; i < kPaletteButtonCount; ++i) {
    const int id = IDC_TBAR_FIRST_BUTTON + i;
    // Because the selection is a button id, scrolling changes which command is selected even
    // though the same button stays pressed.
    buttons_[i]->Show(PaletteCommand(id), id == selected_);
  }
  // The string table may have no text for the command; an empty help line is shown then.
  const char* help = LoadTableString(CommandNumber(SelectedCommand()));
  help_->setText(FromAnsi(std::string(help ? help : "").substr(0, kHelpLimit)));
}

void FNDLGTBAR::Select(int buttonId) {
  // Clicking the selected button again, or an id outside 101 to 121, changes nothing.
  if (buttonId == selected_ || buttonId < IDC_TBAR_FIRST_BUTTON || buttonId > IDC_TBAR_LAST_BUTTON) return;
  selected_ = buttonId;
  ShowPalette();
}

void FNDLGTBAR::ScrollTo(int column) {
  column = std::clamp(column, 0, kPaletteLastScroll);
  if (column == scroll_) return;
  scroll_ = column;
  // scroll_ is set first, so the valueChanged that setValue may send comes back here and stops at
  // the equality test.
  scrollBar_->setValue(column);
  ShowPalette();
}

void FNDLGTBAR::PlaceCommand(int position) {
  if (position < 0 || position >= kToolbarPositions) return;
  // layout_ is the toolbar's own array, so the change takes effect at once; Close keeps it simply
  // by not resetting.
  layout_[position] = SelectedCommand();
  main_.RepaintToolbarButtons();
}

void FNDLGTBAR::Reset() {
  layout_ = saved_;
  main_.RepaintToolbarButtons();
}

void FNDLGTBAR::keyPressEvent(QKeyEvent* event) {
  // Escape leaves as Cancel does, with the toolbar as it was found.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) Reset();
  QDialog::keyPressEvent(event);
}

void FNDLGTBAR::done(int result) {
  ImplodeWindow(this);
  QDialog::done(result);
}

FNDLGTBAR* OpenToolbarDialog(MainWindow& mainWindow, FNDLGTBAR::Layout& layout) {
  auto* dialog = new FNDLGTBAR(mainWindow, layout);
  MainWindow* main = &mainWindow;
  // The callback holds the dialog pointer; clearing it when the dialog finishes keeps later
  // toolbar clicks from reaching a deleted dialog.
  main->toolbarDialogPlace = [dialog](int position) { dialog->PlaceCommand(position); };
  QObject::connect(dialog, &QDialog::finished, main, [main] {
    main->toolbarDialogPlace = nullptr;
    main->RepaintToolbarButtons();
  });
  main->RepaintToolbarButtons();
  CenterWindow(dialog, main);
  ExplodeWindow(dialog);
  dialog->show();
  return dialog;
}
