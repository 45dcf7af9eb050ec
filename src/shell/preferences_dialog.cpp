/*
 * Builds the Preferences dialog from four page builders. They create controls seeded from Settings
 * and record the ones Ok must read back. Ok checks cards per page, writes every page into Settings
 * at once, and records the page that shows. PreferencesCommand snapshots the 3-D and on-top
 * settings, runs the dialog modally, and then applies what changed to the notebook and the window.
 * ApplyThreeDDialogs registers or drops the 3-D look.
 */
#include "shell/preferences_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "outside/ctl3d.h"
#include "outside/tab_dialog.h"
#include "platform/qt/dialogs.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "view/notebook.h"

FNDLGPREF::FNDLGPREF(QWidget* owner, Settings& settings, int& page)
    : QDialog(owner), settings_(settings), page_(page) {
  setObjectName(QStringLiteral("PREF"));
  setWindowTitle(tr("Preferences"));

  auto* placeholder = new QFrame;
  SetDlgItemId(placeholder, IDC_PREF_PAGES);
  auto* ok = new QPushButton(tr("&Ok"));
  // Enter triggers Ok. Cancel is kept from becoming the default when it takes the focus.
  ok->setDefault(true);
  SetDlgItemId(ok, IDC_PREF_OK);
  auto* cancel = new QPushButton(tr("&Cancel"));
  cancel->setAutoDefault(false);
  SetDlgItemId(cancel, IDC_PREF_CANCEL);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(placeholder, 1);
  layout->addLayout(buttons);

  // The 3-D subclassing is applied only when the setting is already on, and before any page
  // exists.
  if (settings_.ThreeDDialogs) Ctl3dSubclassDlg(this);
  // The page builders run here, filling checks_ and every control member that Ok reads. The list's
  // order matches PreferencesPage, so page_ and PrefDisplayPage index the right tabs.
  TabDlgCreate(this, IDC_PREF_PAGES,
               {{DisplayPage(), tr("Display")},
                {GeneralPage(), tr("General")},
                {ExportPage(), tr("File Export")},
                {ImportPage(), tr("File Import")}});
  TabDlgSet3D(this, settings_.ThreeDDialogs);
  TabDlgShowPage(this, page_);

  connect(ok, &QPushButton::clicked, this, &FNDLGPREF::Ok);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The box starts from the setting through the member pointer. Scrollable cards is left out of
// checks_, so Ok never writes ScrollableCards; the caller reads the choice through
// ChosenScrollableCards instead.
QCheckBox* FNDLGPREF::Check(int id, const char* label, bool Settings::*setting) {
  auto* box = new QCheckBox(tr(label));
  SetDlgItemId(box, id);
  box->setChecked(settings_.*setting);
  if (id != IDC_PREF_SCROLLABLE) checks_.emplace_back(box, setting);
  return box;
}

// maxLength and the validator allow only up to `digits` decimal digits, and an empty text also
// passes. The shown value is cut to fit, so 123 with two digits shows "12". The width fits two
// more zeros than digits, plus 8 pixels.
QLineEdit* FNDLGPREF::NumberEdit(int id, int digits, int value) {
  auto* edit = new QLineEdit;
  SetDlgItemId(edit, id);
  edit->setMaxLength(digits);
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
  edit->setText(QString::number(static_cast<unsigned>(value)).left(digits));
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QString(digits + 2, QLatin1Char('0'))) + 8);
  return edit;
}

QComboBox* FNDLGPREF::DelimiterList(int id, int selected) {
  auto* list = new QComboBox;
  SetDlgItemId(list, id);
  list->addItems({tr("comma"), tr("tab"), tr("semicolon")});
  // An index outside the three entries falls back to the first entry, comma.
  list->setCurrentIndex(selected >= 0 && selected < list->count() ? selected : 0);
  return list;
}

