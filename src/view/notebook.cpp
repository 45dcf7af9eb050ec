/*
 * Keeps the main window's card windows, paper clips, tab strips and contents list in step with the
 * card store and the shared AppState. Slots map to cards through SlotCard, which reads CurrentTab
 * and CurrentPage. Each navigation therefore writes those fields first and then calls
 * ShowPageCards to load, show or hide the windows. Card commands take their target from a contents
 * row or from the current card and change the store. AfterCardCommand then marks the file modified
 * and refreshes the pages and the list. A dragged card carries its tab and number and can be
 * dropped only onto a blank card.
 */
#include "view/notebook.h"

#include <algorithm>
#include <cstring>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDrag>
#include <QFontDatabase>
#include <QMimeData>
#include <QPixmap>

#include "platform/messages.h"
#include "platform/qt/dialogs.h"
#include "shell/binder_painting.h"
#include "store/sort.h"
#include "view/card_edit.h"
#include "view/card_format.h"
#include "view/card_text.h"
#include "view/clip_window.h"
#include "view/contents_view.h"
#include "view/page_model.h"
#include "view/page_turn.h"
#include "view/tab_strips.h"

namespace {

// The wait cursor for the length of a scope.
struct WaitCursor {
  // Setting and restoring are paired through construction and destruction, so the early returns of
  // methods holding one still restore the cursor.
  WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

Notebook::Notebook(QWidget* window, AppState& state, CardStore& store, const Geometry& geometry)
    : QObject(window), window_(window), state_(state), store_(store), geometry_(geometry) {
  const Geometry& g = geometry_;
  // Every card window exists before ApplyCardLook, LayoutCardWindows and ShowPageCards run, as
  // each of them walks all the slots.
  for (int slot = 0; slot < kSlotCount; ++slot) cardEdits_[slot] = new CardEdit(*this, slot, window);
  for (int slot = 0; slot < kSlotCount; ++slot) clipWindows_[slot] = new ClipWindow(*this, slot, window);
  leftTabs_ = new LeftTabWindow(*this, window);
  leftTabs_->setGeometry(ToQRect(g.LeftTabWindow));
  rightTabs_ = new RightTabWindow(*this, window);
  rightTabs_->setGeometry(ToQRect(g.RightTabWindow));
  contentsRows_ = new ContentsModel(store_, this);
  contents_ = new ContentsList(*this, contentsRows_, window);
  contents_->setGeometry(ToQRect(g.ContentsList));
  outline_ = new PageTurnOutline(geometry_, window);
  ApplyCardLook();
  LayoutCardWindows();
  ShowPageCards();
}

Notebook::~Notebook() = default;

// ============================================================ page layout and card editing

Card* Notebook::SlotCard(int slot) const {
  // Slots from VisibleSlots on give no card; the others map through SlotPosition to a card number
  // of the current tab.
  if (slot < 0 || slot >= VisibleSlots(state_)) return nullptr;
  return TabNth(store_, state_.CurrentTab, SlotPosition(state_, slot));
}

QRect Notebook::CardPlace(int slot, int cardsPerPage) const {
  const Geometry& g = geometry_;
  // The left column starts 2 units inside the left page; the right column, 26 units wide, ends 2
  // units inside the right page.
  const int left = g.LeftPageRect.left + 2 * g.UnitX;
  const int right = g.RightPageRect.right - 28 * g.UnitX;
  const int width = 26 * g.UnitX;
  // With two cards to a page each is (19 * UnitY) / 2 pixels tall, for example 76 px when UnitY is
  // 8, with one unit above the first card and one between the two.
  const int half = (19 * g.UnitY) / 2;
  if (cardsPerPage == 1 && slot < 2) return QRect(slot == 0 ? left : right, g.PageTop + g.UnitY, width, 20 * g.UnitY);
  if (cardsPerPage == 2 && slot < 4) {
    int y = slot % 2 == 0 ? g.PageTop + g.UnitY : g.PageTop + 2 * g.UnitY + half;
    return QRect(slot < 2 ? left : right, y, width, half);
  }
  // Three per page, and the places of the slots fewer cards per page leave unused.
  if (slot < 3) return QRect(left, g.PageTop + (7 * slot + 1) * g.UnitY, width, 6 * g.UnitY);
  return QRect(right, g.PageTop + (7 * slot - 20) * g.UnitY, width, 6 * g.UnitY);
}

void Notebook::LayoutCardWindows() {
  const int perPage = state_.settings.CardsPerPage;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    QRect place = CardPlace(slot, perPage);
    cardEdits_[slot]->setGeometry(place);
    // The clip sits 24 units minus 12 px right of the card's left edge and 4 px above its top. It
    // is raised so the card window does not cover it.
    clipWindows_[slot]->move(place.x() + 24 * geometry_.UnitX - 12, place.y() - 4);
    clipWindows_[slot]->raise();
  }
}

void Notebook::ShowSlotCounts(int slot) {
  // Nothing is sent when the slot has no card; ClearCardCounts blanks the counts instead.
  if (Card* card = SlotCard(slot)) {
    emit charCountChanged(static_cast<int>(card->Text.size()), QPrivateSignal());
    emit attachmentCountChanged(card->AttachmentCount(), QPrivateSignal());
  }
}

void Notebook::ShowPageCards() {
  // The focused slot is noted before any window is hidden, as a hidden window loses the focus.
  int focused = -1;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (cardEdits_[slot]->hasFocus()) focused = slot;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    Card* card = SlotCard(slot);
    if (!card) continue;
    CardEdit* edit = cardEdits_[slot];
    edit->LoadText(std::string_view(card->Text));
    edit->setEnabled(true);
    edit->show();
    UpdateClip(slot);
  }
  // A card window about to lose its card hands the focus on first, so that typing never
  // reaches a slot without a card.
  if (focused >= 0 && !SlotCard(focused)) FocusNearestCard(focused);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (SlotCard(slot)) continue;
    cardEdits_[slot]->hide();
    cardEdits_[slot]->setEnabled(false);
    clipWindows_[slot]->hide();
  }
  // The status line follows the card of CurrentSlot, wherever the focus is.
  if (SlotCard(state_.CurrentSlot))
    ShowSlotCounts(state_.CurrentSlot);
  else
    ClearCardCounts();
}

