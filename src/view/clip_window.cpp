/*
 * Draws the clip picture over a card and, on a left click, makes that card's slot current and asks
 * the notebook for the attachments command; the widget starts hidden.
 */
#include "view/clip_window.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/dialogs.h"
#include "view/notebook.h"

ClipWindow::ClipWindow(Notebook& notebook, int slot, QWidget* parent)
    : QWidget(parent), notebook_(notebook), slot_(slot) {
  setFixedSize(kWidth, kHeight);
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
  hide();
}

bool ClipWindow::event(QEvent* event) { return CLIPWNDPROC(event) || QWidget::event(event); }

bool ClipWindow::CLIPWNDPROC(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint: {
      // The picture has a transparent background: whatever lies beneath shows through.
      QPainter painter(this);
      DrawBitmapResource(painter, 4091, 0, 0);
      return true;
    }
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      // The slot is set before the request so the command acts on this card; other buttons fall
      // through to QWidget's own handling.
      notebook_.State().CurrentSlot = static_cast<std::uint16_t>(slot_);
      notebook_.RequestCommand(Command::EditAttachments);
      return true;
    default:
      return false;
  }
}
