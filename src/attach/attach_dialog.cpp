/*
 * Builds two dialogs. The Attachments dialog edits copies of a card's attachment list and notes,
 * and the card gets them back only through ApplyToCard on Ok. The Add/Edit dialog writes the fixed
 * fields of one Attachment in place when its OK is clicked. Text passes between the card's
 * Windows-1252 bytes and Qt strings through ToAnsi and FromAnsi, and a validator and a change hook
 * replace characters that cannot be stored while they are typed. Notes are stored with CRLF line
 * breaks but shown with '\n'.
 */
#include "attach/attach_dialog.h"

#include <cstring>
#include <ctime>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTreeWidget>
#include <QValidator>
#include <QVBoxLayout>

#include "attach/launch.h"
#include "platform/messages.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/common_dialogs.h"
#include "platform/qt/dialogs.h"
#include "platform/text_utils.h"
#include "view/search.h"

std::string AttachDialogDirectory;

namespace {


// Reads the field up to its first NUL, or all N bytes when it has none, so an unterminated field
// never reads past its end.
template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

// Copies text into a fixed field, cut so that its NUL fits.
template <std::size_t N>
void SetField(char (&field)[N], const std::string& text) {
  // Zeroing first pads the rest with NULs, and copying at most N-1 bytes keeps the last byte zero:
  // with N of 8, a 10-byte text keeps its first 7 bytes.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// What the user types or pastes becomes what the card can hold: characters outside
// Windows-1252 turn into '?' at once.
class StorableValidator : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& input, int&) const override {
    // The answer is Acceptable for every input, so the line edit never refuses a keystroke; the
    // round trip rewrites the text instead.
    input = FromAnsi(ToAnsi(input));
    return Acceptable;
  }
};

void KeepStorable(QPlainTextEdit* edit) {
  QObject::connect(edit->document(), &QTextDocument::contentsChange, edit, [edit](int position, int, int added) {
    // Deletions add nothing to check.
    if (added <= 0) return;
    QTextCursor cursor(edit->document());
    cursor.setPosition(position);
    // The end is clamped to characterCount() - 1 because that count includes the document's
    // closing paragraph separator, which no cursor can select past.
    cursor.setPosition(std::min(position + added, edit->document()->characterCount() - 1), QTextCursor::KeepAnchor);
    const QString typed = cursor.selectedText();
    QString storable = typed;
    // Line breaks appear in selectedText() as these separators; they are kept as they are so
    // StoredNotes can turn them into CRLF later.
    for (QChar& c : storable)
      if (c != QChar::ParagraphSeparator && c != QChar::LineSeparator && FromAnsi(ToAnsi(QString(c))) != QString(c))
        c = QLatin1Char('?');
    // insertText raises contentsChange again, but that second pass finds nothing to replace, so
    // rewriting only on a difference stops the hook from recursing.
    if (storable != typed) cursor.insertText(storable);
  });
}

// With autoDefault off, a button that gets focus does not become the one Enter presses; each
// dialog sets its default button itself.
QPushButton* Button(const QString& text, int id) {
  auto* button = new QPushButton(text);
  button->setAutoDefault(false);
  SetDlgItemId(button, id);
  return button;
}

// Local wall time from the reentrant localtime_r, used when no test clock is set.
std::tm LocalNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

}  // namespace

// The tab separates the two columns; SetLine splits the line on it again.
QString AttachmentLine(const Attachment& entry) {
  const std::string fileName = FieldText(entry.FileName);
  return FromAnsi(FileNamePart(fileName)) + QLatin1Char('\t') + FromAnsi(FieldText(entry.Description));
}

// Stored notes break lines with CRLF, and the editor shows each as '\n', so "a\r\nb" shows as
// "a\nb". A lone '\r' is left as it is.
QString NotesEditorText(const std::string& notes) {
  QString text = FromAnsi(notes);
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  return text;
}

std::string StoredNotes(const QString& editorText) {
  QString text = editorText;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));  // Shift+Enter
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return ToAnsi(text);
}

