/*
 * Draws the binder with QPainter: one-pixel lines made with fillRect, bevelled panels, the right
 * page with its outer edge opening at the current tab, the page labels, the spine and the rings.
 * PaintBinder calls the pieces in a fixed order so that later ones cover earlier ones: the spine,
 * the toolbar and left-page panels, the right page and then its edge, the labels, then each ring's
 * holes before the ring itself. Every Rect has exclusive right and bottom edges, so outlines sit
 * at right-1 and bottom-1.
 */
#include "shell/binder_painting.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include "shell/app_state.h"
#include "store/card.h"

namespace {

// Fills a one-pixel-high strip from x1 up to but not including x2; an empty or reversed span such
// as HLine(p, 5, 5, ...) draws nothing.
void HLine(QPainter& p, int x1, int x2, int y, const QColor& color) {
  if (x2 <= x1) return;
  p.fillRect(x1, y, x2 - x1, 1, color);
}

void VLine(QPainter& p, int x, int y1, int y2, const QColor& color) {
  if (y2 <= y1) return;
  p.fillRect(x, y1, 1, y2 - y1, color);
}

}  // namespace

QRect ToQRect(const Rect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

QFont VarFont() { return QApplication::font(); }

// The outermost pixel is left for the outline, so the lines run at top+1 and left+1 and, because
// the edges are exclusive, at bottom-2 and right-2; raised puts white on top and left, sunken
// swaps the two colours.
void DrawBevel(QPainter& p, const Rect& r, bool raised) {
  const QColor& light = raised ? Qt::white : kDarkGray;
  const QColor& dark = raised ? kDarkGray : Qt::white;
  HLine(p, r.left + 1, r.right - 1, r.top + 1, light);
  VLine(p, r.left + 1, r.top + 1, r.bottom - 1, light);
  HLine(p, r.left + 1, r.right - 1, r.bottom - 2, dark);
  VLine(p, r.right - 2, r.top + 1, r.bottom - 1, dark);
}

// Each bevel is inset one more pixel than the last; e.g. depth 2 on {0,0,100,50} draws lines at 1
// and 98/48, then at 2 and 97/47, while depth 0 leaves only the outline.
void DrawPanel(QPainter& p, const Rect& r, int depth) {
  p.fillRect(ToQRect(r), kLightGray);
  HLine(p, r.left, r.right, r.top, Qt::black);
  HLine(p, r.left, r.right, r.bottom - 1, Qt::black);
  VLine(p, r.left, r.top, r.bottom, Qt::black);
  VLine(p, r.right - 1, r.top, r.bottom, Qt::black);
  for (int i = 0; i < std::abs(depth); ++i)
    DrawBevel(p, {r.left + i, r.top + i, r.right - i, r.bottom - i}, depth > 0);
}

// Unlike DrawPanel, the right column gets neither outline nor bevel, and the top white line runs
// on to r.right so it meets the edge drawn later.
void DrawRightPage(QPainter& p, const Rect& r) {
  p.fillRect(ToQRect(r), kLightGray);
  HLine(p, r.left, r.right, r.top, Qt::black);
  VLine(p, r.left, r.top, r.bottom, Qt::black);
  HLine(p, r.left, r.right, r.bottom - 1, Qt::black);
  HLine(p, r.left + 1, r.right, r.top + 1, Qt::white);
  VLine(p, r.left + 1, r.top + 1, r.bottom - 1, Qt::white);
  HLine(p, r.left + 1, r.right, r.bottom - 2, kDarkGray);
}

// The edge uses two columns: the outline at right-1 and the bevel at right-2; tab rectangles are
// relative to the page, so they are shifted down by PageTop.
void DrawRightPageEdge(QPainter& p, const Geometry& g, int currentTab) {
  const int x = g.RightPageRect.right - 1;
  const int pageTop = g.RightPageRect.top, pageBottom = g.RightPageRect.bottom;
  const int tabTop = g.PageTop + g.TabRects[currentTab].top;
  const int tabBottom = g.PageTop + g.TabRects[currentTab].bottom;
  // Above the current tab and below it the page is closed; beside it the tab flows in.
  if (currentTab > 0) {
    VLine(p, x, pageTop, tabTop + 1, Qt::black);
    VLine(p, x - 1, pageTop + 2, tabTop + 1, kDarkGray);
  }
  if (currentTab < OtherTab) {
    VLine(p, x, tabBottom - 1, pageBottom, Qt::black);
    VLine(p, x - 1, tabBottom - 1, pageBottom - 1, kDarkGray);
  }
  // Across the tab's span both columns stay light grey, so the page runs into the tab without a
  // border.
  VLine(p, x, tabTop + 2, tabBottom - 2, kLightGray);
  VLine(p, x - 1, tabTop + 2, tabBottom - 2, kLightGray);
  // Corners: the page's top edge keeps its white line, its bottom its shadow.
  if (currentTab == 0) p.fillRect(x - 1, pageTop + 1, 2, 1, Qt::white);
  // The corner above the tab matches the line it ends: dark grey when an upper edge line was
  // drawn, white for the first tab, where the page's top highlight continues.
  p.fillRect(x - 1, tabTop + 1, 1, 1, currentTab > 0 ? kDarkGray : Qt::white);
  p.fillRect(x - 1, tabBottom - 2, 1, 1, kDarkGray);
}

// Both label rectangles are filled first to wipe the old text; e.g. tab letter 'B' on page 3 gives
// "B3" right-aligned on the left and "B4" left-aligned on the right.
void DrawPageLabels(QPainter& p, const Geometry& g, int tab, int page, bool contentsShown) {
  const char letter = TabLabelOf(tab);
  p.setFont(VarFont());
  p.setPen(Qt::black);
  p.fillRect(ToQRect(g.LeftPageLabelRect), kLightGray);
  p.drawText(ToQRect(g.LeftPageLabelRect), Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
             QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(page));
  p.fillRect(ToQRect(g.RightPageLabelRect), kLightGray);
  if (!contentsShown)
    p.drawText(ToQRect(g.RightPageLabelRect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
               QStringLiteral("%1%2").arg(QLatin1Char(letter)).arg(page + 1));
}

// The half-pixel inset puts the one-pixel pen on pixel centres inside the rect; save and restore
// keep the antialiasing, pen and brush from reaching later drawing.
void DrawSpine(QPainter& p, const Rect& spine) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kDarkGray);
  p.drawRoundedRect(QRectF(ToQRect(spine)).adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  p.restore();
}

// Each hole is a square with the ring's height as its side, one at each end; e.g. a ring
// {10,20,60,28} has 8-pixel holes at x 10 and 52.
void DrawRingHoles(QPainter& p, const Rect& ring) {
  const int size = ring.Height();
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::black);
  for (int left : {ring.left, ring.right - size})
    p.drawEllipse(QRectF(left, ring.top, size, size).adjusted(0.5, 0.5, -0.5, -0.5));
  p.restore();
}

