/*
 * Runs the dialer's main window: a number box, a keypad, Dial/Talk/Clear/Setup buttons, a status
 * line and a foldable speed-dial panel, all placed by hand in dialog units below a menu bar. Every
 * button, menu item and accelerator ends in Command with a numeric id, which dispatches to
 * dialing, paging, folding and the modal dialogs. The window shares the caller's DialerSettings by
 * reference and changes CurPage, SpeedDial and OnTop as the user acts, so a later WriteSettings
 * records them. To dial, it passes itself to DialNumber together with the settings, the call state
 * and the port.
 */
#include "dialer/dialer_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QValidator>

#include "dialer/codes_dialog.h"
#include "dialer/dialer_setup.h"
#include "dialer/help_window.h"
#include "dialer/phone_number.h"
#include "dialer/serial_port.h"
#include "dialer/speed_dial_setup.h"
#include "outside/ctl3d.h"
#include "platform/messages.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"

namespace {

// The window's layout in dialog units (a quarter of the average character width, an eighth
// of the line height), as its template gives it.
constexpr int kTemplateWidth = 160;
// The status line's bottom (111 + 12 units), used as the folded window's height before the margin.
constexpr int kStatusBottom = 123;
constexpr int kTemplateHeight = 200;
constexpr int kFoldMargin = 8;  // pixels below the status line when folded
// How long each DispatchMessages pass lets events run, before division by the clock speed.
constexpr int kTalkDispatchMs = 50;

// Colors are packed with red in the low byte: 0x0000FF gives pure red and 0xFF0000 pure blue.
QColor ColorOf(std::uint32_t bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// The number box holds upper case, by the code page's own rule, so that what it shows is
// what a speed-dial name is compared with.
QString UpperNumber(const QString& text) { return FromAnsi(AnsiUpper(ToAnsi(text))); }

// Rewrites the text in place on every edit and never rejects it, so typed and pasted text alike
// becomes upper case while any character is still allowed.
class UpperCase : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    input = UpperNumber(input);
    return Acceptable;
  }
};

struct Accelerator {
  QKeyCombination key;
  int command;
};

// Each key maps to the same id its button or menu item uses, so a shortcut and a click take one
// path through Command.
const Accelerator kAccelerators[] = {
    {Qt::Key_F1, kHelpCommand},
    {Qt::ALT | Qt::Key_H, kHelpCommand},
    {Qt::ALT | Qt::Key_T, kOnTopCommand},
    {Qt::ALT | Qt::Key_O, kCodesCommand},
    {Qt::ALT | Qt::Key_A, kAboutCommand},
    {Qt::ALT | Qt::Key_D, kDialCommand},
    {Qt::ALT | Qt::Key_C, kClearCommand},
    {Qt::ALT | Qt::Key_S, kSetupCommand},
    {Qt::ALT | Qt::Key_E, kSpeedDialCommand},
    {Qt::ALT | Qt::Key_1, kKey0 + 1},
    {Qt::ALT | Qt::Key_2, kKey0 + 2},
    {Qt::ALT | Qt::Key_3, kKey0 + 3},
    {Qt::ALT | Qt::Key_4, kKey0 + 4},
    {Qt::ALT | Qt::Key_5, kKey0 + 5},
    {Qt::ALT | Qt::Key_6, kKey0 + 6},
    {Qt::ALT | Qt::Key_7, kKey0 + 7},
    {Qt::ALT | Qt::Key_8, kKey0 + 8},
    {Qt::ALT | Qt::Key_9, kKey0 + 9},
    {Qt::ALT | Qt::Key_0, kKey0},
    {Qt::Key_PageUp, kPreviousPageCommand},
    {Qt::Key_PageDown, kNextPageCommand},
    {Qt::ALT | Qt::Key_Insert, kPageCommand},
};

}  // namespace

DialerWindow::DialerWindow(DialerSettings& settings, CommPort& port, QWidget* parent)
    : QDialog(parent, Qt::Window), settings_(settings), port_(port) {
  setObjectName("PLICK_MAIN");
  setWindowTitle("Pellick");
  setWindowIcon(QIcon(":/plick/pellick.svg"));
  // clock_ runs from construction on and is the base of CurrentTime.
  clock_.start();
  callTimer_.setInterval(1000);
  connect(&callTimer_, &QTimer::timeout, this, &DialerWindow::TickCallTimer);

  // Order matters. BuildMenu sets top_, which BuildControls adds to every control's y. The page
  // display and PlaceWindow need the buttons, panel and menu bar to exist already.
  BuildMenu();
  BuildControls();
  BuildAccelerators();
  Ctl3dSubclassDlg(this);
  // Talk starts disabled; ShowTalkPhase enables it only for the talk phase.
  talk_->setEnabled(false);
  ShowSpeedDialPage(settings_.CurPage);
  PlaceWindow();
  numberBox_->setFocus();
}

