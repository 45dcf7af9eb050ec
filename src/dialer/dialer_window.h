#pragma once

#include <array>

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include "dialer/dialer_settings.h"
#include "dialer/modem.h"

class CommPort;
class HelpWindow;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

// Command numbers of the dialer's window: its controls, accelerators and menu items.
enum DialerCommand : int {
  kDialCommand = 10,
  kTalkCommand = 20,
  kClearCommand = 30,
  kSetupCommand = 40,
  kSpeedDialCommand = 50,
  kNumberBox = 60,
  kKey0 = 100,  // 101..109: keys 1..9
  kKeyStar = 110,
  kKeyHash = 120,
  kPreviousPageCommand = 290,
  kPageCommand = 300,
  kNextPageCommand = 310,
  kStatusLine = 320,
  kSpeedDialButton = 401,  // 401..409: entries 0..8 of the page shown
  kAboutCommand = 1000,
  kCodesCommand = 1050,
  kOnTopCommand = 1100,
  kHelpCommand = 1200,
};

// The dialer's main window (template PLICK_MAIN): number box, Dial/Talk/Clear/Setup, keypad,
// the folding speed-dial panel, status line and call timer. Every command goes through
// Command(); the window is the DialHost of the dials it runs.
class DialerWindow : public QDialog, private DialHost {
  Q_OBJECT

 public:
  DialerWindow(DialerSettings& settings, CommPort& port, QWidget* parent = nullptr);
  ~DialerWindow() override;

  void Command(int command);
  // A number handed over by the command line or by a later start of the program.
  void DialNumberMessage(const QString& number);
  void ShowSpeedDialPage(int page);
  // The status line (control 320).
  void SetStatusText(const QString& text);
  // Writes the settings with the window's place; the program does this once, at its end.
  bool WriteSettings() const;

  const CallState& Call() const { return call_; }
  // Makes the dial's waits and the call timer run `factor` times faster (tests).
  void SetClockSpeed(int factor);
  // The heights of the window with the panel folded and unfolded.
  int FoldedHeight() const { return foldedHeight_; }
  int UnfoldedHeight() const { return unfoldedHeight_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void reject() override;  // Escape does not close the dialer

 private:
  void BuildControls();
  void BuildMenu();
  void BuildAccelerators();
  void PlaceWindow();
  QPushButton* AddButton(int id, const QString& text, int x, int y, int w, int h, QWidget* parent);
  QRect Dlu(int x, int y, int w, int h) const;

  void Dial();
  void SetNumber(const QString& text);
  void TurnToPage(int page);
  void FoldSpeedDial(bool shown);
  void SetOnTop(bool onTop);
  void SpeedDialSetup();
  void DialerSetup();
  void Codes();
  void About();
  void Help();
  void TickCallTimer();
  void StopCallTimerAndCount();

  // DialHost
  std::uint32_t CurrentTime() override;
  void Wait(std::uint32_t ms) override;
  void DispatchMessages() override;
  void StopCallTimer() override;
  void StartCallTimer() override;
  void ShowTalkPhase(bool talking) override;

  DialerSettings& settings_;
  CommPort& port_;
  CallState call_;
  bool dialing_ = false;
  int clockSpeed_ = 1;
  QElapsedTimer clock_;
  QTimer callTimer_;

  QWidget* menuBar_ = nullptr;
  QLineEdit* numberBox_ = nullptr;
  QPushButton* dial_ = nullptr;
  QPushButton* talk_ = nullptr;
  QPushButton* panelButton_ = nullptr;
  QPushButton* pageButton_ = nullptr;
  std::array<QPushButton*, kSpeedDialEntries> speedButtons_{};
  QWidget* panel_ = nullptr;
  QLabel* status_ = nullptr;
  QAction* onTopAction_ = nullptr;
  HelpWindow* help_ = nullptr;
  QRect grille_;
  int top_ = 0;  // below the menu bar
  int foldedHeight_ = 0;
  int unfoldedHeight_ = 0;
};
