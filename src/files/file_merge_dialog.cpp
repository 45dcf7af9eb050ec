/*
 * Builds and runs the modal merge question: a line of text, the incoming card's first line in a
 * box, a check box to apply the answer to the rest, and three buttons. Each button ends the dialog
 * with its answer, multiplied by ten when the check box is ticked. MergeDialog overrides reject
 * and closeEvent, so a button is the only way out. The widgets get dialog item ids, and the
 * Replace button is later found again through DlgItem.
 */
#include "files/file_merge_dialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"
#include "platform/text_utils.h"

namespace {

// There is no Cancel: the question must be answered, so Escape and the close box do nothing.
class MergeDialog : public QDialog {
 public:
  using QDialog::QDialog;
  // QDialog::reject would end the dialog with 0, which is none of the answers.
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

}  // namespace

int AskMergeDialog(QWidget* owner, const std::string& cardText) {
  // These hints ask for a title bar only, without the close and help buttons.
  MergeDialog dialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  dialog.setWindowTitle(QStringLiteral("File Merge Confirmation"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("The following card already exists in your database:"), &dialog));

  auto* frame = new QFrame(&dialog);
  frame->setFrameStyle(QFrame::Box | QFrame::Plain);
  auto* frameLayout = new QVBoxLayout(frame);
  auto* line = new QLabel(FromAnsi(FirstLineOf(cardText)), frame);
  line->setAlignment(Qt::AlignCenter);
  // Plain text, so a '<' or '&' in a card is shown as it is and not taken as markup or a mnemonic.
  line->setTextFormat(Qt::PlainText);
  SetDlgItemId(line, 400);
  frameLayout->addWidget(line);
  layout->addWidget(frame);

  auto* toAll = new QCheckBox(QStringLiteral("&Apply to the rest of duplicate cards"), &dialog);
  SetDlgItemId(toAll, 500);
  layout->addWidget(toAll);

  auto* buttons = new QHBoxLayout;
  const struct {
    int id;
    const char* text;
    int answer;
  } choices[] = {{100, "&Replace", 1}, {110, "&Add new", 2}, {120, "&Skip", 3}};
  for (const auto& choice : choices) {
    auto* button = new QPushButton(QString::fromLatin1(choice.text), &dialog);
    SetDlgItemId(button, choice.id);
    // Replace is the default, so Enter answers Replace.
    button->setAutoDefault(choice.id == 100);
    button->setDefault(choice.id == 100);
    QObject::connect(button, &QPushButton::clicked, &dialog,
                     [&dialog, toAll, answer = choice.answer] { dialog.done(toAll->isChecked() ? answer * 10 : answer); });
    buttons->addWidget(button);
  }
  layout->addLayout(buttons);
  DlgItem(&dialog, 100)->setFocus();
  return RunModalDialog(dialog);
}
