/*
 * Drives the notebook through the harness with commands, keys and mouse clicks to check page
 * turning. It covers wrap-round between tabs, the last page in both views, and which tab a strip
 * click takes where tabs overlap. It also checks the strips' cursor and red labels, the page-turn
 * outline count, the jumps to filled cards, and the contents list following turns. Each position
 * is read back from the app state as a (tab, page) pair.
 */
#include "notebook_harness.h"
#include "view/contents_view.h"
#include "view/tab_strips.h"

class PageTurningTest : public QObject {
  Q_OBJECT

  NotebookHarness h;

  // Gives (CurrentTab, CurrentPage) in a form that compares directly with std::make_pair.
  std::pair<int, int> At() const { return {h.state.CurrentTab, h.state.CurrentPage}; }
  void Cards(int tab, int count) {
    TabClear(h.store, tab);
    for (int i = 0; i < count; ++i) TabAppend(h.store, tab);
  }
  // The middle of tab `tab`'s part that the strip leaves visible.
  QPoint LeftTabPoint(int tab) const {
    const Rect& r = h.window->Layout().TabRects[tab];
    // The left strip leaves a tab's upper part uncovered and the right strip its lower part, hence
    // top+3 here and bottom-4 below.
    return QPoint(r.left + 10, r.top + 3);
  }
  QPoint RightTabPoint(int tab) const {
    const Rect& r = h.window->Layout().TabRects[tab];
    return QPoint(r.left + 10, r.bottom - 4);
  }

 private slots:
  void init() { h.Start(); }
  void cleanup() { h.Stop(); }

  void pageCommandsWrapAroundTheNotebook() {
    Cards(OtherTab, 7);
    QVERIFY(h.Run(Command::ViewLastPage));  // last page
    // Seven cards in "@" (tab 26) make pages 1 to 3, whose last spread starts at page 3.
    QCOMPARE(At(), std::make_pair(26, 3));
    QVERIFY(h.Run(Command::ViewNextPage));  // next page wraps to tab A
    QCOMPARE(At(), std::make_pair(0, 1));
    QVERIFY(h.Run(Command::ViewPriorPage));  // prior page wraps back to the last spread of "@"
    QCOMPARE(At(), std::make_pair(26, 3));
    QVERIFY(h.Run(Command::ViewFirstPage));
    QCOMPARE(At(), std::make_pair(0, 1));
    // An empty tab still has its page.
    TabClear(h.store, 0);
    QVERIFY(h.Run(Command::ViewNextPage));
    // Tab A is now empty but keeps its single page, so next page goes straight on to tab B.
    QCOMPARE(At(), std::make_pair(1, 1));
    QVERIFY(h.Run(Command::ViewPriorPage));
    QCOMPARE(At(), std::make_pair(0, 1));
    // With tab A empty, no card window shows.
    QVERIFY(h.ShownSlots().isEmpty());
  }

  void keysAndPageClicksTurn() {
    QTest::keyClick(h.window.get(), Qt::Key_PageDown);
    // The new file's six cards in tab A fill one spread, so Page Down moves to tab B; the click on
    // the left page then turns back.
    QCOMPARE(At(), std::make_pair(1, 1));
    const Geometry& g = h.window->Layout();
    QTest::mouseClick(h.window->ClientArea(), Qt::LeftButton, {}, QPoint(g.LeftPageRect.left + 3, g.PageTop + 3));
    QCOMPARE(At(), std::make_pair(0, 1));
  }

  void lastPageInTheContentsView() {
    Cards(OtherTab, 7);
    h.Run(Command::ViewContents);
    h.Run(Command::ViewLastPage);
    QCOMPARE(At(), std::make_pair(26, 3));
    Cards(OtherTab, 0);
    h.Run(Command::ViewLastPage);
    // In the contents view, seven cards end on single page 3; with no cards the tab still has page
    // 1.
    QCOMPARE(At(), std::make_pair(26, 1));
  }

  void leftStripClicksTakeTheLowerOfOverlappingTabs() {
    h.notebook->TurnTo(10, 1);
    QTest::mouseClick(h.notebook->LeftTabStrip(), Qt::LeftButton, {}, LeftTabPoint(9));
    // The left strip holds the tabs before the current one, and where two overlap the later tab
    // lies on top.
    QCOMPARE(At(), std::make_pair(9, 1));
    // Tab 7's lower part lies under tab 8: a click there takes tab 8.
    const Rect& r7 = h.window->Layout().TabRects[7];
    QTest::mouseClick(h.notebook->LeftTabStrip(), Qt::LeftButton, {}, QPoint(r7.left + 10, r7.bottom - 3));
    QCOMPARE(At(), std::make_pair(8, 1));
    QTest::mouseClick(h.notebook->LeftTabStrip(), Qt::LeftButton, {}, LeftTabPoint(0));
    QCOMPARE(At(), std::make_pair(0, 1));
    // With tab A current the left strip is empty.
    QTest::mouseClick(h.notebook->LeftTabStrip(), Qt::LeftButton, {}, LeftTabPoint(0));
    QCOMPARE(At(), std::make_pair(0, 1));
  }

