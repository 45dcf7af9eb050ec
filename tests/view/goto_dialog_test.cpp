/*
 * Checks the Go To dialog by itself: its OK button follows the edit, the accepted text lands in
 * the caller's string and is offered again, and RunGoTo turns an answered dialog into a match or
 * into nothing.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/dialogs.h"
#include "view/goto_dialog.h"

class GoToDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { SetDialogAnswerer({}); }

  void okFollowsTheEditAndTheTextIsRemembered() {
    std::string goToText;
    FNDLGGOTO empty(nullptr, goToText);
    auto* ok = DlgItemAs<QPushButton>(&empty, IDC_GOTO_OK);
    // With an empty string passed in, OK starts disabled and turns on only once the edit holds
    // text.
    QVERIFY(!ok->isEnabled());
    QCOMPARE(DlgItemAs<QLineEdit>(&empty, IDC_GOTO_TEXT)->maxLength(), 63);
    SetDlgItemText(&empty, IDC_GOTO_TEXT, QString::fromUtf8("M\xC3\xBCller"));
    QVERIFY(ok->isEnabled());
    ok->click();
    // The two-byte UTF-8 character typed into the edit is stored as a single byte in the
    // std::string.
    QCOMPARE(goToText, std::string("M\xFCller"));

    FNDLGGOTO again(nullptr, goToText);
    auto* edit = DlgItemAs<QLineEdit>(&again, IDC_GOTO_TEXT);
    QCOMPARE(edit->text(), QString::fromUtf8("M\xC3\xBCller"));
    // The remembered text comes back fully selected, so typing replaces it.
    QCOMPARE(edit->selectedText(), edit->text());
    QVERIFY(DlgItemAs<QPushButton>(&again, IDC_GOTO_OK)->isEnabled());
  }

  void goToFindsTheNextCardOrNothing() {
    CardStore store;
    SetCardText(*TabAppend(store, 3), "Dora Smith");
    SetCardText(*TabAppend(store, 3), "Dirk");
    std::string goToText = "old";
    SetDialogAnswerer([](QDialog& d) {
      SetDlgItemText(&d, IDC_GOTO_TEXT, "SMITH");
      DlgItemAs<QPushButton>(&d, IDC_GOTO_OK)->click();
      return d.result();
    });
    auto match = RunGoTo(nullptr, goToText, store, 3, 1);
    QVERIFY(match.has_value());  // only in the current card: found after wrapping round
    QCOMPARE(match->card, TabNth(store, 3, 1));
    // 5 is where "Smith" starts in "Dora Smith", and the search ignores case.
    QCOMPARE(match->offset, std::size_t(5));
    QCOMPARE(goToText, std::string("SMITH"));

    SetDialogAnswerer([](QDialog& d) {
      SetDlgItemText(&d, IDC_GOTO_TEXT, "changed");
      DlgItemAs<QPushButton>(&d, IDC_GOTO_CANCEL)->click();
      return d.result();
    });
    // Cancel gives no match and keeps the remembered text, even though the edit was changed.
    QVERIFY(!RunGoTo(nullptr, goToText, store, 3, 1).has_value());
    QCOMPARE(goToText, std::string("SMITH"));
  }
};

QTEST_MAIN(GoToDialogTest)
#include "goto_dialog_test.moc"
