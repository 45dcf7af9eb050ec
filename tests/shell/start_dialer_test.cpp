/*
 * Tests StartDialer, which runs a program named plick with the number it takes from a text. The
 * program is looked for in the given folder first and then on PATH, and the number goes to it as a
 * single argument. Failures are shown in message boxes, which the installed dialog answerer
 * collects. The last test routes the CardDial command and checks which card's text is dialled: the
 * current card's, or the card of a selected contents row.
 */
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/dialogs.h"
#include "platform/qt/qt_user_interface.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "shell/start_dialer.h"
#include "shell/geometry.h"
#include "store/card.h"

namespace {

// A stand-in dialer that writes each argument it gets on a line of its own.
void WriteFakeDialer(const QString& path, const QString& log) {
  // The script writes one line for each argument to the log, so a log with no lines means the
  // program ran with no number.
  QFile script(path);
  script.open(QIODevice::WriteOnly);
  script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n").arg(log).toUtf8());
  script.close();
  // Owner execute permission, so the script can be started directly.
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A log that does not exist yet gives a list that matches no expected one, so QTRY_COMPARE keeps
// polling until the script has written it.
QStringList Arguments(const QString& log) {
  QFile file(log);
  if (!file.open(QIODevice::ReadOnly)) return {"(not started)"};
  return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

}  // namespace

class StartDialerTest : public QObject {
  Q_OBJECT

  QtUserInterface ui{"Quendry"};
  QStringList boxes;
  QTemporaryDir folder;
  // Read when the test object is built, and restored in cleanup after each test points PATH
  // elsewhere.
  QByteArray savedPath = qgetenv("PATH");

 private slots:
  void init() {
    SetUserInterface(&ui);
    boxes.clear();
    // Records each message box text and answers Ok, so no box waits for a user.
    SetDialogAnswerer([this](QDialog& d) {
      if (auto* box = qobject_cast<QMessageBox*>(&d)) boxes << box->text();
      return int(QMessageBox::Ok);
    });
    // PATH leads nowhere, so only a plick in the program folder is found unless a test sets PATH
    // itself.
    qputenv("PATH", "/nonexistent");
    // The folder is shared by all tests, so the script and log of a test before are removed.
    QFile::remove(folder.filePath("plick"));
    QFile::remove(folder.filePath("args"));
  }
  void cleanup() {
    qputenv("PATH", savedPath);
    SetDialogAnswerer({});
    SetUserInterface(nullptr);
  }

  void theNumberIsOneArgumentAndNoShellSeesIt() {
    WriteFakeDialer(folder.filePath("plick"), folder.filePath("args"));
    // The whole text, with its semicolon and $HOME, arrives as one literal argument.
    QVERIFY(StartDialer("555 1234; touch $HOME/x", folder.path()));
    QTRY_COMPARE(Arguments(folder.filePath("args")), QStringList{"555 1234; touch $HOME/x"});

    QFile::remove(folder.filePath("args"));
    QVERIFY(StartDialer("911", folder.path()));  // three characters: no number
    QTRY_VERIFY(QFile::exists(folder.filePath("args")));
    QCOMPARE(Arguments(folder.filePath("args")), QStringList());
    QCOMPARE(boxes, QStringList());
  }

  void onThePathWhenNotBesideTheProgram() {
    QTemporaryDir bin;
    WriteFakeDialer(bin.filePath("plick"), folder.filePath("args"));
    qputenv("PATH", bin.path().toLocal8Bit());
    QVERIFY(StartDialer("555-1234", folder.path()));
    QTRY_COMPARE(Arguments(folder.filePath("args")), QStringList{"555-1234"});
  }

  void failuresAreReported() {
    // With no plick in the folder or on PATH the call fails and shows the not found message.
    QVERIFY(!StartDialer("555-1234", folder.path()));
    QCOMPARE(boxes, QStringList{"File 'plick' is not found"});

    QFile bad(folder.filePath("plick"));  // there, but no program
    bad.open(QIODevice::WriteOnly);
    // These bytes are no program the system can run, so starting the file fails.
    bad.write("\x7f\x01garbage");
    bad.close();
    bad.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    boxes.clear();
    QVERIFY(!StartDialer("555-1234", folder.path()));
    QCOMPARE(boxes, QStringList{"Unable to run Pellick, error code '8'"});  // ENOEXEC
  }

  void command76DialsTheCurrentCard() {
    AppState state;
    CardStore store;
    // Gives every tab six cards, so tab 3 has the card at position 2 and tab 4 has the one at
    // position 5.
    FillNewFile(store, 6);
    MainWindow window(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0)));
    QTemporaryDir bin;
    WriteFakeDialer(bin.filePath("plick"), folder.filePath("args"));
    qputenv("PATH", bin.path().toLocal8Bit());

    state.CurrentTab = 3;
    state.CurrentPage = 1;
    state.CurrentSlot = 1;
    // The dialer receives only 555-1234 from this text.
    SetCardText(*TabNth(store, 3, 2), "Dora\r\nFax: 555-1234, office");
    int focused = 0;
    DialSources sources;
    // Counts how often the command puts the focus on the current card.
    sources.focusCurrentCard = [&] { ++focused; };
    InstallDialCommand(window, state, store, sources);
    QVERIFY(window.RouteCommand(Command::CardDial));
    QTRY_COMPARE(Arguments(folder.filePath("args")), QStringList{"555-1234"});
    QCOMPARE(focused, 1);

    // A selected contents row names the card, in its own tab; the selection in the card
    // window of CurrentSlot belongs to another card and is not read.
    state.ContentsViewShown = true;
    // The space after the area code becomes a hyphen, giving (212)-555-0199.
    SetCardText(*TabNth(store, 4, 5), "Eve (212) 555-0199");
    CardTarget listed{4, 5};
    sources.contentsRowCard = [&listed] { return std::optional<CardTarget>(listed); };
    sources.currentCardSelection = [] { return EditSelection{0, 4}; };
    InstallDialCommand(window, state, store, sources);
    QFile::remove(folder.filePath("args"));
    QVERIFY(window.RouteCommand(Command::CardDial));
    QTRY_COMPARE(Arguments(folder.filePath("args")), QStringList{"(212)-555-0199"});
    // Dialling from a contents row does not focus the current card, so the count stays 1.
    QCOMPARE(focused, 1);

    // Its tab's heading row gives no number.
    listed = {4, 0};
    // Row 0 of the tab is its heading row, so the dialer is started with no argument.
    QFile::remove(folder.filePath("args"));
    QVERIFY(window.RouteCommand(Command::CardDial));
    QTRY_VERIFY(QFile::exists(folder.filePath("args")));
    QCOMPARE(Arguments(folder.filePath("args")), QStringList());
  }
};

QTEST_MAIN(StartDialerTest)
#include "start_dialer_test.moc"
