#pragma once

#include <functional>
#include <string>

#include <QString>

#include "platform/messages.h"

class QMessageBox;

// The user interface of a Qt program: message boxes with the program's caption, run like every
// other dialog (so a test's dialog answerer answers them too), and a status line that the
// program's main window supplies once it exists.
class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QString caption) : caption_(std::move(caption)) {}

  // Status line of the main window; while unset, status messages are dropped.
  std::function<void(const QString&)> statusText;
  std::function<void()> clearStatus;
  // The question about a duplicate card during a merge; while unset the question cannot be
  // asked and the answer is 0.
  std::function<int(const std::string& firstLine)> askMerge;

  int MessageBox(const std::string& text, unsigned style) override;
  void StatusText(const std::string& text) override;
  void ClearStatus() override;
  void ProgressFrame(int frame) override;
  void ProgressDone() override;
  int AskMerge(const std::string& firstLine) override;

 private:
  QString caption_;
  bool busy_ = false;
};

// The answer a message box's button stands for (IDOK, IDCANCEL, IDYES, IDNO), 0 for none.
int MessageAnswerOf(int standardButton);