void Notebook::FocusNearestCard(int slot) {
  const auto shows = [this](int s) { return SlotCard(s) && !cardEdits_[s]->isHidden(); };
  int target = shows(slot) ? slot : -1;
  // Earlier slots are tried first, nearest first, then later ones. With slot 4 emptied, slot 3
  // hidden and slots 1 and 5 showing, the focus goes to slot 1.
  for (int s = slot - 1; s >= 0 && target < 0; --s)
    if (shows(s)) target = s;
  for (int s = slot + 1; s < kSlotCount && target < 0; ++s)
    if (shows(s)) target = s;
  if (target >= 0)
    cardEdits_[target]->setFocus();
  else if (state_.ContentsViewShown)
    contents_->setFocus();
  else
    window_->setFocus();
}

void Notebook::UpdateClip(int slot) {
  Card* card = SlotCard(slot);
  bool clipped = card && !cardEdits_[slot]->isHidden() && CardHasExtras(*card);
  clipWindows_[slot]->setVisible(clipped);
  if (clipped) clipWindows_[slot]->raise();
}

void Notebook::OnCardEditNotify(int slot) {
  Card* card = SlotCard(slot);
  if (!card) return;
  CardEdit* edit = cardEdits_[slot];
  std::string text = edit->CardText();
  // An unchanged text returns early, so a notification that changes nothing does not mark the file
  // modified.
  if (text == std::string_view(card->Text)) return;
  if (!SetCardText(*card, text)) {
    // A change the card has no room for is taken back, as typing past the limit is.
    QApplication::beep();
    // The caret goes back to its old place, clamped to characterCount() - 1, which is the last
    // position of the reloaded document.
    const int cursor = edit->textCursor().position();
    edit->LoadText(card->Text);
    QTextCursor back = edit->textCursor();
    back.setPosition(std::min(cursor, edit->document()->characterCount() - 1));
    edit->setTextCursor(back);
    return;
  }
  // Only the first change marks the file, so fileStateChanged is not sent on every keystroke.
  if (!state_.FileModified) SetModified();
  int position = SlotPosition(state_, slot);
  // A card given text takes the current tab's letter and its position as its number; emptying a
  // card leaves both as they were.
  if (!text.empty()) {
    card->TabLetter = TabLetterOf(state_.CurrentTab);
    card->Number = static_cast<std::int16_t>(position);
  }
  ShowSlotCounts(slot);
  if (state_.ContentsViewShown) contentsRows_->CardChanged(state_.CurrentTab, position);
}

