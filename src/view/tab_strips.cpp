#include "view/tab_strips.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/dialogs.h"
#include "shell/binder_painting.h"
#include "view/notebook.h"

namespace {

struct Edges {
  int left, top, right, bottom;
};

Edges EdgesOf(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

QColor LabelColor(const Notebook& notebook, int tab) {
  return TabHasText(notebook.Store(), tab) ? QColor(255, 0, 0) : QColor(0, 0, 0);
}

// A label on the strip's background, drawn over the edges of the tabs around it: only the
// letter down to its baseline is cleared, so those edges stay visible up to it and a
// descender may reach into the label below.
void DrawLabel(QPainter& painter, const QRect& box, const QString& text, const QColor& color,
               const QColor& background) {
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect cell = metrics.boundingRect(box, Qt::AlignCenter | Qt::TextSingleLine, text);
  const int baseline = cell.y() + metrics.ascent();
  QRect ink = metrics.tightBoundingRect(text).translated(cell.x(), baseline);
  ink.setBottom(std::min(ink.bottom(), baseline));
  painter.fillRect(ink.adjusted(-1, -1, 1, 0), background);
  painter.setPen(color);
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
}

// The current tab's label stands out: a white letter with the coloured one a pixel above and
// to the left of it.
void DrawRaisedLabel(QPainter& painter, const QRect& box, const QString& text, const QColor& color) {
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(box, Qt::AlignCenter | Qt::TextSingleLine, text);
  painter.setPen(color);
  painter.drawText(box.translated(-1, -1), Qt::AlignCenter | Qt::TextSingleLine, text);
}

// A strip is painted in the variable font on its cleared background, which is returned.
QColor BeginStrip(QPainter& painter, const QWidget* strip) {
  painter.setFont(VarFont());
  const QColor background = strip->palette().color(QPalette::Base);
  painter.fillRect(strip->rect(), background);
  return background;
}

// A left click on another tab than the current one turns to it.
template <typename TabAtPoint>
bool PressTab(QMouseEvent* mouse, Notebook& notebook, TabAtPoint tabAt) {
  if (mouse->button() != Qt::LeftButton) return false;
  int tab = tabAt(mouse->position().toPoint());
  if (tab >= 0 && tab != notebook.State().CurrentTab) notebook.TabClicked(tab);
  return true;
}

}  // namespace

QString TabLabel(int tab) { return QString(QLatin1Char(TabLabelOf(tab))); }

// ---------------------------------------------------------------- left strip

LeftTabWindow::LeftTabWindow(Notebook& notebook, QWidget* parent) : QWidget(parent), notebook_(notebook) {
  SetDlgItemId(this, 9901);
  setMouseTracking(true);
}

bool LeftTabWindow::event(QEvent* event) { return LTABWNDPROC(event) || QWidget::event(event); }

QPolygon LeftTabWindow::HitArea(int tab, int top) const {
  const Geometry& g = notebook_.Layout();
  Edges e = EdgesOf(g.TabRects[tab]);
  return QPolygon({{e.left - 1, top}, {e.right, top}, {e.right, e.bottom}, {e.left + g.UnitX - 1, e.bottom},
                   {e.left - 1, e.bottom - g.UnitY / 2}});
}

int LeftTabWindow::TabAt(const QPoint& point) const {
  int current = notebook_.State().CurrentTab;
  if (current == 0) return -1;
  // The lowest tab lies on top of the others; the ones above it show their upper parts.
  if (HitArea(current - 1, notebook_.Layout().TabRects[current - 1].top).containsPoint(point, Qt::OddEvenFill))
    return current - 1;
  for (int tab = current - 2; tab >= 0; --tab)
    if (notebook_.Layout().TabRects[tab].Contains(point.x(), point.y())) return tab;
  return -1;
}

bool LeftTabWindow::LTABWNDPROC(QEvent* event) {
  int current = notebook_.State().CurrentTab;
  switch (event->type()) {
    case QEvent::Paint:
      Paint();
      return true;
    case QEvent::MouseMove: {
      QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
      bool overTabs = current > 0 && HitArea(current - 1, 0).containsPoint(point, Qt::OddEvenFill);
      setCursor(overTabs ? Qt::PointingHandCursor : Qt::ArrowCursor);
      return true;
    }
    case QEvent::MouseButtonPress:
      return PressTab(static_cast<QMouseEvent*>(event), notebook_, [this](QPoint p) { return TabAt(p); });
    default:
      return false;
  }
}

void LeftTabWindow::Paint() {
  QPainter painter(this);
  const QColor background = BeginStrip(painter, this);
  int current = notebook_.State().CurrentTab;
  if (current == 0) return;
  const Geometry& g = notebook_.Layout();
  painter.setPen(Qt::black);
  // The edges of the pages already turned, below the tabs.
  int edgeTop = EdgesOf(g.TabRects[current - 1]).bottom;
  for (int i = 1; i <= current && i <= 22; i += 2)
    painter.drawLine(4 * g.UnitX - i - 1, edgeTop, 4 * g.UnitX - i - 1, 22 * g.UnitY);
  // Later tabs overlap earlier ones; the letters go over all the edges.
  for (int tab = 0; tab < current; ++tab) {
    Edges e = EdgesOf(g.TabRects[tab]);
    painter.fillRect(ToQRect(g.TabRects[tab]), background);
    painter.drawLine(e.left - 1, e.top, e.right, e.top);
    painter.drawPolyline(QPolygon({{e.right, e.bottom}, {e.left + g.UnitX, e.bottom}, {e.left - 1, e.bottom - g.UnitY / 2}}));
  }
  for (int tab = current - 1; tab >= 0; --tab) {
    Edges e = EdgesOf(g.TabRects[tab]);
    QRect box(e.left, e.top, e.right - e.left, e.bottom - g.UnitY + 2 - e.top);
    DrawLabel(painter, box, TabLabel(tab), LabelColor(notebook_, tab), background);
  }
}

// ---------------------------------------------------------------- right strip

RightTabWindow::RightTabWindow(Notebook& notebook, QWidget* parent) : QWidget(parent), notebook_(notebook) {
  SetDlgItemId(this, 9902);
  setMouseTracking(true);
}

bool RightTabWindow::event(QEvent* event) { return RTABWNDPROC(event) || QWidget::event(event); }

QPolygon RightTabWindow::HitArea(int tab, int bottom) const {
  const Geometry& g = notebook_.Layout();
  Edges e = EdgesOf(g.TabRects[tab]);
  return QPolygon({{e.right, e.top + 1}, {e.left, e.top + 1}, {e.left, bottom - 1}, {e.right - g.UnitX, bottom - 1},
                   {e.right, bottom - g.UnitY / 2}});
}

int RightTabWindow::TabAt(const QPoint& point) const {
  const Geometry& g = notebook_.Layout();
  // Earlier tabs lie on top of later ones.
  for (int tab = notebook_.State().CurrentTab; tab < kTabCount; ++tab)
    if (HitArea(tab, EdgesOf(g.TabRects[tab]).bottom).containsPoint(point, Qt::OddEvenFill)) return tab;
  return -1;
}

bool RightTabWindow::RTABWNDPROC(QEvent* event) {
  switch (event->type()) {
    case QEvent::Paint:
      Paint();
      return true;
    case QEvent::MouseMove: {
      QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
      bool overTabs = HitArea(notebook_.State().CurrentTab, 22 * notebook_.Layout().UnitY).containsPoint(point, Qt::OddEvenFill);
      setCursor(overTabs ? Qt::PointingHandCursor : Qt::ArrowCursor);
      return true;
    }
    case QEvent::MouseButtonPress:
      return PressTab(static_cast<QMouseEvent*>(event), notebook_, [this](QPoint p) { return TabAt(p); });
    default:
      return false;
  }
}

void RightTabWindow::Paint() {
  QPainter painter(this);
  const QColor background = BeginStrip(painter, this);
  const Geometry& g = notebook_.Layout();
  int current = notebook_.State().CurrentTab;
  Edges now = EdgesOf(g.TabRects[current]);
  painter.setPen(Qt::black);
  // The edges of the pages still to come, above the current tab.
  if (current > 0 && current < 25)
    for (int x = 1; x <= 22 && x < 26 - current; x += 2) painter.drawLine(x, 0, x, now.top);
  // Earlier tabs overlap later ones; the letters go over all the edges.
  for (int tab = kTabCount - 1; tab > current; --tab) {
    Edges e = EdgesOf(g.TabRects[tab]);
    painter.drawPolyline(QPolygon({{e.left - 1, e.bottom - 1}, {e.right - g.UnitX, e.bottom - 1}, {e.right, e.bottom - g.UnitY / 2}}));
  }
  for (int tab = kTabCount - 1; tab > current; --tab) {
    Edges e = EdgesOf(g.TabRects[tab]);
    QRect box(e.left, e.top + g.UnitY + 2, e.right - e.left, e.bottom - (e.top + g.UnitY + 2));
    DrawLabel(painter, box, TabLabel(tab), LabelColor(notebook_, tab), background);
  }
  // The current tab, raised and joined to the page.
  painter.setPen(Qt::black);
  painter.drawLine(now.right, now.top, now.left - 1, now.top);
  painter.drawPolyline(QPolygon({{now.left - 1, now.bottom - 1}, {now.right - g.UnitX, now.bottom - 1}, {now.right, now.bottom - g.UnitY / 2}}));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLightGray);
  painter.drawPolygon(HitArea(current, now.bottom));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(Qt::white);
  painter.drawLine(now.right - 1, now.top + 1, now.left - 1, now.top + 1);
  painter.setPen(kDarkGray);
  painter.drawPolyline(QPolygon({{now.left - 1, now.bottom - 2}, {now.right - g.UnitX - 1, now.bottom - 2},
                                 {now.right - 1, now.bottom - g.UnitY / 2 - 1}, {now.right - 1, now.top + 1}}));
  DrawRaisedLabel(painter, ToQRect(g.TabRects[current]), TabLabel(current), LabelColor(notebook_, current));
}
