#pragma once

#include <QPolygon>
#include <QWidget>

class Notebook;

// The two strips of index tabs beside the pages: the tabs already passed on the left
// ("QENDRY:LTAB"), the current tab and all later ones on the right ("QENDRY:RTAB").
// A click on a tab opens its first page.

class LeftTabWindow : public QWidget {
  Q_OBJECT

 public:
  LeftTabWindow(Notebook& notebook, QWidget* parent);
  // The clickable outline of tab i, or of the tabs from `top` down to tab i's bottom.
  QPolygon HitArea(int tab, int top) const;

 protected:
  bool event(QEvent* event) override;

 private:
  bool LTABWNDPROC(QEvent* event);
  void Paint();
  int TabAt(const QPoint& point) const;

  Notebook& notebook_;
};

class RightTabWindow : public QWidget {
  Q_OBJECT

 public:
  RightTabWindow(Notebook& notebook, QWidget* parent);
  QPolygon HitArea(int tab, int bottom) const;

 protected:
  bool event(QEvent* event) override;

 private:
  bool RTABWNDPROC(QEvent* event);
  void Paint();
  int TabAt(const QPoint& point) const;

  Notebook& notebook_;
};

// The letter on a tab: "A".."Z", "@" for the last tab.
QString TabLabel(int tab);
