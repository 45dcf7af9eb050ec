#pragma once

#include <cstdint>

#include <QAbstractListModel>
#include <QListView>

#include "store/card.h"

class Notebook;
class QPainter;

// Row data kept with every contents row: the card's Number (0 for a tab's header row) in the
// low word, the tab letter ('A' + tab) in bits 16..23, and 1 in the top byte when the card has
// attachments or notes (in the Search dialog's list: when the match lies in the notes).
constexpr std::uint32_t ContentsRowData(int number, char letter, bool extras) {
  return static_cast<std::uint16_t>(number) | (static_cast<std::uint32_t>(static_cast<unsigned char>(letter)) << 16) |
         (static_cast<std::uint32_t>(extras ? 1 : 0) << 24);
}
constexpr int RowNumber(std::uint32_t data) { return static_cast<int>(data & 0xFFFF); }
constexpr char RowLetter(std::uint32_t data) { return static_cast<char>((data >> 16) & 0xFF); }
constexpr bool RowHasExtras(std::uint32_t data) { return (data >> 24) != 0; }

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

  std::uint32_t RowData(int row) const;
  QString RowText(int row) const;
  int TabOfRow(int row) const;
  bool IsHeaderRow(int row) const { return RowNumber(RowData(row)) == 0; }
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
void DrawListRow(QPainter& painter, const QRect& rect, const QString& text, std::uint32_t rowData, bool selected,
                 bool focused, const QPalette& palette, const QFont& font);

// Draws picture `index` (0..26) of a strip of 27 pictures, or the whole picture for -1.
void DrawListIcon(QPainter& painter, int x, int y, int bitmap, int index);