void Notebook::EditCommand(Command command) {
  const int slot = state_.CurrentSlot;
  // Without a card in CurrentSlot, the command only shows a status message.
  if (!SlotCard(slot)) {
    ShowStatus(946);
    return;
  }
  CardEdit* edit = cardEdits_[slot];
  switch (command) {
    case Command::EditUndo: edit->undo(); break;
    case Command::EditCut: edit->cut(); break;
    case Command::EditCopy: edit->copy(); break;
    case Command::EditPaste: edit->paste(); break;
    case Command::EditClear: {
      QTextCursor cursor = edit->textCursor();
      cursor.removeSelectedText();
      edit->setTextCursor(cursor);
      break;
    }
    case Command::EditSelectAll:
      if (!edit->document()->isEmpty()) edit->selectAll();
      break;
    default:
      return;
  }
  // The card window takes the focus if it lacks it, so typing goes on in the card just edited.
  if (!edit->hasFocus()) edit->setFocus();
}

void Notebook::SetCardsPerPage(int n) {
  // Only 1, 2 or 3 are accepted, and asking for the current count does nothing.
  if (n < 1 || n > 3 || n == state_.settings.CardsPerPage) return;
  // The page is worked out before the new count is stored in the state that
  // PageAfterCardsPerPageChange is given.
  state_.CurrentPage = static_cast<std::int16_t>(PageAfterCardsPerPageChange(state_, n));
  state_.settings.CardsPerPage = n;
  LayoutCardWindows();
  UpdatePageLabels();
  ShowPageCards();
  if (state_.ContentsViewShown) FillContentsList();
}

void Notebook::SetScrollableCards(bool on) {
  if (on == state_.settings.ScrollableCards) return;
  state_.settings.ScrollableCards = on;
  RecreateCardEdits();
}

void Notebook::ApplyCardStyle() {
  // Any alignment other than right or centre is shown as left.
  const Qt::Alignment alignment = state_.CardAlignment == AlignRight    ? Qt::AlignRight
                                  : state_.CardAlignment == AlignCenter ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
  for (CardEdit* edit : cardEdits_) {
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(alignment);
    edit->document()->setDefaultTextOption(option);
    edit->setVerticalScrollBarPolicy(state_.settings.ScrollableCards ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  }
}

void Notebook::RecreateCardEdits() {
  // The windows take the new style in place; the cards on show are loaded again as into new
  // windows.
  ApplyCardStyle();
  ShowPageCards();
  FocusCurrentCard();
  emit cardLookChanged(QPrivateSignal());
}

void Notebook::ApplyCardLook() {
  const QFont font = CardFontOf(state_.CardFont);
  for (CardEdit* edit : cardEdits_) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, ColorOf(state_.CardColor));
    palette.setColor(QPalette::Text, ColorOf(state_.TextColor));
    edit->setPalette(palette);
    edit->setFont(font);
  }
  ApplyCardStyle();
  emit cardLookChanged(QPrivateSignal());
}

