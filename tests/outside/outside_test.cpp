/*
 * Qt tests for the tab dialog helpers and the Ctl3d look. TabDlgCreate puts a tab strip of pages
 * where a host dialog's placeholder control was; DlgItem then reaches any page's controls by id,
 * TabDlgShowPage and TabDlgCurrentPage set and read the page, and TabDlgNotify reports only
 * changes the user makes. The Ctl3d test depends on call order: registering, optional automatic
 * subclassing and unregistering each change the look of dialogs shown afterwards, and
 * unregistering also changes those already shown.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include "outside/ctl3d.h"
#include "outside/tab_dialog.h"
#include "platform/qt/dialogs.h"

namespace {

// Builds a page of check boxes whose dialog item ids are the given numbers, so each box can be
// found through the host by id.
QWidget* Page(std::initializer_list<int> checkIds) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  for (int id : checkIds) {
    auto* box = new QCheckBox(QString::number(id));
    SetDlgItemId(box, id);
    layout->addWidget(box);
  }
  return page;
}

// A host dialog as the preferences dialog is: a placeholder frame and buttons of its own.
struct Host : QDialog {
  // Id 99 is the placeholder frame the tab strip takes over, and 180 is the host's own button,
  // which sits outside the pages.
  Host() {
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QFrame;
    SetDlgItemId(frame, 99);
    layout->addWidget(frame);
    auto* ok = new QPushButton("&Ok");
    SetDlgItemId(ok, 180);
    layout->addWidget(ok);
  }
};

}  // namespace

class OutsideTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesControlsReachableWhicheverPageShows() {
    Host host;
    QVERIFY(TabDlgCreate(&host, 99, {{Page({100, 101}), "Display"}, {Page({105}), "General"},
                                     {Page({170}), "File Import"}}));
    TabDlgSet3D(&host, true);
    host.show();
    TabDlgShowPage(&host, 1);
    QCOMPARE(TabDlgCurrentPage(&host), 1);
    QVERIFY(DlgItem(&host, 105)->isVisible());
    QVERIFY(!DlgItem(&host, 100)->isVisible());
    QVERIFY(DlgItem(&host, 180)->isVisible());  // the host's own controls stay on every page
    // A box on the hidden first page is still reached and set by its id.
    CheckDlgButton(&host, 101, true);           // a hidden page's control
    QVERIFY(IsDlgButtonChecked(&host, 101));
    // A second creation fails, here with a placeholder id 98 the host lacks and no pages.
    QVERIFY(!TabDlgCreate(&host, 98, {}));
  }

  void pageChangeReportsTheNewIndexOnlyForTheUsersChoice() {
    Host host;
    TabDlgCreate(&host, 99, {{Page({100}), "A"}, {Page({110}), "B"}, {Page({120}), "C"}});
    QList<int> changes;
    TabDlgNotify(&host, [&](int index) { changes << index; });
    host.show();
    // Changes made by the program are not reported, so only the later setCurrentIndex, standing in
    // for a click, is recorded; once the callback is cleared, nothing more is.
    TabDlgShowPage(&host, 1);  // the program's own choice
    auto* strip = host.findChild<QTabWidget*>();
    strip->setCurrentIndex(2);  // as a click on the third tab does
    QCOMPARE(changes, QList<int>{2});
    TabDlgNotify(&host, nullptr);
    strip->setCurrentIndex(0);
    QCOMPARE(changes, QList<int>{2});
    QCOMPARE(TabDlgCurrentPage(&host), 0);
  }

  void everyTabShowsAndKeysTurnThePagesFromAnyControl() {
    Host host;
    TabDlgCreate(&host, 99, {{Page({100}), "Display"}, {Page({110}), "General"}, {Page({120}), "File Export"},
                             {Page({130}), "File Import"}});
    QList<int> changes;
    TabDlgNotify(&host, [&](int index) { changes << index; });
    host.show();
    // Key clicks reach the dialog only once its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    auto* strip = host.findChild<QTabWidget*>();
    QVERIFY(strip->width() >= strip->tabBar()->sizeHint().width());  // no tab scrolled away
    DlgItem(&host, 180)->setFocus();
    QTest::keyClick(DlgItem(&host, 180), Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(DlgItem(&host, 180), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(TabDlgCurrentPage(&host), 2);
    QTest::keyClick(DlgItem(&host, 180), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(DlgItem(&host, 180), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(DlgItem(&host, 180), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(TabDlgCurrentPage(&host), 3);  // round from the first to the last
    // Forward from 0 to 1 and 2, then back to 1, 0 and round to 3; each key step counts as the
    // user's choice and is reported.
    QCOMPARE(changes, (QList<int>{1, 2, 1, 0, 3}));
  }

  void threeDLookFollowsRegistration() {
    QVERIFY(Ctl3dRegister());
    Ctl3dAutoSubclass();
    Host first;
    first.show();
    QVERIFY(HasCtl3dLook(&first));
    QCOMPARE(DlgItem(&first, 180)->style(), first.style());

    // Unregistering removes the look from a dialog already shown, and dialogs shown later no
    // longer get it.
    Ctl3dUnregister();
    QVERIFY(!HasCtl3dLook(&first));
    Host second;
    second.show();
    QVERIFY(!HasCtl3dLook(&second));

    // Registered again without automatic subclassing: only dialogs asked for get it.
    QVERIFY(Ctl3dRegister());
    Host third;
    third.show();
    QVERIFY(!HasCtl3dLook(&third));
    Ctl3dSubclassDlg(&third);
    QVERIFY(HasCtl3dLook(&third));
    // Unregistered again so the look is off when this test ends.
    Ctl3dUnregister();
  }
};

QTEST_MAIN(OutsideTest)
#include "outside_test.moc"
