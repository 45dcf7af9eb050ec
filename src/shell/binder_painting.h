#pragma once

#include <QColor>
#include <QFont>
#include <QRect>

#include "shell/geometry.h"

class QPainter;
struct AppState;

// The drawing pieces of the binder, in the main window's client coordinates. Rectangles have
// exclusive right and bottom edges; lines exclude their end point.

inline const QColor kLightGray(192, 192, 192);
inline const QColor kDarkGray(128, 128, 128);

// A rectangle of the binder's geometry as Qt has it.
QRect ToQRect(const Rect& r);

// The variable-pitch font of labels and the status line.
QFont VarFont();

// A light grey panel with a black outline and |depth| bevel lines: raised for depth > 0
// (white top and left, dark grey bottom and right), sunken for depth < 0.
void DrawPanel(QPainter& p, const Rect& r, int depth);
// A bevel of one line just inside `r`, raised or sunken, without fill or outline.
void DrawBevel(QPainter& p, const Rect& r, bool raised);
// The right page: its outer edge is left open for DrawRightPageEdge.
void DrawRightPage(QPainter& p, const Rect& r);
// The right page's outer edge, open where the current tab joins it.
void DrawRightPageEdge(QPainter& p, const Geometry& g, int currentTab);
// "%c%d" labels of the pages on show; the right one stays empty while the contents view shows.
void DrawPageLabels(QPainter& p, const Geometry& g, int tab, int page, bool contentsShown);
// The two holes of ring k (0 to 2) and the ring between them.
void DrawRingHoles(QPainter& p, const Rect& ring);
void DrawRing(QPainter& p, const Rect& ring);
void DrawSpine(QPainter& p, const Rect& spine);

// The whole binder behind the child windows, in painting order (without the status line).
void PaintBinder(QPainter& p, const Geometry& g, const AppState& state);
