#pragma once

#include <QAbstractButton>
#include <QPixmap>

#include "shell/commands.h"

// The toolbar's pictures and buttons. A command's picture has the number command x 10 in its
// released form, + 1 pressed and + 2 disabled; each is 36 x 36 pixels.

enum ToolbarForm { ToolbarReleased = 0, ToolbarPressed = 1, ToolbarDisabled = 2 };

// The 42 commands that have pictures, in palette order (14 columns of 3).
extern const Command kPaletteCommands[42];

// The picture with number `id`; a command without a picture of its own shows the bare button.
QPixmap ToolbarBitmap(int id);

// One owner-drawn toolbar button (control id 9000 + position).
class ToolbarButton : public QAbstractButton {
 public:
  ToolbarButton(int position, QWidget* parent);
  int Position() const { return position_; }
  void SetCommand(Command command);
  Command ButtonCommand() const { return command_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  QSize sizeHint() const override { return QSize(36, 36); }

 private:
  int position_;
  Command command_{};
};
