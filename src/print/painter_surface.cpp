/*
 * Draws print jobs through a QPainter on a QPrinter. Every position is in hundredths of an inch,
 * measured from the printable area's top-left corner, with y growing upward, so points down the
 * page are negative. X and Y turn these units into printer pixels, SelectFont scales the font the
 * same way, and LineHeight turns the font's line spacing back. StartDoc must come first because it
 * begins the painter. StartPage and EndPage then bracket each page, and EndDoc or AbortDoc ends
 * the painter.
 */
#include "print/painter_surface.h"

#include <cmath>

#include <QFontMetricsF>
#include <QPrinter>
#include <QTextOption>

#include "platform/qt/ansi_text.h"
#include "view/card_format.h"

PainterSurface::PainterSurface(QPrinter& printer) : printer_(printer) {}

PainterSurface::~PainterSurface() {
  // A document left unfinished is still ended here, so the painter never outlives the surface.
  if (painter_.isActive()) painter_.end();
}

bool PainterSurface::StartDoc(const std::string& name) {
  printer_.setDocName(FromAnsi(name));
  pageOpen_ = pageDone_ = false;
  return painter_.begin(&printer_);
}

// The painter's first page comes with the document; every later one is asked for once the
// page before it has ended.
bool PainterSurface::StartPage() {
  // pageDone_ is set only by an EndPage on an open page, so a StartPage without the previous page
  // ended asks for no new sheet.
  if (pageDone_ && !printer_.newPage()) return false;
  pageOpen_ = true;
  pageDone_ = false;
  return true;
}

bool PainterSurface::EndPage() {
  pageDone_ = pageOpen_;
  pageOpen_ = false;
  return painter_.isActive();
}

bool PainterSurface::EndDoc() { return painter_.end(); }

void PainterSurface::AbortDoc() {
  printer_.abort();
  if (painter_.isActive()) painter_.end();
}

int PainterSurface::PrintableWidth() const {
  return static_cast<int>(printer_.pageLayout().paintRect(QPageLayout::Inch).width() * 100);
}

int PainterSurface::PrintableHeight() const {
  return static_cast<int>(printer_.pageLayout().paintRect(QPageLayout::Inch).height() * 100);
}

void PainterSurface::SelectFont(const LogFont& font) {
  // The height in printer pixels; CardFontOf reads a negative height as the letters' height
  // and a positive one as the whole cell.
  LogFont scaled = font;
  // Example: a height of -14 hundredths at 600 dpi becomes lround(-84.0) = -84 pixels.
  scaled.Height = static_cast<std::int16_t>(std::lround(font.Height * printer_.resolution() / 100.0));
  // A height that rounds to 0, under half a pixel, is made -1 so that it is never zero.
  if (scaled.Height == 0) scaled.Height = -1;
  font_ = CardFontOf(scaled);
  // With no face name, the pixel size is forced from the scaled height, at least 1.
  if (font.FaceName[0] == '\0') font_.setPixelSize(std::max(1, std::abs(scaled.Height)));
  if (painter_.isActive()) painter_.setFont(font_);
}

int PainterSurface::LineHeight() const {
  const QFontMetricsF metrics(font_, &printer_);
  // Back into hundredths: a line spacing of 100 pixels at 600 dpi gives lround(16.67) = 17.
  return static_cast<int>(std::lround(metrics.lineSpacing() * 100 / printer_.resolution()));
}

double PainterSurface::X(int x) const { return x * printer_.resolution() / 100.0; }
// Negated because positions further down the page have smaller y: Y(-150) at 600 dpi is 900 pixels
// down.
double PainterSurface::Y(int y) const { return -y * printer_.resolution() / 100.0; }

void PainterSurface::DrawLine(int left, int top, int right, const std::string& text, TextAlign align, bool expandTabs) {
  const QRectF box(QPointF(X(left), Y(top)), QPointF(X(right), Y(top - LineHeight())));
  Qt::Alignment flags = Qt::AlignTop | Qt::AlignLeft;
  if (align == TextAlign::Center) flags = Qt::AlignTop | Qt::AlignHCenter;
  if (align == TextAlign::Right) flags = Qt::AlignTop | Qt::AlignRight;
  QTextOption option(flags);
  option.setWrapMode(QTextOption::NoWrap);
  const QFontMetricsF metrics(font_, &printer_);
  option.setTabStopDistance(8 * metrics.averageCharWidth());
  QString line = FromAnsi(text);
  if (!expandTabs) line.replace(QLatin1Char('\t'), QLatin1Char(' '));
  painter_.drawText(box, line, option);
}

void PainterSurface::TextOut(int x, int y, const std::string& text) {
  const QFontMetricsF metrics(font_, &printer_);
  // drawText at a point puts the baseline there, so the ascent is added to make y the top of the
  // text.
  painter_.drawText(QPointF(X(x), Y(y) + metrics.ascent()), FromAnsi(text));
}

PageGeometry PageGeometryOf(const QPrinter& printer) {
  const QPageLayout layout = printer.pageLayout();
  const QRectF paper = layout.fullRect(QPageLayout::Inch);
  const QRectF printable = layout.paintRect(QPageLayout::Inch);
  PageGeometry geometry;
  geometry.printOffsetX = static_cast<std::int16_t>(printable.left() * 100);
  // The top offset and the paper height are negated to match the surface's downward-negative y.
  geometry.printOffsetY = static_cast<std::int16_t>(-(printable.top() * 100));
  geometry.pageWidth = static_cast<std::int16_t>(paper.width() * 100);
  geometry.pageHeight = static_cast<std::int16_t>(-(paper.height() * 100));
  return geometry;
}