QWidget* FNDLGPREF::DisplayPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Check(IDC_PREF_EXPLODING, "&Exploding dialogs", &Settings::ExplodingDialogs));
  layout->addWidget(Check(IDC_PREF_3D, "3&D dialogs", &Settings::ThreeDDialogs));
  layout->addWidget(Check(IDC_PREF_PAGE_TURNS, "Show page &turns", &Settings::ShowPageTurns));
  // Kept apart because this box is not in checks_.
  layout->addWidget(scrollable_ = Check(IDC_PREF_SCROLLABLE, "&Scrollable cards", &Settings::ScrollableCards));
  layout->addWidget(Check(IDC_PREF_CONTENTS_VIEW, "Initial contents &view", &Settings::InitialContentsView));
  layout->addWidget(Check(IDC_PREF_ON_TOP, "Alwa&ys on top", &Settings::AlwaysOnTop));
  // A single digit, so only 0 to 9 can be typed; Ok turns away anything outside 1 to 3.
  cardsPerPageEdit_ = NumberEdit(IDC_PREF_CARDS_PER_PAGE, 1, settings_.CardsPerPage);
  auto* form = new QFormLayout;
  form->addRow(tr("Cards on page (1,2,3):"), cardsPerPageEdit_);
  layout->addLayout(form);
  layout->addStretch();
  return page;
}

QWidget* FNDLGPREF::GeneralPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(Check(IDC_PREF_BACKUP, "Create &backup file", &Settings::CreateBackup));
  layout->addWidget(Check(IDC_PREF_AUTO_LOAD, "&Auto load last saved file", &Settings::AutoLoadLastFile));
  layout->addWidget(Check(IDC_PREF_DUPLICATE, "Du&plicate attachments", &Settings::DuplicateAttachments));
  layout->addWidget(Check(IDC_PREF_LAST_NAME_SORT, "\"&Last name\" sort", &Settings::LastNameSort));
  layout->addWidget(Check(IDC_PREF_CONFIRM_DELETE, "Con&firm card deletion", &Settings::ConfirmDeletion));
  // Two digits allow 0 to 99, the same range ReadSettings accepts for InitialAllocation.
  initialCardsEdit_ = NumberEdit(IDC_PREF_INITIAL_CARDS, 2, settings_.InitialAllocation);
  auto* form = new QFormLayout;
  form->addRow(tr("Initial number of cards:"), initialCardsEdit_);
  layout->addLayout(form);
  layout->addStretch();
  return page;
}

QWidget* FNDLGPREF::ExportPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* cardfile = new QGroupBox(tr("Cardfile export"));
  auto* cardfileLayout = new QVBoxLayout(cardfile);
  const std::pair<int, const char*> choices[] = {
      {IDC_PREF_CRD_NUMBER, "Index as card n&umber"}, {IDC_PREF_CRD_ID, "Inde&x as card id"},
      {IDC_PREF_CRD_NONE, "Don't &write index"}};
  // The three buttons share a group box, so Qt keeps them mutually exclusive. Each starts checked
  // when CrdExportIndex equals its id, and the ids are the CrdIndex values. A stored value
  // matching none leaves all three unchecked.
  for (int i = 0; i < 3; ++i) {
    crdIndex_[i] = new QRadioButton(tr(choices[i].second));
    SetDlgItemId(crdIndex_[i], choices[i].first);
    crdIndex_[i]->setChecked(settings_.CrdExportIndex == choices[i].first);
    cardfileLayout->addWidget(crdIndex_[i]);
  }
  layout->addWidget(cardfile);

  auto* csv = new QGroupBox(tr("Comma Delimited export"));
  auto* csvLayout = new QVBoxLayout(csv);
  csvLayout->addWidget(Check(IDC_PREF_EXPORT_NO_QUOTES, "No &quotation marks", &Settings::CsvExportNoQuotes));
  exportDelimiter_ = DelimiterList(IDC_PREF_EXPORT_DELIMITER, settings_.CsvExportDelimiter);
  auto* form = new QFormLayout;
  form->addRow(tr("Delimited by:"), exportDelimiter_);
  csvLayout->addLayout(form);
  layout->addWidget(csv);
  layout->addStretch();
  return page;
}

