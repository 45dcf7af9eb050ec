/*
 * Tests the Preferences dialog that the options commands open on a started NotebookHarness. The
 * tests check that the controls show the current settings, that Ok stores them and Cancel drops
 * them, and that the cards-per-page check keeps the dialog open. Further tests check which
 * settings take effect at once and which reach the next command that uses them. The Preferences
 * helper puts a callback into the harness; the callback fills the dialog, presses a button and
 * records the dialog's result. init starts the harness and installs the commands before each test,
 * and cleanup stops it and unregisters Ctl3d.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include "outside/ctl3d.h"
#include "outside/tab_dialog.h"
#include "shell/options_commands.h"
#include "shell/preferences_dialog.h"
#include "view/notebook_harness.h"

namespace {

// Pairs each check box id with its expected label and a pointer to the Settings member it edits,
// so one loop can read and flip every setting through s.*setting.
struct CheckCase {
  int id;
  const char* label;
  bool Settings::*setting;
};

// Every check box with its label and setting, page by page.
const CheckCase kChecks[] = {
    {IDC_PREF_EXPLODING, "&Exploding dialogs", &Settings::ExplodingDialogs},
    {IDC_PREF_3D, "3&D dialogs", &Settings::ThreeDDialogs},
    {IDC_PREF_PAGE_TURNS, "Show page &turns", &Settings::ShowPageTurns},
    {IDC_PREF_SCROLLABLE, "&Scrollable cards", &Settings::ScrollableCards},
    {IDC_PREF_CONTENTS_VIEW, "Initial contents &view", &Settings::InitialContentsView},
    {IDC_PREF_ON_TOP, "Alwa&ys on top", &Settings::AlwaysOnTop},
    {IDC_PREF_BACKUP, "Create &backup file", &Settings::CreateBackup},
    {IDC_PREF_AUTO_LOAD, "&Auto load last saved file", &Settings::AutoLoadLastFile},
    {IDC_PREF_DUPLICATE, "Du&plicate attachments", &Settings::DuplicateAttachments},
    {IDC_PREF_LAST_NAME_SORT, "\"&Last name\" sort", &Settings::LastNameSort},
    {IDC_PREF_CONFIRM_DELETE, "Con&firm card deletion", &Settings::ConfirmDeletion},
    {IDC_PREF_EXPORT_NO_QUOTES, "No &quotation marks", &Settings::CsvExportNoQuotes},
    {IDC_PREF_STORE_INDEX, "Store &index text", &Settings::StoreIndexText},
    {IDC_PREF_SKIP_HEADER, "S&kip header record", &Settings::CsvSkipHeader},
    {IDC_PREF_IMPORT_NO_QUOTES, "&No quotation marks", &Settings::CsvImportNoQuotes},
};

// Returns the whole file, or an empty array when the file cannot be opened, so a file that was
// never written fails the startsWith check instead of stopping the test.
QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class PreferencesTest : public QObject {
  Q_OBJECT

  NotebookHarness h;
  // Holds the CSV files of the exchange test; QTemporaryDir removes the folder with its contents
  // when the test object is destroyed.
  QTemporaryDir dir;

  QString Path(const char* name) const { return dir.filePath(name); }

  // Runs command 52 with the dialog answered by `fill`, then Ok (or `button`); the dialog's
  // result, -1 when it did not open.
  int Preferences(const std::function<void(QDialog&)>& fill, int button = IDC_PREF_OK) {
    // Stays -1 when the command never calls the harness's dialog hook, which tells a dialog that
    // did not open apart from any QDialog result.
    int result = -1;
    // The hook captures fill and result by reference, so it is cleared right after the run and is
    // never called once this frame is gone.
    h.dialog = [&](QDialog& d) {
      fill(d);
      DlgItemAs<QPushButton>(&d, button)->click();
      // When Ok is refused the dialog stays open and result() keeps its unset value, which equals
      // QDialog::Rejected.
      return result = d.result();
    };
    h.Run(Command::OptionsPreferences);
    h.dialog = nullptr;
    return result;
  }
  // Goes through CheckDlgButton as the dialog's own code would, so for the index radio buttons the
  // others in the group go out as well.
  static void Check(QDialog& d, int id, bool on) { CheckDlgButton(&d, id, on); }

 private slots:
  // Start must come first, because installing the options commands needs the harness's window and
  // notebook.
  void init() {
    h.Start();
    InstallOptionsCommands(*h.window, *h.notebook);
  }
  void cleanup() {
    h.Stop();
    // A test that turned 3D dialogs on leaves Ctl3d registered, so it is unregistered here to keep
    // each test's start the same.
    Ctl3dUnregister();
  }

  void controlsShowTheSettingsAndOkStoresThem() {
    Settings& s = h.state.settings;
    s.CrdExportIndex = CrdIndexNone;
    s.CsvImportDelimiter = CsvTab;
    s.CsvExportDelimiter = CsvSemicolon;
    s.InitialAllocation = 12;
    // Even entries on and odd ones off, so each toggle below changes the value and the result is
    // checked as i % 2 != 0.
    for (int i = 0; i < int(std::size(kChecks)); ++i) s.*kChecks[i].setting = i % 2 == 0;
    const int result = Preferences([&](QDialog& d) {
      auto* pages = DlgItemAs<QTabWidget>(&d, IDC_PREF_PAGES);
      QCOMPARE(pages->count(), 4);
      QCOMPARE(pages->tabText(0) + pages->tabText(1) + pages->tabText(2) + pages->tabText(3),
               QString("DisplayGeneralFile ExportFile Import"));
      // PreferencesPage starts at 0, so the first opening shows the Display page.
      QCOMPARE(TabDlgCurrentPage(&d), int(PrefDisplayPage));
      for (const CheckCase& c : kChecks) {
        auto* box = DlgItemAs<QCheckBox>(&d, c.id);
        QVERIFY2(box, c.label);
        QCOMPARE(box->text(), QString(c.label));
        QCOMPARE(box->isChecked(), s.*c.setting);
        box->toggle();
      }
      // CardsPerPage is not set here, so it shows its built-in 3; a length of 1 allows only one
      // digit.
      QCOMPARE(DlgItemAs<QLineEdit>(&d, IDC_PREF_CARDS_PER_PAGE)->text(), QString("3"));
      QCOMPARE(DlgItemAs<QLineEdit>(&d, IDC_PREF_CARDS_PER_PAGE)->maxLength(), 1);
      QCOMPARE(DlgItemAs<QLineEdit>(&d, IDC_PREF_INITIAL_CARDS)->text(), QString("12"));
      QCOMPARE(DlgItemAs<QLineEdit>(&d, IDC_PREF_INITIAL_CARDS)->maxLength(), 2);
      auto* imports = DlgItemAs<QComboBox>(&d, IDC_PREF_IMPORT_DELIMITER);
      // The items run comma, tab, semicolon, the same order as the Csv values that are used as
      // combo indexes below.
      QCOMPARE(imports->itemText(0) + imports->itemText(1) + imports->itemText(2), QString("commatabsemicolon"));
      QCOMPARE(imports->currentIndex(), int(CsvTab));
      QCOMPARE(DlgItemAs<QComboBox>(&d, IDC_PREF_EXPORT_DELIMITER)->currentIndex(), int(CsvSemicolon));
      QVERIFY(IsDlgButtonChecked(&d, IDC_PREF_CRD_NONE));
      QCOMPARE(DlgItemAs<QRadioButton>(&d, IDC_PREF_CRD_NUMBER)->text(), QString("Index as card n&umber"));
      Check(d, IDC_PREF_CRD_NUMBER, true);  // the other two go out
      QVERIFY(!IsDlgButtonChecked(&d, IDC_PREF_CRD_NONE));
      DlgItemAs<QComboBox>(&d, IDC_PREF_IMPORT_DELIMITER)->setCurrentIndex(CsvComma);
      DlgItemAs<QComboBox>(&d, IDC_PREF_EXPORT_DELIMITER)->setCurrentIndex(CsvTab);
      SetDlgItemText(&d, IDC_PREF_INITIAL_CARDS, "");  // empty stores 0
      // The page shown when Ok is pressed is the one stored in PreferencesPage.
      TabDlgShowPage(&d, PrefExportPage);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    // Every setting was toggled in the dialog, so each one now holds the opposite of the value it
    // was given.
    for (int i = 0; i < int(std::size(kChecks)); ++i) QCOMPARE(s.*kChecks[i].setting, i % 2 != 0);
    QCOMPARE(s.CrdExportIndex, int(CrdIndexNumber));
    QCOMPARE(s.CsvImportDelimiter, int(CsvComma));
    QCOMPARE(s.CsvExportDelimiter, int(CsvTab));
    QCOMPARE(s.InitialAllocation, 0);
    QCOMPARE(h.state.PreferencesPage, int(PrefExportPage));

    // Opened again on that page; Cancel stores nothing and keeps the page.
    const Settings kept = s;
    // Cancel after toggling every box, typing 1 cards a page and moving to the Import page must
    // leave the settings and the stored page as they were.
    QCOMPARE(Preferences([](QDialog& d) {
               QCOMPARE(TabDlgCurrentPage(&d), int(PrefExportPage));
               for (const CheckCase& c : kChecks) DlgItemAs<QCheckBox>(&d, c.id)->toggle();
               SetDlgItemText(&d, IDC_PREF_CARDS_PER_PAGE, "1");
               TabDlgShowPage(&d, PrefImportPage);
             }, IDC_PREF_CANCEL),
             int(QDialog::Rejected));
    for (const CheckCase& c : kChecks) QCOMPARE(s.*c.setting, kept.*c.setting);
    // Still the built-in 3: the 1 typed before Cancel was not stored.
    QCOMPARE(s.CardsPerPage, 3);
    QCOMPARE(h.state.PreferencesPage, int(PrefExportPage));
  }

  void cardsOnPageOutsideOneToThreeKeepsTheDialogOpen() {
    Settings& s = h.state.settings;
    // One value above the range, one below it and an empty field; each of them must block Ok.
    for (const char* refused : {"4", "0", ""}) {
      int focused = -1;
      int page = -1;
      const int result = Preferences([&](QDialog& d) {
        // Shown, so that focusWidget and isVisible reflect what the refused Ok did.
        d.show();
        TabDlgShowPage(&d, PrefGeneralPage);
        SetDlgItemText(&d, IDC_PREF_INITIAL_CARDS, "9");
        SetDlgItemText(&d, IDC_PREF_CARDS_PER_PAGE, refused);
        // Refused: the dialog stays open and moves the focus to the field, so the helper's own Ok
        // click after fill is refused again and the result stays Rejected.
        DlgItemAs<QPushButton>(&d, IDC_PREF_OK)->click();
        focused = DlgItemId(d.focusWidget());
        page = TabDlgCurrentPage(&d);
        QVERIFY(d.isVisible());
        // The refused Ok does not close the dialog, so it is hidden here.
        d.hide();
      });
      QCOMPARE(result, int(QDialog::Rejected));
      QCOMPARE(focused, int(IDC_PREF_CARDS_PER_PAGE));
      QCOMPARE(page, int(PrefDisplayPage));  // brought forward so that the focus can reach it
      // The 9 typed into the initial cards field is not stored either; a refused Ok stores
      // nothing, and 6 stays.
      QCOMPARE(s.InitialAllocation, 6);
      // The page is not stored either, although General was shown.
      QCOMPARE(h.state.PreferencesPage, 0);
    }

    // 2 from the General page stores everything and lays the notebook out with two cards a page.
    QCOMPARE(Preferences([](QDialog& d) {
               TabDlgShowPage(&d, PrefGeneralPage);
               SetDlgItemText(&d, IDC_PREF_INITIAL_CARDS, "9");
               SetDlgItemText(&d, IDC_PREF_CARDS_PER_PAGE, "2");
             }),
             int(QDialog::Accepted));
    QCOMPARE(s.CardsPerPage, 2);
    QCOMPARE(s.InitialAllocation, 9);
    QCOMPARE(h.state.PreferencesPage, int(PrefGeneralPage));
    // With two cards a page four slots are shown, and slot 3 sits where CardPlace puts position 3
    // for two cards a page.
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2, 3}));
    QCOMPARE(h.Slot(3)->geometry(), h.notebook->CardPlace(3, 2));
  }

  void screenSettingsTakeEffectAtOnce() {
    Settings& s = h.state.settings;
    // ThreeDDialogs is on by default, so applying it registers Ctl3d before the dialog opens.
    ApplyThreeDDialogs(s.ThreeDDialogs);
    QVERIFY(Ctl3dRegistered());
    Preferences([](QDialog& d) {
      // The dialog takes the 3D look while Ctl3d is registered.
      QVERIFY(HasCtl3dLook(&d));
      Check(d, IDC_PREF_SCROLLABLE, true);
      Check(d, IDC_PREF_ON_TOP, true);
      Check(d, IDC_PREF_3D, false);
    });
    // Ok applies all three settings at once: the scroll bars, the always-on-top flag with its menu
    // check, and the Ctl3d registration.
    QVERIFY(s.ScrollableCards);
    QCOMPARE(h.Slot(0)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(s.AlwaysOnTop);
    QVERIFY(h.window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(h.window->MenuAction(Command::AlwaysOnTop)->isChecked());
    QVERIFY(!s.ThreeDDialogs);
    QVERIFY(!Ctl3dRegistered());

    // Opened with Ctl3d unregistered, the dialog has no 3D look; this run turns the three settings
    // back.
    Preferences([](QDialog& d) {
      QVERIFY(!HasCtl3dLook(&d));
      Check(d, IDC_PREF_SCROLLABLE, false);
      Check(d, IDC_PREF_ON_TOP, false);
      Check(d, IDC_PREF_3D, true);
    });
    QCOMPARE(h.Slot(0)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!(h.window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(!h.window->MenuAction(Command::AlwaysOnTop)->isChecked());
    QVERIFY(s.ThreeDDialogs);
    QVERIFY(Ctl3dRegistered());
    // A third opening shows that registering again gives later dialogs the 3D look.
    Preferences([](QDialog& d) { QVERIFY(HasCtl3dLook(&d)); });
  }

  void displayAndGeneralSettingsReachTheirNextUse() {
    // Hands the dialogs a pointer to the live setting, so the Ok below reaches the next dialog; it
    // is reset to nullptr so no pointer into this harness outlives the test.
    SetExplodingDialogsSetting(&h.state.settings.ExplodingDialogs);
    Preferences([](QDialog& d) {
      Check(d, IDC_PREF_EXPLODING, true);
      Check(d, IDC_PREF_PAGE_TURNS, false);
      Check(d, IDC_PREF_CONFIRM_DELETE, false);
      Check(d, IDC_PREF_LAST_NAME_SORT, true);
      SetDlgItemText(&d, IDC_PREF_INITIAL_CARDS, "2");
    });
    // Counts the outlines drawn before the Information dialog, so the check below sees only the
    // outlines of that dialog.
    int outlines = OutlinesDrawn();
    h.Run(Command::OptionsInformation);  // the next dialog opens and closes with outlines
    QVERIFY(OutlinesDrawn() > outlines);
    SetExplodingDialogsSetting(nullptr);

    const int turns = h.notebook->PageTurnsDrawn();
    h.Run(Command::ViewNextPage);
    // With page turns off, turning the page draws no page turn.
    QCOMPARE(h.notebook->PageTurnsDrawn(), turns);

    h.SetText(0, 1, "Ann Bell");
    h.SetText(0, 2, "Al Zorn");
    h.Run(Command::FileSort);  // by last name: Bell files under B, Zorn under Z
    QCOMPARE(h.Text(1, 1), QString("Ann Bell"));
    QCOMPARE(h.Text(25, 1), QString("Al Zorn"));

    h.notebook->TurnTo(1, 1);
    h.Slot(0)->setFocus();
    h.Run(Command::CardDelete);  // no question
    // No question was asked, and the card in slot 0 of the notebook is gone.
    QVERIFY(h.boxes.isEmpty());
    QCOMPARE(h.Text(1, 1), QString(""));

    // The answer given to the message box that FileNew shows.
    h.answers = {QMessageBox::No};
    QVERIFY(h.Run(Command::FileNew));
    // The initial cards value of 2 stored earlier gives every tab of the new file two cards.
    for (int tab = 0; tab < kTabCount; ++tab) QCOMPARE(int(TabCount(h.store, tab)), 2);
  }

  // Export with semicolons and no quotes; import with tabs, no quotes and the first record
  // skipped.
  void exchangeSettingsReachTheNextImportAndExport() {
    Preferences([](QDialog& d) {
      Check(d, IDC_PREF_EXPORT_NO_QUOTES, true);
      DlgItemAs<QComboBox>(&d, IDC_PREF_EXPORT_DELIMITER)->setCurrentIndex(CsvSemicolon);
      Check(d, IDC_PREF_SKIP_HEADER, true);
      Check(d, IDC_PREF_IMPORT_NO_QUOTES, true);
      DlgItemAs<QComboBox>(&d, IDC_PREF_IMPORT_DELIMITER)->setCurrentIndex(CsvTab);
    });
    // The line break inside the card text splits it into two fields, so the file starts with
    // Ann;Boston and has no quotes.
    h.SetText(0, 1, "Ann\r\nBoston");
    h.files.files.push_back(FileDialogAnswer{Path("OUT.CSV")});
    QVERIFY(h.Run(Command::FileSaveAs));
    QVERIFY(Bytes(Path("OUT.CSV")).startsWith("Ann;Boston"));

    // Cleared, so opening a file does not first ask about saving the current one.
    h.state.FileModified = false;
    QFile in(Path("IN.CSV"));
    QVERIFY(in.open(QIODevice::WriteOnly));
    // The first line is the header record, which the import skips.
    in.write("name\tcity\r\nZed\tRome\r\n");
    in.close();
    h.files.files.push_back(FileDialogAnswer{Path("IN.CSV")});
    h.Run(Command::FileOpen);
    // The imported fields are joined by line breaks, and the card files under Z, in tab 25.
    QCOMPARE(h.Text(25, 1), QString("Zed\r\nRome"));
    // Only one card came in, because the header record was skipped.
    QCOMPARE(int(TotalCardCount(h.store)), 1);
  }
};

QTEST_MAIN(PreferencesTest)
#include "preferences_test.moc"
