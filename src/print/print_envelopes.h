#pragma once

#include "print/print_job.h"

// Envelopes, one page per card: the return address at the "From" point when asked, the card's
// lines at the "To" point. Labels, one per card on sheets of rows × columns, starting at the
// next label to print, left to right and then down.

struct PagePoint {
  int x = 0, y = 0;
};

// A point measured from the paper's edges, in hundredths of an inch from the printable
// area's corner; a point inside the unprintable strip keeps its value.
PagePoint FromPaperEdges(PagePoint point, const PageGeometry& geometry);
PagePoint EnvelopeFromPoint(const PrintSettings& settings, const PageGeometry& geometry);
PagePoint EnvelopeToPoint(const PrintSettings& settings, const PageGeometry& geometry);
// The upper-left corner of the label in `column` and `row` (from 1).
PagePoint LabelPosition(const PrintSettings& settings, const PageGeometry& geometry, int column, int row);

// The "Envelope" and "Label" jobs: messages 921 and 933 to 935 on failures, Cancel after the
// envelope or label in progress. Printing leaves the next label to print as it was.
void PrintEnvelopes(PrintSurface& surface, PrintProgress& progress, const PrintJob& job);
void PrintLabels(PrintSurface& surface, PrintProgress& progress, const PrintJob& job);
