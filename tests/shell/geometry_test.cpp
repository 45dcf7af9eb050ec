/*
 * Checks the pixel rectangles ComputeGeometry gives for a 7 by 16 font at scale 0, and that scale
 * 50 enlarges the layout units and the client area while the ring size stays 16.
 */
#include <gtest/gtest.h>

#include "shell/geometry.h"

namespace {

TEST(Geometry, SevenBySixteenSystemFont) {
  const Geometry g = ComputeGeometry(ComputeLayoutUnits(7, 16, 0));
  EXPECT_EQ(g.ClientWidth, 534);
  EXPECT_EQ(g.ClientHeight, 430);
  EXPECT_EQ(g.ToolbarButtons, 14);  // position 14 would start at 534
  // Rect holds left, top, right, bottom. Buttons are 36 wide and 38 apart from x = 2, so button 13
  // starts at 2 + 13 * 38 = 496 and button 14 at 534, the client width.
  EXPECT_EQ(g.ToolbarButton(13), (Rect{496, 2, 532, 38}));
  EXPECT_EQ(g.ToolbarButton(14).left, 534);
  EXPECT_EQ(g.PageTop, 48);
  EXPECT_EQ(g.PageBottom, 400);
  EXPECT_EQ(g.LeftPageRect, (Rect{28, 48, 259, 400}));
  EXPECT_EQ(g.RightPageRect, (Rect{275, 48, 506, 400}));
  EXPECT_EQ(g.LeftPageLabelRect, (Rect{210, 368, 252, 393}));
  EXPECT_EQ(g.RightPageLabelRect, (Rect{282, 368, 324, 393}));
  EXPECT_EQ(g.Spine, (Rect{235, 40, 299, 408}));
  // Rings are 16 high and 88 apart: ring 0 is at 128 and ring 2 at 128 + 2 * 88 = 304.
  EXPECT_EQ(g.RingRects[0], (Rect{235, 128, 299, 144}));
  EXPECT_EQ(g.RingRects[2], (Rect{235, 304, 299, 320}));
  EXPECT_EQ(g.StatusLine, (Rect{0, 408, 534, 430}));
  EXPECT_EQ(g.StateBox, (Rect{497, 409, 532, 429}));
  EXPECT_EQ(g.AttachmentCountBox, (Rect{460, 409, 495, 429}));
  EXPECT_EQ(g.CharCountBox, (Rect{423, 409, 458, 429}));
  EXPECT_EQ(g.MessageArea, (Rect{2, 409, 421, 429}));
  EXPECT_EQ(g.LeftTabWindow, (Rect{0, 48, 28, 400}));
  EXPECT_EQ(g.RightTabWindow, (Rect{506, 48, 534, 400}));
  EXPECT_EQ(g.ContentsList, (Rect{310, 64, 492, 384}));
  EXPECT_EQ(g.TabRects[1], (Rect{0, 12, 28, 44}));
  EXPECT_EQ(g.TabRects[26], (Rect{0, 320, 28, 352}));  // ends at the strip's height
}

// The units fit a 150% factor truncated: 7 * 150 / 100 = 10 and 16 * 150 / 100 = 24.
TEST(Geometry, ScaleEnlargesUnitsButNotRings) {
  const LayoutUnits units = ComputeLayoutUnits(7, 16, 50);
  EXPECT_EQ(units.UnitX, 10);
  EXPECT_EQ(units.UnitY, 24);
  EXPECT_EQ(units.RingSize, 16);
  const Geometry g = ComputeGeometry(units);
  EXPECT_EQ(g.ClientWidth, 756);
  EXPECT_EQ(g.ClientHeight, 614);
  // The wider client area fits 19 toolbar buttons, against 14 at width 534.
  EXPECT_EQ(g.ToolbarButtons, 19);
  // The rings stay centred between the pages.
  EXPECT_EQ(g.Spine.left + g.Spine.right, g.LeftPageRect.right + g.RightPageRect.left);
}

}  // namespace
