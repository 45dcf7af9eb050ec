/*
 * Edits speed-dial pages in a dialog that works on a copy of the caller's pages and writes the
 * copy back only on Ok. The constructor builds a page-name edit between previous and next buttons,
 * one name edit and one phone edit per entry, and Ok and Cancel. Each control gets an item id, and
 * Fill and Store reach the controls by those ids. Fill moves the shown page of the copy into the
 * edits and Store moves the edits back. Turn always stores before changing page_, so edits on the
 * page being left are kept in the copy.
 */
#include "dialer/speed_dial_setup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"

namespace {

constexpr int kPrevious = 300, kNext = 310, kPageName = 320, kOk = 330, kCancel = 340;
// Entry i uses id kFirstName + i for its name and kFirstPhone + i for its phone, so the two id
// ranges stay apart only while kSpeedDialEntries is at most 100.
constexpr int kFirstName = 101, kFirstPhone = 201;
// What the dialog's edits take, one less than the fields hold.
constexpr int kPageNameEdit = 62, kEntryEdit = 30;

// Limits the edit to maxLength characters and tags it with id, the key Fill and Store use to find
// it; the layout it is added to takes it over.
QLineEdit* AddEdit(int id, int maxLength) {
  auto* edit = new QLineEdit;
  edit->setMaxLength(maxLength);
  SetDlgItemId(edit, id);
  return edit;
}

// The text of item id in the dialog, converted with ToAnsi; Store still cuts the result to the
// edit's limit.
std::string Field(const QWidget* dialog, int id) { return ToAnsi(GetDlgItemText(dialog, id)); }

}  // namespace

SpeedDialSetupDialog::SpeedDialSetupDialog(SpeedDialPages& pages, int page, QWidget* parent)
    : QDialog(parent), pages_(pages), copy_(pages), page_(page) {
  setObjectName("DIALER_PAGE");
  setWindowTitle("Speed Dial Setup");

  auto* layout = new QVBoxLayout(this);
  auto* pageRow = new QHBoxLayout;
  auto* previous = new QPushButton("<<");
  auto* next = new QPushButton(">>");
  QLineEdit* name = AddEdit(kPageName, kPageNameEdit);
  name->setAlignment(Qt::AlignCenter);
  // With auto-default off, pressing Enter in an edit goes to the default Ok button, not to a page
  // button that last had focus.
  for (auto* button : {previous, next}) button->setAutoDefault(false);
  SetDlgItemId(previous, kPrevious);
  SetDlgItemId(next, kNext);
  pageRow->addWidget(previous);
  pageRow->addWidget(name, 1);
  pageRow->addWidget(next);
  layout->addLayout(pageRow);

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("Name"), 0, 0);
  grid->addWidget(new QLabel("Phone number"), 0, 1);
  for (int i = 0; i < kSpeedDialEntries; ++i) {
    grid->addWidget(AddEdit(kFirstName + i, kEntryEdit), i + 1, 0);
    grid->addWidget(AddEdit(kFirstPhone + i, kEntryEdit), i + 1, 1);
  }
  layout->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("&Ok");
  auto* cancel = new QPushButton("&Cancel");
  ok->setDefault(true);
  SetDlgItemId(ok, kOk);
  SetDlgItemId(cancel, kCancel);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // The lambdas read page_ when clicked, so each turn starts from the page shown at that moment.
  connect(previous, &QPushButton::clicked, this, [this] { Turn(PreviousPage(page_)); });
  connect(next, &QPushButton::clicked, this, [this] { Turn(NextPage(page_)); });
  connect(ok, &QPushButton::clicked, this, &SpeedDialSetupDialog::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // Runs only after every edit exists, because Fill looks each one up by its id.
  Fill();
  name->setFocus();
}

void SpeedDialSetupDialog::Fill() {
  const SpeedDialPage& page = copy_[page_];
  SetDlgItemText(this, kPageName, FromAnsi(page.PageName));
  for (int i = 0; i < kSpeedDialEntries; ++i) {
    SetDlgItemText(this, kFirstName + i, FromAnsi(page.Names[i]));
    SetDlgItemText(this, kFirstPhone + i, FromAnsi(page.Phones[i]));
  }
}

void SpeedDialSetupDialog::Store() {
  SpeedDialPage& page = copy_[page_];
  // Each value is capped at its edit's limit, one short of what the field holds.
  page.PageName = Field(this, kPageName).substr(0, kPageNameEdit);
  for (int i = 0; i < kSpeedDialEntries; ++i) {
    page.Names[i] = Field(this, kFirstName + i).substr(0, kEntryEdit);
    page.Phones[i] = Field(this, kFirstPhone + i).substr(0, kEntryEdit);
  }
}

void SpeedDialSetupDialog::Turn(int page) {
  Store();
  page_ = page;
  Fill();
}

void SpeedDialSetupDialog::Ok() {
  Store();
  // The whole copy is assigned, so pages edited and then turned away from are saved as well.
  pages_ = copy_;
  // For example, Ok on page 3 ends with 103, while Cancel's reject ends with 0.
  done(100 + page_);
}
