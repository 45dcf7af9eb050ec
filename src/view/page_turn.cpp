/*
 * Animates a page turn as an inverted outline that a timer sweeps across both pages in 10-pixel
 * steps. Play builds the list of x positions, places the widget over the pages, shows it and
 * starts the timer; each Step takes the next position and repaints, and after the last one stops
 * the timer and hides the widget. Played counts the plays.
 */
#include "view/page_turn.h"

#include <QPainter>

namespace {

// A whole sweep lasts about this long, whatever the width of the pages.
constexpr int kSweepMillis = 160;

}  // namespace

PageTurnOutline::PageTurnOutline(const Geometry& geometry, QWidget* parent)
    : QWidget(parent), geometry_(geometry) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
  connect(&timer_, &QTimer::timeout, this, &PageTurnOutline::Step);
}

QPolygon PageTurnOutline::Outline(int x) const {
  const Geometry& g = geometry_;
  int left = g.LeftPageRect.left + 1;
  int top = g.PageTop + 1;
  int right = g.RightPageRect.right - 1;
  int bottom = g.PageBottom - 1;
  int spine = (right - left) / 2 + 4 * g.UnitX;
  return QPolygon({{spine, top + g.UnitY}, {x, top}, {x, bottom}, {spine, bottom - g.UnitY}, {spine, top + g.UnitY}})
      .translated(-pos());
}

void PageTurnOutline::Play(bool forward) {
  const Geometry& g = geometry_;
  int left = g.LeftPageRect.left + 1;
  int right = g.RightPageRect.right - 1;
  steps_.clear();
  if (forward)
    for (int x = right; x >= left; x -= 10) steps_.push_back(x);
  else
    for (int x = left; x <= right; x += 10) steps_.push_back(x);
  next_ = 0;
  ++played_;
  setGeometry(QRect(QPoint(left, g.PageTop), QPoint(right, g.PageBottom)));
  raise();
  show();
  // The interval spreads the sweep over kSweepMillis: about 400 pixels give 41 steps and 160/41 =
  // 3 ms, never below 1 ms.
  timer_.start(std::max(1, kSweepMillis / static_cast<int>(steps_.size())));
  // Draws the first step at once instead of a timer interval later.
  Step();
}

void PageTurnOutline::Step() {
  if (next_ >= steps_.size()) {
    timer_.stop();
    // A negative x_ makes paintEvent draw nothing.
    x_ = -1;
    hide();
    return;
  }
  x_ = steps_[next_++];
  update();
}

void PageTurnOutline::paintEvent(QPaintEvent*) {
  if (x_ < 0) return;
  QPainter painter(this);
  // Inverting what lies beneath keeps the outline visible on every colour.
  painter.setCompositionMode(QPainter::RasterOp_NotDestination);
  painter.setPen(Qt::black);
  painter.drawPolyline(Outline(x_));
}
