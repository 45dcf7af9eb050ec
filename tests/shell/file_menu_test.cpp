/*
 * Qt tests that drive the File menu commands through a NotebookHarness. Each test queues
 * file-chooser answers as FileDialogAnswer entries and message-box answers in h.answers, then runs
 * a Command. It then checks the window title, the file-state box, the cards on show and the bytes
 * on disk. Native files are built with WriteFile straight from a CardStore, so a save can be
 * compared byte for byte with an expected file once the save time is removed.
 */
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include "files/native_file.h"
#include "shell/binder_view.h"
#include "view/notebook_harness.h"

namespace {

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a native file of `store` with the look of `state`.
void WriteFile(const QString& path, const CardStore& store, AppState& state) {
  // A QVERIFY failure here returns only from this helper; the calling test goes on with the
  // failure recorded.
  std::FILE* file = std::fopen(QFile::encodeName(path).constData(), "wb");
  QVERIFY(file);
  QVERIFY(WriteCardFile(file, store, state, state.settings).Written());
  std::fclose(file);
}

// The bytes of a native file but its save time.
QByteArray WithoutSaveTime(QByteArray bytes) { return bytes.size() >= 24 ? bytes.remove(20, 4) : bytes; }

}  // namespace

// Each slot gets a harness started in init and stopped in cleanup, but the QTemporaryDir lives as
// long as the test object, so its files outlast single slots.
class FileMenuTest : public QObject {
  Q_OBJECT

  NotebookHarness h;
  QTemporaryDir dir;

  QString Path(const char* name) const { return dir.filePath(name); }
  // Adds one chooser answer; a chooser opened with nothing queued counts as cancelled, which
  // saveOfANewFileAsksForAName depends on.
  void Answer(const QString& path, bool readOnly = false) { h.files.files.push_back(FileDialogAnswer{path, readOnly}); }
  // The client area is a BinderView; its file-state text is empty, "*" when modified or "RO" when
  // read-only.
  QString FileState() const { return static_cast<BinderView*>(h.window->ClientArea())->FileStateText(); }
  // A file of its own: Ann, Bob and a blank card in tab A, Zoe in tab Z, two cards per page.
  AppState MakeFile(const QString& path, CardStore& store) {
    // The returned look is the one written into the file, so a caller can write an expected copy
    // with the same look.
    AppState look;
    look.settings.CardsPerPage = 2;
    look.CardColor = RGB(255, 255, 192);
    for (const char* text : {"Ann Lee\r\nRome", "Bob Brown", ""}) SetCardText(*TabAppend(store, 0), text);
    // Tab 0 is A and tab 25 is Z, so the file spans two tabs.
    SetCardText(*TabAppend(store, 25), "Zoe");
    WriteFile(path, store, look);
    return look;
  }

 private slots:
  void init() { h.Start(); }
  void cleanup() { h.Stop(); }

