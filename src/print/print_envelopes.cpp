/*
 * Places envelope and label text on the page. The settings give positions in inches from the
 * paper's top-left corner. Hundredths and FromPaperEdges turn these into the surface's hundredths
 * from the printable corner, with y negative downward. PrintEnvelopes prints one page per card,
 * while PrintLabels fills sheets label by label, keeping its column and row in the range callback.
 * Both go through BeginPrintJob, PrintRange and FinishPrintJob.
 */
#include "print/print_envelopes.h"

#include "platform/messages.h"
#include "print/print_lines.h"
#include "store/card.h"

namespace {

// Truncates: 1.239 inches gives 123.
int Hundredths(long double inches) { return static_cast<int>(inches * 100.0); }

// Writes lines one under the other from (x, y), in the selected font.
template <typename Lines>
void WriteLines(PrintSurface& surface, PagePoint at, const Lines& lines) {
  const int h = surface.LineHeight();
  for (const auto& line : lines) {
    surface.TextOut(at.x, at.y, std::string(line));
    // Down the page is smaller y, so each line goes one line height lower.
    at.y -= h;
  }
}

std::vector<std::string_view> AllLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (const auto line = NextLine(text)) lines.push_back(*line);
  return lines;
}

}  // namespace

PagePoint FromPaperEdges(PagePoint point, const PageGeometry& geometry) {
  // Example with printOffsetX 25: x 100 becomes 75, while x 10 stays 10.
  if (point.x > geometry.printOffsetX) point.x -= geometry.printOffsetX;
  // The y offset is negative: with printOffsetY -25, y -200 becomes -175.
  if (point.y < geometry.printOffsetY) point.y -= geometry.printOffsetY;
  return point;
}

PagePoint EnvelopeFromPoint(const PrintSettings& s, const PageGeometry& geometry) {
  // fromTop is negated because distances down the page are negative.
  return FromPaperEdges({Hundredths(s.fromLeft), Hundredths(-s.fromTop)}, geometry);
}

PagePoint EnvelopeToPoint(const PrintSettings& s, const PageGeometry& geometry) {
  return FromPaperEdges({Hundredths(s.toLeft), Hundredths(-s.toTop)}, geometry);
}

PagePoint LabelPosition(const PrintSettings& s, const PageGeometry& geometry, int column, int row) {
  // Example: labelLeft 0.5, labelWidth 2.5, gapHorizontal 0.125 and column 3 give (0.125 + 2.5) ×
  // 2 + 0.5 = 5.75 inches, which is 575 before the offset.
  const long double x = (static_cast<long double>(s.gapHorizontal) + s.labelWidth) * (column - 1) + s.labelLeft;
  const long double y = (static_cast<long double>(s.gapVertical) + s.labelHeight) * (row - 1) + s.labelTop;
  return FromPaperEdges({Hundredths(x), Hundredths(-y)}, geometry);
}

void PrintEnvelopes(PrintSurface& surface, PrintProgress& progress, const PrintJob& job) {
  const PrintSettings& s = job.settings;
  const LogFont addresseeFont = PrintFont(s.mainFont, job.screenPixelsPerInch);
  // The return address prints only when it is asked for and its text is not empty.
  const bool withReturnAddress = s.printReturnAddress != 0 && !ReturnAddressText(s).empty();
  const LogFont returnFont = withReturnAddress ? PrintFont(s.envelopeFont, job.screenPixelsPerInch) : LogFont{};
  const PagePoint from = EnvelopeFromPoint(s, job.geometry);
  const PagePoint to = EnvelopeToPoint(s, job.geometry);
  if (!BeginPrintJob(surface, progress, job, "Envelope")) return;
  const RangeOutcome outcome = PrintRange(surface, progress, job, "Envelope %c%d", [&](const Card& card) {
    // Each card gets a page of its own; a page failure stops the range with Failed.
    if (!surface.StartPage()) {
      ShowMessage(934, MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    if (withReturnAddress) {
      surface.SelectFont(returnFont);
      WriteLines(surface, from, AllLines(ReturnAddressText(s)));
    }
    surface.SelectFont(addresseeFont);
    WriteLines(surface, to, CardLines(CardText(card), s));
    if (!surface.EndPage()) {
      ShowMessage(935, MB_OK | MB_ICONEXCLAMATION);
      return false;
    }
    return true;
  });
  FinishPrintJob(surface, progress, outcome);
}

void PrintLabels(PrintSurface& surface, PrintProgress& progress, const PrintJob& job) {
  const PrintSettings& s = job.settings;
  int column = s.nextColumn;
  int row = s.nextRow;
  const LogFont font = PrintFont(s.mainFont, job.screenPixelsPerInch);
  if (!BeginPrintJob(surface, progress, job, "Label")) return;
  if (!surface.StartPage()) {
    ShowMessage(934, MB_OK | MB_ICONEXCLAMATION);
    FinishPrintJob(surface, progress, RangeOutcome::Failed);
    return;
  }
  const RangeOutcome outcome = PrintRange(surface, progress, job, "Label %c%d", [&](const Card& card) {
    surface.SelectFont(font);
    WriteLines(surface, LabelPosition(s, job.geometry, column, row), CardLines(CardText(card), s));
    // A single current card never moves on to a further label.
    if (s.range == RangeCurrentCard) return true;
    if (column < s.labelColumns) {
      ++column;
      return true;
    }
    column = 1;
    if (row < s.labelRows) {
      ++row;
      return true;
    }
    // After a sheet's last label, a new page starts at once with the font selected again. When
    // that was the range's last card, the final EndPage closes this fresh page.
    row = 1;
    return StartNewPage(surface, font);
  });
  // Only a finished range ends its page; a cancel has already aborted the document.
  if (outcome == RangeOutcome::Done && !surface.EndPage()) ShowMessage(935, MB_OK | MB_ICONEXCLAMATION);
  FinishPrintJob(surface, progress, outcome);
}
