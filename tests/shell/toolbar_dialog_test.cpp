/*
 * Tests the modeless Configure Toolbar dialog that the options commands open. Its palette has
 * buttons 101 to 121, seven columns of three, and a scroll bar that moves through further columns
 * while the selected place stays put. While the dialog is open, pressing a toolbar button places
 * the selected command there instead of running it. Reset brings back the layout the dialog found,
 * Cancel and Escape restore it and close the dialog, while Close and the title bar keep the
 * placements. The last test carries a layout through the settings file.
 */
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

#include "shell/options_commands.h"
#include "shell/toolbar.h"
#include "shell/toolbar_dialog.h"
#include "view/notebook_harness.h"

class ToolbarDialogTest : public QObject {
  Q_OBJECT

  NotebookHarness h;

  // Null once the dialog is closed and gone, which lets QTRY_VERIFY(!Dialog()) wait for the close.
  FNDLGTBAR* Dialog() const { return h.window->findChild<FNDLGTBAR*>(); }
  QString Help() const { return GetDlgItemText(Dialog(), IDC_TBAR_HELP); }
  void Click(int id) { DlgItemAs<QPushButton>(Dialog(), id)->click(); }
  void PressToolbar(int position) { QTest::mouseClick(h.window->ToolbarButtonAt(position), Qt::LeftButton); }
  // Reads the command the settings hold for a toolbar position.
  Command At(int position) const { return h.state.settings.ToolbarCommands[position]; }

 private slots:
  void init() {
    h.Start();
    InstallOptionsCommands(*h.window, *h.notebook);
  }
  void cleanup() { h.Stop(); }

  void opensOnceOnTheFirstColumns() {
    QVERIFY(h.Run(Command::OptionsToolbar));
    FNDLGTBAR* dialog = Dialog();
    QVERIFY(dialog && dialog->isVisible() && !dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QString("Configure Toolbar"));
    h.Run(Command::OptionsToolbar);  // F7 again: no second dialog
    QCOMPARE(h.window->findChildren<FNDLGTBAR*>().size(), 1);

    // 7 columns of 3: 101..103 down the first column, 104 at the top of the second.
    QCOMPARE(dialog->PaletteCommand(101), Command::FileNew);
    QCOMPARE(dialog->PaletteCommand(103), Command::FileSave);
    QCOMPARE(dialog->PaletteCommand(104), Command::FileSaveAs);
    // Buttons 101 and 103 share a column, 104 starts the next column, and 102 sits below 101.
    QVERIFY(DlgItem(dialog, 101)->x() == DlgItem(dialog, 103)->x());
    QVERIFY(DlgItem(dialog, 104)->x() > DlgItem(dialog, 101)->x());
    QVERIFY(DlgItem(dialog, 102)->y() > DlgItem(dialog, 101)->y());
    QCOMPARE(dialog->SelectedButton(), 101);
    QCOMPARE(Help(), QString("Create a new file"));
    QCOMPARE(GetDlgItemText(dialog, IDC_TBAR_HINT), QString("Click on a button, then select its place on the toolbar"));
    auto* scroll = DlgItemAs<QScrollBar>(dialog, IDC_TBAR_SCROLL);
    QCOMPARE(scroll->minimum(), 0);
    // A scroll of 7 shows columns 7 to 13, so the scroll range ends at 7.
    QCOMPARE(scroll->maximum(), 7);
    QCOMPARE(GetDlgItemText(dialog, IDC_TBAR_CLOSE) + GetDlgItemText(dialog, IDC_TBAR_RESET) +
                 GetDlgItemText(dialog, IDC_TBAR_CANCEL),
             QString("&Close&ResetCa&ncel"));

    Click(IDC_TBAR_CLOSE);
    QTRY_VERIFY(!Dialog());
    // After Close the command opens a new dialog.
    QVERIFY(h.Run(Command::OptionsToolbar));  // closed, it opens again
    QVERIFY(Dialog());
  }

