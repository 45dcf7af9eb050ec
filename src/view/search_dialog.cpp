/*
 * Builds the modeless Search dialog and its list model. Pressing Search copies the edit text into
 * the caller's string, cut to kMaxSearchText bytes, runs FindHits over the store and loads one row
 * per hit, labelled with its card's first line, into HitListModel. Turn to, or a double click that
 * also closes the dialog, emits turnTo with the current row's hit and the length of the text
 * searched. The dialog deletes itself on close, and done plays the implode effect before the base
 * class closes it.
 */
#include "view/search_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/qt/ansi_text.h"
#include "platform/qt/dialogs.h"
#include "platform/text_utils.h"
#include "view/contents_view.h"

namespace {

// Limits both the edit field, in characters, and the stored search text, in bytes.
constexpr int kMaxSearchText = 63;

// The hit list's rows are drawn as the contents list draws its card rows.
class HitRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // Rows share the contents list's drawing so that hits look like card rows.
    DrawListRow(*painter, option.rect, index, option.state & QStyle::State_Selected, option.state & QStyle::State_HasFocus, option.palette,
                option.font);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // A fixed row height from the font, matching the contents list's rows.
    return QSize(option.rect.width(), ContentsRowHeight(option.font));
  }
};

QPushButton* Button(const QString& text, int id) {
  auto* button = new QPushButton(text);
  // With autoDefault off only the Search button reacts to Enter.
  button->setAutoDefault(false);
  SetDlgItemId(button, id);
  return button;
}

}  // namespace

void HitListModel::SetRows(std::vector<Row> rows) {
  // Bracketing the swap with a model reset makes attached views fetch every row again.
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int HitListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: no index has children.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant HitListModel::data(const QModelIndex& index, int role) const {
  // Invalid or out-of-range indexes give an empty QVariant.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = RowAt(index.row());
  if (role == Qt::DisplayRole) return FromAnsi(row.text);
  // The 0-based tab index from the letter: 'C' gives 2.
  if (role == TabRole) return row.hit.TabLetter - 'A';
  if (role == CardRole) return row.hit.Number;
  if (role == ExtrasRole) return row.hit.InNotes;
  return {};
}

FNDLGSEARCH::FNDLGSEARCH(QWidget* mainWindow, const CardStore& store, std::string& searchText)
    : QDialog(mainWindow), store_(store), searchText_(searchText) {
  setWindowTitle(tr("Search"));
  // Closing deletes the dialog, which nulls any QPointer held to it.
  setAttribute(Qt::WA_DeleteOnClose);

  edit_ = new QLineEdit;
  edit_->setMaxLength(kMaxSearchText);
  SetDlgItemId(edit_, IDC_SEARCH_TEXT);
  auto* forLabel = new QLabel(tr("&For"));
  forLabel->setBuddy(edit_);
  auto* caseSensitive = new QCheckBox(tr("Cas&e sensitive"));
  SetDlgItemId(caseSensitive, IDC_SEARCH_CASE);
  auto* withNotes = new QCheckBox(tr("Search &Notes"));
  SetDlgItemId(withNotes, IDC_SEARCH_NOTES);
  count_ = new QLabel(QStringLiteral("0"));
  // Wide enough for a five-digit count.
  count_->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")));
  SetDlgItemId(count_, IDC_SEARCH_COUNT);
  list_ = new QListView;
  list_->setModel(&model_);
  list_->setItemDelegate(new HitRowDelegate(list_));
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetDlgItemId(list_, IDC_SEARCH_HITS);
  search_ = Button(tr("&Search"), IDC_SEARCH_SEARCH);
  search_->setDefault(true);
  auto* closeButton = Button(tr("&Close"), IDC_SEARCH_CLOSE);
  turnTo_ = Button(tr("&Turn to"), IDC_SEARCH_TURNTO);

  auto* grid = new QGridLayout(this);
  auto* forRow = new QHBoxLayout;
  forRow->addWidget(forLabel);
  forRow->addWidget(edit_, 1);
  grid->addLayout(forRow, 0, 0);
  auto* options = new QHBoxLayout;
  options->addWidget(caseSensitive);
  options->addWidget(withNotes);
  options->addStretch();
  options->addWidget(new QLabel(tr("Cards found:")));
  options->addWidget(count_);
  grid->addLayout(options, 1, 0);
  grid->addWidget(list_, 2, 0);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {search_, closeButton, turnTo_}) buttons->addWidget(b);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 1, 3, 1);
  resize(420, 300);

  // A previous search text is put back selected, so typing replaces it.
  if (!searchText_.empty()) {
    edit_->setText(FromAnsi(searchText_));
    edit_->selectAll();
  }
  // Search needs text; Turn to waits until a search finds hits.
  search_->setEnabled(!edit_->text().isEmpty());
  turnTo_->setEnabled(false);

  connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) { search_->setEnabled(!text.isEmpty()); });
  connect(search_, &QPushButton::clicked, this, [=, this] {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The byte limit is applied after conversion, since the edit limits characters, not bytes.
    searchText_ = ToAnsi(edit_->text()).substr(0, kMaxSearchText);
    // Kept apart from the edit so turnTo reports the length actually searched, even if the text is
    // edited afterwards.
    searchTextLength_ = static_cast<int>(searchText_.size());
    const int hits = FillHits(searchText_, caseSensitive->isChecked(), withNotes->isChecked());
    QApplication::restoreOverrideCursor();
    turnTo_->setEnabled(hits > 0);
    // The first hit becomes current, so Turn to works without a click in the list.
    if (hits > 0) list_->setCurrentIndex(model_.index(0));
  });
  connect(turnTo_, &QPushButton::clicked, this, &FNDLGSEARCH::TurnToSelected);
  connect(list_, &QListView::doubleClicked, this, [this] {
    TurnToSelected();
    // A double click turns to the hit and then closes the dialog.
    close();
  });
  connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
}

int FNDLGSEARCH::FillHits(const std::string& text, bool caseSensitive, bool withNotes) {
  const std::vector<SearchHit> hits = FindHits(store_, text, caseSensitive, withNotes);
  std::vector<HitListModel::Row> rows;
  rows.reserve(hits.size());
  for (const SearchHit& hit : hits) {
    const Card* card = TabNth(store_, hit.TabLetter - 'A', hit.Number);
    // A row is labelled with its card's first line even when the hit lies in the notes.
    rows.push_back({hit, FirstLineOf(card->Text)});
  }
  const int count = static_cast<int>(rows.size());
  model_.SetRows(std::move(rows));
  count_->setText(QString::number(count));
  return count;
}

void FNDLGSEARCH::TurnToSelected() {
  const QModelIndex index = list_->currentIndex();
  if (!index.isValid()) return;
  // Nothing is emitted without a current row.
  emit turnTo(model_.RowAt(index.row()).hit, searchTextLength_);
}

void FNDLGSEARCH::done(int result) {
  // The implode effect runs before the base done closes the dialog.
  ImplodeWindow(this);
  QDialog::done(result);
}

FNDLGSEARCH* OpenSearchDialog(QWidget* mainWindow, const CardStore& store, std::string& searchText) {
  auto* dialog = new FNDLGSEARCH(mainWindow, store, searchText);
  // Centred over the main window and shown with show, not exec, so the notebook stays usable while
  // it is open.
  CenterWindow(dialog, mainWindow);
  ExplodeWindow(dialog);
  dialog->show();
  return dialog;
}
