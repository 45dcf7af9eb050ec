#pragma once

#include "shell/start_dialer.h"

class MainWindow;
class Notebook;

// Puts the notebook's commands into the main window's routing table: the File menu's New,
// Open, Save, Save As, Merge and Sort, the Edit commands from Undo to Select all, the Card
// commands but Dial, the View commands from Contents to Last Page and the keys without menu
// items. The status line's counts and file state follow the notebook, and the start-up's named
// open reads through the File menu's code.
void InstallNotebookCommands(MainWindow& window, Notebook& notebook);

// What the Dial command reads of the notebook: the card of a contents row, the focus on the
// current card, and the selection in it.
DialSources NotebookDialSources(Notebook& notebook);
