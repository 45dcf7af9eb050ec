/*
 * Provides one card's edit control on a notebook page: a QPlainTextEdit whose text is kept within
 * what a card may store. Typed keys, input-method commits and pasted text are measured in stored
 * bytes, where a line break costs two, and are cut, or refused with a beep, once the room runs
 * out. While the file is read-only, every change is refused with status 949. Every event first
 * passes EDITSUBWNDPROC, which reports focus changes to the notebook and lets the window's
 * accelerators take their keys before the control does. A right-button press starts a card drag
 * through the notebook, and a card dropped here is passed to the notebook's DropCard.
 */
#include "view/card_edit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>

#include "platform/messages.h"
#include "platform/qt/dialogs.h"
#include "view/card_text.h"
#include "view/notebook.h"

namespace {

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// Keys that put text into the card: Enter, and every key a text control takes as input (which
// excludes Ctrl and Ctrl+Shift, the keys of commands).
bool IsTyping(const QKeyEvent* key) {
  const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
  // Enter together with Ctrl, Alt or Meta does not type. Shift+Enter does type; OnKey turns it
  // into a plain break.
  if (IsEnter(key)) return !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  // Only exactly Ctrl or exactly Ctrl+Shift marks a command; other combinations still count as
  // typing when they produce text.
  if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
  const QString text = key->text();
  // Only the first character decides. Other_Format lets through format characters, which isPrint
  // rejects.
  return !text.isEmpty() && (text.front().isPrint() || text.front().category() == QChar::Other_Format);
}

// Keys that change the card's text in any way: typing, and the editing keys of the text control
// (Backspace, Delete, Ctrl+Backspace, Ctrl+K, Ctrl+U, its own undo and redo ...).
bool ChangesText(const QKeyEvent* key) {
  // Backspace and Delete count whatever modifiers they carry, so their Ctrl forms are covered here
  // too.
  if (IsTyping(key) || key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) return true;
  // key->matches checks the platform's own bindings for each standard editing action, including
  // the ones IsTyping does not see.
  static constexpr QKeySequence::StandardKey kEditing[] = {
      QKeySequence::Cut,           QKeySequence::Paste,           QKeySequence::Undo,
      QKeySequence::Redo,          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
      QKeySequence::DeleteEndOfLine, QKeySequence::DeleteCompleteLine, QKeySequence::InsertParagraphSeparator,
      QKeySequence::InsertLineSeparator};
  for (QKeySequence::StandardKey editing : kEditing)
    if (key->matches(editing)) return true;
  return false;
}

// `text` cut so that it takes at most `room` bytes in the store.
QString FitText(const QString& text, int room) {
  QString fitted;
  int used = 0;
  for (QChar c : text) {
    // A '\n' costs two because the card stores its breaks as CR LF. For example, with room 3,
    // "a\nb" uses 1 then 3, and 'b' would need 4, so the result is "a\n". The loop stops at the
    // first character that does not fit.
    int size = c == QLatin1Char('\n') ? 2 : 1;
    if (used + size > room) break;
    used += size;
    fitted += c;
  }
  return fitted;
}

bool IsAcceleratorKey(const QWidget* widget, const QKeyEvent* key) {
  const QWidget* window = widget->window();
  // Both forms are tried, with and without the keypad flag, so a keypad key also matches a
  // shortcut defined on the main keys.
  QKeySequence pressed(key->keyCombination());
  QKeySequence plain(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, static_cast<Qt::Key>(key->key())));
  const auto matches = [&](const QAction* action) {
    if (!action->isEnabled()) return false;
    for (const QKeySequence& shortcut : action->shortcuts())
      if (shortcut == pressed || shortcut == plain) return true;
    return false;
  };
  // Actions on the window are searched first, then every QAction below it. Disabled actions never
  // claim a key.
  for (const QAction* action : window->actions())
    if (matches(action)) return true;
  for (const QAction* action : window->findChildren<QAction*>())
    if (matches(action)) return true;
  return false;
}

}  // namespace

QByteArray CardDragData(int tab, int number) {
  // The data has the form "pid tab number". The process id lets IsCardDrag turn down cards dragged
  // in from another running copy.
  return QByteArray::number(QCoreApplication::applicationPid()) + ' ' + QByteArray::number(tab) + ' ' +
         QByteArray::number(number);
}

