/*
 * Drives the Information dialog through NotebookHarness. Fields installs a dialog hook that reads
 * each field by id and presses OK, then runs the command. The test checks a new file's fields, and
 * how the name, version and last-saved fields change after its first Save As.
 */
#include <QPushButton>
#include <QTemporaryDir>

#include "shell/information_dialog.h"
#include "shell/options_commands.h"
#include "view/notebook_harness.h"

class InformationDialogTest : public QObject {
  Q_OBJECT

  NotebookHarness h;

  // Runs command 53 and reads every field, by id from 100 to 170.
  QStringList Fields() {
    QStringList fields;
    h.dialog = [&fields](QDialog& d) {
      // Ids step by 10, so the eight fields come back in order: name, version, last saved, cards,
      // attachments, system, memory, resources.
      for (int id = IDC_INFO_FILE_NAME; id <= IDC_INFO_FREE_RESOURCES; id += 10) fields << GetDlgItemText(&d, id);
      DlgItemAs<QPushButton>(&d, IDC_INFO_OK)->click();
      return d.result();
    };
    h.Run(Command::OptionsInformation);
    return fields;
  }

 private slots:
  void init() {
    h.Start();
    InstallOptionsCommands(*h.window, *h.notebook);
  }
  void cleanup() { h.Stop(); }

  void newFileThenItsFirstSave() {
    h.SetText(0, 1, "Ann");
    TabNth(h.store, 0, 2)->Notes = "call back";
    QStringList fields = Fields();
    // 162 is 27 tabs of 6 cards in a new file.
    QCOMPARE(fields.mid(0, 5), (QStringList{"UNTITLED.QDR", "v3.1", "to be set upon saving", "162", "1"}));
    QVERIFY(fields[5].endsWith(" CPU, offscreen session"));
    QVERIFY(fields[6].endsWith("K bytes"));

    QTemporaryDir dir;
    const QString path = dir.filePath("CARDS.QDR");
    h.files.files.push_back(FileDialogAnswer{path});
    // The save time must be at or after this moment, and the dialog shows it through
    // SavedTimeText.
    const auto before = std::time(nullptr);
    QVERIFY(h.Run(Command::FileSaveAs));
    fields = Fields();
    QCOMPARE(fields[0], path);
    QCOMPARE(fields[1], QString("%1.%2").arg(h.state.Header.VersionMajor).arg(h.state.Header.VersionMinor));
    QVERIFY(h.state.Header.SavedTime >= before);
    QCOMPARE(fields[2], QString::fromStdString(SavedTimeText(h.state.Header.SavedTime)));
  }
};

QTEST_MAIN(InformationDialogTest)
#include "information_dialog_test.moc"
