/*
 * Shows a modal dialog that offers the last Go To text for editing and, on OK, writes the new text
 * back into the caller's string. RunGoTo then searches the cards for that text under a wait
 * cursor. Cancel leaves the string untouched.
 */
#include "view/goto_dialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"

namespace {

constexpr int kMaxGoToText = 63;


}  // namespace

FNDLGGOTO::FNDLGGOTO(QWidget* owner, std::string& goToText) : QDialog(owner), goToText_(goToText) {
  setWindowTitle(tr("Go To"));
  edit_ = new QLineEdit;
  edit_->setMaxLength(kMaxGoToText);
  edit_->setMinimumWidth(220);
  SetDlgItemId(edit_, IDC_GOTO_TEXT);
  ok_ = new QPushButton(tr("&OK"));
  ok_->setDefault(true);
  SetDlgItemId(ok_, IDC_GOTO_OK);
  auto* cancel = new QPushButton(tr("&Cancel"));
  cancel->setAutoDefault(false);
  SetDlgItemId(cancel, IDC_GOTO_CANCEL);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(edit_, 1, Qt::AlignTop);
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  edit_->setText(FromAnsi(goToText_));
  edit_->selectAll();
  // OK can be pressed only while the line holds text, both for the offered text and after each
  // edit.
  ok_->setEnabled(!edit_->text().isEmpty());
  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) { ok_->setEnabled(!text.isEmpty()); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok_, &QPushButton::clicked, this, [this] {
    // The converted text is cut to kMaxGoToText bytes, so the stored text stays within that length
    // whatever ToAnsi yields.
    goToText_ = ToAnsi(edit_->text()).substr(0, kMaxGoToText);
    accept();
  });
}

std::optional<TextMatch> RunGoTo(QWidget* mainWindow, std::string& goToText, const CardStore& store, int currentTab,
                                 int currentPosition) {
  FNDLGGOTO dialog(mainWindow, goToText);
  // Anything but acceptance returns no match, and no search runs.
  if (RunModalDialog(dialog) != QDialog::Accepted) return std::nullopt;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  std::optional<TextMatch> match = FindGoToMatch(store, currentTab, currentPosition, goToText);
  QApplication::restoreOverrideCursor();
  return match;
}
