/*
 * BinderView is the client area widget: it paints the binder through PaintBinder and then its own
 * status line, keeps the status message and the two counts, and turns mouse presses into the
 * command and rightClick callbacks. Each Show method changes a field and at once repaints only
 * that area through RepaintNow; paintEvent redraws everything from the fields and the shared
 * AppState, so a later full repaint shows the same text. It holds references to the geometry and
 * the state, which must outlive it.
 */
#include "shell/binder_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "shell/app_state.h"
#include "shell/binder_painting.h"

namespace {

Rect Inset(const Rect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy}; }

}  // namespace

BinderView::BinderView(const Geometry& geometry, const AppState& state, QWidget* parent)
    : QWidget(parent), g_(geometry), state_(state) {
  // The size is fixed by the geometry, so the view never lays itself out again.
  setFixedSize(g_.ClientWidth, g_.ClientHeight);
  // The binder lies on the window colour.
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
}

void BinderView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  PaintBinder(p, g_, state_);
  PaintStatusLine(p);
}

// The message area is sunken and the three boxes are raised; the message is drawn in blue, inset 5
// by 2 pixels.
void BinderView::PaintStatusLine(QPainter& p) {
  DrawPanel(p, g_.StatusLine, 1);
  DrawBevel(p, g_.MessageArea, false);
  for (const Rect& box : {g_.CharCountBox, g_.AttachmentCountBox, g_.StateBox}) DrawBevel(p, box, true);
  // Unlike the screen of old, this window can repaint at any time, so the message stays.
  if (holdsMessage_) {
    p.setFont(VarFont());
    p.setPen(QColor(0, 0, 255));
    p.drawText(ToQRect(Inset(g_.MessageArea, 5, 2)), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               message_);
  }
  // A count of zero leaves its box empty rather than showing "0".
  PaintBox(p, g_.CharCountBox, charCount_ ? QString::number(charCount_) : QString(), Qt::black);
  PaintBox(p, g_.AttachmentCountBox, attachmentCount_ ? QString::number(attachmentCount_) : QString(), Qt::black);
  PaintBox(p, g_.StateBox, FileStateText(), QColor(255, 0, 0));
}

void BinderView::PaintBox(QPainter& p, const Rect& box, const QString& text, const QColor& color) {
  const Rect inner = Inset(box, 2, 2);
  p.fillRect(ToQRect(inner), kLightGray);
  p.setFont(VarFont());
  p.setPen(color);
  p.drawText(ToQRect(inner), Qt::AlignCenter | Qt::TextSingleLine, text);
}

// Read-only wins: a read-only file shows "RO" even while it is modified.
QString BinderView::FileStateText() const {
  return state_.FileReadOnly ? QStringLiteral("RO") : state_.FileModified ? QStringLiteral("*") : QString();
}

// repaint paints at once, where update would wait for the event loop; a hidden view skips the
// paint, but the field is kept for the next one.
void BinderView::RepaintNow(const Rect& r) {
  // Messages show at once, even in the middle of a long operation.
  if (isVisible()) repaint(ToQRect(r));
}

void BinderView::ShowStatusText(const QString& text) {
  message_ = text;
  holdsMessage_ = true;
  RepaintNow(g_.MessageArea);
}

void BinderView::ClearStatusText() {
  message_.clear();
  holdsMessage_ = false;
  RepaintNow(g_.MessageArea);
}

void BinderView::ShowFileState() { RepaintNow(g_.StateBox); }

void BinderView::ShowCharCount(int n) {
  // -1 keeps the count already held and only repaints it.
  if (n != -1) charCount_ = n;
  RepaintNow(g_.CharCountBox);
}

void BinderView::ShowAttachmentCount(int n) {
  if (n != -1) attachmentCount_ = n;
  RepaintNow(g_.AttachmentCountBox);
}

// A right press calls rightClick wherever it lands; a left press works only on a page, and Shift
// turns page steps into jumps to filled cards; other buttons do nothing.
void BinderView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (event->button() == Qt::RightButton) {
    if (rightClick) rightClick();
    return;
  }
  if (event->button() != Qt::LeftButton || !command) return;
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (g_.LeftPageRect.Contains(at.x(), at.y()))
    command(shift ? Command::PrevFilledCard : Command::ViewPriorPage);
  else if (g_.RightPageRect.Contains(at.x(), at.y()))
    command(shift ? Command::NextFilledCard : Command::ViewNextPage);
}