  // Opens a native file, types a new card into the blank third slot, saves, and compares the
  // result with a file written straight from the expected store.
  void openTypeSaveAndReadTheFileBack() {
    CardStore expected;
    AppState look = MakeFile(Path("PEOPLE.QDR"), expected);
    Answer(Path("PEOPLE.QDR"));
    QVERIFY(h.Run(Command::FileOpen));
    QCOMPARE(h.window->windowTitle(), QString("Quendry (PEOPLE.QDR)"));
    QCOMPARE(h.state.settings.CardsPerPage, 2);  // the file's look
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2}));
    QCOMPARE(h.Slot(1)->toPlainText(), QString("Bob Brown"));
    QCOMPARE(h.Slot(0)->palette().color(QPalette::Base), QColor(255, 255, 192));

    h.Slot(2)->setFocus();
    QTest::keyClicks(h.Slot(2), "Cy");
    QTest::keyClick(h.Slot(2), Qt::Key_Return);
    QTest::keyClicks(h.Slot(2), "Oslo");
    QCOMPARE(FileState(), QString("*"));
    QVERIFY(h.Run(Command::FileSave));
    QCOMPARE(FileState(), QString());
    QVERIFY(h.files.fileRequests.size() == 1);  // no chooser for a file that has a name
    QCOMPARE(QString::fromStdString(h.state.settings.LastSavedFile), Path("PEOPLE.QDR"));

    // TabNth counts from 1, so 3 is the blank card. The Return key typed above is stored as \r\n.
    SetCardText(*TabNth(expected, 0, 3), "Cy\r\nOslo");
    QByteArray written = Bytes(Path("PEOPLE.QDR"));
    WriteFile(Path("EXPECTED.QDR"), expected, look);
    // Each file carries its own save time, so both are compared without it.
    QCOMPARE(WithoutSaveTime(written), WithoutSaveTime(Bytes(Path("EXPECTED.QDR"))));
  }

  // Starts on the untitled new file. The first Save has no name to use, so it opens the chooser,
  // and with no answer queued it fails and the file stays modified.
  void saveOfANewFileAsksForAName() {
    QTest::keyClicks(h.Slot(0), "Ann");
    QVERIFY(!h.Run(Command::FileSave));  // the chooser is cancelled
    QVERIFY(h.state.FileModified);
    QCOMPARE(h.files.fileRequests.back().filters.size(), size_t(6));
    Answer(Path("NOTES"));
    QVERIFY(h.Run(Command::FileSave));
    // The chosen name has no dot, so .QDR is added on disk while the title keeps NOTES as chosen.
    QVERIFY(QFile::exists(Path("NOTES.QDR")));
    QCOMPARE(h.window->windowTitle(), QString("Quendry (NOTES)"));
    QVERIFY(!h.state.FileModified);
    // The chooser starts where the last file was chosen.
    QVERIFY(!h.Run(Command::FileSaveAs));
    QCOMPARE(h.files.fileRequests.back().directory, dir.path());
  }

  // A ".csv" chosen as "Contacts CSV" is read by its header line and saved in that layout again.
  void contactsCsvIsAFileTypeOfItsOwn() {
    QFile file(Path("google.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("First Name,Last Name,Phone 1 - Value\r\nAnn,Lee,555 123 4567\r\n");
    file.close();
    // The third field is the chosen filter index; the check below shows that 4 is the contacts CSV
    // filter.
    h.files.files.push_back(FileDialogAnswer{Path("google.csv"), false, 4});
    QVERIFY(h.Run(Command::FileOpen));
    QCOMPARE(h.files.fileRequests.back().filters[4].first, QString("Contacts CSV (*.csv)"));
    // Tab 11 is L: the card is filed by last name and written as last name, first name.
    QCOMPARE(h.Text(11, 1), QString("Lee, Ann\r\nPhone: 555 123 4567"));
    QCOMPARE(TotalCardCount(h.store), 1);

    // Opening left the file unmodified, so this forces the Save to write.
    h.state.FileModified = true;
    QVERIFY(h.Run(Command::FileSave));
    // The saved header has more columns than were read, Middle Name among them, so only the start
    // of the header and the row are checked.
    QVERIFY(Bytes(Path("google.csv")).startsWith("First Name,Middle Name,Last Name,"));
    QVERIFY(Bytes(Path("google.csv")).contains("\r\nAnn,,Lee,"));

    // Saved as comma-delimited, the same name holds card records.
    h.files.files.push_back(FileDialogAnswer{Path("google.csv"), false, 2});
    QVERIFY(h.Run(Command::FileSaveAs));
    // Filter 2 writes each card as quoted fields on one line, with no header.
    QCOMPARE(Bytes(Path("google.csv")), QByteArray("\"Lee, Ann\",\"Phone: 555 123 4567\"\r\n"));
  }

  // Opening read-only from the chooser blocks typing, and New neither asks about changes nor keeps
  // the read-only state.
  void readOnlyFromTheChooserUntilNew() {
    CardStore cards;
    MakeFile(Path("A.QDR"), cards);
    Answer(Path("A.QDR"), true);
    h.Run(Command::FileOpen);
    QCOMPARE(FileState(), QString("RO"));
    h.Slot(0)->setFocus();
    QTest::keyClick(h.Slot(0), Qt::Key_X);
    // The typed X was refused, so the card text is unchanged.
    QCOMPARE(h.Text(0, 1), QString("Ann Lee\r\nRome"));
    h.state.FileModified = true;  // a command changed a card: read-only files are not asked about
    QVERIFY(h.Run(Command::FileNew));
    QVERIFY(h.boxes.isEmpty());
    QCOMPARE(FileState(), QString());
    QCOMPARE(h.window->windowTitle(), QString("Quendry (UNTITLED.QDR)"));
    // 27 * 6: a new file holds 6 blank cards in each of 27 tabs.
    QCOMPARE(TotalCardCount(h.store), 27 * 6);
  }

  // Cancel keeps the typed card; No throws it away, and New returns to the first tab with nothing
  // modified.
  void newAsksAboutUnsavedChanges() {
    h.notebook->TurnTo(4, 1);
    QTest::keyClicks(h.Slot(0), "Eve");
    h.answers = {QMessageBox::Cancel};
    h.Run(Command::FileNew);
    QCOMPARE(h.boxes, QStringList{"Save changes for file 'UNTITLED.QDR'?"});
    QCOMPARE(h.Text(4, 1), QString("Eve"));
    h.answers = {QMessageBox::No};
    h.Run(Command::FileNew);
    QCOMPARE(h.Text(4, 1), QString(""));
    QCOMPARE(h.state.CurrentTab, 0);
    QVERIFY(!h.state.FileModified);
  }

  // Cuts ten bytes off a written file and opens it. The error box names the path, the cards read
  // before the break stay on show, and the name is dropped so that Save has to go through Save As.
  void damagedFileKeepsWhatWasReadAndGivesUpItsName() {
    CardStore cards;
    MakeFile(Path("BROKEN.QDR"), cards);
    QByteArray whole = Bytes(Path("BROKEN.QDR"));
    QFile file(Path("BROKEN.QDR"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(whole.left(whole.size() - 10));
    file.close();
    Answer(Path("BROKEN.QDR"));
    h.Run(Command::FileOpen);
    QCOMPARE(h.boxes.back(), QString("Error reading file '%1'").arg(Path("BROKEN.QDR")));
    QCOMPARE(h.Text(0, 2), QString("Bob Brown"));  // what was read stays on show
    QCOMPARE(h.Slot(1)->toPlainText(), QString("Bob Brown"));
    // Save does not write the damaged file with the cards that were read.
    QVERIFY(!h.Run(Command::FileSave));
    QCOMPARE(h.files.fileRequests.size(), size_t(2));  // Save As was asked instead
    // The cancelled Save As leaves the truncated file as it was.
    QCOMPARE(Bytes(Path("BROKEN.QDR")), whole.left(whole.size() - 10));
  }

  void missingFileChangesNothing() {
    h.state.CurrentFileName = "KEEP.QDR";
    const QString gone = Path("\xCE\xA9mega GONE.QDR");  // a name beyond Windows-1252 shows as it is
    Answer(gone);
    h.Run(Command::FileOpen);
    // Error code 2 is the errno for a file that does not exist.
    QCOMPARE(h.boxes, QStringList{QString("Error opening file '%1' as input, error code '2'").arg(gone)});
    QCOMPARE(h.state.CurrentFileName, std::string("KEEP.QDR"));
    // The full new-file store is still there.
    QCOMPARE(TotalCardCount(h.store), 27 * 6);
  }

  // The title keeps everything after the last slash, so the colon and backslash in the chosen name
  // stay in it.
  void titleNamesTheFileAfterItsLastSlash() {
    Answer(Path("a:b\\c.QDR"));
    QVERIFY(h.Run(Command::FileSaveAs));
    QCOMPARE(h.window->windowTitle(), QString("Quendry (a:b\\c.QDR)"));
  }

  // Points HOME and XDG_CONFIG_HOME at the temporary folder so that the documents folder becomes
  // its Documents subfolder. Both are restored before any check, because a failing QCOMPARE
  // returns at once.
  void choosersStartInTheDocumentsFolderOrTheOpenFilesOne() {
    const QByteArray home = qgetenv("HOME");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(dir.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(Path("config")));
    QDir(dir.path()).mkpath("Documents");
    h.Run(Command::FileOpen);  // cancelled
    const QString first = h.files.fileRequests.back().directory;
    // The chooser starts in the current file's folder, sub, even though that folder is never
    // created.
    h.state.CurrentFileName = QFile::encodeName(Path("sub/CARDS.QDR")).toStdString();  // named at start
    h.Run(Command::FileSaveAs);
    const QString second = h.files.fileRequests.back().directory;
    qputenv("HOME", home);
    // Unsets the variable again if it was unset before, so later tests see the same environment.
    config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    QCOMPARE(first, Path("Documents"));
    QCOMPARE(second, Path("sub"));
  }

  // A .csv file opens as comma-delimited records, one card per line, filed by first letter: Ann
  // under A (tab 0) and Max under M (tab 12).
  void cardfileAndCommaDelimitedFilesByTheirExtension() {
    QFile csv(Path("people.csv"));
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("\"Ann Lee\",\"Rome\"\r\n\"Max\"\r\n");
    csv.close();
    Answer(Path("people.csv"));
    h.Run(Command::FileOpen);
    QCOMPARE(TabCount(h.store, 0), 1);
    QCOMPARE(TabCount(h.store, 12), 1);
    // Opening a file leaves it unmodified.
    QVERIFY(!h.state.FileModified);
    // Saving it writes it back comma-delimited.
    QTest::keyClicks(h.Slot(0), "X");
    QVERIFY(h.Run(Command::FileSave));
    // The X typed at the start of slot 0 is now a prefix of the first card.
    QVERIFY(Bytes(Path("people.csv")).startsWith("\"XAnn Lee\""));
    // A Cardfile file is written only when the warning is answered Yes.
    Answer(Path("OLD.crd"));
    // Answering No to the warning cancels the Save As, and nothing is written.
    h.answers = {QMessageBox::No};
    QVERIFY(!h.Run(Command::FileSaveAs));
    QVERIFY(h.boxes.back().startsWith("It is strongly recommended to save the file in native .QDR file format."));
    QVERIFY(!QFile::exists(Path("OLD.crd")));
    Answer(Path("OLD.crd"));
    h.answers = {QMessageBox::Yes};
    QVERIFY(h.Run(Command::FileSaveAs));
    // Files with a .crd extension begin with MGC.
    QVERIFY(Bytes(Path("OLD.crd")).startsWith("MGC"));
  }

  // Merges B.QDR, which holds Ann Lee twice in different case plus Carl, into a store whose tab A
  // begins with Ann Lee. The dialog hook reads the confirmation, tries Escape, ticks check box 500
  // only on the first question, and presses Add new.
  void mergeAsksAboutDuplicates() {
    CardStore other;
    AppState look;
    for (const char* text : {"Ann Lee\r\nRome", "ann lee\r\nrome", "Carl"}) SetCardText(*TabAppend(other, 0), text);
    WriteFile(Path("B.QDR"), other, look);
    // Card 1 of tab A becomes a duplicate of the first merged card; ShowPageCards redraws the
    // slots from the store.
    SetCardText(*TabNth(h.store, 0, 1), "Ann Lee\r\nRome");
    h.notebook->ShowPageCards();
    h.state.CurrentFileName = "A.QDR";

    QStringList asked;
    int dialogs = 0;
    h.dialog = [&](QDialog& d) {
      ++dialogs;
      asked << d.windowTitle() << DlgItemAs<QLabel>(&d, 400)->text();
      QTest::keyClick(&d, Qt::Key_Escape);  // no way out but an answer
      // If Escape did close the dialog, the hook reports -1 so the failure shows up.
      if (d.result() != 0) return -1;
      DlgItemAs<QCheckBox>(&d, 500)->setChecked(dialogs == 1);
      DlgItemAs<QPushButton>(&d, 110)->click();  // Add new
      return d.result();
    };
    Answer(Path("B.QDR"));
    QVERIFY(h.Run(Command::FileMerge));
    QCOMPARE(h.files.fileRequests.back().title, QString("File Merge"));
    QCOMPARE(h.files.fileRequests.back().filters.size(), size_t(3));  // Quendry, vCard and contacts CSV files
    QCOMPARE(dialogs, 1);  // the answer held for the second duplicate too
    QCOMPARE(asked, (QStringList{"File Merge Confirmation", "Ann Lee"}));
    // All three cards from B.QDR are counted as merged, duplicates included.
    QCOMPARE(h.Status(), QString("3 business card(s) have been merged"));
    QCOMPARE(h.Text(0, 1), QString("ann lee\r\nrome"));  // each new card went before its duplicate
    QCOMPARE(h.Text(0, 2), QString("Ann Lee\r\nRome"));
    QCOMPARE(h.Text(0, 3), QString("Ann Lee\r\nRome"));
    // Merging keeps the current file's name and marks the file modified.
    QCOMPARE(h.state.CurrentFileName, std::string("A.QDR"));
    QVERIFY(h.state.FileModified);
    // The slot shows \n where the store holds \r\n.
    QCOMPARE(h.Slot(0)->toPlainText(), QString("ann lee\nrome"));
  }
};

QTEST_MAIN(FileMenuTest)
#include "file_menu_test.moc"
