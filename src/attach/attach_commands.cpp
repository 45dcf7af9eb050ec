/*
 * Sends the Attachments command to the dialog of the card at the current place. Only when that
 * dialog ends with Ok does it mark the file changed and show the card anew: the file state, the
 * attachment count, every visible clip and, when shown, the contents list.
 */
#include "attach/attach_commands.h"

#include "platform/messages.h"
#include "platform/profile.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "view/notebook.h"
#include "view/page_model.h"

void OpenAttachmentsCommand(MainWindow& window, Notebook& notebook, const NotesRange* selection) {
  AppState& state = notebook.State();
  Card* card = TabNth(notebook.Store(), state.CurrentTab, state.CurrentPosition());
  if (!card) {
    ShowStatus(946);
    return;
  }
  // The date and time conventions are read afresh, as the user may have changed them.
  Profile settingsFile;
  settingsFile.Load(SettingsFilePath());
  // A Cancel returns here, so the file state and the views stay untouched.
  if (!OpenAttachments(&window, *card, ReadIntlSettings(settingsFile), selection)) return;

  state.FileModified = true;
  window.ShowFileState();
  window.ShowAttachmentCount(card->AttachmentCount());
  for (int slot = 0; slot < VisibleSlots(state); ++slot) notebook.UpdateClip(slot);
  if (state.ContentsViewShown) notebook.FillContentsList();
}

void InstallAttachmentCommands(MainWindow& window, Notebook& notebook) {
  window.SetCommandHandler(Command::EditAttachments, [&window, &notebook] {
    OpenAttachmentsCommand(window, notebook);
    return true;
  });
}
