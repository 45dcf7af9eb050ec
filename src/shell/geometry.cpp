/*
 * Turns font metrics into layout units and then into every rectangle of the binder window, as
 * multiples of UnitX, UnitY and RingSize plus fixed pixel offsets such as the 40-pixel toolbar
 * band. ComputeLayoutUnits runs first. ComputeGeometry copies those units into the Geometry and
 * derives from them the pages, spine, rings, status boxes, toolbar button count and tab places.
 */
#include "shell/geometry.h"

#include <cstdint>

LayoutUnits ComputeLayoutUnits(int averageWidth, int lineHeight, int layoutScale) {
  LayoutUnits units{averageWidth, lineHeight, lineHeight};
  // The scale is an integer percent added on top, with the fraction dropped: width 8 at scale 25
  // gives 8 + 200 / 100 = 10. RingSize was taken from lineHeight before this step, so it stays
  // unscaled.
  units.UnitX = static_cast<std::uint16_t>(units.UnitX + layoutScale * units.UnitX / 100);
  units.UnitY = static_cast<std::uint16_t>(units.UnitY + layoutScale * units.UnitY / 100);
  return units;
}

Rect Geometry::ToolbarButton(int position) const {
  // There is a gap of UnitX / 3 before the first button and between buttons. With UnitX 9,
  // position 2 starts at 3 + 2 * (3 + 36) = 81.
  const int x = UnitX / 3 + position * (UnitX / 3 + kToolbarButtonSize);
  return {x, 2, x + kToolbarButtonSize, 2 + kToolbarButtonSize};
}

Geometry ComputeGeometry(const LayoutUnits& units) {
  Geometry g;
  const int X = units.UnitX, Y = units.UnitY, R = units.RingSize;
  g.UnitX = X;
  g.UnitY = Y;
  g.RingSize = R;
  g.ClientWidth = 74 * X + R;
  g.ClientHeight = 46 + 23 * Y + R;

  g.Toolbar = {0, 0, 74 * X + R, 40};
  g.PageTop = 40 + Y / 2;
  g.PageBottom = g.PageTop + 22 * Y;
  g.LeftPageRect = {4 * X, g.PageTop, 37 * X, g.PageBottom};
  g.RightPageRect = {37 * X + R, g.PageTop, 70 * X + R, g.PageBottom};
  g.LeftPageLabelRect = {30 * X, g.PageBottom - 2 * Y, 36 * X, g.PageBottom - X};
  g.RightPageLabelRect = {38 * X + R, g.PageBottom - 2 * Y, 44 * X + R, g.PageBottom - X};

  // Centred on the gap between the pages. (The window frame's width, which the drawing once
  // counted from, cancels out.)
  g.Spine = {(74 * X - 3 * R) / 2, 40, (74 * X + 5 * R) / 2, 40 + 23 * Y};
  for (int k = 1; k <= 3; ++k) {
    // The rings sit at the quarter points of the 22-row page, each raised half a row. With Y 16
    // the page is 352 high and a quarter is 88, so ring 1's top is PageTop + 88 - 8.
    const int top = g.PageTop + k * (22 * Y / 4) - Y / 2;
    g.RingRects[k - 1] = {g.Spine.left, top, g.Spine.right, top + R};
  }

  const int statusTop = 40 + 23 * Y;
  g.StatusLine = {0, statusTop, 74 * X + R, statusTop + R + 6};
  // The three boxes are laid out leftwards from the right edge, each 5 * X wide with 2-pixel gaps;
  // the message area gets what is left, starting at x = 2.
  const int right = g.StatusLine.right, boxTop = statusTop + 1, boxBottom = g.StatusLine.bottom - 1;
  g.StateBox = {right - 5 * X - 2, boxTop, right - 2, boxBottom};
  g.AttachmentCountBox = {right - 10 * X - 4, boxTop, right - 5 * X - 4, boxBottom};
  g.CharCountBox = {right - 15 * X - 6, boxTop, right - 10 * X - 6, boxBottom};
  g.MessageArea = {2, boxTop, right - 15 * X - 8, boxBottom};

  // Counting stops at the first position whose button would pass the band's right edge, or at 27.
  // Positions from there on get no button.
  while (g.ToolbarButtons < kToolbarPositions &&
         g.ToolbarButton(g.ToolbarButtons).left <= g.Toolbar.right - kToolbarButtonSize)
    ++g.ToolbarButtons;

  g.LeftTabWindow = {0, g.PageTop, 4 * X, g.PageTop + 22 * Y};
  g.RightTabWindow = {g.RightPageRect.right, g.PageTop, g.RightPageRect.right + 4 * X, g.PageTop + 22 * Y};
  g.ContentsList = {g.RightPageRect.right - 28 * X, g.PageTop + Y, g.RightPageRect.right - 2 * X, g.PageTop + 21 * Y};
  for (int e = 0; e < 27; ++e) {
    // The 27 tabs are spread over 20 rows: tab e starts at e * 20Y / 26, so tab 26 starts at 20Y.
    // Each tab is 2Y tall, so the last one ends at 22Y. The product is cut to 16 bits before the
    // division.
    const int top = static_cast<std::uint16_t>(e * Y * 20) / 26;
    g.TabRects[e] = {0, top, 4 * X, top + 2 * Y};
  }
  return g;
}