  void scrollingKeepsTheSelectedPlace() {
    h.Run(Command::OptionsToolbar);
    QTest::mouseClick(DlgItem(Dialog(), 105), Qt::LeftButton);  // column 1, middle: Merge
    QCOMPARE(Dialog()->SelectedCommand(), Command::FileMerge);
    QCOMPARE(Help(), QString("Merge another Quendry file with current one"));
    auto* scroll = DlgItemAs<QScrollBar>(Dialog(), IDC_TBAR_SCROLL);
    // One step moves the palette by one column.
    scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Dialog()->Scroll(), 1);
    scroll->setValue(7);  // columns 7 to 13 show
    QCOMPARE(Dialog()->Scroll(), 7);
    // At scroll 7, button 101 is the top of column 7 and button 121 the bottom of column 13.
    QCOMPARE(Dialog()->PaletteCommand(101), Command::ViewExpand);
    QCOMPARE(Dialog()->PaletteCommand(121), Command::HelpAbout);
    scroll->triggerAction(QAbstractSlider::SliderPageStepAdd);  // no column past the last
    QCOMPARE(Dialog()->Scroll(), 7);
    // The selection stays on button 105 while the columns move under it, so the command it shows
    // changes.
    QCOMPARE(Dialog()->SelectedButton(), 105);
    QCOMPARE(Dialog()->SelectedCommand(), Command::ViewFirstPage);  // column 8, middle
    QCOMPARE(Help(), QString("Turn to first page"));
  }

  void toolbarButtonsTakeTheSelectedCommandInsteadOfRunning() {
    h.Run(Command::OptionsToolbar);
    FNDLGTBAR* dialog = Dialog();
    QTest::mouseClick(DlgItem(dialog, 119), Qt::LeftButton);  // column 6, top: Delete
    h.SetText(0, 1, "Keep me");
    h.Slot(0)->setFocus();
    // Both presses place the selected Delete command, so one command can fill two places.
    PressToolbar(2);
    PressToolbar(5);
    QCOMPARE(At(2), Command::CardDelete);
    QCOMPARE(At(5), Command::CardDelete);  // the same command on two places
    QCOMPARE(h.window->ToolbarButtonAt(2)->ButtonCommand(), Command::CardDelete);
    QCOMPARE(h.Text(0, 1), QString("Keep me"));  // nothing ran
    // No message box appears, since no command ran.
    QVERIFY(h.boxes.isEmpty());

    // At scroll 7, button 121 is About.
    dialog->ScrollTo(7);
    QTest::mouseClick(DlgItem(dialog, 121), Qt::LeftButton);  // About
    PressToolbar(0);
    QCOMPARE(At(0), Command::HelpAbout);
    Click(IDC_TBAR_RESET);  // back to what the dialog found, and it stays open
    QCOMPARE(At(0), Command::HelpIndex);
    // Reset brings back the layout the dialog found, including positions 2 and 5.
    QCOMPARE(At(2), Command::FileSave);
    QCOMPARE(At(5), Command::CardDial);
    QCOMPARE(h.window->ToolbarButtonAt(5)->ButtonCommand(), Command::CardDial);
    QVERIFY(Dialog());

    // About is still selected after Reset, so the press places it.
    PressToolbar(1);
    Click(IDC_TBAR_CLOSE);  // Close keeps the placements
    QTRY_VERIFY(!Dialog());
    QCOMPARE(At(1), Command::HelpAbout);

    QVERIFY(!h.window->toolbarDialogPlace);  // the buttons run their commands again
  }

  void cancelAfterSeveralPlacementsRestoresEveryPosition() {
    const auto before = h.state.settings.ToolbarCommands;
    h.Run(Command::OptionsToolbar);
    // At scroll 0, button 101 + position holds the command of palette slot position, which is
    // placed on the same toolbar position.
    for (int position : {0, 3, 7, 13}) {
      QTest::mouseClick(DlgItem(Dialog(), 101 + position), Qt::LeftButton);
      PressToolbar(position);
    }
    // Position 13 took the command of button 114.
    QCOMPARE(At(13), Dialog()->PaletteCommand(114));
    Click(IDC_TBAR_CANCEL);
    QTRY_VERIFY(!Dialog());
    QVERIFY(h.state.settings.ToolbarCommands == before);
    // Positions with no button on the toolbar are skipped.
    for (int position = 0; position < kToolbarPositions; ++position)
      if (ToolbarButton* button = h.window->ToolbarButtonAt(position)) QCOMPARE(button->ButtonCommand(), before[position]);

    // Escape is Cancel; closing from the title bar keeps what was placed.
    h.Run(Command::OptionsToolbar);
    // Without a palette click, button 101 is selected, so the press places FileNew.
    PressToolbar(4);
    QTest::keyClick(Dialog(), Qt::Key_Escape);
    QTRY_VERIFY(!Dialog());
    QCOMPARE(At(4), before[4]);
    h.Run(Command::OptionsToolbar);
    PressToolbar(4);
    // Closing the window like the title bar does keeps the placement.
    Dialog()->close();
    QTRY_VERIFY(!Dialog());
    QCOMPARE(At(4), Command::FileNew);
  }

  void layoutTravelsThroughTheSettingsFile() {
    QTemporaryDir dir;
    const std::string path = dir.filePath("QENDRY.INI").toStdString();
    h.Run(Command::OptionsToolbar);
    // At scroll 5, button 103 is Duplicate.
    Dialog()->ScrollTo(5);
    QTest::mouseClick(DlgItem(Dialog(), 103), Qt::LeftButton);  // Duplicate
    PressToolbar(6);
    Click(IDC_TBAR_CLOSE);
    // The layout written with no window information reads back the same at a different screen
    // size.
    QVERIFY(WriteSettings(h.state.settings, path, {}));
    Settings next;
    ReadSettings(next, path, 1280, 1024);
    QCOMPARE(next.ToolbarCommands[6], Command::CardDuplicate);
    QVERIFY(next.ToolbarCommands == h.state.settings.ToolbarCommands);
  }
};

QTEST_MAIN(ToolbarDialogTest)
#include "toolbar_dialog_test.moc"