QWidget* FNDLGPREF::ImportPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);

  auto* cardfile = new QGroupBox(tr("Cardfile import"));
  auto* cardfileLayout = new QVBoxLayout(cardfile);
  cardfileLayout->addWidget(Check(IDC_PREF_STORE_INDEX, "Store &index text", &Settings::StoreIndexText));
  layout->addWidget(cardfile);

  auto* csv = new QGroupBox(tr("Comma Delimited Import"));
  auto* csvLayout = new QVBoxLayout(csv);
  csvLayout->addWidget(Check(IDC_PREF_SKIP_HEADER, "S&kip header record", &Settings::CsvSkipHeader));
  csvLayout->addWidget(Check(IDC_PREF_IMPORT_NO_QUOTES, "&No quotation marks", &Settings::CsvImportNoQuotes));
  importDelimiter_ = DelimiterList(IDC_PREF_IMPORT_DELIMITER, settings_.CsvImportDelimiter);
  auto* form = new QFormLayout;
  form->addRow(tr("Delimited by:"), importDelimiter_);
  csvLayout->addLayout(form);
  layout->addWidget(csv);
  layout->addStretch();
  return page;
}

bool FNDLGPREF::ChosenScrollableCards() const { return scrollable_->isChecked(); }

void FNDLGPREF::Ok() {
  const int cardsPerPage = GetDlgItemInt(this, IDC_PREF_CARDS_PER_PAGE);
  // For example, 0 or 7 keeps the dialog open with nothing written to Settings.
  if (cardsPerPage < 1 || cardsPerPage > 3) {
    // The edit must show to take the focus, so its page comes forward.
    TabDlgShowPage(this, PrefDisplayPage);
    cardsPerPageEdit_->setFocus();
    cardsPerPageEdit_->selectAll();
    return;
  }
  // Held only in the dialog, for the caller to apply.
  cardsPerPage_ = cardsPerPage;
  settings_.InitialAllocation = GetDlgItemInt(this, IDC_PREF_INITIAL_CARDS);
  // Each recorded box writes back through its member pointer.
  for (const auto& [box, setting] : checks_) settings_.*setting = box->isChecked();
  settings_.CsvImportDelimiter = importDelimiter_->currentIndex();
  settings_.CsvExportDelimiter = exportDelimiter_->currentIndex();
  // The first checked button wins. With none checked, CrdIndexNone is stored.
  settings_.CrdExportIndex = crdIndex_[0]->isChecked()   ? CrdIndexNumber
                             : crdIndex_[1]->isChecked() ? CrdIndexId
                                                         : CrdIndexNone;
  // page_ changes only on Ok, so after Cancel the dialog next opens on the earlier page.
  page_ = TabDlgCurrentPage(this);
  accept();
}

// When the look is off it is unregistered. When it is on and registration succeeds, dialogs are
// subclassed automatically. When registration fails, the flag is cleared.
void ApplyThreeDDialogs(bool& threeD) {
  if (!threeD) {
    Ctl3dUnregister();
  } else if (Ctl3dRegister()) {
    Ctl3dAutoSubclass();
  } else {
    threeD = false;
  }
}

void PreferencesCommand(MainWindow& window, Notebook& notebook) {
  AppState& state = notebook.State();
  Settings& settings = state.settings;
  // The dialog writes into settings directly on Ok, so these copies are the only way to tell
  // afterward what changed.
  const bool threeD = settings.ThreeDDialogs;
  const bool onTop = settings.AlwaysOnTop;
  FNDLGPREF dialog(&window, settings, state.PreferencesPage);
  // On Cancel nothing is applied. Ok writes nothing before it accepts, so settings are unchanged.
  if (RunModalDialog(dialog) != QDialog::Accepted) return;
  notebook.SetScrollableCards(dialog.ChosenScrollableCards());
  notebook.SetCardsPerPage(dialog.ChosenCardsPerPage());
  // Only a change triggers this, and a failed registration leaves the setting off.
  if (settings.ThreeDDialogs != threeD) ApplyThreeDDialogs(settings.ThreeDDialogs);
  if (settings.AlwaysOnTop != onTop) {
    // Command 90 flips the setting back, with the window's stacking and its check mark.
    settings.AlwaysOnTop = onTop;
    window.RouteCommand(Command::AlwaysOnTop);
  }
}
