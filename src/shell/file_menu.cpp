/*
 * Runs the File commands New, Open and Merge, Save and Save As, and builds the file chooser
 * requests and the window title. Each entry point reaches the shared AppState through the
 * Notebook: it first asks whether a modified file should be saved, then calls the store's
 * NewFileStore, ReadNamedFile or SaveNamedFile, then updates the title, announces the file state
 * and shows the store. FileDialogDirectory keeps the folder of the file chosen last. SaveFile and
 * SaveFileAs call each other: an untitled file's Save goes through Save As, which names the file
 * and then saves it.
 */
#include "shell/file_menu.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "platform/messages.h"
#include "platform/qt/common_dialogs.h"
#include "view/notebook.h"

namespace {

// The file type of ".csv" files from other address books, offered beside the comma-delimited one.
const QString kContactsCsvFilter = QStringLiteral("Contacts CSV (*.csv)");

// Both CSV types use the pattern "*.csv", so only the label tells them apart; an index outside the
// list, such as -1, gives false.
bool ChoseContactsCsv(const FileDialogRequest& request, const FileDialogAnswer& answer) {
  return answer.filter >= 0 && answer.filter < static_cast<int>(request.filters.size()) &&
         request.filters[answer.filter].first == kContactsCsvFilter;
}

// encodeName gives the name in the local file system encoding, and decodeName turns it back.
std::string PathOf(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString FolderOf(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).absolutePath(); }

// Only the folder is kept, not the file, so the next chooser opens beside the file.
void RememberDirectoryOf(AppState& state, const std::string& path) { state.FileDialogDirectory = PathOf(FolderOf(path)); }

// The title's name of a file: its name without the folder (only '/' separates them here).
std::string TitleName(const std::string& path) {
  // Only '/' counts as a separator; a backslash stays part of the name.
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Merge offers the QDR, vCard and Contacts CSV types; Open adds the CRD and comma-delimited types
// and All Files. Both show the read-only box.
FileDialogRequest OpenRequest(const AppState& state, bool merge) {
  FileDialogRequest request;
  request.filters = {{"Quendry (*.QDR)", "*.qdr"}};
  if (merge) {
    request.title = QStringLiteral("File Merge");
    request.filters.push_back({"vCard (*.VCF)", "*.vcf"});
    request.filters.push_back({kContactsCsvFilter, "*.csv"});
  } else {
    request.filters.push_back({"Cardfile 3.0 (*.CRD)", "*.crd"});
    request.filters.push_back({"Comma Delimited (*.CSV)", "*.csv"});
    request.filters.push_back({"vCard (*.VCF)", "*.vcf"});
    request.filters.push_back({kContactsCsvFilter, "*.csv"});
    request.filters.push_back({"All Files (*.*)", "*"});
  }
  request.directory = FileDialogStart(state);
  request.readOnlyBox = true;
  return request;
}

FileDialogRequest SaveRequest(const AppState& state) {
  FileDialogRequest request;
  request.filters = {{"Quendry (*.QDR)", "*.qdr"},
                     {"Cardfile 3.0 (*.CRD)", "*.crd"},
                     {"Comma Delimited (*.CSV)", "*.csv"},
                     {"vCard (*.VCF)", "*.vcf"},
                     {kContactsCsvFilter, "*.csv"},
                     {"Text File (*.TXT)", "*.txt"}};
  request.directory = FileDialogStart(state);
  // A name without an extension is saved with ".QDR"; the chooser must ask about that file.
  request.defaultSuffix = QStringLiteral("QDR");
  return request;
}

// The save question before the open file is given up; false when the user cancels.
bool MayGiveUpFile(Notebook& notebook) {
  AppState& state = notebook.State();
  // No question is needed for a read-only or unmodified file; only Cancel stops the caller, and
  // Yes saves through SaveFile.
  if (state.FileReadOnly || !state.FileModified) return true;
  return ConfirmSaveChanges(state.CurrentFileName, [&notebook] { return SaveFile(notebook); }) != IDCANCEL;
}

// A file's look (cards per page, scrolling, font, colours, alignment) as the reader left it
// in the state, laid out again from the one shown before.
void ApplyReadLook(Notebook& notebook, int shownCardsPerPage, bool shownScrollable) {
  // The reader has already put the file's cards per page and scrolling into the settings, while
  // the screen still shows the old ones. These are put back first so the setters start from what
  // is shown; e.g. shown 2 and read 4 gives settings of 2, then SetCardsPerPage(4).
  Settings& settings = notebook.State().settings;
  const int cardsPerPage = settings.CardsPerPage;
  const bool scrollable = settings.ScrollableCards;
  settings.CardsPerPage = shownCardsPerPage;
  settings.ScrollableCards = shownScrollable;
  notebook.SetCardsPerPage(cardsPerPage);
  notebook.SetScrollableCards(scrollable);
  notebook.ApplyCardLook();
}

}  // namespace

// The remembered folder comes first, then the open file's folder unless the file is untitled, then
// the documents folder.
QString FileDialogStart(const AppState& state) {
  if (!state.FileDialogDirectory.empty()) return QFile::decodeName(state.FileDialogDirectory.c_str());
  if (state.CurrentFileName != kUntitledName) return FolderOf(state.CurrentFileName);
  return DocumentsFolder();
}

void SetWindowTitle(QWidget* window, const std::string& name) {
  // window() reaches the top-level window, whichever widget is passed; e.g. "cards.QDR" gives
  // "Quendry (cards.QDR)".
  window->window()->setWindowTitle(QStringLiteral("Quendry (%1)").arg(QFile::decodeName(name.c_str())));
}

void NewFile(Notebook& notebook, NewFileMode mode) {
  AppState& state = notebook.State();
  // Only the New command asks about saving; the Initial and Clear modes replace the file without
  // asking.
  if (mode == NewFileMode::Command && !MayGiveUpFile(notebook)) return;
  NewFileStore(notebook.Store(), state, state.settings, mode);
  if (mode != NewFileMode::Clear) SetWindowTitle(notebook.Window(), state.CurrentFileName);
  notebook.AnnounceFileState();
  // Command starts at tab 0 page 1, Initial at the state's tab and page, and Clear shows nothing
  // here.
  if (mode == NewFileMode::Command)
    notebook.ShowStore(0, 1);
  else if (mode == NewFileMode::Initial)
    notebook.ShowStore(state.CurrentTab, state.CurrentPage);
  state.CurrentSlot = 0;
  notebook.FocusCurrentCard();
}

void OpenCardFile(Notebook& notebook, OpenMode mode) {
  AppState& state = notebook.State();
  // Merge adds to the open file, so it has nothing to give up and asks no question.
  if (mode != OpenMode::Merge && !MayGiveUpFile(notebook)) return;

  std::string path = state.CurrentFileName;
  bool readOnly = false;
  bool contacts = false;
  // Named mode reads state.CurrentFileName without a chooser; a cancelled chooser leaves
  // everything unchanged.
  if (mode != OpenMode::Named) {
    const FileDialogRequest request = OpenRequest(state, mode == OpenMode::Merge);
    std::optional<FileDialogAnswer> answer = GetOpenFileName(notebook.Window(), request);
    if (!answer) return;
    path = PathOf(answer->path);
    readOnly = answer->readOnly;
    contacts = ChoseContactsCsv(request, *answer);
    RememberDirectoryOf(state, path);
  }

  // These are taken before reading, because the reader replaces them with the file's own settings.
  const int shownCardsPerPage = state.settings.CardsPerPage;
  const bool shownScrollable = state.settings.ScrollableCards;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ReadResult result = ReadNamedFile(path, mode, readOnly, notebook.Store(), state, state.settings, contacts);
  QApplication::restoreOverrideCursor();
  // Only NotOpened stops here; a file read in part still goes on to the title and display steps.
  if (result == ReadResult::NotOpened) return;

  if (mode != OpenMode::Merge) {
    // A file read only in part lost its name, and the title says so.
    std::string title = result == ReadResult::Read && mode == OpenMode::Dialog ? TitleName(path) : state.CurrentFileName;
    SetWindowTitle(notebook.Window(), title);
    ApplyReadLook(notebook, shownCardsPerPage, shownScrollable);
  }
  // A merge changes no title or layout, but the state and the pages still need showing.
  notebook.AnnounceFileState();
  notebook.ShowStore(state.CurrentTab, state.CurrentPage);
}

bool SaveFile(Notebook& notebook) {
  AppState& state = notebook.State();
  // An untitled file has no path to save to, so the user must name it first.
  if (state.CurrentFileName == kUntitledName) return SaveFileAs(notebook);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool saved = SaveNamedFile(notebook.Store(), state, state.settings);
  QApplication::restoreOverrideCursor();
  notebook.AnnounceFileState();
  return saved;
}

// The name, layout, folder and title are set before saving, so they stay even when the save fails;
// a cancelled chooser returns false and changes nothing.
bool SaveFileAs(Notebook& notebook) {
  AppState& state = notebook.State();
  const FileDialogRequest request = SaveRequest(state);
  std::optional<FileDialogAnswer> answer = GetSaveFileName(notebook.Window(), request);
  if (!answer) return false;
  state.CurrentFileName = PathOf(answer->path);
  // Choosing the Contacts CSV type marks the file to be written in that layout.
  state.ContactsLayout = ChoseContactsCsv(request, *answer);
  RememberDirectoryOf(state, state.CurrentFileName);
  SetWindowTitle(notebook.Window(), TitleName(state.CurrentFileName));
  return SaveFile(notebook);
}