void Notebook::MoveFocusFromSlot(int slot, bool backward) {
  const int perPage = state_.settings.CardsPerPage;
  const auto shown = [this](int s) { return s >= 0 && s < kSlotCount && !cardEdits_[s]->isHidden(); };
  if (!backward) {
    // Tab in the contents view: a left-page slot whose next slot is hidden passes the focus to the
    // list, so at 3 per page slot 2 goes to the list. Otherwise the next shown slot of the two
    // pages takes the focus, else slot 0 if it is shown. When no slot is shown, the focus stays
    // where it is.
    if (state_.ContentsViewShown && slot < perPage && !shown(slot + 1))
      contents_->setFocus(Qt::TabFocusReason);
    else if (slot < 2 * perPage - 1 && shown(slot + 1))
      cardEdits_[slot + 1]->setFocus(Qt::TabFocusReason);
    else if (shown(0))
      cardEdits_[0]->setFocus(Qt::TabFocusReason);
    return;
  }
  if (slot > 0) {
    cardEdits_[slot - 1]->setFocus(Qt::BacktabFocusReason);
  } else if (state_.ContentsViewShown) {
    contents_->setFocus(Qt::BacktabFocusReason);
  } else {
    // Shift+Tab from slot 0 outside the contents view goes to the last shown slot, searching down
    // from 2 * perPage - 1.
    for (int s = 2 * perPage - 1; s >= 1; --s)
      if (shown(s)) {
        cardEdits_[s]->setFocus(Qt::BacktabFocusReason);
        return;
      }
  }
}

void Notebook::DragCard(int slot) {
  cardEdits_[slot]->setFocus(Qt::MouseFocusReason);
  Card* card = SlotCard(slot);
  if (!card || CardIsBlank(*card)) return;
  StartCardDrag(state_.CurrentTab, SlotPosition(state_, slot), cardEdits_[slot]);
}

void Notebook::StartCardDrag(int tab, int number, CardEdit* sourceEdit) {
  const Card* card = TabNth(store_, tab, number);
  QWidget* source = sourceEdit ? static_cast<QWidget*>(sourceEdit) : static_cast<QWidget*>(contents_);
  QString text = EditorTextOf(std::string_view(card->Text));
  // Both kinds of separator become newlines, so programs that take plain text see the line breaks.
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QChar::LineSeparator, QLatin1Char('\n'));

  auto* data = new QMimeData;
  // The card's own MIME type carries its tab and number, the identity that IsDropTarget and
  // DropCard take.
  data->setData(kCardMimeType, CardDragData(tab, number));
  // Other programs take the card's text, as if it had been pasted.
  data->setText(text);
  auto* drag = new QDrag(source);
  drag->setMimeData(data);
  QPixmap cursor = BitmapResource(8011);
  if (!cursor.isNull()) {
    drag->setDragCursor(cursor, Qt::MoveAction);
    drag->setDragCursor(cursor, Qt::CopyAction);
  }
  // exec blocks until the drop ends; move and copy are both allowed, with copy as the default
  // action.
  drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::CopyAction);
  // QDrag::target is non-null only when a widget of this application took the drop.
  const bool droppedHere = drag->target() != nullptr;
  drag->deleteLater();
  // Dropped anywhere else in this window (a card that is not blank, the source itself, the
  // binder): nothing happens.
  const QWidget* under = QApplication::widgetAt(QCursor::pos());
  if (droppedHere || (under && under->window() == window_->window())) return;
  // Dropped on another program: the text is on the clipboard as well.
  if (sourceEdit && TabNth(store_, tab, number) == card) {
    sourceEdit->selectAll();
    sourceEdit->copy();
    QTextCursor start = sourceEdit->textCursor();
    start.setPosition(0);
    sourceEdit->setTextCursor(start);
  } else {
    QGuiApplication::clipboard()->setText(text);
  }
}

