#include "platform/qt/qt_user_interface.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/ansi.h"
#include "platform/qt/dialogs.h"

namespace {

QMessageBox::Icon IconOf(unsigned style) {
  switch (style & 0xF0) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

QMessageBox::StandardButtons ButtonsOf(unsigned style) {
  switch (style & 0x0F) {
    case MB_OKCANCEL: return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

QString DisplayText(const std::string& text) { return QString::fromStdString(MessageUtf8(text)); }

}  // namespace

int MessageAnswerOf(int standardButton) {
  switch (standardButton) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Cancel: return IDCANCEL;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default: return 0;
  }
}

int QtUserInterface::MessageBox(const std::string& text, unsigned style) {
  // The box belongs to no window of the program but is placed over the active one.
  QMessageBox box(IconOf(style), caption_, DisplayText(text), ButtonsOf(style),
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  const bool wasBusy = busy_;
  if (wasBusy) QApplication::restoreOverrideCursor();
  const int button = RunModalDialog(box);
  if (wasBusy) QApplication::setOverrideCursor(Qt::WaitCursor);
  // Escape or the close box on a box without Cancel answers like the last platform did: OK
  // for a box with only OK, Cancel where there is one, and No for a Yes/No box.
  if (int answer = MessageAnswerOf(button)) return answer;
  switch (style & 0x0F) {
    case MB_YESNO: return IDNO;
    case MB_OK: return IDOK;
    default: return IDCANCEL;
  }
}

void QtUserInterface::StatusText(const std::string& text) {
  if (statusText) statusText(DisplayText(text));
}

void QtUserInterface::ClearStatus() {
  if (clearStatus) clearStatus();
}

void QtUserInterface::ProgressFrame(int) {
  if (!busy_) QApplication::setOverrideCursor(Qt::WaitCursor);
  busy_ = true;
}

void QtUserInterface::ProgressDone() {
  if (busy_) QApplication::restoreOverrideCursor();
  busy_ = false;
}

int QtUserInterface::AskMerge(const std::string& firstLine) { return askMerge ? askMerge(firstLine) : 0; }
