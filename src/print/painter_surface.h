#pragma once

#include <QFont>
#include <QPainter>

#include "print/print_surface.h"

class QPrinter;

// The print surface of a real job or of the preview: a QPainter on a QPrinter. Hundredths of
// an inch become the printer's pixels, with the origin at the printable area's corner.
class PainterSurface : public PrintSurface {
 public:
  explicit PainterSurface(QPrinter& printer);
  ~PainterSurface() override;

  bool StartDoc(const std::string& name) override;
  bool StartPage() override;
  bool EndPage() override;
  bool EndDoc() override;
  void AbortDoc() override;
  int PrintableWidth() const override;
  int PrintableHeight() const override;
  void SelectFont(const LogFont& font) override;
  int LineHeight() const override;
  void DrawLine(int left, int top, int right, const std::string& text, TextAlign align, bool expandTabs) override;
  void TextOut(int x, int y, const std::string& text) override;

 private:
  double X(int x) const;
  double Y(int y) const;

  QPrinter& printer_;
  QPainter painter_;
  QFont font_;
  bool pageOpen_ = false;
  bool pageDone_ = false;
};

// The sheet of the printer's paper and printable area, in hundredths of an inch.
PageGeometry PageGeometryOf(const QPrinter& printer);
