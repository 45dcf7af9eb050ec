#include <QAbstractButton>
#include <QMimeData>

#include "notebook_harness.h"
#include "shell/toolbar.h"
#include "view/contents_view.h"

class ContentsViewTest : public QObject {
  Q_OBJECT

  NotebookHarness h;

  ContentsModel* Rows() const { return h.notebook->ContentsRows(); }
  ContentsList* List() const { return h.notebook->Contents(); }
  // A row's tab, card Number and extras, as its roles give them.
  QList<int> Roles(int row) const {
    const QModelIndex index = Rows()->index(row);
    return {index.data(TabRole).toInt(), index.data(CardRole).toInt(), index.data(ExtrasRole).toInt()};
  }
  QString RowText(int row) const { return Rows()->RowText(row); }
  void Click(int row) {
    List()->scrollTo(Rows()->index(row));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(Rows()->index(row)).center());
  }

 private slots:
  void init() { h.Start(); }
  void cleanup() { h.Stop(); }

  void rowsOfANewFile() {
    QVERIFY(h.Run(Command::ViewContents));
    QVERIFY(List()->isVisible());
    QVERIFY(List()->hasFocus());
    QCOMPARE(Rows()->rowCount(), 27 * 7);
    for (int tab = 0; tab < kTabCount; ++tab) {
      QCOMPARE(RowText(tab * 7), QString("6 cards"));
      QCOMPARE(RowText(tab * 7 + 1), QString("(empty)"));
    }
    // The right page's cards give way to the list.
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2}));
    QVERIFY(h.Run(Command::ViewContents));
    QVERIFY(!List()->isVisible());
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2, 3, 4, 5}));
  }

  void rowTextsAndData() {
    TabClear(h.store, 1);
    TabClear(h.store, 2);
    TabAppend(h.store, 2);
    SetCardText(*TabNth(h.store, 0, 1), "  \r\nAnn Lee\r\nRome");
    TabNth(h.store, 0, 2)->AttachmentBlock.resize(2);
    SetCardText(*TabNth(h.store, 0, 2), "Bob");
    TabNth(h.store, 0, 3)->Notes = std::string("n");
    h.Run(Command::ViewContents);
    QCOMPARE(RowText(1), QString("Ann Lee"));
    QCOMPARE(RowText(2), QString("Bob (2)"));
    QCOMPARE(RowText(3), QString("(empty) (0)"));
    QCOMPARE(RowText(7), QString("0 cards"));
    QCOMPARE(RowText(8), QString("1 card"));
    QCOMPARE(Roles(2), (QList<int>{0, 2, 1}));
    QCOMPARE(Roles(8), (QList<int>{2, 0, 0}));
    QCOMPARE(Roles(Rows()->rowCount() - 1), (QList<int>{OtherTab, 6, 0}));
    // The Dial command reads the card of a row the same way.
    const DialSources dial = NotebookDialSources(*h.notebook);
    List()->SelectRowQuietly(2);
    QCOMPARE(dial.contentsRowCard()->tab, 0);
    QCOMPARE(dial.contentsRowCard()->position, 2);
    List()->SelectRowQuietly(8);
    QCOMPARE(dial.contentsRowCard()->tab, 2);
    QCOMPARE(dial.contentsRowCard()->position, 0);
  }

  void cardCommandsAndDialTakeTheSameCard() {
    SetCardText(*TabNth(h.store, 0, 1), "Ann 555-1111");
    SetCardText(*TabNth(h.store, 0, 3), "Cat 555-3333");
    h.Slot(0)->setFocus();
    h.Run(Command::ViewContents);
    Click(3);  // card 3 of tab A, on the page on show; the list keeps the focus
    const DialSources dial = NotebookDialSources(*h.notebook);
    QCOMPARE(dial.contentsRowCard()->position, 3);
    h.answers = {QMessageBox::No};
    QVERIFY(h.Run(Command::CardDelete));
    QCOMPARE(h.boxes, QStringList{"Do you want to delete this card?\n\nCat 555-3333"});
    // Appending leaves the chosen row on its card, for the keys and for a toolbar button.
    QVERIFY(h.Run(Command::CardAppend));
    QCOMPARE(List()->SelectedRow(), 3);
    QCOMPARE(dial.contentsRowCard()->position, 3);
    h.window->ToolbarButtonAt(6)->setFocus();
    QCOMPARE(h.state.ContentsSelection, 3);
    QVERIFY(h.Run(Command::CardAppend));
    QCOMPARE(h.state.ContentsSelection, 3);
    QCOMPARE(List()->SelectedRow(), 3);
    // A sort puts other cards under the rows: the commands go back to the current card.
    QVERIFY(h.Run(Command::FileSort));
    QCOMPARE(h.state.ContentsSelection, -1);
    QVERIFY(!dial.contentsRowCard());
  }

  void typingShowsInTheList() {
    h.Run(Command::ViewContents);
    h.Slot(1)->setFocus();
    QTest::keyClicks(h.Slot(1), "Zed");
    QCOMPARE(RowText(2), QString("Zed"));
  }

  void selectingARowTurnsTheLeftPage() {
    for (int i = 0; i < 4; ++i) TabAppend(h.store, 3);  // ten cards in tab D
    h.Run(Command::ViewContents);
    Click(Rows()->HeaderRow(3) + 7);
    QCOMPARE(h.state.CurrentTab, 3);
    QCOMPARE(h.state.CurrentPage, 3);
    Click(Rows()->HeaderRow(5));
    QCOMPARE(h.state.CurrentTab, 5);
    QCOMPARE(h.state.CurrentPage, 1);
    QVERIFY(List()->hasFocus());
  }

  void collapseAndExpand() {
    h.Run(Command::ViewContents);
    Click(9);  // card 2 of tab B
    QVERIFY(h.Run(Command::ViewCollapse));
    QCOMPARE(List()->SelectedRow(), 7);  // its header
    QCOMPARE(Rows()->rowCount(), 27 * 7 - 6);
    QVERIFY(TabCollapsed(h.store, 1));
    QVERIFY(h.Run(Command::ViewExpand));
    QCOMPARE(Rows()->rowCount(), 27 * 7);
    // Double clicks on a header flip it.
    Click(0);
    QTest::mouseDClick(List()->viewport(), Qt::LeftButton, {}, List()->visualRect(Rows()->index(0)).center());
    QCOMPARE(Rows()->rowCount(), 27 * 7 - 6);
    QVERIFY(h.Run(Command::ExpandAllTabs));
    QCOMPARE(Rows()->rowCount(), 27 * 7);
    QCOMPARE(List()->SelectedRow(), 0);
    QVERIFY(h.Run(Command::CollapseAllTabs));
    QCOMPARE(Rows()->rowCount(), 27);
    // The state survives switching the view off and on.
    h.Run(Command::ViewContents);
    h.Run(Command::ViewContents);
    QCOMPARE(Rows()->rowCount(), 27);
    // Without the view these do nothing.
    h.Run(Command::ViewContents);
    QVERIFY(!h.Run(Command::ViewExpand));
    QVERIFY(h.Run(Command::ExpandAllTabs));
    QCOMPARE(Rows()->rowCount(), 0);
  }

  void toolbarButtonsActOnTheListedCard() {
    SetCardText(*TabNth(h.store, 7, 3), "Hal");
    h.Run(Command::ViewContents);
    Click(Rows()->HeaderRow(7) + 3);
    // Leaving the list for a toolbar button keeps its row for the button's command.
    h.window->ToolbarButtonAt(6)->setFocus();  // Insert
    QCOMPARE(h.state.ContentsSelection, Rows()->HeaderRow(7) + 3);
    QCOMPARE(List()->SelectedRow(), -1);
    h.window->ToolbarButtonAt(6)->click();
    QCOMPARE(h.Text(7, 4), QString("Hal"));
    QCOMPARE(h.Text(7, 3), QString(""));
    QCOMPARE(List()->SelectedRow(), Rows()->HeaderRow(7) + 3);
    // Going on to a card forgets the row: the card commands act on that card again.
    h.Slot(0)->setFocus();
    QCOMPARE(h.state.ContentsSelection, -1);
    h.window->ToolbarButtonAt(6)->click();
    QCOMPARE(TabCount(h.store, 7), 8);
    QCOMPARE(h.Text(7, 5), QString("Hal"));  // the insert went before card 1, the focused one
  }

  void cardCommandsOnAHeaderRowOnlyBeep() {
    h.Run(Command::ViewContents);
    Click(Rows()->HeaderRow(2));
    QVERIFY(h.Run(Command::CardInsert));
    QVERIFY(h.Run(Command::CardDelete));
    QCOMPARE(TabCount(h.store, 2), 6);
    QVERIFY(h.boxes.isEmpty());
    QVERIFY(!h.state.FileModified);
    QCOMPARE(List()->SelectedRow(), Rows()->HeaderRow(2));
  }

  void draggingARowOntoABlankCardMovesItAcrossTabs() {
    SetCardText(*TabNth(h.store, 9, 2), "Jan");
    h.Run(Command::ViewContents);
    h.notebook->TurnTo(0, 1);
    QMimeData data;
    data.setData(kCardMimeType, CardDragData(9, 2));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, &data, Qt::RightButton, {});
    QApplication::sendEvent(h.Slot(1)->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::RightButton, {});
    QApplication::sendEvent(h.Slot(1)->viewport(), &drop);
    QCOMPARE(h.Text(0, 2), QString("Jan"));
    QCOMPARE(TabNth(h.store, 0, 2)->TabLetter, 'A');
    QCOMPARE(h.Text(9, 2), QString(""));
    QCOMPARE(RowText(2), QString("Jan"));
    QVERIFY(h.state.FileModified);
    // A card on the right page is not on show in the contents view: no target.
    QDragEnterEvent toHidden(QPoint(5, 5), Qt::MoveAction, &data, Qt::RightButton, {});
    QApplication::sendEvent(h.Slot(4)->viewport(), &toHidden);
    QVERIFY(!toHidden.isAccepted());
  }

  void tabLeadsBackToTheCards() {
    h.Run(Command::ViewContents);
    QTest::keyClick(List(), Qt::Key_Tab);
    QVERIFY(h.Slot(0)->hasFocus());
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(h.Slot(2)->hasFocus());
    QTest::keyClick(h.Slot(2), Qt::Key_Tab);
    QVERIFY(List()->hasFocus());
  }

  void largeFileOpensTheViewWithAllItsRows() {
    ClearAllTabs(h.store);
    for (int i = 0; i < kMaxCardsInFile; ++i) TabAppend(h.store, i % kTabCount);
    h.Run(Command::ViewContents);
    QCOMPARE(Rows()->rowCount(), kMaxCardsInFile + 27);
    h.Run(Command::ViewLastPage);
    QCOMPARE(Rows()->TabOfRow(List()->SelectedRow()), OtherTab);
    // A row far down the list stays the toolbar's target.
    const int row = Rows()->HeaderRow(20) + 5;
    QVERIFY(row > 32767);
    SetCardText(*TabNth(h.store, 20, 5), "Uma");
    SetCardText(*TabNth(h.store, 20, 6), "Vic");
    Click(row);
    h.window->ToolbarButtonAt(6)->setFocus();
    QCOMPARE(h.state.ContentsSelection, row);
    h.answers = {QMessageBox::Yes};
    QVERIFY(h.Run(Command::CardDelete));
    QCOMPARE(h.Text(20, 5), QString("Vic"));
  }
};

QTEST_MAIN(ContentsViewTest)
#include "contents_view_test.moc"
