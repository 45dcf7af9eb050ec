/*
 * Drives the print setup dialog and the whole Print command with QtTest. PrintSetupDialogTest
 * opens PrintSetupDialog on a settings object and a last-page variable and reaches its controls by
 * numeric id. It then checks what Apply, Print and Cancel leave in both; init resets the settings
 * before each test and cleanup destroys the dialog. PrintCommandTest routes FilePrint through a
 * main window, answers the dialogs through installed answerers and reads the printed PDF back with
 * external tools.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "outside/tab_dialog.h"
#include "platform/qt/common_dialogs.h"
#include "platform/qt/dialogs.h"
#include "print/print_commands.h"
#include "print/print_setup_dialog.h"
#include "recording_ui.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "store/card.h"

class PrintSetupDialogTest : public QObject {
  Q_OBJECT
  PrintSettings settings;
  int lastPage = 0;
  std::unique_ptr<PrintSetupDialog> dialog;

  // The dialog opens on the given page and, on closing, stores the page it was on in lastPage.
  void Open(int page = 0) {
    lastPage = page;
    dialog = std::make_unique<PrintSetupDialog>(settings, lastPage, DefaultCardFont(), true, nullptr, nullptr);
    dialog->show();
  }
  QString Text(int id) { return GetDlgItemText(dialog.get(), id); }
  void Set(int id, const QString& text) { SetDlgItemText(dialog.get(), id, text); }
  // Index 0 is inches and 1 is centimetres, as the converted fields show.
  void ChooseUnit(int unit) {
    auto* units = DlgItemAs<QComboBox>(dialog.get(), 45);
    units->setCurrentIndex(unit);
    units->hidePopup();  // the choice counts when the drop-down closes
  }
  void Press(int id) { DlgItemAs<QPushButton>(dialog.get(), id)->click(); }

 private slots:
  void init() { settings = PrintSettings(); }
  void cleanup() { dialog.reset(); }

  void opensWithTheSettingsAndTheCardFont() {
    settings.contents = 3;
    settings.range = RangeTab;
    Open(2);
    QCOMPARE(TabDlgCurrentPage(dialog.get()), 2);
    // Button 20 reads Print on this page and Apply on page 0, where the units box is also hidden.
    QCOMPARE(Text(20), QString("&Print"));
    QVERIFY(DlgItem(dialog.get(), 40)->isVisible());
    QVERIFY(IsDlgButtonChecked(dialog.get(), 90));
    QVERIFY(IsDlgButtonChecked(dialog.get(), 55));
    QCOMPARE(Text(100), QString("3"));
    QCOMPARE(Text(110), QString("Arial 11pts, regular"));
    QCOMPARE(Text(250), QString("Arial 11pts, regular"));
    QVERIFY(IsDlgButtonChecked(dialog.get(), 116));
    QCOMPARE(Text(230), QString("4.00"));
    TabDlgShowPage(dialog.get(), 0);
    DlgItemAs<QTabWidget>(dialog.get(), 10)->setCurrentIndex(3);
    DlgItemAs<QTabWidget>(dialog.get(), 10)->setCurrentIndex(0);
    QCOMPARE(Text(20), QString("Appl&y"));
    QVERIFY(!DlgItem(dialog.get(), 45)->isVisible());
  }

  void unitChangesConvertTheFields() {
    Open(1);
    ChooseUnit(1);
    QCOMPARE(Text(170), QString("1.91"));
    QCOMPARE(Text(230), QString("10.16"));
    ChooseUnit(1);  // no change, no conversion
    QCOMPARE(Text(170), QString("1.91"));
    ChooseUnit(0);
    QCOMPARE(Text(170), QString("0.75"));
    dialog.reset();

    settings.units = UnitsCm;
    Open(1);
    // Opening in centimetres formats the stored 0.75 inch without exact rounding, hence 1.90
    // rather than the 1.91 reached by switching.
    QCOMPARE(Text(170), QString("1.90"));
  }

  void applyStoresClampedOptionsAndPrintsNothing() {
    Open(0);
    Set(170, "12");
    Set(160, "-1");
    Set(180, "abc");
    CheckDlgButton(dialog.get(), 90, true);
    Set(100, "");
    CheckDlgButton(dialog.get(), 115, true);
    Press(20);
    // Apply stores the fields and closes with result 0, printing nothing.
    QCOMPARE(dialog->result(), 0);
    QVERIFY(!dialog->isVisible());
    // 12 clamps to 9.99, while -1 and abc both become 0.
    QCOMPARE(settings.marginLeft, 9.99f);
    QCOMPARE(settings.marginTop, 0.0f);
    QCOMPARE(settings.marginRight, 0.0f);
    // An empty contents field is stored as 1.
    QCOMPARE(settings.contents, std::int16_t(1));
    QCOMPARE(settings.options, std::int16_t(SkipEmptyLines | FirstLineUppercase));
    QCOMPARE(lastPage, 0);
  }

  void labelCheckKeepsTheDialogOpen() {
    Open(3);
    Set(300, "2");
    Set(320, "3");
    Set(260, "2.5");
    TabDlgShowPage(dialog.get(), 1);
    Press(20);
    // The label check fails here: the dialog stays open, returns to page 3 and focuses field 320,
    // yet rows and width are already stored.
    QVERIFY(dialog->isVisible());
    QCOMPARE(TabDlgCurrentPage(dialog.get()), 3);
    QCOMPARE(dialog->focusWidget(), DlgItem(dialog.get(), 320));
    QCOMPARE(settings.labelRows, std::int16_t(2));
    QCOMPARE(settings.labelWidth, 2.5f);

    Set(300, "0");
    Set(320, "0");
    Set(330, "0");
    Set(310, "0");
    Press(20);
    // With every field at 0 the check passes and the dialog closes with result 3, the page it was
    // on.
    QCOMPARE(dialog->result(), 3);
    QCOMPARE(lastPage, 3);
  }

  void returnAddressClearedKeepsTheOldAndCancelDropsEdits() {
    SetReturnAddress(settings, "Ann\r\n\r\nLyon");
    Open(2);
    auto* address = DlgItemAs<QPlainTextEdit>(dialog.get(), 200);
    // Stored CRLF breaks show as plain newlines in the editor.
    QCOMPARE(address->toPlainText(), QString("Ann\n\nLyon"));
    address->setPlainText("");
    Press(20);
    // An emptied address leaves the stored one in place.
    QCOMPARE(QString::fromStdString(std::string(ReturnAddressText(settings))), QString("Ann\r\n\r\nLyon"));

    Open(2);
    DlgItemAs<QPlainTextEdit>(dialog.get(), 200)->setPlainText("Bo\nRome");
    Set(210, "1");
    Press(30);
    QCOMPARE(dialog->result(), 0);
    // Cancel, button 30, closes with result 0 and keeps both the address and the from-left value.
    QCOMPARE(QString::fromStdString(std::string(ReturnAddressText(settings))), QString("Ann\r\n\r\nLyon"));
    QCOMPARE(settings.fromLeft, 0.5f);
  }
};

// The Print command as a whole, on a machine without a printer (the test points the print
// system at a server that does not exist).
class PrintCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void emptyFileSaysNothingToPrintWhateverTheAnswer() {
    AppState state;
    CardStore store;
    MainWindow window(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0)));
    InstallPrintCommands(window, state, store);
    RecordingUi ui;
    for (int answer : {0, 1}) {
      SetDialogAnswerer([answer](QDialog&) { return answer; });
      window.RouteCommand(Command::FilePrint);
    }
    SetDialogAnswerer({});
    // One status per run, whichever answer the dialog gives.
    QCOMPARE(ui.statuses, (std::vector<std::string>{"Nothing to print...", "Nothing to print..."}));
  }

  void printsIntoAPdfFileWithoutAPrinter() {
    QTemporaryDir folder;
    AppState state;
    state.CurrentFileName = (folder.path() + "/FRIENDS.QDR").toStdString();
    CardStore store;
    SetCardText(*TabAppend(store, 0), "Alice Smith\r\n12 Elm St");
    SetCardText(*TabAppend(store, 1), "Bob & Co");
    state.Print.range = RangeFile;
    MainWindow window(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0)));
    InstallPrintCommands(window, state, store);
    RecordingUi ui;
    CommonDialogAnswers answers;
    const QString pdf = folder.path() + "/out.pdf";
    answers.files.push_back(FileDialogAnswer{pdf});
    SetCommonDialogAnswers(&answers);
    SetDialogAnswerer([](QDialog& d) {
      // Page 1 makes button 20 Print rather than Apply, and the answerer returns the dialog's
      // result.
      TabDlgShowPage(&d, 1);
      DlgItemAs<QPushButton>(&d, 20)->click();
      return d.result();
    });
    window.RouteCommand(Command::FilePrint);
    SetDialogAnswerer({});
    SetCommonDialogAnswers(nullptr);
    QCOMPARE(answers.fileRequests.size(), size_t(1));
    // The suggested output name comes from the current file name with a .pdf extension.
    QVERIFY(answers.fileRequests[0].directory.endsWith("/FRIENDS.pdf"));
    QVERIFY(window.isEnabled());
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished());
    // Form feeds and empty lines are dropped, so page breaks and the gap between cards don't count
    // as lines.
    const QStringList lines = QString::fromUtf8(text.readAllStandardOutput()).remove('\f').split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].trimmed(), QString("Alice Smith"));
    QCOMPARE(lines[1].trimmed(), QString("12 Elm St"));
    QCOMPARE(lines[2].trimmed(), QString("Bob & Co"));
    QProcess info;
    info.start("pdfinfo", {pdf});
    QVERIFY(info.waitForFinished());
    // The PDF carries Record as its title, the same document name the record tests see in
    // StartDoc.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Title: +Record")));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PrintSetupDialogTest dialog;
  PrintCommandTest command;
  // Both suites run before their results are OR-ed, so a failure in either gives a nonzero exit
  // code.
  return QTest::qExec(&dialog, argc, argv) | QTest::qExec(&command, argc, argv);
}

#include "print_setup_dialog_test.moc"
