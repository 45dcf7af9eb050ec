#include "store/card_commands.h"

#include "platform/messages.h"

namespace {

// A new card that is the only one of the shown tab takes the first slot.
void FocusFirstSlotIfFirst(AppState& state, const CardStore& store, int tab) {
  if (tab == state.CurrentTab && TabCount(store, tab) == 1) state.CurrentSlot = 0;
}

}  // namespace

Card* InsertCard(CardStore& store, AppState& state, CardTarget target) {
  Card* card = TabInsertAt(store, target.tab, target.position);
  if (!card) return nullptr;
  FocusFirstSlotIfFirst(state, store, target.tab);
  state.FileModified = true;
  return card;
}

Card* AppendCard(CardStore& store, AppState& state) {
  Card* card = TabAppend(store, state.CurrentTab);
  if (!card) return nullptr;
  FocusFirstSlotIfFirst(state, store, state.CurrentTab);
  state.FileModified = true;
  return card;
}

Card* DuplicateCard(CardStore& store, AppState& state, CardTarget target) {
  Card* source = TabNth(store, target.tab, target.position);
  if (!source) {
    ShowStatus(946);
    return nullptr;
  }
  Card* copy = TabInsertAfter(store, target.tab, target.position);
  if (!copy) return nullptr;
  copy->Text = source->Text;
  if (state.settings.DuplicateAttachments) {
    copy->Reserved5 = source->Reserved5;
    copy->Reserved7 = source->Reserved7;
    copy->Reserved19 = source->Reserved19;
    copy->Reserved23 = source->Reserved23;
    copy->AttachmentBlock = source->AttachmentBlock;
    copy->Notes = source->Notes;
  }
  state.FileModified = true;
  return copy;
}

bool DeleteCard(CardStore& store, AppState& state, CardTarget target) {
  if (!TabNth(store, target.tab, target.position)) {
    ShowStatus(946);
    return false;
  }
  if (state.settings.ConfirmDeletion && ShowMessage(947, MB_YESNO | MB_ICONQUESTION) != IDYES) return false;
  TabRemoveNth(store, target.tab, target.position);
  state.FileModified = true;
  return true;
}

bool PositionOnShow(const AppState& state, int position) {
  int page = (position - 1) / state.settings.CardsPerPage + 1;
  return page == state.CurrentPage || (page == state.CurrentPage + 1 && !state.ContentsViewShown);
}

void MoveCardContents(Card& source, Card& target, int tab, int position) {
  target.Reserved5 = source.Reserved5;
  target.Reserved7 = source.Reserved7;
  target.Reserved19 = source.Reserved19;
  target.Reserved23 = source.Reserved23;
  target.AttachmentBlock = std::move(source.AttachmentBlock);
  target.Notes = std::move(source.Notes);
  target.Text = std::move(source.Text);
  target.Number = static_cast<std::int16_t>(position);
  target.TabLetter = TabLetterOf(tab);

  SetCardText(source, "");
  source.AttachmentBlock.clear();
  source.Notes.reset();
  source.Reserved19 = 0;
  source.Reserved23 = 0;
}