bool DeferToAccelerators(const QWidget* widget, QEvent* event) {
  if (!IsAcceleratorKey(widget, static_cast<QKeyEvent*>(event))) return false;
  // An ignored ShortcutOverride is not claimed by the control, so Qt goes on to fire the matching
  // shortcut.
  event->ignore();
  return true;
}

CardEdit::CardEdit(Notebook& notebook, int slot, QWidget* parent)
    : QPlainTextEdit(parent), notebook_(notebook), slot_(slot) {
  SetDlgItemId(this, slot);
  // Two pixels of frame: the border, and the focus frame drawn over it and just inside it.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(2);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setContextMenuPolicy(Qt::NoContextMenu);
  // False keeps Tab as a key event for the control, so OnKey sees it and moves the focus itself.
  setTabChangesFocus(false);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // loading_ is true only inside LoadText, so filling the control from the store is not reported
    // as an edit.
    if (!loading_) notebook_.OnCardEditNotify(slot_);
  });
}

void CardEdit::LoadText(std::string_view cardText) {
  loading_ = true;
  setPlainText(EditorTextOf(cardText));
  loading_ = false;
}

std::string CardEdit::CardText() const { return CardTextOf(document()->toRawText()); }

int CardEdit::StoredLength() const { return ::StoredLength(document()->toRawText()); }

// Room counts the selection as free because typing replaces it. For example, with 1000 bytes
// stored and a selection of 10 bytes, Room gives 1024 − 990 = 34.
int CardEdit::Room() const { return kMaxCardText - (StoredLength() - ::StoredLength(textCursor().selectedText())); }

int CardEdit::StoredOffset(int position) const { return ::StoredLength(document()->toRawText().left(position)); }

bool CardEdit::event(QEvent* event) {
  // When EDITSUBWNDPROC returns true, the event has been handled and QPlainTextEdit never sees it.
  if (EDITSUBWNDPROC(event)) return true;
  bool result = QPlainTextEdit::event(event);
  // The frame is drawn after the base class has painted, so it lies over the plain box frame.
  if (event->type() == QEvent::Paint) DrawFocusFrame();
  return result;
}

bool CardEdit::viewportEvent(QEvent* event) {
  // The press still goes on to the base class after the drag has started.
  if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
    notebook_.DragCard(slot_);
  return QPlainTextEdit::viewportEvent(event);
}

