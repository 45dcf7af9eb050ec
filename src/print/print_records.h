#pragma once

#include "print/print_job.h"

// Printing cards as records: each card's lines down the page, then its notes and its
// attachments when asked, with two empty lines between cards or a new page for each.

// The rectangle records print in (x right, y up from the printable area's corner).
struct RecordArea {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// From the margins, the sheet and the printable area's size. A margin that lies inside the
// unprintable strip of its edge leaves that edge where the printable area ends.
RecordArea ComputeRecordArea(const PrintSettings& settings, const PageGeometry& geometry, int printableWidth,
                             int printableHeight);

// The "Record" job: messages 921 and 933 to 935 on failures, Cancel after the card in progress.
void PrintRecords(PrintSurface& surface, PrintProgress& progress, const PrintJob& job);
