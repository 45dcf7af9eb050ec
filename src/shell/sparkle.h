#pragma once

#include <QPoint>

class QWidget;

// A short glitter over a point of a window: the eight frames of picture 4093 (160 x 28),
// shown twice over what lies beneath, which is then put back. Returns when done.
void Sparkle(QWidget* window, QPoint point);
