/*
 * Carries out the Card menu's Insert, Append, Duplicate and Delete on the store, and also holds
 * the page test and the contents move for a dragged card. Each command makes its change through
 * the tab functions of card.h and sets `fileModified` only after the store has really changed, so
 * a refused insert or a declined question leaves both the store and the flag as they were. Insert
 * and Append also hand the focus slot in NotebookPosition to a new card that becomes the first
 * card of the tab on show.
 */
#include "store/card_commands.h"

#include "platform/messages.h"
#include "platform/text_utils.h"

namespace {

// A new card that is now the first of the shown tab takes the first slot.
void FocusFirstSlotIfFirst(NotebookPosition& at, const CardStore& store, int tab, const Card* card) {
  // Only the tab on show is affected, and only when the new card heads it. For example, a card
  // inserted at position 1 of an empty CurrentTab becomes TabFirst, so CurrentSlot goes to 0; a
  // card placed behind the first one leaves the focus alone.
  if (tab == at.CurrentTab && TabFirst(store, tab) == card) at.CurrentSlot = 0;
}

}  // namespace

Card* InsertCard(CardStore& store, NotebookPosition& at, bool& fileModified, CardTarget target) {
  Card* card = TabInsertAt(store, target.tab, target.position);
  // A null result means the file's limits or memory refused the card, and the store is unchanged,
  // so the flag must stay unset.
  if (!card) return nullptr;
  FocusFirstSlotIfFirst(at, store, target.tab, card);
  fileModified = true;
  return card;
}

Card* AppendCard(CardStore& store, NotebookPosition& at, bool& fileModified) {
  Card* card = TabAppend(store, at.CurrentTab);
  if (!card) return nullptr;
  FocusFirstSlotIfFirst(at, store, at.CurrentTab, card);
  fileModified = true;
  return card;
}

Card* DuplicateCard(CardStore& store, CardTarget target, bool duplicateAttachments, bool& fileModified) {
  Card* source = TabNth(store, target.tab, target.position);
  if (!source) {
    ShowStatus(946);
    return nullptr;
  }
  // The copy goes to position + 1. `source` still points at the same card afterwards because cards
  // keep their places in the store's blocks while the tab list changes.
  Card* copy = TabInsertAfter(store, target.tab, target.position);
  if (!copy) return nullptr;
  copy->Text = source->Text;
  if (duplicateAttachments) {
    // Without `duplicateAttachments`, the copy keeps the blank defaults of a new card in these
    // fields.
    copy->Reserved5 = source->Reserved5;
    copy->Reserved7 = source->Reserved7;
    copy->Reserved19 = source->Reserved19;
    copy->Reserved23 = source->Reserved23;
    copy->AttachmentBlock = source->AttachmentBlock;
    copy->Notes = source->Notes;
  }
  fileModified = true;
  return copy;
}

bool DeleteCard(CardStore& store, CardTarget target, bool confirm, bool& fileModified) {
  const Card* card = TabNth(store, target.tab, target.position);
  if (!card) {
    ShowStatus(946);
    return false;
  }
  // The question names the card, as the contents list does, so that it is plain which goes.
  const std::string name = card->Text[0] ? FirstLineOf(card->Text) : std::string("(empty)");
  // Any answer other than IDYES, including closing the box, cancels and leaves the card in place.
  // With `confirm` false, no question is asked.
  if (confirm && ShowMessage(947, MB_YESNO | MB_ICONQUESTION, {name}) != IDYES) return false;
  TabRemoveNth(store, target.tab, target.position);
  fileModified = true;
  return true;
}

bool PositionOnShow(const NotebookPosition& at, int cardsPerPage, int position) {
  // Pages are 1-based and each holds cardsPerPage positions. For example, with 2 cards a page,
  // position 5 gives (4 / 2) + 1 = 3. It is on show when page 3 is the left page, or when page 2
  // is the left page and the right page is not taken by the contents list.
  int page = (position - 1) / cardsPerPage + 1;
  return page == at.CurrentPage || (page == at.CurrentPage + 1 && !at.ContentsViewShown);
}

void MoveCardContents(Card& source, Card& target, int tab, int position) {
  target.Reserved5 = source.Reserved5;
  target.Reserved7 = source.Reserved7;
  target.Reserved19 = source.Reserved19;
  target.Reserved23 = source.Reserved23;
  target.AttachmentBlock = std::move(source.AttachmentBlock);
  target.Notes = std::move(source.Notes);
  target.Text = std::move(source.Text);
  // Position and tab letter describe the target's place, so they come from the arguments and not
  // from the source.
  target.Number = static_cast<std::int16_t>(position);
  target.TabLetter = TabLetterOf(tab);

  SetCardText(source, "");
  // A moved-from vector or optional is valid but unspecified, so the source is emptied explicitly
  // to leave it blank.
  source.AttachmentBlock.clear();
  source.Notes.reset();
  source.Reserved19 = 0;
  source.Reserved23 = 0;
}
