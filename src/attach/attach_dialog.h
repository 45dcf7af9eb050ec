#pragma once

#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "attach/stamps.h"
#include "store/card.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

// The Attachments dialog of a card and its Add / Edit attachment dialog.

// Control ids of the Attachments dialog.
enum AttachControl : int {
  IDC_ATTACH_LIST = 10,
  IDC_ATTACH_ADD = 30,
  IDC_ATTACH_EDIT = 40,
  IDC_ATTACH_REMOVE = 50,
  IDC_ATTACH_CANCEL = 60,
  IDC_ATTACH_LAUNCH = 70,
  IDC_ATTACH_DATE = 75,
  IDC_ATTACH_TIME = 80,
  IDC_ATTACH_NOTES = 85,
  IDC_ATTACH_OK = 160,
};
// Control ids of the Add / Edit attachment dialog.
enum AttachAddControl : int {
  IDC_ADD_FILENAME = 100,
  IDC_ADD_LAUNCH_GROUP = 102,
  IDC_ADD_DESCRIPTION = 110,
  IDC_ADD_MAXIMIZED = 120,
  IDC_ADD_MINIMIZED = 130,
  IDC_ADD_NORMAL = 140,
  IDC_ADD_MINIMIZE_QUENDRY = 150,
  IDC_ADD_OK = 160,
  IDC_ADD_BROWSE = 170,
  IDC_ADD_CANCEL = 60,
};

// The directory the Browse chooser starts in: the user's documents folder at first, then the
// directory of the last file chosen there. Lasts until the program ends.
extern std::string AttachDialogDirectory;

// A range of characters in a card's notes (as stored: a line break counts two).
struct NotesRange {
  int start = 0;
  int end = 0;
};

// The list line of an attachment: the name part of its file name, a tab, its description.
QString AttachmentLine(const Attachment& entry);

// Opens the attached file with the desktop's application for it, minimizing `mainWindow`
// afterwards when the entry asks for it (also after a failure, which is then reported, after
// the wait cursor and the minimizing).
void LaunchAttachment(QWidget* mainWindow, const Attachment& entry);

// The Attachments dialog (template "ATTACH"): edits private copies of a card's attachments and
// notes, which the card receives only on Ok.
class FNDLGATTACH : public QDialog {
  Q_OBJECT

 public:
  FNDLGATTACH(QWidget* owner, Card& card, IntlSettings intl);

  // Selects a range of the notes (a search hit) once the dialog shows them.
  void SelectNotes(NotesRange range);
  // The entries as they stand in the dialog, in list order.
  const std::vector<Attachment>& Entries() const { return entries_; }

  // The clock the Date and Time buttons read (tests set a fixed one).
  std::tm (*clock)() = nullptr;

 private:
  void AddAttachment();
  void EditAttachment();
  void RemoveAttachment();
  void LaunchSelected();
  void InsertStamp(const std::string& stamp);
  void ApplyToCard();
  void UpdateButtons();
  int SelectedRow() const;
  void SelectRow(int row);
  void SetLine(int row, const Attachment& entry);

  Card& card_;
  IntlSettings intl_;
  std::vector<Attachment> entries_;
  QTreeWidget* list_;
  QPlainTextEdit* notes_;
  QPushButton* edit_;
  QPushButton* remove_;
  QPushButton* launch_;
};

// The Add / Edit attachment dialog (template "ATTACH_ADD"): edits one entry in place on OK.
class FNDLGATTACHADD : public QDialog {
  Q_OBJECT

 public:
  enum Mode { AddMode, EditMode };
  FNDLGATTACHADD(QWidget* owner, Mode mode, Attachment& entry);

 private:
  void Browse();
  void UpdateOk();

  Attachment& entry_;
  QLineEdit* fileName_;
  QLineEdit* description_;
  QPushButton* ok_;
};

// Shows the Attachments dialog for `card`, with `selection` of its notes selected when given.
// Returns whether it ended with Ok (the card then holds the dialog's attachments and notes).
bool OpenAttachments(QWidget* mainWindow, Card& card, const IntlSettings& intl, const NotesRange* selection = nullptr);

// The notes of a card as the notes box shows them (one '\n' per line break), and back.
QString NotesEditorText(const std::string& notes);
std::string StoredNotes(const QString& editorText);
