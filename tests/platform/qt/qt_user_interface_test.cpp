/*
 * Tests QtUserInterface installed as the current user interface: ShowMessage builds a QMessageBox
 * with the program name as its caption, the formatted text, and an icon and buttons taken from the
 * MB_ style bits, then maps the button pressed back to an ID answer. Status lines go to callbacks
 * that the window sets. init installs the interface before each test, and cleanup restores the
 * previous one and clears the answerer.
 */
#include <QMessageBox>
#include <QTest>

#include "platform/messages.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_user_interface.h"

class QtUserInterfaceTest : public QObject {
  Q_OBJECT

  QtUserInterface ui{"Quendry"};
  UserInterface* previous = nullptr;

 private slots:
  void init() { previous = SetUserInterface(&ui); }
  void cleanup() {
    SetUserInterface(previous);
    SetDialogAnswerer({});
  }

  void messageBoxShowsTheFormattedStringAndAnswers() {
    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    SetDialogAnswerer([&](QDialog& d) {
      auto& box = static_cast<QMessageBox&>(d);
      caption = box.windowTitle();
      text = box.text();
      icon = box.icon();
      buttons = box.standardButtons();
      // Returning Cancel stands for the user pressing that button.
      return int(QMessageBox::Cancel);
    });
    // The path's Windows-1252 bytes are not valid UTF-8, so they are converted before the box
    // shows them.
    QCOMPARE(ShowMessage(903, MB_YESNOCANCEL | MB_ICONQUESTION, {"C:\\CARDS\\\xC9T\xC9.QDR"}), int(IDCANCEL));
    QCOMPARE(caption, QString("Quendry"));
    QCOMPARE(text, QString::fromUtf8("Save changes for file 'C:\\CARDS\\ÉTÉ.QDR'?"));
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // A file name of this system arrives as UTF-8 and is shown as it is.
    ShowMessage(903, MB_YESNOCANCEL, {"/home/\xC3\xA9t\xC3\xA9/cards.qdr"});
    QCOMPARE(text, QString::fromUtf8("Save changes for file '/home/été/cards.qdr'?"));
  }

  void answersMapToTheirNumbers_data() {
    QTest::addColumn<unsigned>("style");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << unsigned(MB_YESNO) << int(QMessageBox::Yes) << int(IDYES);
    QTest::newRow("no") << unsigned(MB_YESNOCANCEL) << int(QMessageBox::No) << int(IDNO);
    QTest::newRow("ok") << unsigned(MB_OKCANCEL) << int(QMessageBox::Ok) << int(IDOK);
    // A box closed without a button gives 0, which becomes the style's way out: No for yes/no, OK
    // for OK alone, and Cancel where the box has one.
    QTest::newRow("closed yes/no box answers no") << unsigned(MB_YESNO) << 0 << int(IDNO);
    QTest::newRow("closed OK box answers OK") << unsigned(MB_OK) << 0 << int(IDOK);
    QTest::newRow("closed box with Cancel answers Cancel") << unsigned(MB_YESNOCANCEL) << 0 << int(IDCANCEL);
  }
  void answersMapToTheirNumbers() {
    QFETCH(unsigned, style);
    QFETCH(int, button);
    QFETCH(int, answer);
    SetDialogAnswerer([button](QDialog&) { return button; });
    QCOMPARE(ShowMessage(942, style | MB_ICONEXCLAMATION), answer);
  }

  void internalErrorForAMissingString() {
    QStringList texts;
    SetDialogAnswerer([&](QDialog& d) {
      texts << static_cast<QMessageBox&>(d).text();
      return int(QMessageBox::Ok);
    });
    // A missing string returns 0 and shows the internal-error text in its place.
    QCOMPARE(ShowMessage(12345, MB_OK), 0);
    QCOMPARE(texts, QStringList{"Internal error: can not load text string..."});
  }

  void statusLineGoesToTheWindowOnceItExists() {
    // With statusText unset, the line is dropped.
    ShowStatus(946);  // no window yet: nothing happens
    QStringList lines;
    int clears = 0;
    ui.statusText = [&](const QString& line) { lines << line; };
    ui.clearStatus = [&] { ++clears; };
    ShowStatus(946);
    ClearStatus();
    QCOMPARE(lines, QStringList{"Please create a card first"});
    QCOMPARE(clears, 1);
    // The callbacks capture locals of this test, so they are unset before it returns.
    ui.statusText = nullptr;
    ui.clearStatus = nullptr;
  }
};

QTEST_MAIN(QtUserInterfaceTest)
#include "qt_user_interface_test.moc"
