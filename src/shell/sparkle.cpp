#include "shell/sparkle.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include "platform/qt/dialogs.h"

namespace {

constexpr int kFrames = 8;
constexpr int kFrameMicros = 15000;  // each frame stays long enough to be seen

// Shows one picture above everything else of the window, ignoring the mouse.
class Glitter : public QWidget {
 public:
  explicit Glitter(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  QImage image;

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, image); }
};

// Background AND NOT frame, then OR frame: only the frame's non-black pixels show.
QImage Overlay(const QImage& background, const QImage& frame) {
  QImage out = background.convertToFormat(QImage::Format_RGB32);
  const QImage pixels = frame.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height() && y < pixels.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    const auto* source = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    for (int x = 0; x < out.width() && x < pixels.width(); ++x)
      line[x] = ((line[x] & ~source[x]) | source[x]) | 0xFF000000u;
  }
  return out;
}

}  // namespace

void Sparkle(QWidget* window, QPoint point) {
  const QPixmap strip = BitmapResource(4093);
  if (strip.isNull() || !window || !window->isVisible()) return;
  QWidget* top = window->window();
  const int width = strip.width() / kFrames;
  const QRect area(window->mapTo(top, point) - QPoint(5, 7), QSize(width, strip.height()));
  const QImage background = top->grab(area).toImage();
  const QImage frames = strip.toImage();

  Glitter glitter(top);
  glitter.setGeometry(area);
  glitter.show();
  for (int round = 0; round < 2; ++round)
    for (int frame = 0; frame < kFrames; ++frame) {
      glitter.image = Overlay(background, frames.copy(frame * width, 0, width, strip.height()));
      glitter.repaint();
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
      QThread::usleep(kFrameMicros);
    }
  // Going away, the glitter leaves the saved area as it was.
}
