/*
 * Presents the store as a flat list of tab header rows and card rows, computed from per-tab counts
 * rather than stored items. ContentsModel keeps the card rows under each header and a prefix table
 * of header rows, so each row-to-card and card-to-row mapping is a lookup; Refill, ExpandTab and
 * CollapseTab change those counts inside the matching model notifications. The delegate paints
 * every row through DrawListRow, shared with the Search dialog's list. ContentsList passes
 * selections to the notebook, except those it makes itself with quiet_ set, and restores the
 * remembered row when it gains focus.
 */
#include "view/contents_view.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>

#include "platform/format.h"
#include "platform/qt/dialogs.h"
#include "platform/text_utils.h"
#include "view/card_edit.h"
#include "view/card_text.h"
#include "view/notebook.h"

// ---------------------------------------------------------------- rows

ContentsModel::ContentsModel(const CardStore& store, QObject* parent) : QAbstractListModel(parent), store_(store) {
  ComputeRowStarts();
}

// Header rows are prefix sums: with tab 0 holding 3 shown cards and tab 1 collapsed, rowStart_
// begins 0, 4, 5. When the list is not shown every entry is 0 and there are no rows.
void ContentsModel::ComputeRowStarts() {
  int row = 0;
  for (int tab = 0; tab < kTabCount; ++tab) {
    rowStart_[tab] = row;
    row += shown_ ? 1 + cardRows_[tab] : 0;
  }
  rowStart_[kTabCount] = row;
}

void ContentsModel::Refill(bool shown) {
  beginResetModel();
  shown_ = shown;
  // A collapsed tab keeps only its header row.
  for (int tab = 0; tab < kTabCount; ++tab) cardRows_[tab] = TabCollapsed(store_, tab) ? 0 : TabCount(store_, tab);
  ComputeRowStarts();
  endResetModel();
}

void ContentsModel::ExpandTab(int tab) {
  int count = TabCount(store_, tab);
  // Nothing happens when the list is hidden, the tab is already open or the tab has no cards to
  // insert.
  if (!shown_ || cardRows_[tab] != 0 || count == 0) return;
  int first = rowStart_[tab] + 1;
  beginInsertRows(QModelIndex(), first, first + count - 1);
  // The counts change between begin and end so views see the rows appear at the right place.
  cardRows_[tab] = count;
  ComputeRowStarts();
  endInsertRows();
}

void ContentsModel::CollapseTab(int tab) {
  if (!shown_ || cardRows_[tab] == 0) return;
  int first = rowStart_[tab] + 1;
  beginRemoveRows(QModelIndex(), first, first + cardRows_[tab] - 1);
  cardRows_[tab] = 0;
  ComputeRowStarts();
  endRemoveRows();
}

void ContentsModel::CardChanged(int tab, int number) {
  // A card of a collapsed tab has no row and needs no redraw.
  int row = RowOfCard(tab, number);
  if (row < 0) return;
  QModelIndex at = index(row);
  emit dataChanged(at, at);
}

int ContentsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rowStart_[kTabCount]; }

QVariant ContentsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  if (role == Qt::DisplayRole) return RowText(index.row());
  const int tab = TabOfRow(index.row());
  const int number = CardOfRow(index.row());
  if (role == TabRole) return tab;
  if (role == CardRole) return number;
  if (role == ExtrasRole) {
    // Header rows, and cards not found, report no extras.
    const Card* card = number > 0 ? TabNth(store_, tab, number) : nullptr;
    return card && CardHasExtras(*card);
  }
  return {};
}

int ContentsModel::TabOfRow(int row) const {
  // The last tab whose header row is at or above the row.
  return static_cast<int>(std::upper_bound(rowStart_, rowStart_ + kTabCount, row) - rowStart_) - 1;
}

int ContentsModel::RowOfCard(int tab, int number) const {
  // A collapsed tab has 0 card rows, so every number is out of range.
  if (number < 1 || number > cardRows_[tab]) return -1;
  return rowStart_[tab] + number;
}

int ContentsModel::CardOfRow(int row) const {
  if (row < 0 || row >= rowCount()) return 0;
  return row - rowStart_[TabOfRow(row)];
}

QString ContentsModel::RowText(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  int tab = TabOfRow(row);
  int number = row - rowStart_[tab];
  // Offset 0 from the tab's start is the header, which shows the tab's card count: "1 card", "3
  // cards".
  if (number == 0) {
    int count = TabCount(store_, tab);
    return QString::fromStdString(FormatText("%d card%s", {count, count == 1 ? "" : "s"}, 128));
  }
  const Card* card = TabNth(store_, tab, number);
  if (!card) return {};
  // A card whose text is empty is listed as "(empty)"; a card with extras gets its attachment
  // count appended, like " (2)".
  std::string text = card->Text[0] ? FirstLineOf(card->Text) : std::string("(empty)");
  if (CardHasExtras(*card)) text += FormatText(" (%d)", {card->AttachmentCount()}, 16);
  return EditorTextOf(text);
}

// ---------------------------------------------------------------- painting

int ContentsRowHeight(const QFont& font) {
  static int height = 0;  // measured once, on the first request
  if (height == 0) height = std::max(QFontMetrics(font).height(), BitmapResource(4096).height());
  return height;
}

void DrawListIcon(QPainter& painter, int x, int y, int bitmap, int index) {
  QPixmap picture = BitmapResource(bitmap);
  if (picture.isNull()) return;
  if (index < 0) {
    painter.drawPixmap(x, y, picture);
    return;
  }
  // The strip is cut into kTabCount equal slices and slice `index` is drawn.
  int width = picture.width() / kTabCount;
  painter.drawPixmap(QPoint(x, y), picture, QRect(index * width, 0, width, picture.height()));
}