  void rightStripClicksTakeTheUpperOfOverlappingTabs() {
    h.notebook->TurnTo(3, 1);
    QTest::mouseClick(h.notebook->RightTabStrip(), Qt::LeftButton, {}, RightTabPoint(20));
    QCOMPARE(At(), std::make_pair(20, 1));
    // Where tabs 21 and 22 overlap (below the current tab), the earlier one lies on top.
    const Rect& r22 = h.window->Layout().TabRects[22];
    QTest::mouseClick(h.notebook->RightTabStrip(), Qt::LeftButton, {}, QPoint(r22.left + 5, r22.top + 10));
    QCOMPARE(At(), std::make_pair(21, 1));
    const int turns = h.notebook->PageTurnsDrawn();
    QTest::mouseClick(h.notebook->RightTabStrip(), Qt::LeftButton, {}, RightTabPoint(21));  // the current tab
    QCOMPARE(At(), std::make_pair(21, 1));
    // Clicking the current tab turns no page, so no page-turn outline is drawn.
    QCOMPARE(h.notebook->PageTurnsDrawn(), turns);
  }

  void handCursorOverTheTabs() {
    h.notebook->TurnTo(5, 1);
    QTest::mouseMove(h.notebook->RightTabStrip(), RightTabPoint(8));
    QCOMPARE(h.notebook->RightTabStrip()->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(h.notebook->RightTabStrip(), QPoint(3, 2));  // the page edges above the current tab
    QCOMPARE(h.notebook->RightTabStrip()->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseMove(h.notebook->LeftTabStrip(), LeftTabPoint(2));
    QCOMPARE(h.notebook->LeftTabStrip()->cursor().shape(), Qt::PointingHandCursor);
  }

  void tabLabelsAreRedForTabsWithText() {
    h.notebook->TurnTo(3, 1);
    SetCardText(*TabNth(h.store, 12, 2), "Mia");
    const QImage strip = h.notebook->RightTabStrip()->grab().toImage();
    const auto hasRed = [&strip, this](int tab) {
      const Rect& r = h.window->Layout().TabRects[tab];
      // Scans the rows from the tab's middle down to its bottom for a pure red pixel; tab 14 has
      // no card text.
      for (int y = r.top + r.Height() / 2; y < r.bottom && y < strip.height(); ++y)
        for (int x = 0; x < strip.width(); ++x)
          if (strip.pixelColor(x, y) == QColor(255, 0, 0)) return true;
      return false;
    };
    QVERIFY(hasRed(12));
    QVERIFY(!hasRed(14));
  }

  void pageTurnOutlineOnlyWhenTheViewMoves() {
    h.state.settings.ShowPageTurns = true;
    int turns = h.notebook->PageTurnsDrawn();
    h.notebook->TurnTo(0, 1);
    // TurnTo moves the view without counting a turn. Only the command counts one, and only while
    // ShowPageTurns is set.
    QCOMPARE(h.notebook->PageTurnsDrawn(), turns);
    h.Run(Command::ViewNextPage);
    QCOMPARE(h.notebook->PageTurnsDrawn(), turns + 1);
    h.state.settings.ShowPageTurns = false;
    h.Run(Command::ViewNextPage);
    QCOMPARE(h.notebook->PageTurnsDrawn(), turns + 1);
  }

  void filledCardsAcrossTabs() {
    SetCardText(*TabNth(h.store, 4, 5), "Eve");
    h.Run(Command::NextFilledCard);
    QCOMPARE(At(), std::make_pair(4, 1));
    // Card 5 of tab 4 is on page 2, the right page of spread 1, so it takes slot 4 of slots 0 to
    // 5, and its window gets the focus.
    QCOMPARE(h.state.CurrentSlot, 4);
    QVERIFY(h.Slot(4)->hasFocus());
    h.Run(Command::NextFilledCard);  // every non-blank card is on show: nothing turns
    QCOMPARE(At(), std::make_pair(4, 1));
    h.notebook->TurnTo(9, 1);
    h.Run(Command::PrevFilledCard);
    // Searching backward from tab 9 reaches the same card.
    QCOMPARE(At(), std::make_pair(4, 1));
  }

  void turnsFollowInTheContentsList() {
    h.Run(Command::ViewContents);
    h.Run(Command::ViewNextPage);
    QCOMPARE(At(), std::make_pair(0, 2));  // single pages in the contents view
    const int row = h.notebook->Contents()->SelectedRow();
    // In the contents view, next page goes to single page 2, whose first card at three a page is
    // card 4, and the list selects that card's row.
    QCOMPARE(h.notebook->ContentsRows()->CardOfRow(row), 4);
    QCOMPARE(h.notebook->ContentsRows()->TabOfRow(row), 0);
  }

  void pageLabelsOfTheLastTab() {
    h.Run(Command::ViewLastPage);
    const Geometry& g = h.window->Layout();
    h.window->ClientArea()->repaint();
    QImage binder = h.window->ClientArea()->grab().toImage();
    QImage left = binder.copy(g.LeftPageLabelRect.left, g.LeftPageLabelRect.top, g.LeftPageLabelRect.Width(),
                              g.LeftPageLabelRect.Height());
    // The label is drawn ("@1"): it is not an empty grey box.
    bool ink = false;
    for (int y = 0; y < left.height(); ++y)
      for (int x = 0; x < left.width(); ++x) ink = ink || left.pixelColor(x, y).lightness() < 100;
    QVERIFY(ink);
    // The default six cards in "@" fit in one spread, so the last page is page 1 and the left
    // label belongs to it.
    QCOMPARE(At(), std::make_pair(26, 1));
  }
};

QTEST_MAIN(PageTurningTest)
#include "page_turning_test.moc"