DialerWindow::~DialerWindow() = default;

// Converts dialog units with the current font: x and width in quarters of the average character
// width, y and height in eighths of the line height, each rounded down. With an 8-pixel width and
// a 16-pixel line, Dlu(6, 6, 148, 13) is the rectangle at (12, 12) of size 296 x 26.
QRect DialerWindow::Dlu(int x, int y, int w, int h) const {
  const QFontMetrics metrics(font());
  const int bx = metrics.averageCharWidth(), by = metrics.height();
  auto px = [bx](int v) { return v * bx / 4; };
  auto py = [by](int v) { return v * by / 8; };
  return QRect(px(x), py(y), px(w), py(h));
}

QPushButton* DialerWindow::AddButton(int id, const QString& text, int x, int y, int w, int h, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  // Keys come from the accelerator table alone, as they always have: the underlined letters
  // are not shortcuts of their own (Alt+T is Always on top, not Talk).
  button->setShortcut(QKeySequence());
  button->setAutoDefault(false);
  QRect r = Dlu(x, y, w, h);
  // Only controls placed on the window itself are shifted below the menu bar. Panel buttons are
  // relative to the panel, which is shifted once.
  if (parent == this) r.translate(0, top_);
  button->setGeometry(r);
  SetDlgItemId(button, id);
  // The id is captured by value, so each button sends its own command.
  connect(button, &QPushButton::clicked, this, [this, id] { Command(id); });
  return button;
}

void DialerWindow::BuildMenu() {
  // The title bar's menu cannot be extended on this desktop: its items live in a menu of the
  // window's own.
  auto* bar = new QMenuBar(this);
  QMenu* menu = bar->addMenu("&Pellick");
  onTopAction_ = menu->addAction("Always on to&p...", this, [this] { Command(kOnTopCommand); });
  onTopAction_->setCheckable(true);
  onTopAction_->setChecked(settings_.OnTop);
  menu->addSeparator();
  menu->addAction("C&odes...", this, [this] { Command(kCodesCommand); });
  menu->addAction("&Help\tF1", this, [this] { Command(kHelpCommand); });
  menu->addAction("&About...", this, [this] { Command(kAboutCommand); });
  bar->adjustSize();
  menuBar_ = bar;
  // top_ is the menu bar's height: the vertical offset of every control and part of both window
  // heights.
  top_ = bar->sizeHint().height();
}

void DialerWindow::BuildControls() {
  numberBox_ = new QLineEdit(this);
  numberBox_->setGeometry(Dlu(6, 6, 148, 13).translated(0, top_));
  numberBox_->setValidator(new UpperCase(numberBox_));
  SetDlgItemId(numberBox_, kNumberBox);

  static const struct {
    int id;
    const char* text;
  } keys[12] = {{101, "&1"}, {102, "&2"}, {103, "&3"},    {104, "&4"}, {105, "&5"}, {106, "&6"},
                {107, "&7"}, {108, "&8"}, {109, "&9"}, {kKeyStar, "*"}, {kKey0, "&0"}, {kKeyHash, "#"}};
  // Three keys per row, 26 units apart, with rows 17 units apart: key i = 4 ("&5") lands at x 6 +
  // 1*26 = 32, y 24 + 1*17 = 41.
  for (int i = 0; i < 12; ++i) AddButton(keys[i].id, keys[i].text, 6 + (i % 3) * 26, 24 + (i / 3) * 17, 24, 14, this);

  dial_ = AddButton(kDialCommand, "&Dial", 92, 24, 62, 14, this);
  dial_->setDefault(true);
  talk_ = AddButton(kTalkCommand, "&Talk", 92, 41, 62, 14, this);
  AddButton(kClearCommand, "&Clear", 92, 58, 62, 14, this);
  AddButton(kSetupCommand, "&Setup...", 92, 75, 62, 14, this);
  panelButton_ = AddButton(kSpeedDialCommand, "Sp&eedDial >>", 92, 94, 62, 14, this);
  grille_ = Dlu(6, 96, 76, 10).translated(0, top_);

  status_ = new QLabel(this);
  status_->setGeometry(Dlu(6, 111, 148, 12).translated(0, top_));
  status_->setAlignment(Qt::AlignCenter);
  status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  SetDlgItemId(status_, kStatusLine);

  // The speed-dial panel, below the status line.
  panel_ = new QWidget(this);
  // Panel children use the template's y values minus panelTop, since their coordinates are
  // relative to the panel.
  const QRect area = Dlu(0, 128, kTemplateWidth, kTemplateHeight - 128);
  panel_->setGeometry(area.translated(0, top_));
  const int panelTop = 128;
  // The names in a variable-width font a little smaller than the window's.
  QFont entryFont = QApplication::font();
  entryFont.setPointSizeF(entryFont.pointSizeF() * 0.9);
  // Entries sit three across, 51 units apart, in rows 16 units apart: entry 5 is at column 2, row
  // 1, x 6 + 2*51 = 108.
  for (int i = 0; i < kSpeedDialEntries; ++i) {
    QPushButton* button =
        AddButton(kSpeedDialButton + i, QString(), 6 + (i % 3) * 51, 130 + (i / 3) * 16 - panelTop, 46, 14, panel_);
    button->setFont(entryFont);
    speedButtons_[i] = button;
  }
  AddButton(kPreviousPageCommand, "<<", 6, 180 - panelTop, 24, 14, panel_);
  pageButton_ = AddButton(kPageCommand, "Page", 34, 180 - panelTop, 92, 14, panel_);
  AddButton(kNextPageCommand, ">>", 130, 180 - panelTop, 24, 14, panel_);
}