bool Notebook::IsDropTarget(int sourceTab, int sourceNumber, int slot) const {
  // A drop needs a shown slot holding a blank card, a source card other than that one, a tab index
  // in range and a source card that is not blank. Every other case is refused.
  if (slot < 0 || slot >= VisibleSlots(state_) || cardEdits_[slot]->isHidden()) return false;
  const Card* target = SlotCard(slot);
  if (!target || !CardIsBlank(*target)) return false;
  if (sourceTab == state_.CurrentTab && sourceNumber == SlotPosition(state_, slot)) return false;
  if (sourceTab < 0 || sourceTab >= kTabCount) return false;
  const Card* source = TabNth(store_, sourceTab, sourceNumber);
  return source && !CardIsBlank(*source);
}

void Notebook::DropCard(int sourceTab, int sourceNumber, int slot) {
  if (!IsDropTarget(sourceTab, sourceNumber, slot)) return;
  // IsDropTarget has just checked that both cards exist, so both dereferences have a card behind
  // them.
  MoveCardContents(*TabNth(store_, sourceTab, sourceNumber), *SlotCard(slot), state_.CurrentTab,
                   SlotPosition(state_, slot));
  cardEdits_[slot]->setFocus();
  ShowPageCards();
  if (state_.ContentsViewShown) FillContentsList();
  RepaintTabStrips();
  SetModified();
}

// ============================================================ tabs and page turning

void Notebook::TurnTo(int tab, int page) {
  // Forward means a later tab, or a later page of the same tab. The outline plays only when the
  // tab or the page actually changes.
  const bool forward = tab > state_.CurrentTab || (tab == state_.CurrentTab && page > state_.CurrentPage);
  const bool moves = tab != state_.CurrentTab || page != state_.CurrentPage;
  if (moves && state_.settings.ShowPageTurns) outline_->Play(forward);
  const bool newTab = tab != state_.CurrentTab;
  state_.CurrentTab = static_cast<std::int16_t>(tab);
  state_.CurrentPage = static_cast<std::int16_t>(page);
  UpdatePageLabels();
  if (newTab) RepaintTabStrips();
  ShowPageCards();
}

int Notebook::PageTurnsDrawn() const { return outline_->Played(); }

void Notebook::PageForward() {
  PagePlace next = NextPagePlace(store_, state_);
  TurnTo(next.tab, next.page);
  // Each navigation command then selects the matching list row, which does nothing while the
  // contents view is hidden.
  SelectContentsRow();
}

void Notebook::PageBack() {
  PagePlace prior = PriorPagePlace(store_, state_);
  TurnTo(prior.tab, prior.page);
  SelectContentsRow();
}

void Notebook::FirstPage() {
  TurnTo(0, 1);
  SelectContentsRow();
}

void Notebook::LastPage() {
  PagePlace last = LastPagePlace(store_, state_);
  TurnTo(last.tab, last.page);
  SelectContentsRow();
}

void Notebook::NextFilledCardCommand() {
  if (auto found = NextFilledCard(store_, state_)) {
    TurnTo(found->place.tab, found->place.page);
    state_.CurrentSlot = static_cast<std::uint16_t>(found->slot);
    cardEdits_[found->slot]->setFocus();
  }
  SelectContentsRow();
}

void Notebook::PrevFilledCardCommand() {
  if (auto found = PrevFilledCard(store_, state_)) {
    TurnTo(found->place.tab, found->place.page);
    state_.CurrentSlot = static_cast<std::uint16_t>(found->slot);
    cardEdits_[found->slot]->setFocus();
  }
  SelectContentsRow();
}

void Notebook::TabClicked(int tab) {
  if (tab == state_.CurrentTab) return;
  TurnTo(tab, 1);
  SelectContentsRow();
}

void Notebook::RepaintTabStrips() {
  leftTabs_->update();
  rightTabs_->update();
  // The right page's outer edge joins the current tab.
  window_->update(QRect(geometry_.RightPageRect.right - 2, geometry_.PageTop, 2, geometry_.PageBottom - geometry_.PageTop));
}

