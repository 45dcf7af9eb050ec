#pragma once

#include "attach/attach_dialog.h"

class MainWindow;
class Notebook;

// Edit ▸ Attachments (27, also a click on a card's paper clip) in the main window's routing table.
void InstallAttachmentCommands(MainWindow& window, Notebook& notebook);

// Shows the Attachments dialog of the current card (status 946 when its place holds no card),
// with `selection` of its notes selected when given. On Ok the file counts as changed (even
// when nothing was), and the clips, the status line and the contents list show the card anew.
void OpenAttachmentsCommand(MainWindow& window, Notebook& notebook, const NotesRange* selection = nullptr);
