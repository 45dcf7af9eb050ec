#pragma once

#include <QObject>
#include <QPointer>

#include "shell/app_state.h"
#include "shell/commands.h"
#include "store/card.h"
#include "store/card_commands.h"
#include "shell/geometry.h"

class CardEdit;
class ClipWindow;
class ContentsList;
class ContentsModel;
class LeftTabWindow;
class PageTurnOutline;
class QRect;
class QWidget;
class RightTabWindow;

constexpr int kSlotCount = 6;

// The open notebook inside the main window: the six card edit windows with their paper clips,
// the two tab strips, the contents list and the page-turn outline, and the operations that
// keep them showing the card store. Every navigation goes through TurnTo; every change the
// user types goes straight into the card.
class Notebook : public QObject {
  Q_OBJECT

 public:
  Notebook(QWidget* window, AppState& state, CardStore& store, const Geometry& geometry);
  ~Notebook() override;

  QWidget* Window() const { return window_; }
  AppState& State() const { return state_; }
  CardStore& Store() const { return store_; }
  const Geometry& Layout() const { return geometry_; }

  // The windows the notebook is made of.
  CardEdit* CardWindow(int slot) const { return cardEdits_[slot]; }
  CardEdit* CurrentCardWindow() const { return cardEdits_[state_.CurrentSlot]; }
  ClipWindow* PaperClip(int slot) const { return clipWindows_[slot]; }
  LeftTabWindow* LeftTabStrip() const { return leftTabs_; }
  RightTabWindow* RightTabStrip() const { return rightTabs_; }
  ContentsList* Contents() const { return contents_; }
  ContentsModel* ContentsRows() const { return contentsRows_; }

  // --- Page layout and card editing
  // The card shown in `slot`, none when the slot has no card.
  Card* SlotCard(int slot) const;
  // Where the card window of `slot` goes for `cardsPerPage`.
  QRect CardPlace(int slot, int cardsPerPage) const;
  // Loads the cards of the pages on show into the card windows and shows exactly the slots
  // that have a card; the focus never stays in a slot without one.
  void ShowPageCards();
  // A user change in a card window: copied into the card at once.
  void OnCardEditNotify(int slot);
  // The character and attachment counts of the slot's card to the status line, if it has one.
  void ShowSlotCounts(int slot);
  // Shows the slot's paper clip when its card has attachments or notes, else hides it.
  void UpdateClip(int slot);
  // Edit commands 21..26 on the card window of CurrentSlot.
  void EditCommand(Command command);
  void SetCardsPerPage(int n);
  void SetScrollableCards(bool on);
  // Font, colours, alignment and scroll bars of the cards from the state (at start, after a
  // file is read, after a change of font or colour).
  void ApplyCardLook();
  // The card windows take the state's alignment and scroll bars and show their cards anew;
  // the focus goes to the card of CurrentSlot.
  void RecreateCardEdits();
  // Tab and Shift+Tab inside a card window.
  void MoveFocusFromSlot(int slot, bool backward);
  // A right-button drag of the card in `slot`.
  void DragCard(int slot);
  // Whether a card being dragged from (tab, number) may be dropped on `slot`.
  bool IsDropTarget(int sourceTab, int sourceNumber, int slot) const;
  // Drops the dragged card on `slot`: the blank card there takes its contents.
  void DropCard(int sourceTab, int sourceNumber, int slot);

  // --- Tabs and page turning
  void TurnTo(int tab, int page);
  void PageForward();         // 35
  void PageBack();            // 34
  void FirstPage();           // 36
  void LastPage();            // 37
  void NextFilledCardCommand();  // 302
  void PrevFilledCardCommand();  // 301
  // A click on a tab of either strip.
  void TabClicked(int tab);
  // Outlines played so far (none while ShowPageTurns is off).
  int PageTurnsDrawn() const;

  // --- Contents view
  void ToggleContentsView();  // 31
  void FillContentsList();
  void SelectContentsRow();
  void ExpandTab();           // 32
  void CollapseTab();         // 33
  void ExpandAllTabs();       // 303
  void CollapseAllTabs();     // 304
  void OnContentsSelected(int row);
  void OnContentsDoubleClicked(int row);
  void DragListCard(int row);
  // The row the contents list had selected when it lost the focus, selected again on its return.
  int LastContentsRow() const { return contentsLastRow_; }
  void SetLastContentsRow(int row) { contentsLastRow_ = row; }
  // The row whose card the card commands and Dial act on: the one kept for a toolbar button,
  // else the one selected in the focused list; -1 when they act on the current card.
  int CommandRow() const;

  // --- Card commands and sorting
  void InsertCommand();     // 71
  void AppendCommand();     // 72
  void DuplicateCommand();  // 73
  void DeleteCommand();     // 74
  void SortCommand();       // 18

  // After the store was replaced or refilled (New, Open, Merge): the pages, both tab strips
  // and the contents list show it again; `tab` and `page` are turned to.
  void ShowStore(int tab, int page);
  // The focus to the card window of CurrentSlot, else to the nearest one that shows a card,
  // else to the contents list or the window, where typing reaches no card.
  void FocusCurrentCard();
  void FocusNearestCard(int slot);

  // --- What the main window hears of (each emits the signal of the same name)
  // The file was read, saved, renamed or changed: the title and status line follow.
  void AnnounceFileState();
  // No card has the focus: the status line's counts go blank.
  void ClearCardCounts();
  // A command a window of the notebook hands to the main window (27 from a paper clip).
  void RequestCommand(Command command);

  // Only the notebook emits these; the main window connects to them.
 signals:
  // What the status line shows about the focused card and the file.
  void charCountChanged(int count, QPrivateSignal);
  void attachmentCountChanged(int count, QPrivateSignal);
  void fileStateChanged(QPrivateSignal);
  void commandRequested(Command command, QPrivateSignal);
  // The font, colours or alignment of the cards changed.
  void cardLookChanged(QPrivateSignal);

 private:
  void SetModified();
  void ApplyCardStyle();
  void LayoutCardWindows();
  void RepaintTabStrips();
  void UpdatePageLabels();
  bool ResolveCommandTarget(CardTarget& target, int& row);
  void AfterCardCommand(int row);
  void StartCardDrag(int tab, int number, CardEdit* source);

  QWidget* window_;
  CardEdit* cardEdits_[kSlotCount] = {};
  ClipWindow* clipWindows_[kSlotCount] = {};
  LeftTabWindow* leftTabs_ = nullptr;
  RightTabWindow* rightTabs_ = nullptr;
  ContentsList* contents_ = nullptr;
  ContentsModel* contentsRows_ = nullptr;
  int contentsLastRow_ = 0;
  AppState& state_;
  CardStore& store_;
  const Geometry& geometry_;
  PageTurnOutline* outline_ = nullptr;
};
