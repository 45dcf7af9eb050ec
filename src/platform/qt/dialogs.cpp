/*
 * Provides the dialog plumbing of the Qt shell. It centres a window over its owner, plays an
 * optional exploding and imploding outline animation, finds controls by a numeric id stored as a
 * Qt property, reads and sets their text and numbers, and loads cached bitmaps from resources.
 * RunModalDialog puts these together in a fixed order: centre, explode, run the dialog or let the
 * installed answerer decide, then implode. The outlines are drawn on a separate shaped overlay
 * window, so the dialog itself is never painted over.
 */
#include "platform/qt/dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSpinBox>
#include <QThread>

#include "platform/profile.h"

namespace {

// Points to a setting held elsewhere and is read at every animation, so a change takes effect
// without calling the setter again; null means off.
const bool* g_exploding = nullptr;
// Empty means dialogs really run; when set, it decides the result in place of the user.
DialogAnswerer g_answerer;
// Counts outlines drawn, so tests can see that an animation played even on the offscreen platform.
int g_outlinesDrawn = 0;

constexpr const char* kIdProperty = "DlgItemId";

bool ExplodingOn() { return g_exploding && *g_exploding; }

// A frameless window that shows nothing but a rectangle's outline: a shaped window lets the
// screen underneath show through without needing a compositor.
class OutlineWindow : public QWidget {
 public:
  // A tooltip-type window that stays on top, bypasses the window manager and ignores input; it is
  // shown without activation, so the dialog keeps the focus.
  OutlineWindow()
      : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                             Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput) {
    setAttribute(Qt::WA_ShowWithoutActivating);
  }

  void DrawOutline(const QRect& box) {
    // The box arrives in screen coordinates and is moved into the overlay's own. The mask keeps
    // only a ring two pixels wide, so only the outline shows.
    box_ = box.translated(-pos());
    // Off screen there is nothing to see through, and no shaped windows.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
      setMask(QRegion(box_) - QRegion(box_.adjusted(2, 2, -2, -2)));
    if (!isVisible()) show();
    // repaint paints at once, unlike update, so the outline is on screen before the pause that
    // follows.
    repaint();
    ++g_outlinesDrawn;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // Black outside, white inside: visible on any background, as an inverted line is.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // A one-pixel pen covers one more pixel to the right and below, hence the -1.
    painter.drawRect(box_.adjusted(0, 0, -1, -1));
  }

 private:
  QRect box_;
};

// Each outline stays up for a moment so that the animation can be seen on today's machines,
// where drawing it costs next to nothing; a whole animation lasts at most about 120 ms.
void PlayOutlines(const QRect& frame, const std::vector<QRect>& outlines) {
  if (outlines.empty()) return;
  OutlineWindow overlay;
  overlay.setGeometry(frame);
  // Each outline waits at most 3 ms, and less when there are many, so the total stays near 120 ms:
  // 20 outlines wait 3 ms each, 100 outlines 1.2 ms each.
  const int stepMicros = std::min(3000, 120000 / static_cast<int>(outlines.size()));
  for (const QRect& box : outlines) {
    overlay.DrawOutline(box);
    // Lets the overlay appear while user input waits until the animation ends.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QThread::usleep(stepMicros);
  }
}

QRect ScreenFrame(QWidget* window) {
  window->ensurePolished();
  // A window that was never shown or resized has no real size yet. adjustSize gives it its
  // layout's size, so centring and outlines use the size it will have on screen.
  if (!window->isVisible() && !window->testAttribute(Qt::WA_Resized)) window->adjustSize();
  return window->frameGeometry();
}

// Window rectangles with exclusive right and bottom edges, as the animations count them.
struct Box {
  int left, top, right, bottom;
  // The edges are exclusive, so the width is right minus left with no +1.
  QRect Rect() const { return QRect(left, top, right - left, bottom - top); }
};

}  // namespace

void SetExplodingDialogsSetting(const bool* setting) { g_exploding = setting; }

DialogAnswerer SetDialogAnswerer(DialogAnswerer answerer) {
  DialogAnswerer previous = std::move(g_answerer);
  g_answerer = std::move(answerer);
  return previous;
}

int RunModalDialog(QDialog& dialog) {
  QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
  CenterWindow(&dialog, owner);
  ExplodeWindow(&dialog);
  int result;
  if (g_answerer) {
    result = g_answerer(dialog);
    dialog.hide();
  } else {
    result = dialog.exec();
  }
  ImplodeWindow(&dialog);
  return result;
}

// Centres over `over`, or over the screen when `over` is invalid, then pulls the window back onto
// the screen, right and bottom first, then left and top, so a window larger than the screen keeps
// its top-left corner visible. Example: 400x300 over 200x100 at (0,0) gives (-100,-100), which
// becomes (0,0).
QPoint CenteredPosition(const QSize& size, const QRect& over, const QRect& screen) {
  const QRect area = over.isValid() ? over : screen;
  int x = area.x() + (area.width() - size.width()) / 2;
  int y = area.y() + (area.height() - size.height()) / 2;
  const int screenRight = screen.x() + screen.width();
  const int screenBottom = screen.y() + screen.height();
  if (x + size.width() > screenRight) x = screenRight - size.width();
  if (y + size.height() > screenBottom) y = screenBottom - size.height();
  return QPoint(std::max(x, screen.x()), std::max(y, screen.y()));
}

void CenterWindow(QWidget* window, QWidget* over) {
  const QRect frame = ScreenFrame(window);
  // Uses the owner's screen, then the window's own, then the primary screen; with none at all the
  // position is worked out against an empty rectangle.
  QScreen* screen = over ? over->screen() : window->screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  const QRect overRect = over ? over->frameGeometry() : QRect();
  window->move(CenteredPosition(frame.size(), overRect, screen ? screen->geometry() : QRect()));
  window->update();
}

