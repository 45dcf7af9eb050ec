/*
 * Prints cards as running records: each card's chosen lines, then its notes and attachments when
 * asked for, flowing down a margin-bounded area and onto new pages. RecordWriter holds the line
 * position that all parts of a job share. Callers raise its lineCount to leave blank lines, and
 * Place starts a new page when the next line would cross the area's bottom.
 */
#include "print/print_records.h"

#include <cstdlib>
#include <cstring>

#include "platform/messages.h"
#include "platform/text_utils.h"
#include "print/print_lines.h"
#include "store/card.h"

namespace {

int Hundredths(float inches) { return static_cast<int>(static_cast<double>(inches) * 100); }

// Places lines one under the other in the record area, going on to a new page when a line
// does not fit any more.
struct RecordWriter {
  PrintSurface& surface;
  const LogFont& font;
  RecordArea area;
  // Lines used on the current page, including blank lines that callers add.
  int lineCount = 0;

  bool Place(const std::string& text, TextAlign align = TextAlign::Left, bool expandTabs = false) {
    const int h = surface.LineHeight();
    int top = area.top - lineCount * h;
    // Example: area.top -50, line height 17 and lineCount 3 give top -101; the line's bottom at
    // -118 must not lie below area.bottom.
    if (top - h < area.bottom) {
      if (!StartNewPage(surface, font)) return false;
      lineCount = 0;
      top = area.top;
    }
    surface.DrawLine(area.left, top, area.right, text, align, expandTabs);
    ++lineCount;
    return true;
  }
};

TextAlign CardTextAlign(const PrintJob& job) {
  // Card alignment counts only when Retain alignment is set.
  if (!(job.settings.options & RetainAlignment)) return TextAlign::Left;
  if (job.cardAlignment == 45) return TextAlign::Right;
  if (job.cardAlignment == 46) return TextAlign::Center;
  return TextAlign::Left;
}

bool PrintCardText(RecordWriter& out, const Card& card, const PrintJob& job) {
  const TextAlign align = CardTextAlign(job);
  for (const std::string& line : CardLines(CardText(card), job.settings))
    if (!out.Place(line, align)) return false;
  return true;
}

bool PrintCardNotes(RecordWriter& out, const Card& card) {
  // Notes print whole, without the Contents or empty-line choices.
  std::string_view rest = *card.Notes;
  while (const auto line = NextLine(rest))
    if (!out.Place(std::string(*line))) return false;
  return true;
}

bool PrintCardAttachments(RecordWriter& out, const Card& card) {
  for (const Attachment& attachment : card.AttachmentBlock) {
    // The fields are fixed arrays; strnlen stops at their size when no terminator is there.
    const std::string_view path(attachment.FileName, strnlen(attachment.FileName, sizeof attachment.FileName));
    const std::string_view description(attachment.Description,
                                       strnlen(attachment.Description, sizeof attachment.Description));
    std::string line(FileNamePart(path));
    line += '\t';
    line += description;
    // Tabs are expanded here, so each description starts at the next tab stop after the name.
    if (!out.Place(line, TextAlign::Left, true)) return false;
  }
  return true;
}

bool PrintCard(RecordWriter& out, const Card& card, const PrintJob& job) {
  if (!PrintCardText(out, card, job)) return false;
  if ((job.settings.options & PrintNotes) && card.Notes && !card.Notes->empty()) {
    // Leaves one blank line before the notes. It is only counted, and Place checks the page when
    // the next line comes.
    out.lineCount += 1;
    if (!PrintCardNotes(out, card)) return false;
  }
  if ((job.settings.options & PrintAttachments) && card.AttachmentCount() != 0) {
    out.lineCount += 1;
    if (!PrintCardAttachments(out, card)) return false;
  }
  return true;
}

}  // namespace

RecordArea ComputeRecordArea(const PrintSettings& settings, const PageGeometry& geometry, int printableWidth,
                             int printableHeight) {
  RecordArea area;
  area.left = Hundredths(settings.marginLeft);
  area.top = Hundredths(-settings.marginTop);
  area.right = printableWidth + geometry.printOffsetX;
  area.bottom = geometry.printOffsetY - printableHeight;
  if (area.left > geometry.printOffsetX) area.left -= geometry.printOffsetX;
  if (area.top < geometry.printOffsetY) area.top -= geometry.printOffsetY;
  const int r = Hundredths(settings.marginRight);
  // Example: pageWidth 850, printOffsetX 25 and printable width 800 give right 825. A right margin
  // of 1 inch (100 > 25) moves it to 850 - 100 - 25 = 725.
  if (r > geometry.pageWidth - area.right) area.right = geometry.pageWidth - r - geometry.printOffsetX;
  const int b = Hundredths(settings.marginBottom);
  // Likewise, printOffsetY -25, printable height 1050 and pageHeight -1100 give bottom -1075. A
  // bottom margin of 0.75 inch (75 > 25) gives 75 + 25 - 1100 = -1000.
  if (b > std::abs(geometry.pageHeight - area.bottom)) area.bottom = b - geometry.printOffsetY + geometry.pageHeight;
  return area;
}

void PrintRecords(PrintSurface& surface, PrintProgress& progress, const PrintJob& job) {
  const LogFont font = PrintFont(job.settings.mainFont, job.screenPixelsPerInch);
  RecordWriter out{surface, font,
                   ComputeRecordArea(job.settings, job.geometry, surface.PrintableWidth(), surface.PrintableHeight())};
  if (!BeginPrintJob(surface, progress, job, "Record")) return;
  if (!surface.StartPage()) {
    ShowMessage(934, MB_OK | MB_ICONEXCLAMATION);
    FinishPrintJob(surface, progress, RangeOutcome::Failed);
    return;
  }
  surface.SelectFont(font);
  // A single current card never forces a page change.
  const bool newPages = job.settings.range != RangeCurrentCard && (job.settings.options & StartFromNewPage);
  const RangeOutcome outcome = PrintRange(surface, progress, job, "Card %c%d", [&](const Card& card) {
    if (!PrintCard(out, card, job)) return false;
    if (!newPages) {
      // Leaves two blank lines between cards.
      out.lineCount += 2;
      return true;
    }
    out.lineCount = 0;
    return StartNewPage(surface, font);
  });
  if (outcome == RangeOutcome::Done && !surface.EndPage()) ShowMessage(935, MB_OK | MB_ICONEXCLAMATION);
  FinishPrintJob(surface, progress, outcome);
}
