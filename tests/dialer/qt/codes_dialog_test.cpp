/*
 * Drives the Qt CodesDialog and checks its two tabs of country and USA area codes, plus how the
 * dialer window opens it. Controls are reached by numeric item id through DlgItemAs and
 * GetDlgItemText. The left list holds groups and the right list the entries of the chosen group.
 * The helpers read list rows, switch tabs on the single QTabBar and choose a left line as a click
 * would. Each private slot is one QTest case. The data-driven case pairs with its _data slot, and
 * the last case hooks modal dialogs with SetDialogAnswerer so the dialer's menu command can open
 * the dialog without blocking.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "dialer/codes_dialog.h"
#include "dialer/dialer_window.h"
#include "dialer/scripted_port.h"
#include "outside/ctl3d.h"
#include "platform/qt/dialogs.h"

namespace {

// Item ids of the group and entry labels, the group and entry lists, and the OK button.
constexpr int kGroupLabel = 110, kEntryLabel = 120, kGroupList = 210, kEntryList = 220, kOk = 1;

QListWidget* List(const QWidget* dialog, int id) { return DlgItemAs<QListWidget>(dialog, id); }

// Returns the text of every row of list `id`, top to bottom, so whole lists can be compared in one
// QCOMPARE.
QStringList Lines(const QWidget* dialog, int id) {
  QStringList lines;
  const QListWidget* list = List(dialog, id);
  for (int row = 0; row < list->count(); ++row) lines << list->item(row)->text();
  return lines;
}

// The dialog holds one QTabBar, and setting its index changes the page as a tab click would.
void ShowPage(QWidget* dialog, int page) { dialog->findChild<QTabBar*>()->setCurrentIndex(page); }

// Chooses the left line `line` as a click would; false when there is no such line.
bool Choose(QWidget* dialog, const QString& line) {
  // The match must be exact, so the tab between name and code has to be part of `line`.
  const QList<QListWidgetItem*> found = List(dialog, kGroupList)->findItems(line, Qt::MatchExactly);
  if (found.isEmpty()) return false;
  // Setting the current item is how the tests expect the entry list to fill. The tests below check
  // the right list right after this call.
  List(dialog, kGroupList)->setCurrentItem(found.front());
  return true;
}

}  // namespace

class CodesDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void opensOnCountryCodesWithNothingChosen() {
    CodesDialog dialog;
    QCOMPARE(dialog.windowTitle(), QString("Country/Area Codes"));
    QCOMPARE(dialog.findChild<QTabBar*>()->currentIndex(), 0);
    QCOMPARE(dialog.findChild<QTabBar*>()->tabText(0), QString("Country codes"));
    QCOMPARE(dialog.findChild<QTabBar*>()->tabText(1), QString("USA area codes"));
    QCOMPARE(GetDlgItemText(&dialog, kGroupLabel), QString("Countries:"));
    QCOMPARE(GetDlgItemText(&dialog, kEntryLabel), QString("Cities:"));
    const QStringList countries = Lines(&dialog, kGroupList);
    // The countries are sorted by name, as the two order checks show, and no entries show until a
    // country is chosen.
    QCOMPARE(countries.size(), 153);
    QVERIFY(countries.indexOf("Albania:\t355") < countries.indexOf("Algeria:\t213"));
    QVERIFY(countries.indexOf("Sweeden:\t46") < countries.indexOf("Switzerland:\t41"));
    QVERIFY(Lines(&dialog, kEntryList).isEmpty());
  }

  void wearsTheThreeDLookThroughout() {
    // Registration must succeed before the dialog is built. The inner block ends the dialog's life
    // before Ctl3dUnregister runs.
    QVERIFY(Ctl3dRegister());
    {
      CodesDialog dialog;
      QVERIFY(HasCtl3dLook(&dialog));
      // Both the entry list and the tab bar are expected to share the dialog's style object, not
      // just the dialog itself.
      QCOMPARE(List(&dialog, kEntryList)->style(), dialog.style());
      QCOMPARE(dialog.findChild<QTabBar*>()->style(), dialog.style());
    }
    Ctl3dUnregister();
  }

  void choosingAGroupListsItsEntries_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("entries");
    // Several countries share one code and so list the same cities. These shared lists are
    // compared for each of them.
    const QStringList formerUssr{"Alma Ata:\t3272", "Moscow:\t95", "Sankt Petrsburg:\t812"};
    const QStringList formerYugoslavia{"Belgrad:\t11", "Podgorica:\t81"};
    QTest::newRow("cities sorted") << 0 << "Albania:\t355"
                                   << QStringList{"Durres:\t52", "Elbasan:\t545", "Korce:\t424", "Tirana:\t42"};
    // A group with no entries shows a single placeholder line instead of an empty list.
    QTest::newRow("country without cities") << 0 << "Luanda:\t244" << QStringList{"No information available"};
    QTest::newRow("Russia shares code 7") << 0 << "Russia:\t7" << formerUssr;
    QTest::newRow("Kazakistan shares code 7") << 0 << "Kazakistan:\t7" << formerUssr;
    QTest::newRow("Serbia shares 381") << 0 << "Serbia:\t381" << formerYugoslavia;
    QTest::newRow("Montenegro shares 381") << 0 << "Montenegro:\t381" << formerYugoslavia;
    // On the USA page, a state with no regions shows one line covering all locations with its
    // code.
    QTest::newRow("state without entries") << 1 << "AL Alabama" << QStringList{"All locations:\t205"};
    QTest::newRow("state with regions") << 1 << "MX Mexico" << QStringList{"Mexico City:\t905", "NW Mexico:\t706"};
  }
  void choosingAGroupListsItsEntries() {
    QFETCH(int, page);
    QFETCH(QString, group);
    QFETCH(QStringList, entries);
    CodesDialog dialog;
    ShowPage(&dialog, page);
    QVERIFY(Choose(&dialog, group));
    QCOMPARE(Lines(&dialog, kEntryList), entries);
  }

  void usaPageListsStatesByName() {
    CodesDialog dialog;
    // A country is chosen first so that the page switch can be shown to clear the entry list.
    QVERIFY(Choose(&dialog, "Albania:\t355"));
    ShowPage(&dialog, 1);
    QCOMPARE(GetDlgItemText(&dialog, kGroupLabel), QString("States:"));
    const QStringList states = Lines(&dialog, kGroupList);
    QCOMPARE(states.size(), 55);
    QCOMPARE(states.front(), QString("AK Alaska"));
    QVERIFY(states.contains("MD Maryland"));
    // State lines carry no tab: they are a code and a name, not a name and a code.
    QVERIFY(states.filter("\t").isEmpty());
    QVERIFY2(Lines(&dialog, kEntryList).isEmpty(), "Albania's cities stay behind on the other page");
    // The lists show on whichever page is chosen.
    QVERIFY(List(&dialog, kGroupList)->isVisibleTo(&dialog));
    ShowPage(&dialog, 0);
    QCOMPARE(GetDlgItemText(&dialog, kGroupLabel), QString("Countries:"));
    QVERIFY(List(&dialog, kGroupList)->isVisibleTo(&dialog));
  }

  void typingJumpsToTheFirstLineThatBeginsWithIt() {
    CodesDialog dialog;
    dialog.show();
    // Keystrokes go to the focused widget, so the window must be active before the focus check and
    // the typing.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QListWidget* groups = List(&dialog, kGroupList);
    QCOMPARE(QApplication::focusWidget(), groups);
    // Incremental search: "swe" lands on the first line starting with those letters, and its four
    // cities fill the right list.
    QTest::keyClicks(groups, "swe");
    QCOMPARE(groups->currentItem()->text(), QString("Sweeden:\t46"));
    QCOMPARE(Lines(&dialog, kEntryList).size(), 4);
    // After a pause a new search starts, from the first line again.
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    QTest::keyClicks(groups, "s");
    QCOMPARE(groups->currentItem()->text(), QString("Sao Tome:\t239"));
  }

  void keyboardFindsTheListsOnEitherPage() {
    CodesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* tabs = dialog.findChild<QTabBar*>();
    // A click on a tab leaves the keyboard in the list.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), List(&dialog, kGroupList));
    // From the tabs, Tab goes to the lists of the page chosen.
    for (int page : {0, 1}) {
      // Focus is put back on the tabs each round, so the arrow key moves between pages: Left to
      // page 0, Right to page 1.
      tabs->setFocus();
      QTest::keyClick(tabs, page ? Qt::Key_Right : Qt::Key_Left);
      QCOMPARE(tabs->currentIndex(), page);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), List(&dialog, kGroupList));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), List(&dialog, kEntryList));
    }
  }

  void listsGrowWithTheDialog() {
    CodesDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize before = List(&dialog, kEntryList)->size();
    dialog.resize(dialog.size() + QSize(200, 150));
    // Layout applies after the resize is processed, so the first check polls. By then both lists
    // have grown in width and the entry list in height.
    QTRY_VERIFY(List(&dialog, kEntryList)->width() > before.width() + 50);
    QVERIFY(List(&dialog, kEntryList)->height() > before.height() + 100);
    QVERIFY(List(&dialog, kGroupList)->width() > before.width() + 50);
  }

  void okEndsWithOneAndEscapeWithZero() {
    CodesDialog dialog;
    dialog.show();
    // The same dialog is shown twice to check both endings: OK gives result 1, Escape gives 0.
    QTest::mouseClick(DlgItemAs<QPushButton>(&dialog, kOk), Qt::LeftButton);
    QCOMPARE(dialog.result(), 1);
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), 0);
  }

  void dialerOpensItOnCountryCodesEachTime() {
    DialerSettings settings;
    ScriptedPort port;
    DialerWindow window(settings, port);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QStringList pagesOpenedOn;
    // The answerer records which page each opening started on, then leaves the dialog on the USA
    // page before returning 1. Both openings still start on Countries.
    SetDialogAnswerer([&](QDialog& d) {
      pagesOpenedOn << GetDlgItemText(&d, kGroupLabel);
      ShowPage(&d, 1);  // left on the USA page
      return 1;
    });
    QAction* item = nullptr;
    for (QAction* action : window.findChild<QMenuBar*>()->actions().front()->menu()->actions())
      if (action->text() == "C&odes...") item = action;
    QVERIFY(item && item->isEnabled());
    item->trigger();
    // Alt+O is the second opening, through the accelerator rather than the menu action.
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    // The answerer is cleared before pagesOpenedOn, which its lambda holds by reference, goes out
    // of scope.
    SetDialogAnswerer({});
    QCOMPARE(pagesOpenedOn, (QStringList{"Countries:", "Countries:"}));
  }
};

QTEST_MAIN(CodesDialogTest)
#include "codes_dialog_test.moc"