bool CardEdit::EDITSUBWNDPROC(QEvent* event) {
  AppState& state = notebook_.State();
  switch (event->type()) {
    case QEvent::FocusIn:
      // The slot is recorded on focus, and the card commands act on CurrentSlot.
      state.CurrentSlot = static_cast<std::uint16_t>(slot_);
      // The card commands act on this card now, not on a row the list kept for a toolbar button.
      state.ContentsSelection = -1;
      notebook_.ShowSlotCounts(slot_);
      update();
      return false;
    case QEvent::FocusOut:
      update();
      notebook_.ClearCardCounts();
      return false;
    case QEvent::ShortcutOverride:
      // The program's accelerators come first, as they did before any control saw a key.
      return DeferToAccelerators(this, event);
    case QEvent::KeyPress:
      return OnKey(static_cast<QKeyEvent*>(event));
    case QEvent::InputMethod: {
      auto* input = static_cast<QInputMethodEvent*>(event);
      // Commits with nothing to insert, such as pre-edit updates, pass through even while the file
      // is read-only.
      if (input->commitString().isEmpty()) return false;
      if (RefusesTyping()) return true;
      QString text = StorableText(input->commitString());
      QString fitted = FitText(text, Room());
      // The event is rebuilt only when fitting changed the commit. The beep sounds only when
      // characters were dropped, not when StorableText merely changed them.
      if (fitted != input->commitString()) {
        if (fitted.size() < text.size()) QApplication::beep();
        QInputMethodEvent filtered(input->preeditString(), input->attributes());
        filtered.setCommitString(fitted, input->replacementStart(), input->replacementLength());
        QPlainTextEdit::inputMethodEvent(&filtered);
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

bool CardEdit::OnKey(QKeyEvent* key) {
  if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
    // Ctrl+Tab moves nowhere; no Tab character ever enters a card.
    if (key->modifiers() & Qt::ControlModifier) {
      // Ctrl+Tab is always consumed. The status shows only for a read-only file.
      if (notebook_.State().FileReadOnly) ShowStatus(949);
      return true;
    }
    // Shift+Tab can arrive either as Backtab or as Tab with Shift; both move backward.
    bool backward = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
    notebook_.MoveFocusFromSlot(slot_, backward);
    return true;
  }
  // This comes before the typing test, so Backspace, Delete and the editing shortcuts are refused
  // on a read-only file as well.
  if (ChangesText(key) && RefusesTyping()) return true;
  if (!IsTyping(key)) return false;

  QString text = IsEnter(key) ? QStringLiteral("\n") : StorableText(key->text());
  if (::StoredLength(text) > Room()) {
    QApplication::beep();
    return true;
  }
  if (IsEnter(key)) {
    // Shift+Enter breaks the line like Enter does: a card knows only one kind of line break.
    QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier, QStringLiteral("\r"));
    QPlainTextEdit::keyPressEvent(&plain);
    return true;
  }
  // Only text that StorableText altered needs a rebuilt event; otherwise the base class handles
  // the original key.
  if (text != key->text()) {
    QKeyEvent filtered(QEvent::KeyPress, key->key(), key->modifiers(), text, key->isAutoRepeat());
    QPlainTextEdit::keyPressEvent(&filtered);
    return true;
  }
  return false;
}

bool CardEdit::RefusesTyping() {
  if (!notebook_.State().FileReadOnly) return false;
  ShowStatus(949);
  return true;
}

void CardEdit::insertFromMimeData(const QMimeData* source) {
  // Card drags never become text here; dropEvent handles them instead.
  if (IsCardDrag(source, nullptr, nullptr) || !source->hasText()) return;
  QString text = StorableText(source->text());
  QString fitted = FitText(text, Room());
  if (fitted.size() < text.size()) QApplication::beep();
  // insertText replaces the selection, which Room has already counted as free.
  textCursor().insertText(fitted);
  ensureCursorVisible();
}

bool CardEdit::canInsertFromMimeData(const QMimeData* source) const {
  return source->hasText() && !IsCardDrag(source, nullptr, nullptr);
}

bool CardEdit::IsCardDrag(const QMimeData* data, int* tab, int* number) const {
  if (!data || !data->hasFormat(kCardMimeType)) return false;
  // A card dragged from another copy of the program names a card of that copy's file.
  const QList<QByteArray> parts = data->data(kCardMimeType).split(' ');
  // Data from another process, or data that does not split into three parts, is not treated as a
  // card drag.
  if (parts.size() != 3 || parts[0].toLongLong() != QCoreApplication::applicationPid()) return false;
  if (tab) *tab = parts[1].toInt();
  if (number) *number = parts[2].toInt();
  return true;
}

bool CardEdit::CardDragOver(QDragMoveEvent* event) {
  int tab = 0;
  int number = 0;
  if (!IsCardDrag(event->mimeData(), &tab, &number)) return false;
  if (notebook_.IsDropTarget(tab, number, slot_)) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
  } else {
    event->ignore();
  }
  return true;
}

void CardEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (!CardDragOver(event)) QPlainTextEdit::dragEnterEvent(event);
}

void CardEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (!CardDragOver(event)) QPlainTextEdit::dragMoveEvent(event);
}

void CardEdit::dropEvent(QDropEvent* event) {
  int tab = 0;
  int number = 0;
  // Drops that are not card drags fall through to the normal text drop.
  if (!IsCardDrag(event->mimeData(), &tab, &number)) return QPlainTextEdit::dropEvent(event);
  if (!notebook_.IsDropTarget(tab, number, slot_)) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::MoveAction);
  event->accept();
  notebook_.DropCard(tab, number, slot_);
}

void CardEdit::DrawFocusFrame() {
  QPainter painter(this);
  // QRect's right and bottom edges are inclusive, so shrinking by one keeps a one-pixel pen inside
  // the widget; `inner` is the ring one pixel further in.
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  const QRect inner = outer.adjusted(1, 1, -1, -1);
  if (!hasFocus()) {
    painter.setPen(Qt::black);
    painter.drawRect(outer);
    // Painting the inner ring in the base color wipes out a focus frame left from before.
    painter.setPen(palette().color(QPalette::Base));
    painter.drawRect(inner);
    return;
  }
  // A sunken frame: dark above and to the left, light below and to the right.
  const auto edges = [&painter](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
  };
  // The outer ring is grey and white and the inner ring black and light grey, which together draw
  // two pixels of sunken edge.
  edges(outer, QColor(128, 128, 128), Qt::white);
  edges(inner, Qt::black, QColor(192, 192, 192));
}