void DialerWindow::BuildAccelerators() {
  for (const Accelerator& a : kAccelerators) {
    // Shortcuts act within the window and call Command with the captured id, just as button clicks
    // do.
    auto* shortcut = new QShortcut(QKeySequence(a.key), this);
    const int command = a.command;
    connect(shortcut, &QShortcut::activated, this, [this, command] { Command(command); });
  }
}

void DialerWindow::PlaceWindow() {
  const QRect unfolded = Dlu(0, 0, kTemplateWidth, kTemplateHeight);
  const QRect folded = Dlu(0, 0, kTemplateWidth, kStatusBottom);
  // Both heights include the menu bar; the folded one stops 8 pixels under the status line.
  unfoldedHeight_ = top_ + unfolded.height();
  foldedHeight_ = top_ + folded.height() + kFoldMargin;
  menuBar_->setGeometry(0, 0, unfolded.width(), top_);

  // The template's place is near the top left corner of the desktop's free area.
  QScreen* screen = QGuiApplication::primaryScreen();
  // A stored coordinate of 0 means no saved place, so each axis falls back on its own to 40 pixels
  // in from the free area's corner.
  const QPoint templatePos = screen ? screen->availableGeometry().topLeft() + QPoint(40, 40) : QPoint(40, 40);
  move(settings_.WindowLeft ? settings_.WindowLeft : templatePos.x(),
       settings_.WindowTop ? settings_.WindowTop : templatePos.y());
  // FoldSpeedDial fixes the size from the heights computed above, so these must be set before it.
  FoldSpeedDial(settings_.SpeedDial);
  SetOnTop(settings_.OnTop);
}

void DialerWindow::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  // The keypad's decoration: two rows of fourteen short etched bars.
  QPainter painter(this);
  // With a grille 152 pixels wide and 20 high, pitch is 10 and each bar is 8 high. Bar i of the
  // top row starts at left + 10i + 4, and the bottom row sits 12 pixels lower. Each bar is a
  // 2-pixel shadow line followed by a 1-pixel light line.
  const int pitch = grille_.width() / 14, barHeight = grille_.height() / 2 - 2;
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < 14; ++i) {
      const QRect bar(grille_.left() + i * pitch + pitch / 2 - 1, grille_.top() + row * (barHeight + 4), 2, barHeight);
      painter.fillRect(bar, palette().color(QPalette::Shadow));
      painter.fillRect(bar.translated(2, 0).adjusted(0, 0, -1, 0), palette().color(QPalette::Light));
    }
  }
}