void DrawListRow(QPainter& painter, const QRect& rect, const QModelIndex& row, bool selected, bool focused,
                 const QPalette& palette, const QFont& font) {
  painter.save();
  const QString text = row.data(Qt::DisplayRole).toString();
  const bool header = row.data(CardRole).toInt() == 0;
  QColor background = palette.color(selected ? QPalette::Highlight : QPalette::Base);
  QColor foreground = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  painter.fillRect(rect, background);
  QFont rowFont = font;
  rowFont.setBold(header);
  painter.setFont(rowFont);
  painter.setPen(foreground);
  // Header text starts 20 pixels in and card text 14, leaving room for the icon drawn at 2.
  QRect textRect = rect.adjusted(header ? 20 : 14, 0, 0, 0);
  painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  if (header)
    DrawListIcon(painter, rect.left() + 2, rect.top(), 4095, row.data(TabRole).toInt());
  else
    DrawListIcon(painter, rect.left() + 2, rect.top(), row.data(ExtrasRole).toBool() ? 4096 : 4097, -1);
  if (focused) {
    QPen dotted(foreground, 1, Qt::DotLine);
    painter.setPen(dotted);
    painter.setBrush(Qt::NoBrush);
    // The rectangle is shrunk by one so its right and bottom edges fall inside the row.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
  painter.restore();
}

namespace {

class ContentsRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    DrawListRow(*painter, option.rect, index, option.state & QStyle::State_Selected, option.state & QStyle::State_HasFocus, option.palette,
                option.font);
  }
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
    // Every row gets the same height, matching setUniformItemSizes.
    return QSize(option.rect.width(), ContentsRowHeight(option.font));
  }
};

// The toolbar buttons of the first 14 positions carry the card commands that act on the
// listed card.
bool IsCardCommandButton(const QWidget* widget) {
  int id = widget ? DlgItemId(widget) : -1;
  return id >= 9000 && id < 9014;
}

}  // namespace

// ---------------------------------------------------------------- the list

ContentsList::ContentsList(Notebook& notebook, ContentsModel* model, QWidget* parent)
    : QListView(parent), notebook_(notebook), model_(model) {
  SetDlgItemId(this, 9903);
  setModel(model);
  setItemDelegate(new ContentsRowDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  // Every selection is remembered as the last row, but only one the user made turns the page.
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    int row = SelectedRow();
    if (row >= 0) notebook_.SetLastContentsRow(row);
    if (!quiet_ && row >= 0) notebook_.OnContentsSelected(row);
  });
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { notebook_.OnContentsDoubleClicked(index.row()); });
  // The list starts hidden and disabled.
  hide();
  setEnabled(false);
}

int ContentsList::SelectedRow() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void ContentsList::SelectRowQuietly(int row) {
  // Rows outside the list are ignored; quiet_ keeps the selection handler from calling
  // OnContentsSelected.
  if (row < 0 || row >= model_->rowCount()) return;
  quiet_ = true;
  setCurrentIndex(model_->index(row));
  selectionModel()->select(model_->index(row), QItemSelectionModel::ClearAndSelect);
  scrollTo(model_->index(row));
  quiet_ = false;
}

void ContentsList::ClearSelectionQuietly() {
  quiet_ = true;
  clearSelection();
  quiet_ = false;
}

bool ContentsList::event(QEvent* event) {
  if (LBOXSUBWNDPROC(event)) return true;
  return QListView::event(event);
}

bool ContentsList::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::RightButton) {
      QModelIndex under = indexAt(mouse->position().toPoint());
      if (under.isValid()) notebook_.DragListCard(under.row());
      // A right press is swallowed even off the rows, so it never changes the selection.
      return true;
    }
  }
  return QListView::viewportEvent(event);
}

bool ContentsList::LBOXSUBWNDPROC(QEvent* event) {
  AppState& state = notebook_.State();
  switch (event->type()) {
    case QEvent::FocusIn: {
      quiet_ = true;
      // The base class runs with quiet_ set, so any selection it makes on focus does not turn the
      // page.
      QListView::event(event);
      quiet_ = false;
      // The remembered row is selected again; if the list now has fewer rows, the first row is
      // used and remembered instead.
      if (notebook_.LastContentsRow() < model_->rowCount()) {
        SelectRowQuietly(notebook_.LastContentsRow());
      } else {
        notebook_.SetLastContentsRow(0);
        SelectRowQuietly(0);
      }
      return true;
    }
    case QEvent::FocusOut:
      // The card commands of a toolbar button act on the row that was selected.
      state.ContentsSelection = IsCardCommandButton(QApplication::focusWidget()) ? SelectedRow() : -1;
      // Returning false lets QListView handle the focus loss too.
      ClearSelectionQuietly();
      return false;
    case QEvent::ShortcutOverride:
      return DeferToAccelerators(this, event);
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
      int perPage = state.settings.CardsPerPage;
      // Shift+Tab goes to the last visible card of the page and Tab to card 0 if visible; the key
      // is swallowed even when no card takes the focus.
      if (key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier)) {
        for (int slot = perPage - 1; slot >= 0; --slot)
          if (notebook_.CardWindow(slot)->isVisible()) {
            notebook_.CardWindow(slot)->setFocus(Qt::BacktabFocusReason);
            break;
          }
      } else if (notebook_.CardWindow(0)->isVisible()) {
        notebook_.CardWindow(0)->setFocus(Qt::TabFocusReason);
      }
      return true;
    }
    default:
      return false;
  }
}
