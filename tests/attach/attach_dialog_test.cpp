/*
 * Drives the Attachments dialog (FNDLGATTACH) and its Add/Edit dialog (FNDLGATTACHADD) through
 * their buttons and edits, and checks both what they show and what reaches the Card or Attachment
 * they were opened on. Nested dialogs are answered by a DialogAnswerer, the file picker by
 * CommonDialogAnswers, and message boxes are caught by a RecordingUi whose `boxes` list the texts
 * shown in order. The Attachments dialog works on copies: the card changes only when its OK is
 * clicked, and Cancel leaves it as it was. Notes are held in the card with CRLF breaks and shown
 * with LF breaks. The last tests start real launches, expecting a missing file and a file with no
 * opener each to end in a message.
 */
#include <cstring>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "attach/attach_dialog.h"
#include "platform/qt/common_dialogs.h"
#include "platform/profile.h"
#include "platform/qt/dialogs.h"
#include "recording_ui.h"

namespace {

// Builds an entry without length checks, so the test names must fit the FileName and Description
// arrays.
Attachment Entry(const char* fileName, const char* description, int showCommand = SW_SHOWNORMAL) {
  Attachment entry;
  std::strcpy(entry.FileName, fileName);
  std::strcpy(entry.Description, description);
  entry.ShowCommand = static_cast<std::uint16_t>(showCommand);
  return entry;
}

QTreeWidget* List(QWidget* dialog) { return DlgItemAs<QTreeWidget>(dialog, IDC_ATTACH_LIST); }
QPushButton* ButtonOf(QWidget* dialog, int id) { return DlgItemAs<QPushButton>(dialog, id); }
// Returns -1 both when the list has no current item and when the current item is not selected, so
// a cleared selection counts as no row.
int SelectedRow(QWidget* dialog) {
  QTreeWidgetItem* item = List(dialog)->currentItem();
  return item && item->isSelected() ? List(dialog)->indexOfTopLevelItem(item) : -1;
}
// One string per list line, the two columns joined by a tab, as in "offer.odt\tOffer".
QStringList Lines(QWidget* dialog) {
  QStringList lines;
  for (int i = 0; i < List(dialog)->topLevelItemCount(); ++i)
    lines << List(dialog)->topLevelItem(i)->text(0) + '\t' + List(dialog)->topLevelItem(i)->text(1);
  return lines;
}
bool EntryButtonsEnabled(QWidget* dialog) {
  return ButtonOf(dialog, IDC_ATTACH_EDIT)->isEnabled() && ButtonOf(dialog, IDC_ATTACH_REMOVE)->isEnabled() &&
         ButtonOf(dialog, IDC_ATTACH_LAUNCH)->isEnabled();
}
// Not the negation of EntryButtonsEnabled: this needs all three buttons disabled, where that one
// fails as soon as any one is.
bool EntryButtonsDisabled(QWidget* dialog) {
  return !ButtonOf(dialog, IDC_ATTACH_EDIT)->isEnabled() && !ButtonOf(dialog, IDC_ATTACH_REMOVE)->isEnabled() &&
         !ButtonOf(dialog, IDC_ATTACH_LAUNCH)->isEnabled();
}

// Answers the Add / Edit attachment dialog with these texts and OK.
DialogAnswerer FillAttachment(QString fileName, QString description) {
  // The dialog's result is returned after OK is clicked, so it reports whether OK was accepted
  // with these texts.
  return [=](QDialog& d) {
    SetDlgItemText(&d, IDC_ADD_FILENAME, fileName);
    SetDlgItemText(&d, IDC_ADD_DESCRIPTION, description);
    DlgItemAs<QPushButton>(&d, IDC_ADD_OK)->click();
    return d.result();
  };
}

// The clock the date and time stamps read: tm_mon counts from zero and tm_year from 1900, so 7
// shows as "08" and 95 as "95", and the unset tm_hour of zero shows as 12 AM.
std::tm Saturday() {
  std::tm t{};
  t.tm_year = 95;
  t.tm_mon = 7;
  t.tm_mday = 19;
  t.tm_wday = 6;
  t.tm_min = 5;
  t.tm_sec = 9;
  return t;
}

}  // namespace

class AttachDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after every test, so no answerer and no remembered Browse directory carry over; the
  // browse test depends on this to see its first request start in DocumentsFolder().
  void cleanup() {
    SetDialogAnswerer({});
    AttachDialogDirectory.clear();
  }

  void buttonsFollowTheListAndOnlyOkChangesTheCard() {
    Card card;
    FNDLGATTACH dialog(nullptr, card, {});
    QVERIFY(EntryButtonsDisabled(&dialog));

    // Only the file name part of the picked path is shown in the list, and the new line becomes
    // the selected one.
    SetDialogAnswerer(FillAttachment("/home/ann/letters/offer.odt", "Offer"));
    ButtonOf(&dialog, IDC_ATTACH_ADD)->click();
    QCOMPARE(Lines(&dialog), QStringList{"offer.odt\tOffer"});
    QCOMPARE(SelectedRow(&dialog), 0);
    QVERIFY(EntryButtonsEnabled(&dialog));

    ButtonOf(&dialog, IDC_ATTACH_REMOVE)->click();
    QVERIFY(Lines(&dialog).isEmpty());
    QVERIFY(EntryButtonsDisabled(&dialog));
    QVERIFY(card.AttachmentBlock.empty());  // working copies only
  }

  // With three lines the dialog opens on row 2; removing it selects the new last line, and
  // removing row 0 selects row 0 again, now holding "b.txt".
  void removeSelectsTheLineNowInPlaceOrTheNewLast() {
    Card card;
    card.AttachmentBlock = {Entry("a.txt", "A"), Entry("b.txt", "B"), Entry("c.txt", "C")};
    FNDLGATTACH dialog(nullptr, card, {});
    QCOMPARE(SelectedRow(&dialog), 2);  // opens on the last line

    ButtonOf(&dialog, IDC_ATTACH_REMOVE)->click();
    QCOMPARE(Lines(&dialog), (QStringList{"a.txt\tA", "b.txt\tB"}));
    QCOMPARE(SelectedRow(&dialog), 1);

    List(&dialog)->setCurrentItem(List(&dialog)->topLevelItem(0));
    ButtonOf(&dialog, IDC_ATTACH_REMOVE)->click();
    QCOMPARE(Lines(&dialog), QStringList{"b.txt\tB"});
    QCOMPARE(SelectedRow(&dialog), 0);
  }

  // With no line selected, Edit and Remove each show the same message while Launch shows none, and
  // the line stays.
  void editAndRemoveWithoutSelectionSay913() {
    Card card;
    card.AttachmentBlock = {Entry("a.txt", "A")};
    FNDLGATTACH dialog(nullptr, card, {});
    List(&dialog)->clearSelection();
    RecordingUi ui;
    ButtonOf(&dialog, IDC_ATTACH_EDIT)->click();
    ButtonOf(&dialog, IDC_ATTACH_REMOVE)->click();
    ButtonOf(&dialog, IDC_ATTACH_LAUNCH)->click();  // nothing happens
    QCOMPARE(ui.boxes, (std::vector<std::string>{"No items selected", "No items selected"}));
    QCOMPARE(Lines(&dialog).size(), 1);
  }

  void okStoresEntriesInListOrderAndTheNotes() {
    Card card;
    card.AttachmentBlock = {Entry("C:\\DOCS\\A.TXT", "old")};
    card.Notes = "first\r\nsecond";
    FNDLGATTACH dialog(nullptr, card, {});
    // Only the file name part after the last backslash is shown, and the CRLF in the notes is
    // shown as a single LF.
    QCOMPARE(Lines(&dialog), QStringList{"A.TXT\told"});
    QCOMPARE(GetDlgItemText(&dialog, IDC_ATTACH_NOTES), QString("first\nsecond"));

    // An empty file name field empties the stored name, and the next Add is accepted with an empty
    // description, so OK does not need both fields.
    SetDialogAnswerer(FillAttachment("", "renamed"));
    ButtonOf(&dialog, IDC_ATTACH_EDIT)->click();
    SetDialogAnswerer(FillAttachment("/tmp/b.pdf", ""));
    ButtonOf(&dialog, IDC_ATTACH_ADD)->click();
    SetDlgItemText(&dialog, IDC_ATTACH_NOTES, "one\ntwo\n");
    // Every LF in the notes box, the trailing one too, is stored as CRLF, and the entries are
    // stored in list order.
    ButtonOf(&dialog, IDC_ATTACH_OK)->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(card.AttachmentCount(), 2);
    QCOMPARE(std::string(card.AttachmentBlock[0].FileName), std::string());
    QCOMPARE(std::string(card.AttachmentBlock[0].Description), std::string("renamed"));
    QCOMPARE(std::string(card.AttachmentBlock[1].FileName), std::string("/tmp/b.pdf"));
    QCOMPARE(card.Notes, std::optional<std::string>("one\r\ntwo\r\n"));

    // Reopened on the card just saved, to show that clearing the notes box stores no notes at all
    // rather than an empty string.
    FNDLGATTACH again(nullptr, card, {});
    SetDlgItemText(&again, IDC_ATTACH_NOTES, "");
    ButtonOf(&again, IDC_ATTACH_OK)->click();
    QVERIFY(!card.Notes.has_value());  // an empty notes box leaves the card without notes
  }

  // The Add, the Remove and the notes change made before Cancel are all dropped, so both the
  // entries and the notes stay as they were.
  void cancelKeepsTheCardAsItWas() {
    Card card;
    card.AttachmentBlock = {Entry("a.txt", "A"), Entry("b.txt", "B")};
    card.Notes = "kept";
    FNDLGATTACH dialog(nullptr, card, {});
    SetDialogAnswerer(FillAttachment("c.txt", "C"));
    ButtonOf(&dialog, IDC_ATTACH_ADD)->click();
    List(&dialog)->setCurrentItem(List(&dialog)->topLevelItem(0));
    ButtonOf(&dialog, IDC_ATTACH_REMOVE)->click();
    SetDlgItemText(&dialog, IDC_ATTACH_NOTES, "changed");
    ButtonOf(&dialog, IDC_ATTACH_CANCEL)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(card.AttachmentCount(), 2);
    QCOMPARE(std::string(card.AttachmentBlock[0].FileName), std::string("a.txt"));
    QCOMPARE(card.Notes, std::optional<std::string>("kept"));
  }

  void dateAndTimeStampsGoInAtTheCaret() {
    Card card;
    card.Notes = "Call back";
    Profile intlSettings;
    // Per the expected text, these settings give a day-first date with dots, as in "19.08.95".
    intlSettings.Set("intl", "iDate", "1");
    intlSettings.Set("intl", "sDate", ".");
    FNDLGATTACH dialog(nullptr, card, ReadIntlSettings(intlSettings));
    dialog.clock = [] { return Saturday(); };
    auto* notes = DlgItemAs<QPlainTextEdit>(&dialog, IDC_ATTACH_NOTES);
    QTextCursor cursor = notes->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);  // "Call" is replaced
    notes->setTextCursor(cursor);
    ButtonOf(&dialog, IDC_ATTACH_DATE)->click();
    ButtonOf(&dialog, IDC_ATTACH_TIME)->click();
    // The selected "Call" is replaced by the date stamp and the time stamp follows it at the
    // caret; the original space before "back" gives the double space.
    QCOMPARE(notes->toPlainText(), QString("Sat 19.08.95 12:05:09 AM  back"));
  }

  void searchHitIsSelectedInTheNotes() {
    Card card;
    card.Notes = "line one\r\nline two: SMITH\r\n";
    FNDLGATTACH dialog(nullptr, card, {});
    // In the stored notes SMITH starts after "line one\r\n" (10 characters) plus "line two: "
    // (10), so at 20; in the edit the break is one LF, so the dialog has to subtract one per break
    // before the offset to select the right text.
    dialog.SelectNotes({20, 25});  // stored offsets: the line break counts two
    auto* notes = DlgItemAs<QPlainTextEdit>(&dialog, IDC_ATTACH_NOTES);
    QCOMPARE(notes->textCursor().selectedText(), QString("SMITH"));
  }

  // In Add mode Normal is preselected and OK follows the description field alone while the file
  // name is empty.
  void addDialogModesAndOkRule() {
    Attachment entry;
    FNDLGATTACHADD add(nullptr, FNDLGATTACHADD::AddMode, entry);
    QCOMPARE(add.windowTitle(), QString("Add attachment"));
    QVERIFY(IsDlgButtonChecked(&add, IDC_ADD_NORMAL));
    auto* ok = DlgItemAs<QPushButton>(&add, IDC_ADD_OK);
    QVERIFY(!ok->isEnabled());
    SetDlgItemText(&add, IDC_ADD_DESCRIPTION, "x");
    QVERIFY(ok->isEnabled());
    SetDlgItemText(&add, IDC_ADD_DESCRIPTION, "");
    QVERIFY(!ok->isEnabled());

    Attachment minimized = Entry("a.txt", "A", SW_SHOWMINIMIZED);
    minimized.MinimizeOnLaunch = 1;
    FNDLGATTACHADD edit(nullptr, FNDLGATTACHADD::EditMode, minimized);
    QCOMPARE(edit.windowTitle(), QString("Edit attachment"));
    QVERIFY(IsDlgButtonChecked(&edit, IDC_ADD_MINIMIZED));
    QVERIFY(IsDlgButtonChecked(&edit, IDC_ADD_MINIMIZE_QUENDRY));
    // In Edit mode the entry's ShowCommand and MinimizeOnLaunch set the controls, and OK writes
    // the changed radio button and check box back into the entry passed in.
    CheckDlgButton(&edit, IDC_ADD_MAXIMIZED, true);
    CheckDlgButton(&edit, IDC_ADD_MINIMIZE_QUENDRY, false);
    DlgItemAs<QPushButton>(&edit, IDC_ADD_OK)->click();
    QCOMPARE(int(minimized.ShowCommand), int(SW_SHOWMAXIMIZED));
    QCOMPARE(int(minimized.MinimizeOnLaunch), 0);

    // A ShowCommand of zero matches no radio button, so Normal is checked instead.
    Attachment neverSet = Entry("a.txt", "A", 0);
    FNDLGATTACHADD old(nullptr, FNDLGATTACHADD::EditMode, neverSet);
    QVERIFY(IsDlgButtonChecked(&old, IDC_ADD_NORMAL));
  }

  void editsHoldOnlyWhatTheCardCanStore() {
    Attachment entry;
    FNDLGATTACHADD add(nullptr, FNDLGATTACHADD::AddMode, entry);
    auto* fileName = DlgItemAs<QLineEdit>(&add, IDC_ADD_FILENAME);
    fileName->setFocus();
    fileName->insert(QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA"));  // pasted: Łódź
    QTest::sendKeyEvent(QTest::Click, fileName, Qt::Key_unknown, QString::fromUtf8("\xE2\x82\xAC"), {});  // typed: €
    QTest::sendKeyEvent(QTest::Click, fileName, Qt::Key_unknown, QString::fromUtf8("\xE2\x82\xBD"), {});  // typed: ₽
    // Per the expected text, Ł, ź and ₽ each turn into '?' while ó and € stay, whether pasted or
    // typed.
    QCOMPARE(fileName->text(), QString::fromUtf8("?\xC3\xB3" "d?\xE2\x82\xAC?"));
    // The file name and description edits are capped at 127 and 63 characters.
    QCOMPARE(fileName->maxLength(), 127);
    Card card;
    FNDLGATTACH dialog(nullptr, card, {});
    DlgItemAs<QPlainTextEdit>(&dialog, IDC_ATTACH_NOTES)->insertPlainText(QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA\n\xE2\x82\xAC"));
    QCOMPARE(GetDlgItemText(&dialog, IDC_ATTACH_NOTES), QString::fromUtf8("?\xC3\xB3" "d?\n\xE2\x82\xAC"));
    QCOMPARE(DlgItemAs<QLineEdit>(&add, IDC_ADD_DESCRIPTION)->maxLength(), 63);
  }

  // The picked path fills the file name, which alone enables OK, and its directory is kept in
  // AttachDialogDirectory for the next browse.
  void browseFillsTheFileNameAndRemembersTheDirectory() {
    CommonDialogAnswers answers;
    answers.files.push_back(FileDialogAnswer{"/srv/docs/plan.ods", false});
    CommonDialogAnswers* previous = SetCommonDialogAnswers(&answers);
    Attachment entry;
    FNDLGATTACHADD add(nullptr, FNDLGATTACHADD::AddMode, entry);
    DlgItemAs<QPushButton>(&add, IDC_ADD_BROWSE)->click();
    QCOMPARE(GetDlgItemText(&add, IDC_ADD_FILENAME), QString("/srv/docs/plan.ods"));
    QVERIFY(DlgItemAs<QPushButton>(&add, IDC_ADD_OK)->isEnabled());
    QCOMPARE(AttachDialogDirectory, std::string("/srv/docs"));
    QCOMPARE(answers.fileRequests.size(), std::size_t(1));
    QCOMPARE(answers.fileRequests[0].directory, DocumentsFolder());

    DlgItemAs<QPushButton>(&add, IDC_ADD_BROWSE)->click();  // cancelled: nothing changes
    // With the one queued answer used up this browse is cancelled, and it opens in the remembered
    // directory instead of DocumentsFolder().
    QCOMPARE(answers.fileRequests[1].directory, QString("/srv/docs"));
    QCOMPARE(GetDlgItemText(&add, IDC_ADD_FILENAME), QString("/srv/docs/plan.ods"));

    // A name an attachment cannot keep as it is is refused with a message, never cut or changed.
    RecordingUi ui;
    // "/srv/" plus 130 letters makes 135 characters, over the limit of 127.
    const QString longName = "/srv/" + QString(130, QLatin1Char('l'));
    const QString foreignName = QString::fromUtf8("/srv/\xC5\x81\xC3\xB3" "d\xC5\xBA.odt");  // Łódź
    answers.files.push_back(FileDialogAnswer{longName, false});
    answers.files.push_back(FileDialogAnswer{foreignName, false});
    DlgItemAs<QPushButton>(&add, IDC_ADD_BROWSE)->click();
    DlgItemAs<QPushButton>(&add, IDC_ADD_BROWSE)->click();
    QCOMPARE(ui.boxes, (std::vector<std::string>{
                           "File name '" + longName.toStdString() + "' is longer than 127 characters and cannot be attached",
                           "File name '" + foreignName.toStdString() + "' holds characters that cannot be attached"}));
    QCOMPARE(GetDlgItemText(&add, IDC_ADD_FILENAME), QString("/srv/docs/plan.ods"));
    // Puts back the answers that were in place before, so later tests see the picker as they left
    // it.
    SetCommonDialogAnswers(previous);
  }

  void notesKeepNonBreakingSpacesAndShiftEnterBreaksTheLine() {
    Card card;
    card.Notes = "Ann\xA0Lee";
    FNDLGATTACH dialog(nullptr, card, {});
    auto* notes = DlgItemAs<QPlainTextEdit>(&dialog, IDC_ATTACH_NOTES);
    notes->setFocus();
    notes->moveCursor(QTextCursor::End);
    // Shift+Return makes a line break inside the paragraph, which is stored as CRLF like any other
    // break, and the non-breaking space byte comes back unchanged.
    QTest::keyClick(notes, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(notes, "Rome");
    ButtonOf(&dialog, IDC_ATTACH_OK)->click();
    QCOMPARE(card.Notes, std::optional<std::string>("Ann\xA0Lee\r\nRome"));
  }

  void launchingAMissingFileSays917AndStillMinimizes() {
    QWidget mainWindow;
    mainWindow.show();
    Card card;
    card.AttachmentBlock = {Entry("/nonexistent/quendry-test.txt", "gone")};
    card.AttachmentBlock[0].MinimizeOnLaunch = 1;
    FNDLGATTACH dialog(&mainWindow, card, {});
    // The message comes after the wait cursor and the minimizing.
    struct : RecordingUi {
      QWidget* window = nullptr;
      bool busy = true;
      bool minimized = false;
      // Samples the wait cursor and the main window's state at the moment the message box is asked
      // for.
      int MessageBox(const std::string& text, unsigned style) override {
        busy = QApplication::overrideCursor() != nullptr;
        minimized = window->windowState() & Qt::WindowMinimized;
        return RecordingUi::MessageBox(text, style);
      }
    } ui;
    ui.window = &mainWindow;
    ButtonOf(&dialog, IDC_ATTACH_LAUNCH)->click();
    QCOMPARE(ui.boxes, std::vector<std::string>{"File '/nonexistent/quendry-test.txt' is not found"});
    // By then the wait cursor is gone and the main window is minimized, as MinimizeOnLaunch asks,
    // even though the file was not found.
    QVERIFY(!ui.busy);
    QVERIFY(ui.minimized);
  }

  void launchingAFileWithoutAssociationSays914() {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.qzx");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();
    // The desktop's opener as it behaves outside a desktop session with nothing to open files.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION"}) qunsetenv(name);
    // With no desktop session, the opener falls back to the program named in BROWSER, and "false"
    // fails for any file.
    qputenv("BROWSER", "false");
    RecordingUi ui;
    LaunchAttachment(nullptr, Entry(path.toUtf8().constData(), "report"));
    QCOMPARE(ui.boxes, std::vector<std::string>{"No association exists for file '" + path.toStdString() + "'"});
  }
};

QTEST_MAIN(AttachDialogTest)
#include "attach_dialog_test.moc"