void DialerWindow::Command(int command) {
  // Keypad keys go through AppendKeypadKey on the ANSI text, then back through SetNumber, so the
  // result is upper-cased like typed input.
  const auto pressKey = [this](char key) { SetNumber(FromAnsi(AppendKeypadKey(ToAnsi(numberBox_->text()), key))); };
  switch (command) {
    case kDialCommand: Dial(); break;
    case kTalkCommand: Talk(call_); break;
    case kClearCommand:
      numberBox_->clear();
      // Also stops the call timer and sets its count back to 0.
      StopCallTimerAndCount();
      break;
    case kSetupCommand: DialerSetup(); break;
    case kSpeedDialCommand: FoldSpeedDial(!settings_.SpeedDial); break;
    case kKeyStar: pressKey('*'); break;
    case kKeyHash: pressKey('#'); break;
    case kPreviousPageCommand: TurnToPage(PreviousPage(settings_.CurPage)); break;
    case kNextPageCommand: TurnToPage(NextPage(settings_.CurPage)); break;
    case kPageCommand: SpeedDialSetup(); break;
    case kAboutCommand: About(); break;
    case kCodesCommand: Codes(); break;
    case kOnTopCommand: SetOnTop(!settings_.OnTop); break;
    case kHelpCommand: Help(); break;
    default:
      // Digits arrive as kKey0 + n, so kKey0 + 7 presses '7'.
      if (command >= kKey0 && command <= kKey0 + 9) {
        pressKey(static_cast<char>('0' + command - kKey0));
      } else if (command >= kSpeedDialButton && command < kSpeedDialButton + kSpeedDialEntries) {
        // Loads the phone of the same slot on the current page; an empty slot loads an empty
        // number.
        SetNumber(FromAnsi(settings_.Pages[settings_.CurPage].Phones[command - kSpeedDialButton]));
        if (settings_.ImmediateDial) Dial();
      }
  }
}

void DialerWindow::SetNumber(const QString& text) {
  numberBox_->setText(UpperNumber(text));
  // repaint draws at once rather than on a later event pass, so the number shows even when Dial
  // follows immediately and runs its own waits.
  numberBox_->repaint();
}

void DialerWindow::DialNumberMessage(const QString& number) {
  // During a call the number is not taken; the message shows it instead.
  if (call_.CallInProgress) {
    ShowMessage(4004, MB_OK, {ToAnsi(number)});
    return;
  }
  SetNumber(number);
  if (settings_.ImmediateDial) Dial();
}

void DialerWindow::Dial() {
  // A dial runs to its end before the next: Dial is off during the call, and its key and the
  // speed-dial buttons wait too.
  if (dialing_) return;
  dialing_ = true;
  DialNumber(ToAnsi(numberBox_->text()), settings_, call_, port_, *this);
  dialing_ = false;
}

void DialerWindow::ShowSpeedDialPage(int page) {
  const SpeedDialPage& p = settings_.Pages[page];
  // An "&" in a name is shown as it is, never as a key letter.
  pageButton_->setText(FromAnsi(p.PageName).replace('&', "&&"));
  for (int i = 0; i < kSpeedDialEntries; ++i) {
    QPushButton* button = speedButtons_[i];
    // Long names are cut with an ellipsis; the tip shows them whole.
    const QString name = button->fontMetrics().elidedText(FromAnsi(p.Names[i]), Qt::ElideRight, button->width() - 6);
    button->setText(QString(name).replace('&', "&&"));
    button->setShortcut(QKeySequence());
    // The tip stays empty for an unnamed slot even if it holds a phone number.
    button->setToolTip(p.Names[i].empty() ? QString() : FromAnsi(p.Names[i] + ": " + p.Phones[i]));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, ColorOf(p.TextColor));
    button->setPalette(palette);
  }
}

void DialerWindow::TurnToPage(int page) {
  // Only the in-memory page changes; it reaches the file when the settings are written.
  settings_.CurPage = static_cast<std::int16_t>(page);
  ShowSpeedDialPage(page);
}

void DialerWindow::FoldSpeedDial(bool shown) {
  settings_.SpeedDial = shown;
  panel_->setVisible(shown);
  const QPoint at = pos();
  // The position is taken before and restored after resizing, so the window grows and shrinks from
  // its top-left corner.
  setFixedSize(Dlu(0, 0, kTemplateWidth, 0).width(), shown ? unfoldedHeight_ : foldedHeight_);
  move(at);
  panelButton_->setText(shown ? "SpeedDial<<" : "SpeedDial>>");
}

void DialerWindow::SetOnTop(bool onTop) {
  settings_.OnTop = onTop;
  onTopAction_->setChecked(onTop);
  // When the flag already matches, nothing more is done, which skips the hide and show that
  // setWindowFlag causes.
  if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == onTop) return;
  const bool wasVisible = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (wasVisible) show();  // changing the flags hides the window
}