void Notebook::UpdatePageLabels() {
  window_->update(ToQRect(geometry_.LeftPageLabelRect));
  window_->update(ToQRect(geometry_.RightPageLabelRect));
}

// ============================================================ contents view

void Notebook::ToggleContentsView() {
  const int perPage = state_.settings.CardsPerPage;
  if (!state_.ContentsViewShown) {
    state_.ContentsViewShown = true;
    contents_->setEnabled(true);
    FillContentsList();
    contents_->show();
    // The right page's slots, perPage to 2 * perPage - 1, are hidden and disabled while the list
    // is shown.
    for (int slot = perPage; slot < 2 * perPage; ++slot) {
      cardEdits_[slot]->hide();
      cardEdits_[slot]->setEnabled(false);
      clipWindows_[slot]->hide();
    }
    UpdatePageLabels();
    contents_->setFocus();
    return;
  }
  state_.ContentsViewShown = false;
  contents_->hide();
  contentsRows_->Refill(false);
  contents_->setEnabled(false);
  // Leaving the view turns to the left page of the pair: page 4 becomes 3, and page 5 stays 5.
  int page = state_.CurrentPage % 2 == 1 ? state_.CurrentPage : state_.CurrentPage - 1;
  TurnTo(state_.CurrentTab, page);
  UpdatePageLabels();
  // Slot 0 becomes current after the turn, and FocusCurrentCard falls back to the nearest card if
  // slot 0 has none.
  state_.CurrentSlot = 0;
  FocusCurrentCard();
}

void Notebook::FillContentsList() {
  WaitCursor wait;
  // A row kept for the toolbar may hold another card now; the commands that refill the list
  // choose it again when they mean to.
  state_.ContentsSelection = -1;
  contentsRows_->Refill(state_.ContentsViewShown);
}

void Notebook::SelectContentsRow() {
  if (!state_.ContentsViewShown) return;
  const int perPage = state_.settings.CardsPerPage;
  // Finds the row of the page's first card: page 3 at 2 per page gives card (3 - 1) * 2 + 1 = 5.
  int row = contentsRows_->RowOfCard(state_.CurrentTab, (state_.CurrentPage - 1) * perPage + 1);
  if (row < 0) return;
  int slot = state_.CurrentSlot;
  // A later left-page slot that is shown moves the row down by its index, so slot 1 selects the
  // row after card 5's.
  if (slot > 0 && slot < perPage && !cardEdits_[slot]->isHidden()) row += slot;
  contents_->SelectRowQuietly(row);
}

void Notebook::OnContentsSelected(int row) {
  // Card numbers below 1 become 1, so such a row turns to the tab's first page. Card 7 at 3 per
  // page gives page (7 - 1) / 3 + 1 = 3.
  int number = std::max(contentsRows_->CardOfRow(row), 1);
  int tab = contentsRows_->TabOfRow(row);
  int page = (number - 1) / state_.settings.CardsPerPage + 1;
  if (tab == state_.CurrentTab && page == state_.CurrentPage) return;
  TurnTo(tab, page);
}

void Notebook::OnContentsDoubleClicked(int row) {
  if (row < 0 || !contentsRows_->IsHeaderRow(row)) return;
  WaitCursor wait;
  int tab = contentsRows_->TabOfRow(row);
  if (TabCollapsed(store_, tab)) {
    SetTabCollapsed(store_, tab, 0);
    contentsRows_->ExpandTab(tab);
  } else {
    SetTabCollapsed(store_, tab, 1);
    contentsRows_->CollapseTab(tab);
    contents_->SelectRowQuietly(row);
  }
}

void Notebook::ExpandTab() {
  if (!state_.ContentsViewShown) return;
  WaitCursor wait;
  contents_->setFocus();
  int row = contents_->SelectedRow();
  // Only a selected header of a collapsed tab expands; anything else returns with the list
  // focused.
  if (row < 0 || !contentsRows_->IsHeaderRow(row)) return;
  int tab = contentsRows_->TabOfRow(row);
  if (!TabCollapsed(store_, tab)) return;
  SetTabCollapsed(store_, tab, 0);
  contentsRows_->ExpandTab(tab);
}