std::vector<QRect> ExplodeOutlines(const QRect& frame) {
  // Grows a box from 4x4 at the centre, 2 pixels on each side per step, while it stays strictly
  // inside the frame. A 100x60 frame at (0,0) gives 14 outlines, from (48,28)-(52,32) to
  // (22,2)-(78,58).
  const Box w{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
  const int cx = w.left + (w.right - w.left) / 2, cy = w.top + (w.bottom - w.top) / 2;
  std::vector<QRect> outlines;
  for (Box b{cx - 2, cy - 2, cx + 2, cy + 2};
       b.left > w.left && b.top > w.top && b.right < w.right && b.bottom < w.bottom;
       b = {b.left - 2, b.top - 2, b.right + 2, b.bottom + 2})
    outlines.push_back(b.Rect());
  return outlines;
}

std::vector<QRect> ImplodeOutlines(const QRect& frame) {
  const Box w{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
  const int cx = w.left + (w.right - w.left) / 2, cy = w.top + (w.bottom - w.top) / 2;
  std::vector<QRect> outlines;
  // Starts at the full frame and shrinks by 2 on each side while the box still lies outside the
  // central 4x4 box; the same 100x60 frame again gives 14 outlines, the first one being the frame
  // itself.
  for (Box b = w; b.left < cx - 2 && b.top < cy - 2 && b.right > cx + 2 && b.bottom > cy + 2;
       b = {b.left + 2, b.top + 2, b.right - 2, b.bottom - 2})
    outlines.push_back(b.Rect());
  return outlines;
}

int OutlinesDrawn() { return g_outlinesDrawn; }

void ExplodeWindow(QWidget* window) {
  // Does nothing when the setting is off, unset, or there is no window.
  if (!ExplodingOn() || !window) return;
  const QRect frame = ScreenFrame(window);
  PlayOutlines(frame, ExplodeOutlines(frame));
}

void ImplodeWindow(QWidget* window) {
  if (!ExplodingOn() || !window) return;
  const QRect frame = ScreenFrame(window);
  PlayOutlines(frame, ImplodeOutlines(frame));
}

void SetDlgItemId(QWidget* control, int id) { control->setProperty(kIdProperty, id); }

int DlgItemId(const QWidget* control) {
  const QVariant id = control->property(kIdProperty);
  // -1 for a control that was never given an id.
  return id.isValid() ? id.toInt() : -1;
}

QWidget* DlgItem(const QWidget* dialog, int id) {
  if (!dialog) return nullptr;
  // Searches every descendant, not only direct children, and returns the first control with the
  // id.
  for (QWidget* child : dialog->findChildren<QWidget*>())
    if (DlgItemId(child) == id) return child;
  return nullptr;
}

QString GetDlgItemText(const QWidget* dialog, int id) {
  QWidget* item = DlgItem(dialog, id);
  // A missing id or an unknown kind of widget gives an empty text.
  if (auto* edit = qobject_cast<QLineEdit*>(item)) return edit->text();
  if (auto* text = qobject_cast<QPlainTextEdit*>(item)) return text->toPlainText();
  if (auto* label = qobject_cast<QLabel*>(item)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(item)) return button->text();
  if (auto* combo = qobject_cast<QComboBox*>(item)) return combo->currentText();
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(item)) return spin->text();
  return {};
}

void SetDlgItemText(QWidget* dialog, int id, const QString& text) {
  QWidget* item = DlgItem(dialog, id);
  // A missing id, a spin box, or any other kind of widget is left unchanged.
  if (auto* edit = qobject_cast<QLineEdit*>(item)) edit->setText(text);
  else if (auto* plain = qobject_cast<QPlainTextEdit*>(item)) plain->setPlainText(text);
  else if (auto* label = qobject_cast<QLabel*>(item)) label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(item)) button->setText(text);
  else if (auto* combo = qobject_cast<QComboBox*>(item)) combo->setCurrentText(text);
}

int GetDlgItemInt(const QWidget* dialog, int id) {
  // Parsed the way settings numbers are: blanks and a sign are allowed, parsing stops at the first
  // non-digit, and no digits give 0. "12px" gives 12.
  return static_cast<int>(ProfileNumber(GetDlgItemText(dialog, id).toStdString()));
}

void SetDlgItemInt(QWidget* dialog, int id, int value) { SetDlgItemText(dialog, id, QString::number(value)); }

bool IsDlgButtonChecked(const QWidget* dialog, int id) {
  auto* button = DlgItemAs<QAbstractButton>(dialog, id);
  // Counts as unchecked when no button is found.
  return button && button->isChecked();
}

void CheckDlgButton(QWidget* dialog, int id, bool checked) {
  if (auto* button = DlgItemAs<QAbstractButton>(dialog, id)) button->setChecked(checked);
}

// Kept in the global pixmap cache with one key per id. A missing or unloadable image gives a null
// pixmap that is not cached, so the next call tries to load it again.
QPixmap BitmapResource(int id) {
  const QString key = QStringLiteral("bitmap:%1").arg(id);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  const QString path = QStringLiteral(":/bitmaps/%1.png").arg(id);
  if (QFile::exists(path) && pixmap.load(path)) QPixmapCache::insert(key, pixmap);
  return pixmap;
}

void DrawBitmapResource(QPainter& painter, int id, int x, int y) {
  const QPixmap pixmap = BitmapResource(id);
  // A null pixmap draws nothing.
  if (!pixmap.isNull()) painter.drawPixmap(x, y, pixmap);
}
