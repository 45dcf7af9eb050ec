#pragma once

#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

// The system's choosers for files, fonts and colours. Each is centred over its owner's window
// and opened and closed with the outline animation (what the common-dialog hook did), and
// each can be answered by a test instead of a person.

struct FileDialogRequest {
  QString title;  // empty: the chooser's own title
  // Pairs of description and pattern ("Quendry (*.QDR)", "*.qdr"); the first is selected.
  // Patterns match names in either case.
  std::vector<std::pair<QString, QString>> filters;
  QString directory;
  bool readOnlyBox = false;  // open: offer a "Read only" check box
  // Save: added to a name typed without an extension, before the chooser asks about replacing
  // a file, so that the question is about the file that will be written.
  QString defaultSuffix;
};

struct FileDialogAnswer {
  QString path;
  bool readOnly = false;  // the state of the "Read only" check box
  int filter = 0;         // the filter chosen, as an index into the request's filters
};

// Open: the file must exist. Save: asks before replacing a file. None when cancelled.
std::optional<FileDialogAnswer> GetOpenFileName(QWidget* owner, const FileDialogRequest& request);
std::optional<FileDialogAnswer> GetSaveFileName(QWidget* owner, const FileDialogRequest& request);

struct FontChoice {
  QFont font;
  QColor color = Qt::black;  // the text colour, chosen with the effects
};
// With effects the chooser offers underline, strike-out and the text colour.
std::optional<FontChoice> ChooseFont(QWidget* owner, const FontChoice& initial, bool effects);
// The colour chooser offers the 16 `customColors` and hands back those the user set.
std::optional<QColor> ChooseColor(QWidget* owner, const QColor& initial, std::array<QColor, 16>& customColors);

// Answers for tests: while installed, each chooser takes the next answer of its kind (none
// when its queue is empty: cancelled) and shows nothing.
struct CommonDialogAnswers {
  std::deque<std::optional<FileDialogAnswer>> files;
  std::deque<std::optional<FontChoice>> fonts;
  std::deque<std::optional<QColor>> colors;
  std::vector<FileDialogRequest> fileRequests;  // what the program asked for
};
CommonDialogAnswers* SetCommonDialogAnswers(CommonDialogAnswers* answers);

// Where a file chooser starts when the program has no folder of its own for it: the user's
// documents folder, or the home folder when there is none.
QString DocumentsFolder();

// The chooser's filter string for one pair: "Quendry (*.QDR) (*.qdr *.QDR)".
QString FilterEntry(const QString& description, const QString& pattern);
