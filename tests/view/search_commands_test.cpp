/*
 * Runs the Go To, Search and Attachments commands on a real main window and notebook, over a store
 * that each test fills, with dialogs answered by installed lambdas. Go To turns to the next match
 * after the current card and selects it. Search keeps a single modeless dialog whose Turn to
 * button goes to a hit, and a hit in the notes opens the attachments with the text selected.
 * Attachments needs a card and marks the file changed on OK.
 */
#include <QApplication>
#include <QFontMetrics>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "attach/attach_commands.h"
#include "platform/qt/dialogs.h"
#include "recording_ui.h"
#include "shell/app_state.h"
#include "shell/geometry.h"
#include "shell/main_window.h"
#include "view/card_edit.h"
#include "view/clip_window.h"
#include "view/contents_view.h"
#include "view/goto_dialog.h"
#include "view/notebook.h"
#include "view/notebook_commands.h"
#include "view/search_commands.h"
#include "view/search_dialog.h"

namespace {

// The card program's main window with its notebook and the commands of Go To, Search and
// Attachments, over a store the test fills.
struct Program {
  AppState state;
  CardStore store;
  MainWindow* window;
  Notebook* notebook;

  Program() {
    const QFontMetrics system(QApplication::font());
    // Layout units here come from the application font, unlike the fixed units in the notebook
    // harness.
    window = new MainWindow(state, store, ComputeGeometry(ComputeLayoutUnits(system.averageCharWidth(), system.lineSpacing(), 0)));
    notebook = new Notebook(window->ClientArea(), state, store, window->Layout());
    InstallNotebookCommands(*window, *notebook);
    InstallSearchCommands(*window, *notebook);
    InstallAttachmentCommands(*window, *notebook);
    window->show();
  }
  ~Program() { delete window; }  // the notebook with it
  Card* Add(int tab, const char* text, const char* notes = nullptr) {
    Card* card = TabAppend(store, tab);
    SetCardText(*card, text);
    if (notes) card->Notes = notes;
    return card;
  }
  void Show() { notebook->ShowStore(state.CurrentTab, state.CurrentPage); }
  QString SelectedInCurrentCard() const {
    return notebook->CardWindow(state.CurrentSlot)->textCursor().selectedText();
  }
};

}  // namespace

class SearchCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetDialogAnswerer({}); }

  void goToTurnsToTheNextMatchAndSelectsIt() {
    Program p;
    // Nine "Dirk" cards and a tenth holding "MILL" go in tab 3, and "Mill Street" goes in tab A,
    // so the two Go To runs reach two different cards.
    for (int n = 1; n <= 10; ++n) p.Add(3, n == 10 ? "Dora\r\nMILL lane 4" : "Dirk");
    p.Add(0, "Mill Street");
    p.Show();
    SetDialogAnswerer([](QDialog& d) {
      SetDlgItemText(&d, IDC_GOTO_TEXT, "mill");
      DlgItemAs<QPushButton>(&d, IDC_GOTO_OK)->click();
      return d.result();
    });
    p.state.CurrentTab = 3;
    p.window->RouteCommand(Command::ViewGoto);
    // Card 10 with three cards a page: pages 3 and 4 on show, the card in slot 3.
    QCOMPARE(int(p.state.CurrentTab), 3);
    QCOMPARE(int(p.state.CurrentPage), 3);
    // Card 10 at three a page is shown by spread 3 and 4, in the first slot of the right page,
    // which is slot 3.
    QCOMPARE(int(p.state.CurrentSlot), 3);
    // The query "mill" selects "MILL", so matching ignores case and the selection keeps the card's
    // own spelling.
    QCOMPARE(p.SelectedInCurrentCard(), QString("MILL"));
    QCOMPARE(p.state.GoToText, std::string("mill"));

    p.window->RouteCommand(Command::ViewGoto);  // on, over the end of the notebook, to tab A
    QCOMPARE(int(p.state.CurrentTab), 0);
    QCOMPARE(int(p.state.CurrentSlot), 0);
    QCOMPARE(p.SelectedInCurrentCard(), QString("Mill"));
  }

  void attachmentsNeedACardAndOkMarksTheFileChanged() {
    Program p;
    p.Add(1, "Bert");
    p.Show();
    RecordingUi ui;
    p.state.CurrentTab = 2;  // a tab without cards
    p.window->RouteCommand(Command::EditAttachments);
    // Tab 2 has no card, so the command only reports this on the status line.
    QCOMPARE(ui.statuses, std::vector<std::string>{"Please create a card first"});

    p.notebook->TurnTo(1, 1);
    p.state.CurrentSlot = 0;
    // The contents view is switched on so the test can see that OK refills the list row.
    p.notebook->ToggleContentsView();
    SetDialogAnswerer([](QDialog& d) {
      SetDlgItemText(&d, IDC_ATTACH_NOTES, "likes tea");
      DlgItemAs<QPushButton>(&d, IDC_ATTACH_OK)->click();
      return d.result();
    });
    p.window->RouteCommand(Command::EditAttachments);
    QVERIFY(p.state.FileModified);
    QCOMPARE(TabFirst(p.store, 1)->Notes, std::optional<std::string>("likes tea"));
    QVERIFY(p.notebook->PaperClip(0)->isVisible());
    // RowOfCard(1, 1) is Bert's row, the first card of tab B.
    const int row = p.notebook->ContentsRows()->RowOfCard(1, 1);
    QCOMPARE(p.notebook->ContentsRows()->RowText(row), QString("Bert (0)"));  // the list was refilled

    // A click on the paper clip opens the same dialog; Ok without a change still counts.
    p.state.FileModified = false;
    QString notesShown;
    SetDialogAnswerer([&notesShown](QDialog& d) {
      notesShown = GetDlgItemText(&d, IDC_ATTACH_NOTES);
      DlgItemAs<QPushButton>(&d, IDC_ATTACH_OK)->click();
      return d.result();
    });
    // A click on slot 0's paper clip opens the attachments dialog for that card again, showing the
    // notes saved before.
    QTest::mouseClick(p.notebook->PaperClip(0), Qt::LeftButton);
    QCOMPARE(notesShown, QString("likes tea"));
    QVERIFY(p.state.FileModified);
  }

  void searchStaysOpenOnceAndANotesHitOpensTheAttachments() {
    Program p;
    p.Add(0, "Anna");
    p.Add(6, "Gerd\r\nHill Road", "line one\r\nask Smith first");
    p.Show();
    p.window->RouteCommand(Command::ViewSearch);
    p.window->RouteCommand(Command::ViewSearch);
    const auto dialogs = p.window->findChildren<FNDLGSEARCH*>();
    // A second Search command brings up the open dialog again instead of creating another.
    QCOMPARE(dialogs.size(), 1);
    FNDLGSEARCH* search = dialogs.front();
    QVERIFY(search->isVisible());
    QVERIFY(!QApplication::activeModalWidget());  // the notebook stays usable

    SetDlgItemText(search, IDC_SEARCH_TEXT, "smith");
    CheckDlgButton(search, IDC_SEARCH_NOTES, true);
    // Ticking the notes box lets the search reach Gerd's notes, the only place that holds "Smith".
    DlgItemAs<QPushButton>(search, IDC_SEARCH_SEARCH)->click();
    QCOMPARE(search->Hits().rowCount(), 1);
    QString selected;
    SetDialogAnswerer([&selected](QDialog& d) {
      selected = DlgItemAs<QPlainTextEdit>(&d, IDC_ATTACH_NOTES)->textCursor().selectedText();
      d.reject();
      return d.result();
    });
    DlgItemAs<QPushButton>(search, IDC_SEARCH_TURNTO)->click();
    QCOMPARE(int(p.state.CurrentTab), 6);
    // The notes hit opens the attachments dialog with "Smith" selected, in the notes' own
    // capitals, although the query was lower case.
    QCOMPARE(selected, QString("Smith"));
    QVERIFY(search->isVisible());  // Turn to leaves the dialog open
    QCOMPARE(p.state.SearchText, std::string("smith"));

    search->close();
    // QTRY_VERIFY spins the event loop until no search dialog remains among the window's children.
    QTRY_VERIFY(p.window->findChildren<FNDLGSEARCH*>().isEmpty());
    p.window->RouteCommand(Command::ViewSearch);  // opens again, with the last text
    QCOMPARE(GetDlgItemText(p.window->findChildren<FNDLGSEARCH*>().front(), IDC_SEARCH_TEXT), QString("smith"));
  }

  void turnToATextHitSelectsItInTheCard() {
    Program p;
    p.Add(1, "Bert\r\nSmith & Co");
    p.Show();
    p.window->RouteCommand(Command::ViewSearch);
    FNDLGSEARCH* search = p.window->findChildren<FNDLGSEARCH*>().front();
    SetDlgItemText(search, IDC_SEARCH_TEXT, "SMITH");
    DlgItemAs<QPushButton>(search, IDC_SEARCH_SEARCH)->click();
    DlgItemAs<QPushButton>(search, IDC_SEARCH_TURNTO)->click();
    QCOMPARE(int(p.state.CurrentTab), 1);
    QCOMPARE(p.SelectedInCurrentCard(), QString("Smith"));

    // The list stays as it was when cards change: a row leads to whatever card holds its place.
    SetCardText(*TabInsertFront(p.store, 1), "Ben");
    p.notebook->TurnTo(0, 1);
    DlgItemAs<QPushButton>(search, IDC_SEARCH_TURNTO)->click();
    QCOMPARE(int(p.state.CurrentTab), 1);
    QCOMPARE(p.notebook->CurrentCardWindow()->toPlainText(), QString("Ben"));
    ClearAllTabs(p.store);
    p.notebook->TurnTo(0, 1);
    DlgItemAs<QPushButton>(search, IDC_SEARCH_TURNTO)->click();
    // ClearAllTabs leaves no card at the hit's place, so Turn to leaves the view on tab A.
    QCOMPARE(int(p.state.CurrentTab), 0);  // no card there any more: nothing happens
  }
};

QTEST_MAIN(SearchCommandsTest)
#include "search_commands_test.moc"
