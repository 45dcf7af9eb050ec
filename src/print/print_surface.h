#pragma once

#include <cstdint>
#include <string>

#include "files/card_file_header.h"

// What the print routines draw on. Coordinates are hundredths of an inch with y growing
// upwards: the origin is the upper-left corner of the printable area, so points on the page
// have y <= 0. Text is Windows-1252.

// The sheet as the printer reports it, in hundredths of an inch: the printable area's offset
// from the paper's corner (x >= 0, y <= 0) and the paper's size (width > 0, height < 0).
struct PageGeometry {
  std::int16_t printOffsetX = 0;
  std::int16_t printOffsetY = 0;
  std::int16_t pageWidth = 850;
  std::int16_t pageHeight = -1100;
};

enum class TextAlign { Left, Center, Right };

class PrintSurface {
 public:
  virtual ~PrintSurface() = default;

  // The print job. Each reports whether it succeeded; the document's name is what the print
  // system lists. Ending a document hands it to the printer, aborting drops it.
  virtual bool StartDoc(const std::string& name) = 0;
  virtual bool StartPage() = 0;
  virtual bool EndPage() = 0;
  virtual bool EndDoc() = 0;
  virtual void AbortDoc() = 0;

  // The size of the printable area.
  virtual int PrintableWidth() const = 0;
  virtual int PrintableHeight() const = 0;

  // The font of what is drawn next; its Height is in hundredths of an inch (negative: the
  // character height, positive: the cell height).
  virtual void SelectFont(const LogFont& font) = 0;
  // The character height plus the external leading of the selected font.
  virtual int LineHeight() const = 0;

  // One line in the box from (left, top) to (right, top - LineHeight()), aligned in it, never
  // wrapped or clipped; `expandTabs` puts tab stops every eight average character widths.
  virtual void DrawLine(int left, int top, int right, const std::string& text, TextAlign align, bool expandTabs) = 0;
  // One line with its top-left corner at (x, y).
  virtual void TextOut(int x, int y, const std::string& text) = 0;
};
