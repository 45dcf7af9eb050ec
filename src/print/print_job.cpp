/*
 * Holds the steps that every print job shares. BeginPrintJob opens the progress dialog and the
 * document. PrintRange walks the chosen cards through a per-card callback, and StartNewPage
 * changes pages mid-job. FinishPrintJob ends the document and closes the dialog. Failures show
 * their message and return false, so callers only need to stop.
 */
#include "print/print_job.h"

#include <cstdint>

#include "platform/messages.h"
#include "store/card.h"

LogFont PrintFont(const LogFont& stored, int screenPixelsPerInch) {
  LogFont font = stored;
  if (screenPixelsPerInch > 0)
    font.Height = static_cast<std::int16_t>(static_cast<std::int16_t>(stored.Height * 100) / screenPixelsPerInch);
  return font;
}

bool StartNewPage(PrintSurface& surface, const LogFont& font) {
  if (!surface.EndPage()) {
    ShowMessage(935, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  if (!surface.StartPage()) {
    ShowMessage(934, MB_OK | MB_ICONEXCLAMATION);
    return false;
  }
  // The font is selected again on each new page.
  surface.SelectFont(font);
  return true;
}

bool BeginPrintJob(PrintSurface& surface, PrintProgress& progress, const PrintJob& job, const std::string& name) {
  if (!progress.Open(job.fileName)) {
    ShowMessage(921, MB_OK | MB_ICONEXCLAMATION, {job.fileName});
    return false;
  }
  if (!surface.StartDoc(name)) {
    ShowMessage(933, MB_OK | MB_ICONEXCLAMATION);
    // The dialog opened just before is closed again, so a false return leaves nothing open.
    progress.Close();
    return false;
  }
  return true;
}

RangeOutcome PrintRange(PrintSurface& surface, PrintProgress& progress, const PrintJob& job, const char* item,
                        const std::function<bool(const Card&)>& print) {
  auto one = [&](const Card& card) {
    progress.ShowItem(FormatText(item, {card.TabLetter, static_cast<int>(card.Number)}, 127));
    if (!print(card)) return RangeOutcome::Failed;
    // Cancel is looked at only after the card has printed.
    if (progress.Cancelled()) {
      surface.AbortDoc();
      return RangeOutcome::Cancelled;
    }
    return RangeOutcome::Done;
  };
  auto tab = [&](int t) {
    for (const Card* card = TabFirst(job.store, t); card; card = TabNext(job.store, t, card))
      if (const RangeOutcome outcome = one(*card); outcome != RangeOutcome::Done) return outcome;
    return RangeOutcome::Done;
  };
  switch (job.settings.range) {
    case RangeTab:
      return tab(job.currentTab);
    case RangeFile:
      // Any tab that fails or is cancelled stops the whole file.
      for (int t = 0; t < kTabCount; ++t)
        if (const RangeOutcome outcome = tab(t); outcome != RangeOutcome::Done) return outcome;
      return RangeOutcome::Done;
    default:
      // An empty place prints nothing.
      if (const Card* card = TabNth(job.store, job.currentTab, job.currentPosition)) return one(*card);
      return RangeOutcome::Done;
  }
}

void FinishPrintJob(PrintSurface& surface, PrintProgress& progress, RangeOutcome outcome) {
  // A cancelled document was already aborted in PrintRange, so only Done and Failed end it here.
  if (outcome != RangeOutcome::Cancelled) surface.EndDoc();
  progress.Close();
}
