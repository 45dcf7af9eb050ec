/*
 * Connects Go To and Search to the notebook. Both lead to TurnToCard, which turns to a card's
 * page, makes its slot current and focuses it, and to SelectInCurrentCard, which highlights a
 * match in the card window. Go To runs and acts at once; Search opens a single modeless dialog
 * whose turnTo signal leads back here, to the card text or, for hits in notes, to the attachments
 * command with the range to select.
 */
#include "view/search_commands.h"

#include <QPointer>
#include <QTextCursor>

#include "attach/attach_commands.h"
#include "shell/main_window.h"
#include "view/card_edit.h"
#include "view/goto.h"
#include "view/goto_dialog.h"
#include "view/notebook.h"
#include "view/search_dialog.h"

void TurnToCard(Notebook& notebook, char tabLetter, int number) {
  AppState& state = notebook.State();
  // GoToPlace maps the tab letter and number to a tab, page and slot for the current cards per
  // page and view.
  const CardPlace place = GoToPlace(tabLetter, number, state.settings.CardsPerPage, state.ContentsViewShown);
  notebook.TurnTo(place.tab, place.page);
  // Set after TurnTo so that the slot refers to the page just turned to.
  state.CurrentSlot = static_cast<std::uint16_t>(place.slot);
  notebook.Window()->window()->activateWindow();  // from the Search dialog, too
  notebook.FocusCurrentCard();
  notebook.SelectContentsRow();
}

void SelectInCurrentCard(Notebook& notebook, std::size_t offset, int length) {
  const int slot = notebook.State().CurrentSlot;
  // A slot past kSlotCount or without a card leaves the selection as it is.
  const Card* card = slot < kSlotCount ? notebook.SlotCard(slot) : nullptr;
  if (!card) return;
  const std::string_view text(card->Text);
  CardEdit* edit = notebook.CardWindow(slot);
  QTextCursor cursor(edit->document());
  // Offsets count stored text, where CR LF is two: offset 5 in "ab\r\ncdef" becomes editor
  // position 4.
  cursor.setPosition(static_cast<int>(EditorPosition(text, offset)));
  // The anchor stays at the start and the cursor moves to the end, making a selection of the
  // match.
  cursor.setPosition(static_cast<int>(EditorPosition(text, offset + static_cast<std::size_t>(length))),
                     QTextCursor::KeepAnchor);
  edit->setTextCursor(cursor);
  edit->ensureCursorVisible();
}

void GoToCard(Notebook& notebook, char tabLetter, int number, std::size_t offset, int length) {
  TurnToCard(notebook, tabLetter, number);
  SelectInCurrentCard(notebook, offset, length);
}

void InstallSearchCommands(MainWindow& window, Notebook& notebook) {
  MainWindow* main = &window;
  Notebook* nb = &notebook;

  window.SetCommandHandler(Command::ViewGoto, [main, nb] {
    AppState& state = nb->State();
    const auto match = RunGoTo(main, state.GoToText, nb->Store(), state.CurrentTab, state.CurrentPosition());
    if (match)
      GoToCard(*nb, match->card->TabLetter, match->card->Number, match->offset, static_cast<int>(state.GoToText.size()));
    return true;
  });

  // Shared by every copy of the handler; the QPointer turns null when the dialog is deleted, so
  // the next Search opens a new one.
  auto searchDialog = std::make_shared<QPointer<FNDLGSEARCH>>();
  window.SetCommandHandler(Command::ViewSearch, [main, nb, searchDialog] {
    // A dialog already open is left as it is.
    if (*searchDialog) return true;
    FNDLGSEARCH* dialog = OpenSearchDialog(main, nb->Store(), nb->State().SearchText);
    *searchDialog = dialog;
    QObject::connect(dialog, &FNDLGSEARCH::turnTo, main, [main, nb](const SearchHit& hit, int length) {
      // The list is not refreshed as cards change: a row whose place has no card any more
      // leads nowhere, rather than to a page past the end of its tab.
      if (!TabNth(nb->Store(), hit.TabLetter - 'A', hit.Number)) return;
      TurnToCard(*nb, hit.TabLetter, hit.Number);
      if (hit.InNotes) {
        // A hit in the notes is opened through the attachments command with the range to select
        // there.
        const NotesRange range{static_cast<int>(hit.Offset), static_cast<int>(hit.Offset) + length};
        OpenAttachmentsCommand(*main, *nb, &range);
      } else {
        SelectInCurrentCard(*nb, hit.Offset, length);
      }
    });
    return true;
  });
}
