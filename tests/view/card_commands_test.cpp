/*
 * Runs the card commands through a NotebookHarness and checks the store, the shown slots, the
 * focus and the modified flag afterwards. Run returns whether a command was carried out, and
 * Status, answers and boxes expose what the user was told or asked. Each test gets a fresh
 * notebook from init, and cleanup tears it down, so no test sees another test's changes.
 */
#include "notebook_harness.h"
#include "shell/binder_view.h"
#include "view/clip_window.h"
#include "view/contents_view.h"

class CardCommandsTest : public QObject {
  Q_OBJECT

  NotebookHarness h;

 private slots:
  void init() { h.Start(); }
  void cleanup() { h.Stop(); }

  void insertPutsABlankCardBeforeTheCurrentOne() {
    h.SetText(0, 2, "Bob");
    // Slot 1 shows card 2. The new blank card takes number 2, and Bob moves on to number 3, shown
    // in slot 2.
    h.Slot(1)->setFocus();
    QVERIFY(h.Run(Command::CardInsert));
    QCOMPARE(h.Text(0, 2), QString(""));
    QCOMPARE(h.Text(0, 3), QString("Bob"));
    QCOMPARE(h.Slot(2)->toPlainText(), QString("Bob"));
    QCOMPARE(static_cast<BinderView*>(h.window->ClientArea())->FileStateText(), QString("*"));
  }

  void insertInFrontOfTheFirstCardMovesToSlotZero() {
    h.Slot(2)->setFocus();
    QVERIFY(h.Run(Command::ViewContents));      // the list has the focus
    h.notebook->Contents()->SelectRowQuietly(1);  // card 1 of tab A
    QVERIFY(h.Run(Command::CardInsert));
    // Tab A has six cards before the insert and seven after. The new card is card 1, shown in slot
    // 0.
    QCOMPARE(TabCount(h.store, 0), 7);
    QCOMPARE(h.state.CurrentSlot, 0);
    QVERIFY(h.Slot(0)->hasFocus());
  }

  void firstCardOfAnEmptyTabTakesTheFocus() {
    TabClear(h.store, 3);
    h.notebook->TurnTo(3, 1);
    QVERIFY(h.ShownSlots().isEmpty());
    QVERIFY(h.Run(Command::CardAppend));
    QCOMPARE(h.ShownSlots(), QList<int>{0});
    QVERIFY(h.Slot(0)->hasFocus());
    QTest::keyClicks(h.Slot(0), "Dan");
    QCOMPARE(h.Text(3, 1), QString("Dan"));
  }

  void appendShowsTheCardOnlyWhenItLandsOnTheSpread() {
    h.notebook->TurnTo(1, 1);
    // Tab B is left with five cards, so the appended card 6 falls on the right page of the spread
    // that opens at page 1.
    TabRemoveNth(h.store, 1, 6);
    h.notebook->ShowPageCards();
    QVERIFY(h.Run(Command::CardAppend));  // card 6: the right page
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2, 3, 4, 5}));
    QVERIFY(h.Run(Command::CardAppend));  // card 7: page 3, not on show
    QCOMPARE(TabCount(h.store, 1), 7);
    QCOMPARE(h.state.CurrentPage, 1);
  }

  void duplicateOnAnEmptyTabAsksForACard() {
    TabClear(h.store, 6);
    h.notebook->TurnTo(6, 1);
    QVERIFY(h.Run(Command::CardDuplicate));
    QCOMPARE(h.Status(), QString("Please create a card first"));
    // The refusal writes nothing: the count stays zero and the file is not marked modified.
    QCOMPARE(TabCount(h.store, 6), 0);
    QVERIFY(!h.state.FileModified);
  }

  void duplicateCopiesAttachmentsWhenAsked() {
    h.state.settings.DuplicateAttachments = true;
    h.SetText(0, 1, "Ann");
    TabNth(h.store, 0, 1)->AttachmentBlock.resize(1);
    h.Slot(0)->setFocus();
    QVERIFY(h.Run(Command::CardDuplicate));
    QCOMPARE(h.Text(0, 2), QString("Ann"));
    QCOMPARE(TabNth(h.store, 0, 2)->AttachmentCount(), 1);
    QVERIFY(h.notebook->PaperClip(1)->isVisible());
  }

  void deleteAsksFirst() {
    h.SetText(0, 1, "Ann");
    h.Slot(0)->setFocus();
    // answers supplies the message box replies in order. boxes records each box's text, here the
    // question followed by the card's text.
    h.answers = {QMessageBox::No};
    QVERIFY(h.Run(Command::CardDelete));
    QCOMPARE(h.boxes, QStringList{"Do you want to delete this card?\n\nAnn"});
    QCOMPARE(h.Text(0, 1), QString("Ann"));
    QVERIFY(!h.state.FileModified);
    h.answers = {QMessageBox::Yes};
    QVERIFY(h.Run(Command::CardDelete));
    // With card 1 gone, slot 0 shows what was card 2, which is blank, and slot 5 has no card left
    // to show.
    QCOMPARE(TabCount(h.store, 0), 5);
    QCOMPARE(h.Slot(0)->toPlainText(), QString());
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2, 3, 4}));
  }

  void sortFilesEveryCardAndRedraws() {
    h.SetText(0, 1, "Zoe");
    h.SetText(0, 2, "Al");
    h.SetText(0, 3, "Amy");
    QVERIFY(h.Run(Command::FileSort));
    QCOMPARE(h.Slot(0)->toPlainText(), QString("Al"));
    QCOMPARE(h.Slot(1)->toPlainText(), QString("Amy"));
    QCOMPARE(h.Text(25, 1), QString("Zoe"));  // refiled under Z, then sorted before the blank cards
    QVERIFY(h.state.FileModified);
    QVERIFY(!h.window->StatusHoldsMessage());
    QCOMPARE(h.state.CurrentTab, 0);
  }
};

QTEST_MAIN(CardCommandsTest)
#include "card_commands_test.moc"
