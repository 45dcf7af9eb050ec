#pragma once

#include <string>

#include "platform/format.h"

// Message-box styles and answers, with the values of the platform the formats come from.
enum MessageStyle : unsigned {
  MB_OK = 0x00,
  MB_OKCANCEL = 0x01,
  MB_YESNOCANCEL = 0x03,
  MB_YESNO = 0x04,
  MB_ICONHAND = 0x10,
  MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30,
  MB_ICONASTERISK = 0x40,
};
enum MessageAnswer : int { IDOK = 1, IDCANCEL = 2, IDYES = 6, IDNO = 7 };

// What core code asks of whoever shows things to the user: the shell implements it with
// Qt, the command-line companion writes to the terminal, tests record and answer.
class UserInterface {
 public:
  virtual ~UserInterface() = default;

  // Shows a message box with the program's caption; returns the button pressed.
  virtual int MessageBox(const std::string& text, unsigned style) = 0;
  // Writes one line on the status line / empties it.
  virtual void StatusText(const std::string& text) = 0;
  virtual void ClearStatus() = 0;
  // The busy cursor of long reads and writes: frame 0..9, then done.
  virtual void ProgressFrame(int frame) { (void)frame; }
  virtual void ProgressDone() {}
  // The merge question about an incoming duplicate card: 1 replace, 2 add, 3 skip, and 10, 20,
  // 30 for the same answer to every further duplicate of this merge.
  virtual int AskMerge(const std::string& firstLine) = 0;
};

// Installs the interface core code talks through (none: messages are dropped, questions
// answered with 0). Returns the one installed before.
UserInterface* SetUserInterface(UserInterface* ui);

// Message box with the string `number` formatted with `args` (at most 511 bytes).
// Returns the button, or 0 after internal error 902 when the string does not exist.
int ShowMessage(int number, unsigned style, std::initializer_list<FormatArg> args = {});
// Status-line message from string `number` (at most 127 bytes).
void ShowStatus(int number, std::initializer_list<FormatArg> args = {});
void ClearStatus();
// The fixed texts 900 to 902 in an OK box; any other number shows nothing and returns 0.
int ShowInternalError(int number);

void ProgressFrame(int frame);
void ProgressDone();
int AskMerge(const std::string& firstLine);