void DialerWindow::SpeedDialSetup() {
  SpeedDialSetupDialog dialog(settings_.Pages, settings_.CurPage, this);
  const int result = RunModalDialog(dialog);
  // The dialog's result encodes a page as 100 plus its index, so 102 turns to page 2. Any result
  // below 100 leaves the page as it was.
  if (result >= 100) {
    settings_.CurPage = static_cast<std::int16_t>(result - 100);
    ShowSpeedDialPage(settings_.CurPage);
  }
}

void DialerWindow::DialerSetup() {
  DialerSetupDialog dialog(settings_, this);
  RunModalDialog(dialog);
}

void DialerWindow::Codes() {
  CodesDialog dialog(this);
  RunModalDialog(dialog);
}

void DialerWindow::About() {
  QMessageBox box(this);
  box.setWindowTitle("About Pellick");
  box.setIconPixmap(QIcon(":/plick/pellick.svg").pixmap(64, 64));
  box.setText(QStringLiteral("<b>Pellick</b><br>Version %1<br><br>Dials telephone numbers through a "
                             "Hayes-compatible modem.").arg(PLICK_VERSION));
  RunModalDialog(box);
}

void DialerWindow::Help() {
  // The help window is created once, owned by this window, and reused on later requests.
  if (!help_) help_ = new HelpWindow(this);
  help_->ShowIndex();
}

void DialerWindow::SetClockSpeed(int factor) {
  clockSpeed_ = factor;
  // factor speeds up the call timer, CurrentTime and both waits, and it must not be 0, since
  // intervals are divided by it. A factor of 2 ticks every 500 ms.
  callTimer_.setInterval(1000 / factor);
}

void DialerWindow::SetStatusText(const QString& text) { status_->setText(text); }

// Each tick adds one second of call time, whatever the real interval.
void DialerWindow::TickCallTimer() {
  ++call_.CallSeconds;
  status_->setText(QString::fromStdString(CallTimerText(call_.CallSeconds)));
}

void DialerWindow::StopCallTimerAndCount() {
  callTimer_.stop();
  call_.CallSeconds = 0;
}

void DialerWindow::mousePressEvent(QMouseEvent* event) {
  // A left click on the window stops the call timer and sets its count back to 0; the event is
  // then handled as usual.
  if (event->button() == Qt::LeftButton) StopCallTimerAndCount();
  QDialog::mousePressEvent(event);
}

void DialerWindow::closeEvent(QCloseEvent* event) {
  // The port is open for the whole dial; the window stays until it is done.
  if (dialing_) {
    event->ignore();
    ShowMessage(4005, MB_OK);
    return;
  }
  if (help_) help_->close();
  event->accept();
}

bool DialerWindow::WriteSettings() const {
  // Without a screen the extents are 0, so OnScreen stores 0 for both coordinates and the next
  // start uses the default place.
  const QRect screen = this->screen() ? this->screen()->geometry() : QRect();
  return WriteDialerSettings(DialerSettingsPath(), settings_, frameGeometry().left(), frameGeometry().top(),
                             isMinimized(), screen.width(), screen.height());
}

// Left empty so that Escape, which QDialog routes to reject, does not close the main window.
void DialerWindow::reject() {}

// Elapsed time scaled by the clock speed, truncated to 32 bits.
std::uint32_t DialerWindow::CurrentTime() { return static_cast<std::uint32_t>(clock_.elapsed() * clockSpeed_); }

void DialerWindow::Wait(std::uint32_t ms) {
  // The window keeps painting; what the user does meanwhile waits for the talk phase.
  QEventLoop loop;
  // The wait shrinks by the clock speed: 2000 ms at factor 4 waits 500 ms.
  QTimer::singleShot(static_cast<int>(ms / clockSpeed_), &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

void DialerWindow::DispatchMessages() {
  QEventLoop loop;
  // At least 1 ms, so a large factor still yields a timer: 50 / 100 would be 0.
  QTimer::singleShot(std::max(1, kTalkDispatchMs / clockSpeed_), &loop, &QEventLoop::quit);
  loop.exec();
}

void DialerWindow::StopCallTimer() { callTimer_.stop(); }

void DialerWindow::StartCallTimer() { callTimer_.start(); }

void DialerWindow::ShowTalkPhase(bool talking) {
  // Dial and Talk exclude each other. During talk only Talk is live, and the window is raised and
  // focused so Talk takes the next key.
  dial_->setEnabled(!talking);
  talk_->setEnabled(talking);
  if (talking) {
    talk_->setFocus();
    raise();
    activateWindow();
  }
}
