#pragma once

#include <vector>

#include <QTimer>
#include <QWidget>

#include "shell/geometry.h"

// The outline of a turning page swept across both pages, drawn inverted over whatever they
// show. It lies over the pages only while it plays and takes no input.
class PageTurnOutline : public QWidget {
  Q_OBJECT

 public:
  PageTurnOutline(const Geometry& geometry, QWidget* parent);

  void Play(bool forward);
  int Played() const { return played_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Step();
  QPolygon Outline(int x) const;

  const Geometry& geometry_;
  QTimer timer_;
  std::vector<int> steps_;
  std::size_t next_ = 0;
  int x_ = -1;
  int played_ = 0;
};