// The body is inset 2 horizontally and 4 vertically so it lies across the holes' middles; its
// highlight at top+5 and shadow at bottom-6 sit just inside its outline at top+4 and bottom-5.
void DrawRing(QPainter& p, const Rect& ring) {
  const Rect body{ring.left + 2, ring.top + 4, ring.right - 2, ring.bottom - 4};
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(kLightGray);
  p.drawRoundedRect(QRectF(ToQRect(body)).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  p.restore();
  HLine(p, ring.left + 4, ring.right - 4, ring.top + 5, Qt::white);
  HLine(p, ring.left + 4, ring.right - 4, ring.bottom - 6, kDarkGray);
  // The kink where the two halves of the ring meet.
  const int m = (body.left + body.right) / 2;
  p.save();
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(m, body.top, m + 3, body.top + 3);
  p.drawLine(m + 3, body.top + 3, m, body.bottom - 1);
  p.restore();
}

// Painting order matters: DrawRightPageEdge must follow DrawRightPage, and each ring must come
// after its holes so it covers their inner halves.
void PaintBinder(QPainter& p, const Geometry& g, const AppState& state) {
  DrawSpine(p, g.Spine);
  DrawPanel(p, g.Toolbar, 1);
  DrawPanel(p, g.LeftPageRect, 1);
  DrawRightPage(p, g.RightPageRect);
  DrawRightPageEdge(p, g, state.CurrentTab);
  DrawPageLabels(p, g, state.CurrentTab, state.CurrentPage, state.ContentsViewShown);
  for (const Rect& ring : g.RingRects) {
    DrawRingHoles(p, ring);
    DrawRing(p, ring);
  }
}
