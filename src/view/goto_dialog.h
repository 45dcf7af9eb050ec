#pragma once

#include <optional>
#include <string>

#include <QDialog>

#include "view/goto.h"

class QLineEdit;
class QPushButton;

// Control ids of the Go To dialog.
enum GoToControl : int { IDC_GOTO_TEXT = 110, IDC_GOTO_OK = 120, IDC_GOTO_CANCEL = 130 };

// The Go To dialog (template "GOTO"): asks for the text to go to, offering the last one.
class FNDLGGOTO : public QDialog {
  Q_OBJECT

 public:
  // On OK the text (at most 63 characters, Windows-1252) is left in `goToText`.
  FNDLGGOTO(QWidget* owner, std::string& goToText);

 private:
  std::string& goToText_;
  QLineEdit* edit_;
  QPushButton* ok_;
};

// Command 38: asks for a text and finds the next card after the current one that holds it
// (none when the dialog was cancelled or no card holds it).
std::optional<TextMatch> RunGoTo(QWidget* mainWindow, std::string& goToText, const CardStore& store, int currentTab,
                                 int currentPosition);
