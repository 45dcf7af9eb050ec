/*
 * Drives the Qt DialerWindow through its buttons, accelerators, menu and modal dialogs. The modem
 * is a ScriptedPort and settings live in a temporary config directory. init builds a fresh window
 * each case over the same settings and port members. The window reads and writes those settings
 * directly: the tests edit settings and see the window follow, and click the window and check
 * settings. Every modal dialog goes through SetDialogAnswerer, which logs the dialog's object name
 * and any message-box text and answers Ok unless a case installs its own answerer. Status text
 * from the user interface is routed into the window's status line. cleanup undoes all of this in
 * reverse order.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>

#include <memory>

#include "dialer/dialer_setup.h"
#include "dialer/dialer_window.h"
#include "dialer/help_window.h"
#include "dialer/scripted_port.h"
#include "platform/profile.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_user_interface.h"

namespace {

// Looks up a control by item id as a push button. Click sends a left mouse click to it.
QPushButton* Button(const QWidget* window, int id) { return DlgItemAs<QPushButton>(window, id); }
void Click(const QWidget* window, int id) { QTest::mouseClick(Button(window, id), Qt::LeftButton); }

}  // namespace

class DialerWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir config;
  QtUserInterface ui{"Pellick"};
  // The user interface that was active before init, restored in cleanup.
  UserInterface* previousUi = nullptr;
  DialerSettings settings;
  ScriptedPort port;
  std::unique_ptr<DialerWindow> window;
  // Message-box texts seen by the default answerer, in order.
  QStringList boxes;
  QStringList dialogs;  // object names of the dialogs that opened

  // Runs `script` once, as soon as the dial in progress reaches its talk phase.
  void DuringTheCall(std::function<void()> script) {
    // The timer is parented to the window, so it is deleted with the window even if the call never
    // starts.
    auto* poll = new QTimer(window.get());
    // The dial blocks inside its wait, but the wait keeps dispatching events. This is what lets
    // the 5 ms poll fire mid-call.
    connect(poll, &QTimer::timeout, window.get(), [this, poll, script] {
      if (!window->Call().CallInProgress) return;
      poll->deleteLater();
      // The timer is stopped as well as scheduled for deletion, so no later timeout runs the
      // script a second time before it is deleted.
      poll->stop();
      script();
    });
    poll->start(5);
  }

  QString Status() const { return GetDlgItemText(window.get(), kStatusLine); }
  QString NumberBox() const { return GetDlgItemText(window.get(), kNumberBox); }

 private slots:
  void init() {
    qputenv("QUENDRY_CONFIG_DIR", config.path().toLocal8Bit());
    previousUi = SetUserInterface(&ui);
    // Settings and port are reset before the window is built, because the window is constructed
    // over these two members.
    settings = DialerSettings{};
    port = ScriptedPort{};
    boxes.clear();
    dialogs.clear();
    window = std::make_unique<DialerWindow>(settings, port);
    window->SetClockSpeed(20);
    // Status text from the user interface is forwarded to the window's status line, so Status()
    // shows what the dialer reports.
    ui.statusText = [this](const QString& text) { window->SetStatusText(text); };
    SetDialogAnswerer([this](QDialog& d) {
      dialogs << d.objectName();
      if (auto* box = qobject_cast<QMessageBox*>(&d)) boxes << box->text();
      return int(QMessageBox::Ok);
    });
  }
  // The answerer and the status hook both capture `this` and use the window. They are cleared
  // before or right after the window goes, and the earlier user interface comes back last.
  void cleanup() {
    SetDialogAnswerer({});
    window.reset();
    ui.statusText = nullptr;
    SetUserInterface(previousUi);
  }

  void keypadAndAcceleratorsFillTheNumberBox() {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    SetDlgItemText(window.get(), kNumberBox, "12345678901234567890");
    Click(window.get(), 105);
    // The box is cut to fifteen characters and the key added. Alt+0 then cuts 1234567890123455
    // back to fifteen characters and adds 0, giving 1234567890123450.
    QCOMPARE(NumberBox(), QString("1234567890123455"));
    QTest::keyClick(window.get(), Qt::Key_0, Qt::AltModifier);
    QCOMPARE(NumberBox(), QString("1234567890123450"));
    Click(window.get(), kClearCommand);
    Click(window.get(), kKeyStar);
    Click(window.get(), kKeyHash);
    QCOMPARE(NumberBox(), QString("*#"));
    Click(window.get(), kClearCommand);
    // Typed and inserted text are both shown in capitals.
    QTest::keyClicks(DlgItem(window.get(), kNumberBox), "jos");
    DlgItemAs<QLineEdit>(window.get(), kNumberBox)->insert(QString::fromUtf8("é strauß"));
    // The box is upper case by the code page's rule: é has its capital, ß none.
    QCOMPARE(NumberBox(), QString::fromUtf8("JOSÉ STRAUß"));
    // Alt+T is Always on top, not the Talk button's letter.
    QTest::keyClick(window.get(), Qt::Key_T, Qt::AltModifier);
    QVERIFY(settings.OnTop);
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
  }

  void pagesTurnAroundAndShowTheirColours() {
    settings.Pages[1].Names[0] = "Rosa";
    // Starting on the last page, Next wraps to page index 0, labelled "Page 1 of 10", and Previous
    // wraps back to "Page 10 of 10".
    settings.CurPage = 9;
    window->ShowSpeedDialPage(9);
    Click(window.get(), kNextPageCommand);
    QCOMPARE(settings.CurPage, std::int16_t(0));
    QCOMPARE(GetDlgItemText(window.get(), kPageCommand), QString("Page 1 of 10"));
    Click(window.get(), kPreviousPageCommand);
    QCOMPARE(GetDlgItemText(window.get(), kPageCommand), QString("Page 10 of 10"));
    window->Command(kNextPageCommand);
    // Two more Next clicks go from index 9 to 0 to 1, the page where the test set a name.
    window->Command(kNextPageCommand);
    QCOMPARE(GetDlgItemText(window.get(), kSpeedDialButton), QString("Rosa"));
    // A speed-dial slot with a name is drawn in red. An empty slot shows no text.
    QCOMPARE(Button(window.get(), kSpeedDialButton)->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    QCOMPARE(GetDlgItemText(window.get(), kSpeedDialButton + 1), QString());

    // An "&" in a page name shows as it is and takes no key letter.
    settings.Pages[0].PageName = "Family & Friends";
    window->ShowSpeedDialPage(0);
    // The ampersand is doubled so Qt shows it literally instead of making the next letter a
    // shortcut.
    QCOMPARE(Button(window.get(), kPageCommand)->text(), QString("Family && Friends"));
    QVERIFY(Button(window.get(), kPageCommand)->shortcut().isEmpty());
  }

  void foldingKeepsTheWindowInPlace() {
    window->show();
    window->move(120, 90);
    const QPoint at = window->pos();
    QCOMPARE(GetDlgItemText(window.get(), kSpeedDialCommand), QString("SpeedDial<<"));
    QCOMPARE(window->height(), window->UnfoldedHeight());
    // Folding switches the window to its folded height, keeps its position, flips the button's
    // arrows and clears settings.SpeedDial.
    Click(window.get(), kSpeedDialCommand);
    QCOMPARE(window->height(), window->FoldedHeight());
    QVERIFY(window->FoldedHeight() < window->UnfoldedHeight());
    QCOMPARE(window->pos(), at);
    QCOMPARE(GetDlgItemText(window.get(), kSpeedDialCommand), QString("SpeedDial>>"));
    QVERIFY(!settings.SpeedDial);
    // The status line still shows, 8 pixels above the bottom edge.
    const QWidget* status = DlgItem(window.get(), kStatusLine);
    // geometry().bottom() is the last pixel row, hence the +1 before the 8-pixel margin.
    QCOMPARE(status->geometry().bottom() + 1 + 8, window->FoldedHeight());
  }

  void speedDialButtonsFillTheBoxAndDialWhenImmediate() {
    settings.Pages[0].Names[2] = "John";
    settings.Pages[0].Phones[2] = "555-1234";
    window->ShowSpeedDialPage(0);
    // Without immediate dial a slot only fills the box. The port stays untouched.
    Click(window.get(), kSpeedDialButton + 2);
    QCOMPARE(NumberBox(), QString("555-1234"));
    QVERIFY(port.written.empty());

    settings.ImmediateDial = true;
    settings.AnswerDelay = 0;
    // With immediate dial the same click dials at once. AnswerDelay 0 lets the dial reach the
    // hang-up straight away, and no message box appears.
    Click(window.get(), kSpeedDialButton + 2);
    QCOMPARE(port.written, std::string("ATM1L2DT5551234\rATH0\r"));
    QCOMPARE(boxes, QStringList());
  }

  void aCallRefusesNumbersAndClosingUntilTalk() {
    window->show();
    SetDlgItemText(window.get(), kNumberBox, "555-1234");
    bool dialOff = false, talkOn = false;
    DuringTheCall([&] {
      dialOff = !Button(window.get(), kDialCommand)->isEnabled();
      talkOn = Button(window.get(), kTalkCommand)->isEnabled();
      QCOMPARE(Status(), QString("Press SPACEBAR to speak..."));
      // Inside the talk phase a new number is refused with a box, closing is refused with a box,
      // and a second Dial command is ignored. The Talk click then ends the wait.
      window->DialNumberMessage("555-9999");
      window->close();
      window->Command(kDialCommand);  // no second dial inside the first
      Click(window.get(), kTalkCommand);
    });
    // A 600-second delay keeps the call in its talk phase long enough for the polled script to
    // run. Talk, not the delay, is expected to end it.
    settings.AnswerDelay = 600;
    Click(window.get(), kDialCommand);

    QVERIFY(dialOff);
    QVERIFY(talkOn);
    QCOMPARE(boxes, (QStringList{"Can't dial '555-9999' while current call is in progress",
                                 "Can't exit when the call is in progress"}));
    QVERIFY(window->isVisible());
    // The refused number never reached the box, and only the one call was written to the port.
    QCOMPARE(NumberBox(), QString("555-1234"));
    QCOMPARE(port.written, std::string("ATM1L2DT5551234\rATH0\r"));
    QVERIFY(Button(window.get(), kDialCommand)->isEnabled());
    QVERIFY(!Button(window.get(), kTalkCommand)->isEnabled());

    // The call timer counts the conversation; Clear stops it.
    QTRY_VERIFY(window->Call().CallSeconds >= 2);
    Click(window.get(), kClearCommand);
    QCOMPARE(NumberBox(), QString());
    QCOMPARE(window->Call().CallSeconds, std::uint16_t(0));
    const QString stopped = Status();
    // The last time shown stays frozen after Clear, somewhere from 2 to 9 seconds, and 150 ms
    // later the status still reads the same.
    QVERIFY2(QRegularExpression("^=== 00:00:0[2-9] ===$").match(stopped).hasMatch(), qPrintable(stopped));
    QTest::qWait(150);
    QCOMPARE(Status(), stopped);

    // After the call numbers are taken again, and closing works.
    window->DialNumberMessage("555-2222");
    QCOMPARE(NumberBox(), QString("555-2222"));
    QVERIFY(window->close());
  }

  void aClickOnTheBackgroundStopsTheTimer() {
    settings.AnswerDelay = 0;
    SetDlgItemText(window.get(), kNumberBox, "555-1234");
    window->show();
    Click(window.get(), kDialCommand);
    QTRY_VERIFY(window->Call().CallSeconds >= 1);
    // The click lands two pixels in from the bottom-left corner, on the window background rather
    // than on a control.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, QPoint(2, window->height() - 2));
    QCOMPARE(window->Call().CallSeconds, std::uint16_t(0));
    QTest::qWait(150);
    QCOMPARE(window->Call().CallSeconds, std::uint16_t(0));
  }

  void dialFailuresAreReported() {
    port.openOk = false;
    settings.Port = 1;
    SetDlgItemText(window.get(), kNumberBox, "555-1234");
    Click(window.get(), kDialCommand);
    QCOMPARE(boxes, QStringList{"Can't open communication port COM2"});
    // The status line still shows the dialing message set before the port failed. After Clear, the
    // next Dial reports there is nothing to dial.
    QCOMPARE(Status(), QString("Dialing 5551234..."));
    Click(window.get(), kClearCommand);
    Click(window.get(), kDialCommand);
    QCOMPARE(Status(), QString("Nothing to dial"));
  }

  void speedDialSetupWorksOnACopy() {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // A snapshot of every page, to show that a cancelled setup changes none of them.
    const SpeedDialPages before = settings.Pages;
    SetDialogAnswerer([&](QDialog& d) {
      dialogs << d.objectName();
      for (int page = 0; page < 3; ++page) {
        SetDlgItemText(&d, 320, QString("Edited %1").arg(page));
        SetDlgItemText(&d, 101, "Someone");
        SetDlgItemText(&d, 201, "555-0100");
        QTest::mouseClick(DlgItemAs<QPushButton>(&d, 310), Qt::LeftButton);
      }
      // The closing button is expected to throw the edits away: every page name and first name
      // match the snapshot afterwards.
      QTest::mouseClick(DlgItemAs<QPushButton>(&d, 340), Qt::LeftButton);
      return d.result();
    });
    Click(window.get(), kPageCommand);
    QCOMPARE(dialogs, QStringList{"DIALER_PAGE"});
    for (int page = 0; page < kSpeedDialPageCount; ++page) {
      QCOMPARE(settings.Pages[page].PageName, before[page].PageName);
      QCOMPARE(settings.Pages[page].Names[0], before[page].Names[0]);
    }

    SetDialogAnswerer([&](QDialog& d) {
      dialogs << d.objectName();
      SetDlgItemText(&d, 320, "Work");
      QTest::mouseClick(DlgItemAs<QPushButton>(&d, 300), Qt::LeftButton);  // to page 10
      SetDlgItemText(&d, 109, "Night desk");
      SetDlgItemText(&d, 209, "555-0199");
      QTest::mouseClick(DlgItemAs<QPushButton>(&d, 330), Qt::LeftButton);
      return d.result();
    });
    // Alt+Insert opens the same page setup. This time the edits on two pages are kept, and the
    // window moves to the last page edited.
    QTest::keyClick(window.get(), Qt::Key_Insert, Qt::AltModifier);
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(settings.Pages[0].PageName, std::string("Work"));
    QCOMPARE(settings.Pages[9].Names[8], std::string("Night desk"));
    QCOMPARE(settings.Pages[9].Phones[8], std::string("555-0199"));
    QCOMPARE(settings.CurPage, std::int16_t(9));
    QCOMPARE(GetDlgItemText(window.get(), kPageCommand), QString("Page 10 of 10"));
  }

  void dialerSetupStoresOnOkOnly() {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QString shownDelay;
    bool shownTone = false;
    SetDialogAnswerer([&](QDialog& d) {
      dialogs << d.objectName();
      // The values the dialog shows on opening come from the fresh default settings: delay 25 and
      // tone dialing.
      shownDelay = GetDlgItemText(&d, 210);
      shownTone = IsDlgButtonChecked(&d, 140);
      CheckDlgButton(&d, 150, true);
      DlgItemAs<QComboBox>(&d, 120)->setCurrentIndex(2);
      DlgItemAs<QComboBox>(&d, 130)->setCurrentIndex(5);
      DlgItemAs<QComboBox>(&d, 240)->setCurrentIndex(0);
      CheckDlgButton(&d, 200, true);
      CheckDlgButton(&d, 160, true);
      SetDlgItemText(&d, 180, "9");
      SetDlgItemText(&d, 220, "303");
      // An empty delay field is stored as the default of 25 seconds, as the later check shows.
      SetDlgItemText(&d, 210, "");
      QTest::mouseClick(DlgItemAs<QPushButton>(&d, 100), Qt::LeftButton);
      return d.result();
    });
    Click(window.get(), kSetupCommand);
    QCOMPARE(dialogs, QStringList{"DIALER_SETUP"});
    QCOMPARE(shownDelay, QString("25"));
    QVERIFY(shownTone);
    QCOMPARE(settings.DialType, std::int16_t(0));
    QCOMPARE(settings.Port, std::int16_t(2));
    QCOMPARE(settings.Speed, std::int16_t(5));
    QCOMPARE(settings.Speaker, std::int16_t(0));
    QVERIFY(settings.ImmediateDial);
    QVERIFY(settings.UsePrefix);
    QCOMPARE(settings.Prefix, std::string("9"));
    QCOMPARE(settings.AreaCode, std::string("303"));
    // The dialog's controls map onto settings: pulse dial type 0, port 2, speed 5, speaker 0,
    // immediate dial, prefix 9 and area code 303.
    QCOMPARE(settings.AnswerDelay, std::uint16_t(25));

    SetDialogAnswerer([&](QDialog& d) {
      dialogs << d.objectName();
      CheckDlgButton(&d, 140, true);
      SetDlgItemText(&d, 180, "8");
      QTest::mouseClick(DlgItemAs<QPushButton>(&d, 110), Qt::LeftButton);
      return d.result();
    });
    // Alt+S opens setup again, and the edits end with a different button. Dial type and prefix
    // stay as the first setup left them.
    QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(settings.DialType, std::int16_t(0));
    QCOMPARE(settings.Prefix, std::string("9"));
  }

  void answerDelayText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("seconds");
    QTest::newRow("number") << "40" << 40u;
    QTest::newRow("blanks around") << " 7 " << 7u;
    // Empty, non-numeric, negative and out-of-range text all fall back to 25 seconds. 70000 does
    // not fit the 16-bit AnswerDelay, which tops out at 65535.
    QTest::newRow("empty") << "" << 25u;
    QTest::newRow("not a number") << "ten" << 25u;
    QTest::newRow("negative") << "-5" << 25u;
    QTest::newRow("too large") << "70000" << 25u;
    // Zero is a valid delay, not a fallback case.
    QTest::newRow("zero") << "0" << 0u;
  }
  void answerDelayText() {
    QFETCH(QString, text);
    QFETCH(unsigned, seconds);
    QCOMPARE(AnswerDelayFromText(text), seconds);
  }

  void escapeKeepsTheWindowAndTheMenuHoldsTheItems() {
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Escape leaves the main window open, unlike the codes dialog, which Escape ends.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    QVERIFY(window->isVisible());

    auto* bar = window->findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList items;
    for (QAction* action : bar->actions().front()->menu()->actions()) items << action->text();
    // The empty entry is the separator between the first item and the codes item.
    QCOMPARE(items, (QStringList{"Always on to&p...", "", "C&odes...", "&Help\tF1", "&About..."}));

    window->Command(kAboutCommand);
    QCOMPARE(boxes.size(), 1);
    // The About box is the only box and names the application passed to the user interface.
    QVERIFY(boxes.front().contains("Pellick"));
  }

  void helpSearchListsTheTopicsWithAllWords() {
    HelpWindow help;
    // A topic is listed only when it holds every word searched. Two topics match "area code",
    // while the speed-dial topic does not.
    help.Search("area code");
    auto* browser = help.findChild<QTextBrowser*>();
    const QString found = browser->toPlainText();
    QVERIFY2(found.contains("How numbers are dialed") && found.contains("Dialer setup"), qPrintable(found));
    QVERIFY(!found.contains("Speed dial"));
    help.Search("modem zebra");
    QVERIFY(browser->toPlainText().contains("No topic holds these words."));
  }

  void settingsAreWrittenWithTheWindowState() {
    window->show();
    window->move(150, 110);
    // Folding and turning one page change the window state that WriteSettings is then expected to
    // store.
    Click(window.get(), kSpeedDialCommand);
    Click(window.get(), kNextPageCommand);
    QVERIFY(window->WriteSettings());
    Profile ini;
    QVERIFY(ini.Load(config.filePath("PLICK.INI").toStdString()));
    // "0" records the folded speed-dial panel, and CurPage 1 the page after one Next from page 0.
    QCOMPARE(ini.GetString("options", "SpeedDial"), std::string("0"));
    QCOMPARE(ini.GetString("options", "CurPage"), std::string("1"));
    QCOMPARE(ini.GetString("general", "WindowLeft"), std::to_string(window->frameGeometry().left()));
    // Section names use the zero-based page index, so "Page9" holds the tenth page and its default
    // name.
    QCOMPARE(ini.GetString("Page9", "PageName"), std::string("Page 10 of 10"));
  }
};

QTEST_MAIN(DialerWindowTest)
#include "dialer_window_test.moc"
