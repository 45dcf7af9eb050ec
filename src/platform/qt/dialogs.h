#pragma once

#include <functional>
#include <vector>

#include <QRect>
#include <QString>
#include <QWidget>

class QDialog;
class QPainter;
class QPixmap;

// How dialogs are run, placed and animated; every dialog of both programs goes through here.

// The setting that switches the opening and closing outline animation. Each program points
// it at its own setting so that a change takes effect at the next dialog; none means off.
void SetExplodingDialogsSetting(const bool* setting);

// Centres the dialog over its parent window, opens it with the outline animation, runs it
// modally and closes it with the reverse animation. Returns the dialog's result.
int RunModalDialog(QDialog& dialog);

// Tests answer dialogs instead of a person: while an answerer is installed RunModalDialog
// hands it the prepared dialog (controls reachable by id) and returns what it returns, without
// running a modal loop. Returns the answerer installed before. There is one answerer for the
// process, as there is one person in front of it; the program itself never installs one.
using DialogAnswerer = std::function<int(QDialog&)>;
DialogAnswerer SetDialogAnswerer(DialogAnswerer answerer);

// Moves `window` to the centre of `over` (of the screen when over is null), then back inside
// the screen's right and bottom edges, and never to a negative coordinate.
void CenterWindow(QWidget* window, QWidget* over);

// The growing and the shrinking inverted outline of a window being opened or closed, drawn
// only while the exploding-dialogs setting is on.
void ExplodeWindow(QWidget* window);
void ImplodeWindow(QWidget* window);

// The outlines the two animations draw for a window at `frame` (screen coordinates), in order.
std::vector<QRect> ExplodeOutlines(const QRect& frame);
std::vector<QRect> ImplodeOutlines(const QRect& frame);
// Outlines drawn on screen since the program started (the animations are otherwise invisible
// to a test).
int OutlinesDrawn();

// Where CenterWindow puts a window of `size` over `over` on `screen`.
QPoint CenteredPosition(const QSize& size, const QRect& over, const QRect& screen);

// Every control of a dialog built in code carries its numeric id; this finds it among all of
// the dialog's descendants (tab pages included). Returns null when there is none.
void SetDlgItemId(QWidget* control, int id);
int DlgItemId(const QWidget* control);  // -1 when it has none
QWidget* DlgItem(const QWidget* dialog, int id);
template <typename Control>
Control* DlgItemAs(const QWidget* dialog, int id) {
  return qobject_cast<Control*>(DlgItem(dialog, id));
}

// Reading and setting controls by id, whatever their kind (edit, label, button, combo box).
QString GetDlgItemText(const QWidget* dialog, int id);
void SetDlgItemText(QWidget* dialog, int id, const QString& text);
// The number in the control's text (settings-file rules: blanks, sign, digits); 0 when none.
int GetDlgItemInt(const QWidget* dialog, int id);
void SetDlgItemInt(QWidget* dialog, int id, int value);
bool IsDlgButtonChecked(const QWidget* dialog, int id);
void CheckDlgButton(QWidget* dialog, int id, bool checked);

// A picture of the program's resources by number (":/bitmaps/<id>.png"), null when it does not
// exist; drawn at its own size to (x, y), or nothing.
QPixmap BitmapResource(int id);
void DrawBitmapResource(QPainter& painter, int id, int x, int y);