void Notebook::CollapseTab() {
  if (!state_.ContentsViewShown) return;
  WaitCursor wait;
  contents_->setFocus();
  int row = contents_->SelectedRow();
  // Any selected row, card or header, collapses its tab. The header is then selected, since the
  // card rows are gone.
  if (row < 0) return;
  int tab = contentsRows_->TabOfRow(row);
  if (TabCollapsed(store_, tab)) return;
  SetTabCollapsed(store_, tab, 1);
  contentsRows_->CollapseTab(tab);
  contents_->SelectRowQuietly(contentsRows_->HeaderRow(tab));
}

void Notebook::ExpandAllTabs() {
  if (!state_.ContentsViewShown) return;
  contents_->setFocus();
  WaitCursor wait;
  int row = contents_->SelectedRow();
  // The tab of the selected row is noted before the refill renumbers the rows. Its header, or row
  // 0, is selected again afterwards.
  int tab = row >= 0 ? contentsRows_->TabOfRow(row) : -1;
  for (int t = 0; t < kTabCount; ++t) SetTabCollapsed(store_, t, 0);
  FillContentsList();
  contents_->SelectRowQuietly(tab >= 0 ? contentsRows_->HeaderRow(tab) : 0);
}

void Notebook::CollapseAllTabs() {
  if (!state_.ContentsViewShown) return;
  WaitCursor wait;
  int row = contents_->SelectedRow();
  int tab = row >= 0 ? contentsRows_->TabOfRow(row) : -1;
  for (int t = 0; t < kTabCount; ++t) SetTabCollapsed(store_, t, 1);
  FillContentsList();
  contents_->SelectRowQuietly(tab >= 0 ? contentsRows_->HeaderRow(tab) : 0);
}

void Notebook::DragListCard(int row) {
  if (row < 0 || row >= contentsRows_->rowCount()) return;
  contents_->SelectRowQuietly(row);
  if (contentsRows_->IsHeaderRow(row)) return;
  const int tab = contentsRows_->TabOfRow(row);
  const int number = contentsRows_->CardOfRow(row);
  const Card* card = TabNth(store_, tab, number);
  if (!card || CardIsBlank(*card)) return;
  StartCardDrag(tab, number, nullptr);
}

// ============================================================ card commands and sorting

void Notebook::SetModified() {
  state_.FileModified = true;
  AnnounceFileState();
}

int Notebook::CommandRow() const {
  if (!state_.ContentsViewShown) return -1;
  // A row kept for a toolbar button comes first; otherwise the list's selection counts only while
  // the list has the focus. Rows past the end give -1.
  const int row = state_.ContentsSelection != -1 ? state_.ContentsSelection
                  : contents_->hasFocus()        ? contents_->SelectedRow()
                                                 : -1;
  return row < contentsRows_->rowCount() ? row : -1;
}

bool Notebook::ResolveCommandTarget(CardTarget& target, int& row) {
  row = CommandRow();
  if (row >= 0) {
    // A header row names no card, so the command beeps, selects the row again and does nothing.
    if (contentsRows_->IsHeaderRow(row)) {
      QApplication::beep();
      contents_->SelectRowQuietly(row);
      return false;
    }
    target = {contentsRows_->TabOfRow(row), contentsRows_->CardOfRow(row)};
    return true;
  }
  // With no row chosen, the current card is the target, and its window takes the focus if it is
  // shown.
  target = {state_.CurrentTab, state_.CurrentPosition()};
  if (!cardEdits_[state_.CurrentSlot]->isHidden()) cardEdits_[state_.CurrentSlot]->setFocus();
  return true;
}

