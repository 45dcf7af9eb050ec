/*
 * Turns ReadOutcome and WriteOutcome values into the user's messages. ShowProblem gives each
 * status its own message; Read, NotOpened and Failed have none. A read shows its problem, the
 * count, the shortened and replaced counts, and last the 910 or 912 that names the file. A write
 * shows either its count or the error.
 */
#include "files/file_outcome.h"

#include "platform/messages.h"

namespace {

constexpr unsigned kWarning = MB_OK | MB_ICONEXCLAMATION;

void ShowProblem(ReadStatus status) {
  switch (status) {
    case ReadStatus::Damaged: ShowMessage(904, kWarning); break;
    case ReadStatus::NotCardfile: ShowMessage(905, MB_ICONEXCLAMATION); break;
    case ReadStatus::EmptyCardfile: ShowMessage(906, MB_ICONEXCLAMATION); break;
    case ReadStatus::TooOldToMerge: ShowMessage(940, kWarning); break;
    case ReadStatus::OutOfCards: ShowMessage(938, MB_ICONEXCLAMATION); break;
    case ReadStatus::TabFull: ShowMessage(957, MB_ICONEXCLAMATION); break;
    case ReadStatus::NoRoomForCards: ShowMessage(975, MB_ICONEXCLAMATION); break;
    // Running out of memory goes through ShowInternalError, not through a message box.
    case ReadStatus::OutOfMemory: ShowInternalError(900); break;
    case ReadStatus::Read:
    case ReadStatus::NotOpened:
    case ReadStatus::Failed: break;
  }
}

}  // namespace

void ShowReadOutcome(const ReadOutcome& outcome, const std::string& path) {
  ShowProblem(outcome.status);
  // The count is shown even for a failed read, for example OutOfCards with 925's count of the
  // records that were read.
  if (outcome.countMessage) ShowStatus(outcome.countMessage, {outcome.count, outcome.outOf});
  if (outcome.shortened > 0) ShowMessage(924, MB_ICONEXCLAMATION, {outcome.shortened});
  if (outcome.replaced > 0) ShowMessage(970, MB_ICONEXCLAMATION, {outcome.replaced});
  // With an empty path, only the reader's own messages appear.
  if (outcome.Read() || path.empty()) return;
  if (outcome.status == ReadStatus::NotOpened)
    ShowMessage(912, kWarning, {path, outcome.error});
  else
    ShowMessage(910, kWarning, {path});
}

void ShowWriteOutcome(const WriteOutcome& outcome, const std::string& path) {
  // The count is shown only for a written file. A failed write with an empty path shows nothing.
  if (outcome.Written()) {
    if (outcome.countMessage) ShowStatus(outcome.countMessage, {outcome.count});
  } else if (!path.empty()) {
    if (outcome.status == WriteStatus::NotCreated)
      ShowMessage(911, kWarning, {path, outcome.error});
    else
      ShowMessage(909, kWarning, {path});
  }
}