void LaunchAttachment(QWidget* mainWindow, const Attachment& entry) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const LaunchResult result = StartAttachedFile(entry);
  QApplication::restoreOverrideCursor();
  // mainWindow may be null (LaunchSelected passes null when the dialog has no parent), and then
  // nothing is minimized.
  if (entry.MinimizeOnLaunch && mainWindow) mainWindow->showMinimized();
  // A failure is told once the cursor is back and the window is where the launch leaves it.
  ShowLaunchResult(result, entry);
}

// ---------------------------------------------------------------------------------------------

FNDLGATTACH::FNDLGATTACH(QWidget* owner, Card& card, IntlSettings intl)
    : QDialog(owner), card_(card), intl_(std::move(intl)) {
  // Builds the list, the notes box and the buttons and wires them. It then loads copies of the
  // card's entries and notes, with the last entry selected.
  setWindowTitle(tr("Attachments"));

  list_ = new QTreeWidget;
  list_->setColumnCount(2);
  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setAllColumnsShowFocus(true);
  // The description column starts at the list's tab stop, 70 dialog units in.
  list_->setColumnWidth(0, 70 * fontMetrics().averageCharWidth() / 4);
  list_->header()->setStretchLastSection(true);
  SetDlgItemId(list_, IDC_ATTACH_LIST);

  notes_ = new QPlainTextEdit;
  notes_->setTabChangesFocus(true);
  SetDlgItemId(notes_, IDC_ATTACH_NOTES);
  KeepStorable(notes_);

  auto* add = Button(tr("&Add..."), IDC_ATTACH_ADD);
  edit_ = Button(tr("&Edit..."), IDC_ATTACH_EDIT);
  remove_ = Button(tr("&Remove"), IDC_ATTACH_REMOVE);
  launch_ = Button(tr("&Launch!"), IDC_ATTACH_LAUNCH);
  auto* date = Button(tr("&Date"), IDC_ATTACH_DATE);
  auto* time = Button(tr("&Time"), IDC_ATTACH_TIME);
  auto* ok = Button(tr("&Ok"), IDC_ATTACH_OK);
  ok->setDefault(true);
  auto* cancel = Button(tr("&Cancel"), IDC_ATTACH_CANCEL);

  auto* grid = new QGridLayout(this);
  auto* heads = new QHBoxLayout;
  auto* fileHead = new QLabel(tr("File name"));
  // The File name heading spans the first column plus the list frame, so the Description heading
  // sits over the second column.
  fileHead->setFixedWidth(list_->columnWidth(0) + list_->frameWidth());
  heads->addWidget(fileHead);
  heads->addWidget(new QLabel(tr("Description")), 1);
  grid->addLayout(heads, 0, 0);
  grid->addWidget(list_, 1, 0);
  auto* listButtons = new QVBoxLayout;
  for (QPushButton* b : {add, edit_, remove_, launch_}) listButtons->addWidget(b);
  listButtons->addStretch();
  grid->addLayout(listButtons, 1, 1);
  grid->addWidget(new QLabel(tr("Notes:")), 2, 0);
  grid->addWidget(notes_, 3, 0);
  auto* noteButtons = new QVBoxLayout;
  for (QPushButton* b : {date, time}) noteButtons->addWidget(b);
  noteButtons->addStretch();
  noteButtons->addWidget(ok);
  noteButtons->addWidget(cancel);
  grid->addLayout(noteButtons, 3, 1);
  grid->setRowStretch(1, 1);
  grid->setRowStretch(3, 1);
  resize(470, 330);

  connect(add, &QPushButton::clicked, this, &FNDLGATTACH::AddAttachment);
  connect(edit_, &QPushButton::clicked, this, &FNDLGATTACH::EditAttachment);
  connect(remove_, &QPushButton::clicked, this, &FNDLGATTACH::RemoveAttachment);
  connect(launch_, &QPushButton::clicked, this, &FNDLGATTACH::LaunchSelected);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, &FNDLGATTACH::LaunchSelected);
  // When a test has set clock, the stamp uses that fixed time; otherwise it uses the local time
  // now. Its format comes from the intl settings given to the dialog.
  connect(date, &QPushButton::clicked, this, [this] { InsertStamp(FormatDateStamp(intl_, clock ? clock() : LocalNow())); });
  connect(time, &QPushButton::clicked, this, [this] { InsertStamp(FormatTimeStamp(intl_, clock ? clock() : LocalNow())); });
  // ApplyToCard runs before accept(), so the card already holds the edits when OpenAttachments
  // sees Accepted; Cancel leaves the card as it was.
  connect(ok, &QPushButton::clicked, this, [this] {
    ApplyToCard();
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  // A copy: edits stay in the dialog until ApplyToCard.
  entries_ = card_.AttachmentBlock;
  for (int row = 0; row < static_cast<int>(entries_.size()); ++row) {
    list_->addTopLevelItem(new QTreeWidgetItem);
    SetLine(row, entries_[row]);
  }
  // With no entries this is -1, which SelectRow ignores.
  SelectRow(static_cast<int>(entries_.size()) - 1);
  UpdateButtons();
  if (card_.Notes) notes_->setPlainText(NotesEditorText(*card_.Notes));
}

void FNDLGATTACH::SelectNotes(NotesRange range) {
  const std::string notes = card_.Notes.value_or(std::string());
  QTextCursor cursor(notes_->document());
  // Negative range ends are clamped to 0 before being mapped into the editor. The offsets are read
  // against the card's stored notes, not the editor's text, so this holds only before the user
  // edits.
  cursor.setPosition(static_cast<int>(EditorPosition(notes, static_cast<std::size_t>(std::max(range.start, 0)))));
  cursor.setPosition(static_cast<int>(EditorPosition(notes, static_cast<std::size_t>(std::max(range.end, 0)))),
                     QTextCursor::KeepAnchor);
  notes_->setTextCursor(cursor);
  notes_->ensureCursorVisible();
  notes_->setFocus();
}

int FNDLGATTACH::SelectedRow() const {
  // currentItem can stay set after the selection is cleared, so a row counts only while its item
  // is also selected; otherwise the result is -1.
  QTreeWidgetItem* item = list_->currentItem();
  return item && item->isSelected() ? list_->indexOfTopLevelItem(item) : -1;
}

void FNDLGATTACH::SelectRow(int row) {
  // Out-of-range rows, including -1 for an empty list, are ignored.
  if (row < 0 || row >= list_->topLevelItemCount()) return;
  list_->setCurrentItem(list_->topLevelItem(row));
}

void FNDLGATTACH::SetLine(int row, const Attachment& entry) {
  QTreeWidgetItem* item = list_->topLevelItem(row);
  // value() gives an empty string for a missing column instead of failing.
  const QStringList columns = AttachmentLine(entry).split(QLatin1Char('\t'));
  item->setText(0, columns.value(0));
  item->setText(1, columns.value(1));
}

void FNDLGATTACH::UpdateButtons() {
  // Edit, Remove and Launch need an entry to act on; Add stays enabled.
  const bool any = !entries_.empty();
  for (QPushButton* b : {edit_, remove_, launch_}) b->setEnabled(any);
}

void FNDLGATTACH::AddAttachment() {
  Attachment entry;
  // entry starts default-constructed and is filled only on OK; after Cancel nothing is added.
  FNDLGATTACHADD dialog(this, FNDLGATTACHADD::AddMode, entry);
  if (RunModalDialog(dialog) == QDialog::Accepted) {
    entries_.push_back(entry);
    list_->addTopLevelItem(new QTreeWidgetItem);
    SetLine(static_cast<int>(entries_.size()) - 1, entry);
    SelectRow(static_cast<int>(entries_.size()) - 1);
  }
  UpdateButtons();
}

void FNDLGATTACH::EditAttachment() {
  const int row = SelectedRow();
  // With no row selected, message 913 is shown instead of editing nothing.
  if (row < 0) {
    ShowMessage(913, MB_ICONEXCLAMATION);
    return;
  }
  // The Edit dialog works on a copy, so Cancel leaves entries_[row] unchanged.
  Attachment entry = entries_[row];
  FNDLGATTACHADD dialog(this, FNDLGATTACHADD::EditMode, entry);
  if (RunModalDialog(dialog) == QDialog::Accepted) {
    entries_[row] = entry;
    SetLine(row, entry);
    SelectRow(row);
  }
}

void FNDLGATTACH::RemoveAttachment() {
  const int row = SelectedRow();
  if (row < 0) {
    ShowMessage(913, MB_ICONEXCLAMATION);
    return;
  }
  // The entry and its list item are removed at the same row, which keeps entries_ and the list in
  // step.
  entries_.erase(entries_.begin() + row);
  delete list_->takeTopLevelItem(row);
  // This selects the row that moved up into the gap, or the new last row. Removing row 0 of 3
  // selects the new row 0, and removing row 2 of 3 selects row 1. An emptied list gives -1, which
  // is ignored.
  SelectRow(std::min(row, static_cast<int>(entries_.size()) - 1));
  UpdateButtons();
}

void FNDLGATTACH::LaunchSelected() {
  const int row = SelectedRow();
  if (row < 0) return;
  // The owner's top-level window is the one minimized when the entry asks for it.
  LaunchAttachment(parentWidget() ? parentWidget()->window() : nullptr, entries_[row]);
}

void FNDLGATTACH::InsertStamp(const std::string& stamp) {
  // The stamp goes in at the cursor and replaces any selected text.
  notes_->textCursor().insertText(FromAnsi(stamp));
  notes_->setFocus();
}

void FNDLGATTACH::ApplyToCard() {
  card_.AttachmentBlock = entries_;
  // The raw text: the plain one would turn non-breaking spaces into spaces.
  std::string notes = StoredNotes(notes_->document()->toRawText());
  // Empty notes reset the optional, so the card holds no notes instead of an empty string.
  if (notes.empty())
    card_.Notes.reset();
  else
    card_.Notes = std::move(notes);
}

// ---------------------------------------------------------------------------------------------

FNDLGATTACHADD::FNDLGATTACHADD(QWidget* owner, Mode mode, Attachment& entry) : QDialog(owner), entry_(entry) {
  // In edit mode the fields start from entry; in add mode they start empty with Run normal. entry_
  // is written only when OK is clicked.
  setWindowTitle(mode == AddMode ? tr("Add attachment") : tr("Edit attachment"));

  fileName_ = new QLineEdit;
  // The validator leaves only characters that take one Windows-1252 byte each, so this limit in
  // characters keeps the field's last byte for its NUL.
  fileName_->setMaxLength(sizeof entry.FileName - 1);
  fileName_->setValidator(new StorableValidator(fileName_));
  fileName_->setMinimumWidth(260);
  SetDlgItemId(fileName_, IDC_ADD_FILENAME);
  description_ = new QLineEdit;
  description_->setMaxLength(sizeof entry.Description - 1);
  description_->setValidator(new StorableValidator(description_));
  SetDlgItemId(description_, IDC_ADD_DESCRIPTION);

  auto* group = new QGroupBox(tr("Launch options"));
  SetDlgItemId(group, IDC_ADD_LAUNCH_GROUP);
  auto* maximized = new QRadioButton(tr("Run maximized"));
  auto* minimized = new QRadioButton(tr("Run minimized"));
  auto* normal = new QRadioButton(tr("Run normal"));
  auto* minimizeSelf = new QCheckBox(tr("Minimize Quendry"));
  SetDlgItemId(maximized, IDC_ADD_MAXIMIZED);
  SetDlgItemId(minimized, IDC_ADD_MINIMIZED);
  SetDlgItemId(normal, IDC_ADD_NORMAL);
  SetDlgItemId(minimizeSelf, IDC_ADD_MINIMIZE_QUENDRY);
  auto* options = new QGridLayout(group);
  options->addWidget(maximized, 0, 0);
  options->addWidget(minimized, 1, 0);
  options->addWidget(normal, 2, 0);
  options->addWidget(minimizeSelf, 0, 1);

  ok_ = Button(tr("OK"), IDC_ADD_OK);
  ok_->setDefault(true);
  auto* browse = Button(tr("&Browse..."), IDC_ADD_BROWSE);
  auto* cancel = Button(tr("&Cancel"), IDC_ADD_CANCEL);

  auto* grid = new QGridLayout(this);
  auto* fileLabel = new QLabel(tr("File name:"));
  fileLabel->setBuddy(fileName_);
  auto* descriptionLabel = new QLabel(tr("Description:"));
  descriptionLabel->setBuddy(description_);
  grid->addWidget(fileLabel, 0, 0);
  grid->addWidget(fileName_, 0, 1);
  grid->addWidget(descriptionLabel, 1, 0);
  grid->addWidget(description_, 1, 1);
  grid->addWidget(group, 2, 0, 1, 2);
  auto* buttons = new QVBoxLayout;
  for (QPushButton* b : {ok_, browse, cancel}) buttons->addWidget(b);
  buttons->addStretch();
  grid->addLayout(buttons, 0, 2, 3, 1);

  if (mode == EditMode) {
    fileName_->setText(FromAnsi(FieldText(entry.FileName)));
    description_->setText(FromAnsi(FieldText(entry.Description)));
    minimizeSelf->setChecked(entry.MinimizeOnLaunch != 0);
  }
  // Any stored show command other than maximized or minimized selects Run normal.
  const int show = mode == EditMode ? int{entry.ShowCommand} : int{SW_SHOWNORMAL};
  (show == SW_SHOWMAXIMIZED ? maximized : show == SW_SHOWMINIMIZED ? minimized : normal)->setChecked(true);
  UpdateOk();

  connect(fileName_, &QLineEdit::textChanged, this, &FNDLGATTACHADD::UpdateOk);
  connect(description_, &QLineEdit::textChanged, this, &FNDLGATTACHADD::UpdateOk);
  connect(browse, &QPushButton::clicked, this, &FNDLGATTACHADD::Browse);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The radio buttons and the check box are captured by value, because only this lambda reads them
  // after construction.
  connect(ok_, &QPushButton::clicked, this, [=, this] {
    SetField(entry_.FileName, ToAnsi(fileName_->text()));
    SetField(entry_.Description, ToAnsi(description_->text()));
    entry_.ShowCommand = maximized->isChecked()   ? SW_SHOWMAXIMIZED
                         : minimized->isChecked() ? SW_SHOWMINIMIZED
                                                  : SW_SHOWNORMAL;
    entry_.MinimizeOnLaunch = minimizeSelf->isChecked() ? 1 : 0;
    accept();
  });
}

// OK needs a file name or a description; it is disabled only when both are empty.
void FNDLGATTACHADD::UpdateOk() { ok_->setEnabled(!fileName_->text().isEmpty() || !description_->text().isEmpty()); }

void FNDLGATTACHADD::Browse() {
  // The documents folder is used only while no directory has been remembered.
  if (AttachDialogDirectory.empty()) AttachDialogDirectory = DocumentsFolder().toStdString();
  FileDialogRequest request;
  // "*" rather than "*.*": names here need not have an extension.
  request.filters = {{tr("All Files (*.*)"), QStringLiteral("*")}};
  request.directory = QString::fromStdString(AttachDialogDirectory);
  if (auto answer = GetOpenFileName(this, request)) {
    // The next Browse starts in the chosen file's directory, even when the name is refused below.
    AttachDialogDirectory = QFileInfo(answer->path).absolutePath().toStdString();
    // An attachment keeps its name in 127 Windows-1252 characters; a name cut or changed to
    // fit would name another file, or none.
    const std::string stored = ToAnsi(answer->path);
    // A path of exactly sizeof FileName bytes is refused, since no byte would be left for the NUL.
    // Message 952 covers a path that does not survive the round trip through Windows-1252.
    if (stored.size() >= sizeof entry_.FileName)
      ShowMessage(951, MB_ICONEXCLAMATION, {answer->path.toStdString()});
    else if (FromAnsi(stored) != answer->path)
      ShowMessage(952, MB_ICONEXCLAMATION, {answer->path.toStdString()});
    else
      fileName_->setText(answer->path);
    UpdateOk();
  }
  description_->setFocus();
}

// ---------------------------------------------------------------------------------------------

bool OpenAttachments(QWidget* mainWindow, Card& card, const IntlSettings& intl, const NotesRange* selection) {
  // mainWindow owns the dialog, so LaunchSelected minimizes that window's top level.
  FNDLGATTACH dialog(mainWindow, card, intl);
  // This runs before the dialog is shown, while the notes box still holds the card's notes
  // unedited, which the offsets need.
  if (selection) dialog.SelectNotes(*selection);
  return RunModalDialog(dialog) == QDialog::Accepted;
}