void Notebook::AfterCardCommand(int row) {
  // ContentsSelection is saved first because FillContentsList resets it to -1. It is restored only
  // when the old row index still exists after the refill.
  const int kept = state_.ContentsSelection;
  SetModified();
  ShowPageCards();
  if (!state_.ContentsViewShown) return;
  FillContentsList();
  if (row < 0 || row >= contentsRows_->rowCount()) return;
  contents_->SelectRowQuietly(row);
  state_.ContentsSelection = kept;
}

void Notebook::InsertCommand() {
  CardTarget target;
  int row;
  if (!ResolveCommandTarget(target, row)) return;
  const Card* card = InsertCard(store_, state_, state_.FileModified, target);
  if (!card) return;
  AfterCardCommand(row);
  if (target.tab == state_.CurrentTab && TabFirst(store_, target.tab) == card) cardEdits_[0]->setFocus();
}

void Notebook::AppendCommand() {
  // The row chosen in the list keeps naming its card once the new card's row is in.
  const int row = CommandRow();
  const int kept = state_.ContentsSelection;
  // Tab and card of the chosen row are read before the append, because the refill shifts the rows.
  // A header row has card 0 and is found again through HeaderRow.
  const int chosenTab = row >= 0 ? contentsRows_->TabOfRow(row) : 0;
  const int chosenCard = row >= 0 ? contentsRows_->CardOfRow(row) : 0;
  Card* card = AppendCard(store_, state_, state_.FileModified);
  if (!card) return;
  // The pages are reloaded only when the new card's number falls on the pages on show.
  if (PositionOnShow(state_, state_.settings.CardsPerPage, card->Number)) ShowPageCards();
  if (TabCount(store_, state_.CurrentTab) == 1) cardEdits_[0]->setFocus();
  if (state_.ContentsViewShown) {
    FillContentsList();
    if (row >= 0) {
      const int again = chosenCard == 0 ? contentsRows_->HeaderRow(chosenTab) : contentsRows_->RowOfCard(chosenTab, chosenCard);
      contents_->SelectRowQuietly(again);
      if (kept != -1) state_.ContentsSelection = again;
    }
  }
  SetModified();
}

void Notebook::DuplicateCommand() {
  CardTarget target;
  int row;
  // DuplicateCard runs only when a target was resolved, and a false result skips the refresh and
  // the modified mark.
  if (!ResolveCommandTarget(target, row) || !DuplicateCard(store_, target, state_.settings.DuplicateAttachments, state_.FileModified)) return;
  AfterCardCommand(row);
}

void Notebook::DeleteCommand() {
  CardTarget target;
  int row;
  if (!ResolveCommandTarget(target, row) || !DeleteCard(store_, target, state_.settings.ConfirmDeletion, state_.FileModified)) return;
  AfterCardCommand(row);
}

void Notebook::SortCommand() {
  {
    WaitCursor wait;
    SortAllTabs(store_, state_.settings.LastNameSort);
    ShowPageCards();
    if (state_.ContentsViewShown) FillContentsList();
  }
  RepaintTabStrips();
  ClearStatus();
  SetModified();
}

void Notebook::ShowStore(int tab, int page) {
  // Unlike TurnTo, no outline plays, and both strips and the list are redrawn whatever changed.
  state_.CurrentTab = static_cast<std::int16_t>(tab);
  state_.CurrentPage = static_cast<std::int16_t>(page);
  UpdatePageLabels();
  RepaintTabStrips();
  ShowPageCards();
  if (state_.ContentsViewShown) FillContentsList();
}

void Notebook::FocusCurrentCard() { FocusNearestCard(state_.CurrentSlot); }

void Notebook::AnnounceFileState() { emit fileStateChanged(QPrivateSignal()); }

void Notebook::ClearCardCounts() {
  emit charCountChanged(0, QPrivateSignal());
  emit attachmentCountChanged(0, QPrivateSignal());
}

void Notebook::RequestCommand(Command command) { emit commandRequested(command, QPrivateSignal()); }
