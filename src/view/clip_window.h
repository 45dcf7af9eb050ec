#pragma once

#include <QWidget>

class Notebook;

// The paper clip across the top edge of a card that has attachments or notes (window class
// "CLASS:CLIP"). Clicking it opens the card's attachments.
class ClipWindow : public QWidget {
  Q_OBJECT

 public:
  ClipWindow(Notebook& notebook, int slot, QWidget* parent);

  static constexpr int kWidth = 8;
  static constexpr int kHeight = 20;

 protected:
  bool event(QEvent* event) override;

 private:
  // The clip's message table.
  bool CLIPWNDPROC(QEvent* event);

  Notebook& notebook_;
  int slot_;
};
