#pragma once

#include <QAbstractListModel>
#include <QListView>

#include "store/card.h"

class Notebook;
class QPainter;

// What a row of the contents list, and of the Search dialog's list drawn like it, carries beside
// its text.
enum ListRowRole : int {
  TabRole = Qt::UserRole,  // the tab, 0..26
  CardRole,                // the card's Number; 0 for a tab's header row
  ExtrasRole,              // the card has attachments or notes (Search: the match lies in the notes)
};

// The rows of the contents list, made on demand from the store: per tab a header row, then,
// unless the tab is collapsed, one row per card. Filling costs one pass over the 27 tabs, so a
// file of any size opens its contents view at once.
class ContentsModel : public QAbstractListModel {
  Q_OBJECT

 public:
  ContentsModel(const CardStore& store, QObject* parent);

  // Rebuilds all rows (FillContentsList's rows); `shown` false leaves the list empty.
  void Refill(bool shown);
  // Inserts or removes the card rows of one tab below its header.
  void ExpandTab(int tab);
  void CollapseTab(int tab);
  // A card's text changed: its row is drawn again.
  void CardChanged(int tab, int number);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  QString RowText(int row) const;
  int TabOfRow(int row) const;
  // The Number of the row's card; 0 for a header row.
  int CardOfRow(int row) const;
  bool IsHeaderRow(int row) const { return CardOfRow(row) == 0; }
  int HeaderRow(int tab) const { return rowStart_[tab]; }
  // The row of a card, -1 when its tab is collapsed or it has no row.
  int RowOfCard(int tab, int number) const;

 private:
  void ComputeRowStarts();

  const CardStore& store_;
  bool shown_ = false;
  int cardRows_[kTabCount] = {};       // card rows below each header
  int rowStart_[kTabCount + 1] = {};   // header row of each tab; the last entry is the row count
};

// The contents list (control 9903) in place of the right-hand page. Its event handling is
// LBOXSUBWNDPROC: the selected row survives leaving the list, Tab leads back to the cards,
// the right button drags a card.
class ContentsList : public QListView {
  Q_OBJECT

 public:
  ContentsList(Notebook& notebook, ContentsModel* model, QWidget* parent);

  int SelectedRow() const;
  // Selects a row without it counting as the user's choice (no page turns).
  void SelectRowQuietly(int row);
  void ClearSelectionQuietly();

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  bool LBOXSUBWNDPROC(QEvent* event);

  Notebook& notebook_;
  ContentsModel* model_;
  bool quiet_ = false;
};

// Height of every row: the list font's or the card picture's, whichever is larger.
int ContentsRowHeight(const QFont& font);

// Paints one row of the contents list or of the Search dialog's list: icon, text, the
// highlight of a selected row and the focus rectangle.
// The row's text and roles come from `row`.
void DrawListRow(QPainter& painter, const QRect& rect, const QModelIndex& row, bool selected, bool focused,
                 const QPalette& palette, const QFont& font);

// Draws picture `index` (0..26) of a strip of 27 pictures, or the whole picture for -1.
void DrawListIcon(QPainter& painter, int x, int y, int bitmap, int index);
