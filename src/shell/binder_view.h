#pragma once

#include <functional>

#include <QWidget>

#include "shell/commands.h"
#include "shell/geometry.h"

struct AppState;

// The main window's client area: paints the binder and the status line, and turns clicks on
// the pages into commands.
class BinderView : public QWidget {
 public:
  BinderView(const Geometry& geometry, const AppState& state, QWidget* parent);

  std::function<void(Command command)> command;  // a click on a page
  std::function<void()> rightClick;

  void ShowStatusText(const QString& text);
  void ClearStatusText();
  bool HoldsMessage() const { return holdsMessage_; }
  QString Message() const { return message_; }
  void ShowFileState();
  void ShowCharCount(int n);
  void ShowAttachmentCount(int n);
  int CharCount() const { return charCount_; }
  int AttachmentCount() const { return attachmentCount_; }
  QString FileStateText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void PaintStatusLine(QPainter& p);
  void PaintBox(QPainter& p, const Rect& box, const QString& text, const QColor& color);
  void RepaintNow(const Rect& r);

  const Geometry& g_;
  const AppState& state_;
  QString message_;
  bool holdsMessage_ = false;
  int charCount_ = 0;
  int attachmentCount_ = 0;
};
