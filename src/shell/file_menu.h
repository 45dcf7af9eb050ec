#pragma once

#include <string>

#include <QString>

#include "files/file_commands.h"
#include "shell/app_state.h"

class Notebook;
class QWidget;

// The File menu's New, Open, Save, Save As and Merge in the program's window: the save
// question, the file choosers, the window title, and showing the store again afterwards.

// New (11) in Command mode; Initial once at start.
void NewFile(Notebook& notebook, NewFileMode mode);
// Open (12) in Dialog mode, Merge (19), and Named (start-up: CurrentFileName, no chooser).
void OpenCardFile(Notebook& notebook, OpenMode mode);
// Save (13): Save As for a file without a name. Returns whether the file was written.
bool SaveFile(Notebook& notebook);
// Save As (14): false when the chooser is cancelled or the save fails.
bool SaveFileAs(Notebook& notebook);

// "Quendry (name)" as the window's caption.
void SetWindowTitle(QWidget* window, const std::string& name);

// The folder the choosers start in: the one of the file chosen last, else the folder of the
// open file, else the user's documents folder.
QString FileDialogStart(const AppState& state);
