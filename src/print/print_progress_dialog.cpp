/*
 * Implements the job's progress window as a Qt dialog that is built anew on each Open and deleted
 * on Close. Open and Close disable and re-enable the main window. ShowItem and Cancelled pump the
 * event queue, so the dialog repaints and a Cancel click is seen between cards. A Cancel click
 * only sets cancelled_.
 */
#include "print/print_progress_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"

namespace {
constexpr int kFileName = 100, kItem = 200, kCancel = 300;
}

PrintProgressDialog::PrintProgressDialog(QWidget* mainWindow) : mainWindow_(mainWindow) {}

PrintProgressDialog::~PrintProgressDialog() { Close(); }

bool PrintProgressDialog::Open(const std::string& fileName) {
  cancelled_ = false;
  // Without a parent, so that disabling the main window leaves the dialog's Cancel working;
  // it still stands over the main window.
  dialog_ = new QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
  // Closing deletes the dialog, and the QPointer dialog_ then reads null.
  dialog_->setAttribute(Qt::WA_DeleteOnClose);
  dialog_->setObjectName("PRTABORT");
  dialog_->setWindowTitle("Print");
  auto* layout = new QVBoxLayout(dialog_);
  auto* caption = new QLabel("Printing file");
  auto* file = new QLabel(FromAnsi(fileName));
  auto* item = new QLabel;
  auto* cancel = new QPushButton("Cancel");
  SetDlgItemId(file, kFileName);
  SetDlgItemId(item, kItem);
  SetDlgItemId(cancel, kCancel);
  for (QLabel* label : {caption, file, item}) {
    label->setAlignment(Qt::AlignHCenter);
    layout->addWidget(label);
  }
  layout->addWidget(cancel, 0, Qt::AlignHCenter);
  item->setMinimumWidth(item->fontMetrics().averageCharWidth() * 30);
  QObject::connect(cancel, &QPushButton::clicked, dialog_, [this] { cancelled_ = true; });
  dialog_->adjustSize();
  CenterWindow(dialog_, mainWindow_);
  // Creating the native window now gives windowHandle() a value for the transient parent.
  dialog_->winId();
  if (mainWindow_ && dialog_->windowHandle()) dialog_->windowHandle()->setTransientParent(mainWindow_->windowHandle());
  ExplodeWindow(dialog_);
  dialog_->show();
  cancel->setFocus();
  if (mainWindow_) mainWindow_->setEnabled(false);
  // Lets the dialog paint before printing starts; Open returns true on every path.
  QCoreApplication::processEvents();
  return true;
}

void PrintProgressDialog::ShowItem(const std::string& text) {
  if (dialog_) SetDlgItemText(dialog_, kItem, FromAnsi(text));
  QCoreApplication::processEvents();
}

bool PrintProgressDialog::Cancelled() {
  QCoreApplication::processEvents();
  return cancelled_;
}

void PrintProgressDialog::Close() {
  if (mainWindow_) mainWindow_->setEnabled(true);
  if (dialog_) dialog_->close();
  // A second Close only enables the main window again.
  dialog_ = nullptr;
}
