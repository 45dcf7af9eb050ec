#pragma once

#include <array>

// The binder's geometry in client coordinates of the main window: the toolbar band, the two
// pages, labels, spine, rings, status line and the places of the child windows. Everything is
// computed once at start from the layout units.

// A rectangle with exclusive right and bottom edges.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const Rect&) const = default;
};

constexpr int kToolbarPositions = 27;
constexpr int kToolbarButtonSize = 36;

struct LayoutUnits {
  int UnitX = 0, UnitY = 0, RingSize = 0;
};

// From the system font's average character width and line height (height + external
// leading), enlarged by `layoutScale` percent; RingSize stays unscaled.
LayoutUnits ComputeLayoutUnits(int averageWidth, int lineHeight, int layoutScale);

struct Geometry {
  int UnitX = 0, UnitY = 0, RingSize = 0;
  int ClientWidth = 0, ClientHeight = 0;

  Rect Toolbar;
  int PageTop = 0, PageBottom = 0;
  Rect LeftPageRect, RightPageRect;
  Rect LeftPageLabelRect, RightPageLabelRect;
  Rect Spine;
  std::array<Rect, 3> RingRects;  // rings 1 to 3, top to bottom

  Rect StatusLine;
  Rect MessageArea, CharCountBox, AttachmentCountBox, StateBox;

  // The toolbar positions that fit into the band get a button: 0 to ToolbarButtons - 1.
  int ToolbarButtons = 0;
  Rect ToolbarButton(int position) const;

  // Places of the child windows of the notebook.
  Rect LeftTabWindow, RightTabWindow, ContentsList;
  std::array<Rect, 27> TabRects;  // in a tab strip's own coordinates
};

Geometry ComputeGeometry(const LayoutUnits& units);
