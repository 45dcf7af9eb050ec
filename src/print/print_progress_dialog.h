#pragma once

#include <QDialog>
#include <QPointer>

#include "print/print_job.h"

// The job's progress dialog (procedure FNDLGPRINT): "Printing file", the file's name (100),
// the card now printing (200) and Cancel (300). It is modeless: while it shows, the main
// window is disabled, and the events that wait between two cards are let through so that
// Cancel can be pressed.
class PrintProgressDialog : public PrintProgress {
 public:
  explicit PrintProgressDialog(QWidget* mainWindow);
  ~PrintProgressDialog() override;

  bool Open(const std::string& fileName) override;
  void ShowItem(const std::string& text) override;
  bool Cancelled() override;
  void Close() override;

  QDialog* Dialog() const { return dialog_; }

 private:
  QWidget* mainWindow_;
  QPointer<QDialog> dialog_;
  bool cancelled_ = false;
};
