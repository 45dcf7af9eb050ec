/*
 * Tests the search dialog over one card store filled once in initTestCase. Typing enables Search.
 * Search fills the hit list and the count label, and enables Turn to when there are hits. Turn to,
 * or a double click, emits turnTo with the selected hit and the search length. Each test builds
 * its own dialog over a string that supplies the starting text and receives the searched text. The
 * last two tests open the dialog modeless through OpenSearchDialog and expect it to be deleted
 * once it closes.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "platform/qt/dialogs.h"
#include "view/contents_view.h"
#include "view/search_dialog.h"

// Registering SearchHit lets QSignalSpy keep the turnTo argument, so spy[0][0].value<SearchHit>()
// can read it back.
Q_DECLARE_METATYPE(SearchHit)

namespace {

// Notes default to nullopt, which gives a card with no notes at all.
void AddCard(CardStore& store, int tab, const char* text, std::optional<std::string> notes = std::nullopt) {
  Card* card = TabAppend(store, tab);
  SetCardText(*card, text);
  card->Notes = std::move(notes);
}

QPushButton* ButtonOf(QWidget* dialog, int id) { return DlgItemAs<QPushButton>(dialog, id); }

}  // namespace

class SearchDialogTest : public QObject {
  Q_OBJECT

  CardStore store;

 private slots:
  void initTestCase() {
    // The text starts with blanks and a CRLF, yet its hit rows show "Anna SMITH", so the row text
    // begins at the first non-blank line.
    AddCard(store, 0, "  \r\nAnna SMITH\r\nMill Lane 4", std::string("smith's cousin"));
    AddCard(store, 1, "Bert Jones");
    // A card with empty text and only notes; "smith" sits at offset 10 of these notes, after "ask
    // about ".
    AddCard(store, 1, "", std::string("ask about Smith"));
    // The accented byte keeps plain "smith" from matching, so this tab-12 card is found only by
    // the accented searches further down.
    AddCard(store, 12, "Mia Sm\xEEth");
  }

  void searchAndTurnToFollowTheEditAndTheHits() {
    std::string searchText;
    FNDLGSEARCH dialog(nullptr, store, searchText);
    QVERIFY(!ButtonOf(&dialog, IDC_SEARCH_SEARCH)->isEnabled());
    QVERIFY(!ButtonOf(&dialog, IDC_SEARCH_TURNTO)->isEnabled());
    // The edit accepts at most 63 characters.
    QCOMPARE(DlgItemAs<QLineEdit>(&dialog, IDC_SEARCH_TEXT)->maxLength(), 63);

    SetDlgItemText(&dialog, IDC_SEARCH_TEXT, "nobody");
    QVERIFY(ButtonOf(&dialog, IDC_SEARCH_SEARCH)->isEnabled());
    ButtonOf(&dialog, IDC_SEARCH_SEARCH)->click();
    // A search with no hits still updates the count and writes the text back into searchText,
    // while Turn to stays disabled.
    QCOMPARE(GetDlgItemText(&dialog, IDC_SEARCH_COUNT), QString("0"));
    QVERIFY(!ButtonOf(&dialog, IDC_SEARCH_TURNTO)->isEnabled());
    QCOMPARE(searchText, std::string("nobody"));

    SetDlgItemText(&dialog, IDC_SEARCH_TEXT, "smith");
    ButtonOf(&dialog, IDC_SEARCH_SEARCH)->click();
    // Notes are off and the search ignores case, so only Anna's text matches; the accented card
    // does not.
    QCOMPARE(GetDlgItemText(&dialog, IDC_SEARCH_COUNT), QString("1"));  // notes not searched
    QVERIFY(ButtonOf(&dialog, IDC_SEARCH_TURNTO)->isEnabled());
    // The first hit is selected at once, which is why Turn to is usable without a click in the
    // list.
    QCOMPARE(DlgItemAs<QListView>(&dialog, IDC_SEARCH_HITS)->currentIndex().row(), 0);

    SetDlgItemText(&dialog, IDC_SEARCH_TEXT, "");
    QVERIFY(!ButtonOf(&dialog, IDC_SEARCH_SEARCH)->isEnabled());
  }

  void hitsInTextAndNotesAreRowsOfTheirOwn() {
    std::string searchText = "Smith";
    FNDLGSEARCH dialog(nullptr, store, searchText);
    QCOMPARE(GetDlgItemText(&dialog, IDC_SEARCH_TEXT), QString("Smith"));  // offered again
    // The preset text comes selected, so typing replaces it.
    QVERIFY(DlgItemAs<QLineEdit>(&dialog, IDC_SEARCH_TEXT)->hasSelectedText());
    CheckDlgButton(&dialog, IDC_SEARCH_NOTES, true);
    ButtonOf(&dialog, IDC_SEARCH_SEARCH)->click();

    const HitListModel& hits = dialog.Hits();
    auto roles = [&hits](int row) {  // tab, card Number, whether the match lies in the notes
      const QModelIndex index = hits.index(row);
      return QList<int>{index.data(TabRole).toInt(), index.data(CardRole).toInt(), index.data(ExtrasRole).toInt()};
    };
    // With notes on there are three rows: Anna's text, Anna's notes ("smith's cousin" at offset
    // 0), and the notes of card 2 in tab 1.
    QCOMPARE(GetDlgItemText(&dialog, IDC_SEARCH_COUNT), QString("3"));
    QCOMPARE(hits.rowCount(), 3);
    QCOMPARE(hits.index(0).data().toString(), QString("Anna SMITH"));
    QCOMPARE(roles(0), (QList<int>{0, 1, 0}));
    QCOMPARE(hits.index(1).data().toString(), QString("Anna SMITH"));
    QCOMPARE(roles(1), (QList<int>{0, 1, 1}));
    QCOMPARE(hits.RowAt(1).hit.Offset, std::size_t(0));
    // A notes hit of a card without text: an empty row text, the notes bit set.
    QCOMPARE(hits.index(2).data().toString(), QString());
    QCOMPARE(roles(2), (QList<int>{1, 2, 1}));
    QCOMPARE(hits.RowAt(2).hit.Offset, std::size_t(10));

    CheckDlgButton(&dialog, IDC_SEARCH_CASE, true);
    ButtonOf(&dialog, IDC_SEARCH_SEARCH)->click();
    // Case-sensitive "Smith" misses both "SMITH" and "smith's", which leaves only the notes of
    // card 2.
    QCOMPARE(hits.rowCount(), 1);  // only "ask about Smith"
    QCOMPARE(hits.RowAt(0).hit.InNotes, true);

    // Accented letters match only in the same case, with or without case sensitivity.
    CheckDlgButton(&dialog, IDC_SEARCH_CASE, false);
    // The uppercase accented form finds nothing, because accented letters do not fold.
    SetDlgItemText(&dialog, IDC_SEARCH_TEXT, QString::fromUtf8("SM\xC3\x8ETH"));
    ButtonOf(&dialog, IDC_SEARCH_SEARCH)->click();
    QCOMPARE(hits.rowCount(), 0);
    SetDlgItemText(&dialog, IDC_SEARCH_TEXT, QString::fromUtf8("SM\xC3\xAETH"));
    ButtonOf(&dialog, IDC_SEARCH_SEARCH)->click();
    QCOMPARE(hits.rowCount(), 1);
  }

  void turnToHandsOverTheSelectedHitAndTheSearchLength() {
    std::string searchText = "smith";
    FNDLGSEARCH dialog(nullptr, store, searchText);
    CheckDlgButton(&dialog, IDC_SEARCH_NOTES, true);
    ButtonOf(&dialog, IDC_SEARCH_SEARCH)->click();
    // The spy is made after the search, so it counts only the emission from Turn to.
    QSignalSpy spy(&dialog, &FNDLGSEARCH::turnTo);
    auto* list = DlgItemAs<QListView>(&dialog, IDC_SEARCH_HITS);
    list->setCurrentIndex(dialog.Hits().index(2));
    ButtonOf(&dialog, IDC_SEARCH_TURNTO)->click();
    QCOMPARE(spy.count(), 1);
    const SearchHit hit = spy[0][0].value<SearchHit>();
    // Tab index 1 arrives as the letter 'B', and the second signal argument, 5, is the length of
    // "smith".
    QCOMPARE(hit.TabLetter, 'B');
    QCOMPARE(hit.Number, std::int16_t(2));
    QVERIFY(hit.InNotes);
    QCOMPARE(hit.Offset, std::size_t(10));
    QCOMPARE(spy[0][1].toInt(), 5);
  }

  void doubleClickTurnsToTheHitAndCloses() {
    std::string searchText = "jones";
    QWidget mainWindow;
    QPointer<FNDLGSEARCH> dialog = OpenSearchDialog(&mainWindow, store, searchText);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    // The window must be exposed before the mouse events can reach the list viewport.
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    ButtonOf(dialog, IDC_SEARCH_SEARCH)->click();
    QSignalSpy spy(dialog.data(), &FNDLGSEARCH::turnTo);
    auto* list = DlgItemAs<QListView>(dialog, IDC_SEARCH_HITS);
    const QRect row = list->visualRect(dialog->Hits().index(0));
    // The first click selects the row, and the double click then emits turnTo once and closes the
    // dialog.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QCOMPARE(spy.count(), 1);
    // The QPointer turns null once the dialog is deleted; the deletion may come on a later
    // event-loop turn, so QTRY_VERIFY keeps polling.
    QTRY_VERIFY(dialog.isNull());  // closed and deleted
  }

  void closeButtonEndsTheDialog() {
    std::string searchText;
    QWidget mainWindow;
    QPointer<FNDLGSEARCH> dialog = OpenSearchDialog(&mainWindow, store, searchText);
    ButtonOf(dialog, IDC_SEARCH_CLOSE)->click();
    QTRY_VERIFY(dialog.isNull());
  }
};

QTEST_MAIN(SearchDialogTest)
#include "search_dialog_test.moc"
