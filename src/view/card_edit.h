#pragma once

#include <string_view>

#include <QPlainTextEdit>

class Notebook;

// MIME type of a card being dragged inside the program: "<process id> <tab> <number>".
inline constexpr const char* kCardMimeType = "application/x-quendry-card";
QByteArray CardDragData(int tab, int number);

// One card edit window (slot 0..5). Its event handling is EDITSUBWNDPROC: focus keeps
// CurrentSlot and the status line's counts, Tab moves between the cards, typing is refused in a
// read-only file, the right button drags the card; the text the user changes goes straight
// into the card through the notebook.
class CardEdit : public QPlainTextEdit {
  Q_OBJECT

 public:
  CardEdit(Notebook& notebook, int slot, QWidget* parent);

  int Slot() const { return slot_; }
  // Shows a card's text; not a change of the card.
  void LoadText(std::string_view cardText);
  // The text in the store's form.
  std::string CardText() const;
  // Bytes the text takes in the store.
  int StoredLength() const;
  // Where a position of the window's text lies in the card's Text (a line break takes two).
  int StoredOffset(int position) const;

 protected:
  bool event(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // The message table of the card windows; true when the event was swallowed.
  bool EDITSUBWNDPROC(QEvent* event);
  bool OnKey(QKeyEvent* key);
  bool RefusesTyping();
  // Bytes the card has room for in place of the selection.
  int Room() const;
  bool IsCardDrag(const QMimeData* data, int* tab, int* number) const;
  // Over this window, a dragged card is accepted where it may be dropped and refused elsewhere;
  // false when the drag carries no card of this program.
  bool CardDragOver(QDragMoveEvent* event);
  // Paints the border, or the focus frame while the window has the focus.
  void DrawFocusFrame();

  Notebook& notebook_;
  int slot_;
  bool loading_ = false;
};

// For a ShortcutOverride `event`: when its key is one of the main window's accelerators, which
// come before the keys a text control would otherwise take for itself, the event is ignored so
// the accelerator runs, and true is returned.
bool DeferToAccelerators(const QWidget* widget, QEvent* event);
