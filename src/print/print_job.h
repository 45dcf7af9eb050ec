#pragma once

#include <functional>
#include <string>

#include "print/print_settings.h"
#include "print/print_surface.h"

struct Card;
struct CardStore;

// What records, envelopes and labels share: the job's progress dialog, the cards of the
// chosen range, the print font, the page change.

// The progress dialog of a job ("Printing file", the file, the card now printing, Cancel);
// the main window takes no commands while it shows.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  // Shows the dialog and disables the main window; false when it cannot be shown.
  virtual bool Open(const std::string& fileName) = 0;
  virtual void ShowItem(const std::string& text) = 0;
  // Lets waiting events run, so that the dialog answers, and tells whether Cancel was pressed.
  virtual bool Cancelled() = 0;
  // Takes the dialog away and enables the main window again.
  virtual void Close() = 0;
};

// What a job prints from.
struct PrintJob {
  const PrintSettings& settings;
  const CardStore& store;
  PageGeometry geometry;
  int currentTab = 0;
  int currentPosition = 1;
  int cardAlignment = 44;  // 44 left, 45 right, 46 centred
  std::string fileName;
  int screenPixelsPerInch = 96;  // the stored font heights are screen pixels
};

// The stored font with its height turned from screen pixels into hundredths of an inch.
LogFont PrintFont(const LogFont& stored, int screenPixelsPerInch);

// Ends the page and starts the next with `font` selected; false after 935 or 934.
bool StartNewPage(PrintSurface& surface, const LogFont& font);

enum class RangeOutcome { Done, Failed, Cancelled };

// Shows the progress dialog and starts the document `name`; false after 921 or 933, with the
// dialog gone again.
bool BeginPrintJob(PrintSurface& surface, PrintProgress& progress, const PrintJob& job, const std::string& name);
// Hands every card of the job's range to `print` (the current card; every card of the current
// tab; every card of the file, tab by tab), first writing `item` ("Card %c%d") with the card's
// tab letter and number into the progress dialog. A false from `print` stops the range. Cancel
// is looked at after each card and aborts the document.
RangeOutcome PrintRange(PrintSurface& surface, PrintProgress& progress, const PrintJob& job, const char* item,
                        const std::function<bool(const Card&)>& print);
// Ends the document unless it was cancelled, and takes the progress dialog away.
void FinishPrintJob(PrintSurface& surface, PrintProgress& progress, RangeOutcome outcome);
