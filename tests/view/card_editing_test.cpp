/*
 * Exercises the card windows of the notebook view: where each slot sits for one, two and three
 * cards per page, which slots show, typing and its byte limit, read-only refusal, focus moves, the
 * edit commands, dragging cards, and the status boxes that follow the current card. Slot gives a
 * slot's text window, and Text reads a stored card by tab and number. Most tests therefore act on
 * the widget and check the store, or change the store and check the widget. Each test starts a
 * fresh harness in init.
 */
#include <QClipboard>
#include <QMimeData>
#include <QScrollBar>
#include <QTimer>

#include "notebook_harness.h"
#include "shell/binder_view.h"
#include "shell/toolbar.h"
#include "view/contents_view.h"
#include "view/clip_window.h"

class CardEditingTest : public QObject {
  Q_OBJECT

  NotebookHarness h;

  // geometry() is relative to the slot's parent widget, which is the space the layout numbers
  // below are measured in.
  QRect Place(int slot) const { return h.Slot(slot)->geometry(); }

 private slots:
  void init() { h.Start(); }
  void cleanup() { h.Stop(); }

  void cardPlacesForOneTwoAndThreeCardsPerPage() {
    // 7 x 16 layout units: pages from x 28 to 259 and from 275 to 506, PageTop 48.
    QCOMPARE(Place(0), QRect(42, 64, 182, 96));
    // Slot 4 is the second card of the right page: 64, plus one card height of 96, plus a gap of
    // 16, gives y 176.
    QCOMPARE(Place(4), QRect(310, 176, 182, 96));
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2, 3, 4, 5}));
    h.notebook->SetCardsPerPage(2);
    // At two per page the cards grow to 152 tall, and the second one starts at 64 + 152 + 16 =
    // 232.
    QCOMPARE(Place(0), QRect(42, 64, 182, 152));
    QCOMPARE(Place(1), QRect(42, 232, 182, 152));
    QCOMPARE(Place(3), QRect(310, 232, 182, 152));
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2, 3}));
    h.notebook->SetCardsPerPage(1);
    // At one per page there is a single card, 320 tall, on each page, so only slots 0 and 1 are
    // used.
    QCOMPARE(Place(0), QRect(42, 64, 182, 320));
    QCOMPARE(Place(1), QRect(310, 64, 182, 320));
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1}));
    // The clip sits across the card's top edge near its right corner.
    QCOMPARE(h.notebook->PaperClip(1)->geometry(), QRect(310 + 168 - 12, 60, 8, 20));
  }

  void startingWithOneCardPerPageShowsTwoCards() {
    Settings settings;
    settings.CardsPerPage = 1;
    // Restarting with the setting, instead of calling SetCardsPerPage, checks the layout chosen at
    // start-up.
    h.Stop();
    h.Start(settings);
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1}));
    QCOMPARE(Place(1), QRect(310, 64, 182, 320));
  }

  void changingCardsPerPageKeepsTheFirstCardInView() {
    for (int i = 0; i < 6; ++i) TabAppend(h.store, 0);  // twelve cards
    h.notebook->TurnTo(0, 3);                          // cards 7 to 12
    h.notebook->SetCardsPerPage(2);
    QCOMPARE(h.state.CurrentPage, 3);  // page 4 would show card 7: lowered to the odd page 3
    QCOMPARE(h.Slot(0)->isHidden(), false);
  }

  void onlySlotsWithCardsShow() {
    // Removing the higher number first leaves card 5 where it is. Tab C then holds cards 1 to 4,
    // in slots 0 to 3.
    TabRemoveNth(h.store, 2, 6);
    TabRemoveNth(h.store, 2, 5);
    h.notebook->TurnTo(2, 1);
    QCOMPARE(h.ShownSlots(), (QList<int>{0, 1, 2, 3}));
    QVERIFY(!h.notebook->PaperClip(4)->isVisible());
  }

  void typingGoesStraightIntoTheCard() {
    h.Slot(1)->setFocus();
    QTest::keyClicks(h.Slot(1), "Ann Lee");
    // Return stores a CR LF pair in the card, not the single break the text window holds.
    QTest::keyClick(h.Slot(1), Qt::Key_Return);
    QTest::keyClicks(h.Slot(1), "Rome");
    QCOMPARE(h.Text(0, 2), QString("Ann Lee\r\nRome"));
    QVERIFY(h.state.FileModified);
    QCOMPARE(h.window->StatusText(), QString());
    QCOMPARE(h.state.CurrentSlot, 1);
    // Shift+Enter breaks the line the same way.
    QTest::keyClick(h.Slot(1), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(h.Text(0, 2), QString("Ann Lee\r\nRome\r\n"));
  }

  void clearingACardKeepsItsPlaceAndTypingRewritesIt() {
    Card* card = TabNth(h.store, 0, 1);
    card->Number = 9;  // as a damaged file might leave it
    card->TabLetter = 'Q';
    h.Slot(0)->setFocus();
    // Typing a key rewrites the card's Number and TabLetter from its place, which is tab A, card
    // 1.
    QTest::keyClick(h.Slot(0), Qt::Key_X);
    QCOMPARE(card->Number, 1);
    QCOMPARE(card->TabLetter, 'A');
    card->Number = 9;
    // Emptying the card with Backspace leaves the Number set just above untouched, unlike the
    // typed key before it.
    QTest::keyClick(h.Slot(0), Qt::Key_Backspace);
    QCOMPARE(h.Text(0, 1), QString(""));
    QCOMPARE(card->Number, 9);
  }

  void charactersTheFileCannotHoldBecomeQuestionMarks() {
    // Each character goes in as a separate key event that carries only its text.
    for (QChar c : QString::fromUtf8("Zoë € ő")) QTest::sendKeyEvent(QTest::Click, h.Slot(0), Qt::Key_unknown, QString(c), {});
    // The store keeps one byte per character. ő has no byte in the card's character set, so it is
    // stored as ?, and the window then shows ? too.
    QCOMPARE(TabNth(h.store, 0, 1)->Text, std::string("Zo\xEB \x80 ?"));
    QCOMPARE(h.Slot(0)->toPlainText(), QString::fromUtf8("Zoë € ?"));
  }

  void textLimitCountsLineBreaksAsTwo() {
    // 1022 bytes leave room for exactly one CR LF under the 1024-byte size checked below.
    std::string full(1022, 'x');
    h.SetText(0, 1, full.c_str());
    h.Slot(0)->moveCursor(QTextCursor::End);
    QTest::keyClick(h.Slot(0), Qt::Key_Return);  // CR LF: 1024
    QCOMPARE(TabNth(h.store, 0, 1)->Text.size(), size_t(1024));
    QTest::keyClick(h.Slot(0), Qt::Key_Y);  // no room
    QCOMPARE(TabNth(h.store, 0, 1)->Text.size(), size_t(1024));
    // Pasting fills what room there is.
    h.SetText(0, 1, std::string(1020, 'x').c_str());
    h.Slot(0)->moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText("abc\ndef");
    h.Slot(0)->paste();
    QCOMPARE(QByteArray(TabNth(h.store, 0, 1)->Text.c_str()).right(4), QByteArray("xabc"));  // no room for CR LF
    QCOMPARE(TabNth(h.store, 0, 1)->Text.size(), size_t(1023));
  }

  void cardsWithLoneLineBreaksLoseNothingToAKey() {
    // 341 lines ending in a lone LF, as older imports made them: 1023 bytes.
    std::string lines;
    for (int i = 0; i < 341; ++i) lines += "ab\n";
    h.SetText(0, 1, lines.c_str());
    h.Slot(0)->setFocus();
    h.Slot(0)->moveCursor(QTextCursor::Start);
    // Delete at the start removes only the first a. That leaves 1022 bytes, with every lone LF
    // still a single byte.
    QTest::keyClick(h.Slot(0), Qt::Key_Delete);
    QCOMPARE(TabNth(h.store, 0, 1)->Text, lines.substr(1));
    // The room left is counted on what the card holds: 1022 bytes leave two, a CR LF.
    h.Slot(0)->moveCursor(QTextCursor::End);
    QTest::keyClick(h.Slot(0), Qt::Key_Return);
    // These two letters find no room, because 1022 plus the new CR LF already reached 1024.
    QTest::keyClicks(h.Slot(0), "yz");
    QCOMPARE(TabNth(h.store, 0, 1)->Text, lines.substr(1) + "\r\n");
    // A lone CR stays a line break of one byte too.
    h.SetText(0, 2, "a\rb");
    h.Slot(1)->setFocus();
    h.Slot(1)->moveCursor(QTextCursor::End);
    // The new break is stored as CR LF, while the earlier one-byte break stays one byte.
    QTest::keyClick(h.Slot(1), Qt::Key_Return);
    QCOMPARE(h.Text(0, 2), QString("a\nb\r\n"));
  }

  void aChangeTheCardCannotHoldIsTakenBack() {
    h.SetText(0, 1, std::string(1000, 'x').c_str());
    h.Slot(0)->setFocus();
    // insertPlainText goes round the key handling, so only the check on the finished change can
    // refuse it. 1000 + 30 would pass the 1024-byte limit.
    h.Slot(0)->insertPlainText(QString(30, QLatin1Char('y')));  // past every key's room check
    QCOMPARE(TabNth(h.store, 0, 1)->Text, std::string(1000, 'x'));
    QCOMPARE(h.Slot(0)->toPlainText(), QString(1000, QLatin1Char('x')));
    QVERIFY(!h.state.FileModified);
  }

  void tabMovesBetweenShownCardsAndNeverEntersOne() {
    // Tab A loses card 6, so slot 5 has no card and Tab must skip it.
    TabRemoveNth(h.store, 0, 6);
    h.notebook->ShowPageCards();
    h.Slot(3)->setFocus();
    QTest::keyClick(h.Slot(3), Qt::Key_Tab);
    QVERIFY(h.Slot(4)->hasFocus());
    QTest::keyClick(h.Slot(4), Qt::Key_Tab);  // slot 5 has no card: wraps to slot 0
    QVERIFY(h.Slot(0)->hasFocus());
    QTest::keyClick(h.Slot(0), Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY(h.Slot(4)->hasFocus());
    // Ctrl+Tab neither moves the focus nor changes the card, as the checks that follow show.
    QTest::keyClick(h.Slot(4), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(h.Slot(4)->hasFocus());
    QCOMPARE(h.Text(0, 5), QString(""));
    QVERIFY(!h.state.FileModified);
  }

  void readOnlyFileRefusesTyping() {
    h.state.FileReadOnly = true;
    h.SetText(0, 1, "Ann");
    h.Slot(0)->setFocus();
    QTest::keyClick(h.Slot(0), Qt::Key_B);
    QCOMPARE(h.Status(), QString("The file is read only"));
    h.window->ClearStatusText();
    // Ctrl+Tab is refused with the same message too.
    QTest::keyClick(h.Slot(0), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(h.Status(), QString("The file is read only"));
    // Every key that would change the text is refused, the text control's own ones too.
    QList<QKeyCombination> keys = {Qt::Key_Backspace,    Qt::Key_Delete,      Qt::CTRL | Qt::Key_Backspace,
                                   Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Q, Qt::SHIFT | Qt::Key_Return};
    // And the desktop's own bindings (Ctrl+K and Ctrl+U on X11).
    for (auto editing : {QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::Redo})
      for (const QKeySequence& binding : QKeySequence::keyBindings(editing)) keys << binding[0];
    // Each key is tried with the cursor at both ends. Backspace at the start or Delete at the end
    // would change nothing, so the status check is what proves the key was refused there.
    for (bool atEnd : {false, true}) {
      h.Slot(0)->moveCursor(atEnd ? QTextCursor::End : QTextCursor::Start);
      for (QKeyCombination key : keys) {
        h.window->ClearStatusText();
        QTest::keyClick(h.Slot(0), key.key(), key.keyboardModifiers());
        // The key's name labels any failure, so the report shows which key got through.
        const QByteArray name = QKeySequence(key).toString().toUtf8();
        QVERIFY2(h.Text(0, 1) == QString("Ann"), name);
        QVERIFY2(h.Status() == QString("The file is read only"), name);
      }
    }
    QVERIFY(!h.state.FileModified);
    // Moving about and selecting are not changes.
    h.window->ClearStatusText();
    // The cursor is still at the end from the last pass, so Shift+Left selects the final n of Ann.
    QTest::keyClick(h.Slot(0), Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(h.Slot(0)->textCursor().selectedText(), QString("n"));
    QCOMPARE(h.Status(), QString());
  }

  void clipShowsForCardsWithAttachmentsOrNotes() {
    // Card 2 gets an attachment and card 6 a note, so the clips show on slots 1 and 5.
    TabNth(h.store, 0, 2)->AttachmentBlock.resize(1);
    TabNth(h.store, 0, 6)->Notes = std::string("call");
    h.notebook->ShowPageCards();
    QList<int> clipped;
    for (int slot = 0; slot < kSlotCount; ++slot)
      if (h.notebook->PaperClip(slot)->isVisible()) clipped << slot;
    QCOMPARE(clipped, (QList<int>{1, 5}));
    // A click on the clip opens the card's attachments.
    int opened = 0;
    // Replaces the Edit Attachments handler with one that counts its calls.
    h.window->SetCommandHandler(Command::EditAttachments, [&] { return ++opened; });
    QTest::mouseClick(h.notebook->PaperClip(5), Qt::LeftButton);
    QCOMPARE(opened, 1);
    // Clicking the clip also makes its slot the current one.
    QCOMPARE(h.state.CurrentSlot, 5);
  }

  void statusBoxesFollowTheFocusedCard() {
    h.SetText(0, 3, "Lee");
    TabNth(h.store, 0, 3)->AttachmentBlock.resize(2);
    auto* view = static_cast<BinderView*>(h.window->ClientArea());
    h.Slot(2)->setFocus();
    // CharCount counts the card's bytes: Lee is 3, and the Return below adds a two-byte CR LF, for
    // 5.
    QCOMPARE(view->CharCount(), 3);
    QCOMPARE(view->AttachmentCount(), 2);
    QTest::keyClick(h.Slot(2), Qt::Key_Return);
    QCOMPARE(view->CharCount(), 5);
    QCOMPARE(view->FileStateText(), QString("*"));
    h.Slot(0)->setFocus();
    // Slot 0 holds a blank card with no attachments, so both boxes drop to zero.
    QCOMPARE(view->CharCount(), 0);
    QCOMPARE(view->AttachmentCount(), 0);
  }

  void statusBoxesFollowPageTurnsWithoutTheFocus() {
    h.SetText(1, 2, "Carol");
    TabNth(h.store, 1, 2)->AttachmentBlock.resize(3);
    auto* view = static_cast<BinderView*>(h.window->ClientArea());
    h.Slot(1)->setFocus();
    // A toolbar button takes the focus, so the boxes must follow the page turns while no card has
    // it. They track slot 1, the last card focused.
    h.window->ToolbarButtonAt(0)->setFocus();
    QVERIFY(h.Run(Command::ViewNextPage));  // tab B: its card 2 in slot 1
    QCOMPARE(view->CharCount(), 5);
    QCOMPARE(view->AttachmentCount(), 3);
    TabClear(h.store, 2);
    QVERIFY(h.Run(Command::ViewNextPage));  // tab C has no card for slot 1
    QCOMPARE(view->CharCount(), 0);
    QCOMPARE(view->AttachmentCount(), 0);
  }

  void editCommandsNeedACard() {
    TabClear(h.store, 5);
    h.notebook->TurnTo(5, 1);
    QVERIFY(h.ShownSlots().isEmpty());
    QGuiApplication::clipboard()->setText("text");
    // On a tab with no cards, Paste is refused with a message and the clipboard text goes nowhere.
    QVERIFY(h.Run(Command::EditPaste));
    QCOMPARE(h.Status(), QString("Please create a card first"));
    QVERIFY(!h.state.FileModified);
  }

  void editCommandsActOnTheCurrentCard() {
    h.SetText(0, 4, "Bob Brown");
    h.Slot(3)->setFocus();
    QVERIFY(h.Run(Command::EditSelectAll));  // select all
    QCOMPARE(h.Slot(3)->textCursor().selectedText(), QString("Bob Brown"));
    QVERIFY(h.Run(Command::EditCopy));
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Bob Brown"));
    QVERIFY(h.Run(Command::EditClear));  // clear
    QCOMPARE(h.Text(0, 4), QString(""));
    QVERIFY(h.Run(Command::EditUndo));  // undo
    QCOMPARE(h.Text(0, 4), QString("Bob Brown"));
    // Select all in an empty card is not offered.
    h.Slot(0)->setFocus();
    // With nothing to select, Run returns false.
    QVERIFY(!h.Run(Command::EditSelectAll));
    // Paste from elsewhere gives the focus back to the card.
    h.notebook->Contents()->setEnabled(true);
    h.window->ToolbarButtonAt(1)->setFocus();
    QVERIFY(h.Run(Command::EditPaste));
    QVERIFY(h.Slot(0)->hasFocus());
    // The clipboard still holds Bob Brown from the copy above, so that is what card 1 receives.
    QCOMPARE(h.Text(0, 1), QString("Bob Brown"));
  }

  void toolbarAndListKeysEditTheCurrentCard() {
    Settings settings;
    // The first four toolbar positions get edit commands, so the clicks below can reach them by
    // index.
    settings.ToolbarCommands[0] = Command::EditUndo;
    settings.ToolbarCommands[1] = Command::EditCut;
    settings.ToolbarCommands[2] = Command::EditCopy;
    settings.ToolbarCommands[3] = Command::EditClear;
    h.Stop();
    h.Start(settings);
    const auto click = [this](int position) { QTest::mouseClick(h.window->ToolbarButtonAt(position), Qt::LeftButton); };
    // Selects the characters from position from to position to in a slot's window, by setting the
    // anchor first and then the moving end.
    const auto select = [this](int slot, int from, int to) {
      QTextCursor cursor = h.Slot(slot)->textCursor();
      cursor.setPosition(from);
      cursor.setPosition(to, QTextCursor::KeepAnchor);
      h.Slot(slot)->setTextCursor(cursor);
    };
    h.SetText(0, 2, "Bob Brown");
    h.Slot(1)->setFocus();
    select(1, 0, 4);
    click(2);  // Copy: the button takes the focus and gives it back to the card
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Bob "));
    QVERIFY(h.Slot(1)->hasFocus());
    click(1);  // Cut
    QCOMPARE(h.Text(0, 2), QString("Brown"));
    click(0);  // Undo
    QCOMPARE(h.Text(0, 2), QString("Bob Brown"));
    // Positions 4 to 9 cover Brown, so Clear leaves "Bob " with its space.
    select(1, 4, 9);
    click(3);  // Clear
    QCOMPARE(h.Text(0, 2), QString("Bob "));
    QVERIFY(h.Slot(1)->hasFocus());

    // Copy keys while the contents list has the focus copy from the card window of CurrentSlot.
    QVERIFY(h.Run(Command::ViewContents));
    // Both Ctrl+C and Ctrl+Insert are tried. The clipboard is cleared before each, so a pass
    // cannot come from the previous key.
    for (const QKeyCombination key : {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}) {
      QGuiApplication::clipboard()->clear();
      // The selection is made in slot 1's window before the list takes the focus, so the copy has
      // to read it from there.
      select(1, 0, 3);
      h.notebook->Contents()->setFocus();
      QTest::keyClick(h.notebook->Contents(), key.key(), key.keyboardModifiers());
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("Bob"));
      QVERIFY(h.Slot(1)->hasFocus());
    }
  }

  void accelerationKeysComeBeforeTheCard() {
    h.Slot(0)->setFocus();
    QTest::keyClick(h.Slot(0), Qt::Key_PageDown);  // Next Page, not a scroll in the card
    QCOMPARE(h.state.CurrentTab, 1);
    QTest::keyClick(h.Slot(0), Qt::Key_End, Qt::ControlModifier);  // Last Page
    QCOMPARE(h.state.CurrentTab, 26);
  }

  void focusLeavesASlotThatLosesItsCard() {
    // Tab B keeps cards 1 to 4, so slot 5, which has the focus, has no card after the page turn.
    TabRemoveNth(h.store, 1, 6);
    TabRemoveNth(h.store, 1, 5);
    h.Slot(5)->setFocus();
    QTest::keyClick(h.Slot(5), Qt::Key_PageDown);
    QCOMPARE(h.state.CurrentTab, 1);
    QVERIFY(h.Slot(3)->hasFocus());  // the nearest slot that has a card
    QCOMPARE(h.state.CurrentSlot, 3);
    // A tab without cards: typing reaches no card at all.
    TabClear(h.store, 2);
    QTest::keyClick(h.Slot(3), Qt::Key_PageDown);
    QVERIFY(h.ShownSlots().isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), "lost");
    // 27 tabs of six cards, less two from tab B and six from tab C: the typing added no card.
    QCOMPARE(TotalCardCount(h.store), 27 * 6 - 8);
    for (int tab = 0; tab < kTabCount; ++tab) QVERIFY(!TabHasText(h.store, tab));
  }

  void draggingOntoABlankCardMovesEverything() {
    h.SetText(0, 1, "Ann");
    TabNth(h.store, 0, 1)->Notes = std::string("n");
    TabNth(h.store, 0, 1)->AttachmentBlock.resize(1);
    // Sends a drag enter and then, only if that was accepted, a drop of card 1 of tab A onto the
    // target slot's window. Returns whether the drop was taken.
    auto drop = [&](int target) {
      QMimeData data;
      data.setData(kCardMimeType, CardDragData(0, 1));
      data.setText("Ann");
      // As the desktop delivers a drop: entering first, then the drop on whoever accepted.
      QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction | Qt::CopyAction, &data, Qt::RightButton, {});
      QApplication::sendEvent(h.Slot(target)->viewport(), &enter);
      if (!enter.isAccepted()) return false;
      QDropEvent event(QPointF(5, 5), Qt::MoveAction, &data, Qt::RightButton, {});
      QApplication::sendEvent(h.Slot(target)->viewport(), &event);
      return event.isAccepted();
    };
    // Card 5 gets text so that slot 4 is not a blank target.
    h.SetText(0, 5, "Eve");
    QVERIFY(!drop(4));  // not blank
    QVERIFY(!drop(0));  // the source itself
    QCOMPARE(h.Text(0, 1), QString("Ann"));
    QVERIFY(!h.state.FileModified);
    QVERIFY(drop(3));
    QCOMPARE(h.Text(0, 4), QString("Ann"));
    // The move empties the source card, while its text, note and attachment all arrive on card 4.
    QVERIFY(CardIsBlank(*TabNth(h.store, 0, 1)));
    QCOMPARE(TabNth(h.store, 0, 4)->AttachmentCount(), 1);
    QCOMPARE(TabNth(h.store, 0, 4)->Notes, std::optional<std::string>("n"));
    QCOMPARE(h.Slot(3)->toPlainText(), QString("Ann"));
    QCOMPARE(h.Slot(0)->toPlainText(), QString());
    QVERIFY(h.notebook->PaperClip(3)->isVisible());
    QVERIFY(h.state.FileModified);
    // The focus follows the card to its new slot.
    QVERIFY(h.Slot(3)->hasFocus());
  }

  void droppedOnTheProgramsOwnWindowNothingHappens() {
    h.SetText(0, 3, "Carl");
    h.SetText(0, 4, "Dora");
    QGuiApplication::clipboard()->setText("before");
    // The cursor rests over slot 3, which holds text, so the drop ends on the program's own window
    // and no card accepts it.
    QCursor::setPos(h.Slot(3)->mapToGlobal(QPoint(10, 10)));  // a card that is not blank
    QCoreApplication::processEvents();
    // The release is queued before the press because a right-button press on a card with text
    // starts a drag. That drag runs its own event loop until the button comes up.
    QTimer::singleShot(50, [this] { QTest::mouseRelease(h.Slot(2)->viewport(), Qt::RightButton); });
    QTest::mousePress(h.Slot(2)->viewport(), Qt::RightButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    QCOMPARE(h.Text(0, 4), QString("Dora"));
    QVERIFY(!h.state.FileModified);
  }

  void blankCardsDoNotDrag() {
    QGuiApplication::clipboard()->setText("before");
    // Card 3 here has no text, so the press only focuses the card. No drag loop starts, which is
    // why no release needs queuing.
    QTest::mousePress(h.Slot(2)->viewport(), Qt::RightButton);
    QVERIFY(h.Slot(2)->hasFocus());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
  }

  void droppedOutsideTheProgramTheTextGoesToTheClipboard() {
    h.SetText(0, 3, "Carl\r\nRome");
    // The desktop's drag ends with the button's release over no window of the program.
    QCursor::setPos(h.window->geometry().bottomRight() + QPoint(50, 50));
    QCoreApplication::processEvents();
    QTimer::singleShot(50, [this] { QTest::mouseRelease(h.Slot(2)->viewport(), Qt::RightButton); });
    QTest::mousePress(h.Slot(2)->viewport(), Qt::RightButton);
    // The card's CR LF reaches the clipboard as a plain LF.
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Carl\nRome"));
    QVERIFY(!h.Slot(2)->textCursor().hasSelection());
    // The drag leaves no selection behind, and the cursor at the start.
    QCOMPARE(h.Slot(2)->textCursor().position(), 0);
    QCOMPARE(h.Text(0, 3), QString("Carl\r\nRome"));
    QVERIFY(!h.state.FileModified);
  }

  void dialReadsTheSelectionAsOffsetsIntoTheCard() {
    h.SetText(0, 2, "Bob\r\n555 1234");
    h.Slot(1)->setFocus();
    QTextCursor cursor = h.Slot(1)->textCursor();
    // Position 4 is just past the window's one-character line break, at the first 5 of the number.
    cursor.setPosition(4);
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    h.Slot(1)->setTextCursor(cursor);
    const EditSelection selection = NotebookDialSources(*h.notebook).currentCardSelection();
    // In the card the break is the two bytes CR LF, so each offset is one higher: 4 to 7 in the
    // window is 5 to 8 in the store.
    QCOMPARE(selection.start, 5);
    QCOMPARE(selection.end, 8);
    QCOMPARE(std::string(TabNth(h.store, 0, 2)->Text).substr(5, 3), std::string("555"));
  }

  void scrollableCardsGetAScrollBar() {
    // Cards start without scroll bars. Turning the option on saves it in the settings and applies
    // it to the slots, slot 5 included.
    QCOMPARE(h.Slot(0)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    h.notebook->SetScrollableCards(true);
    QVERIFY(h.state.settings.ScrollableCards);
    QCOMPARE(h.Slot(5)->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }
};

QTEST_MAIN(CardEditingTest)
#include "card_editing_test.moc"
