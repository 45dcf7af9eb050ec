#pragma once

class QWidget;

// The About box (Help ▸ About, Command::HelpAbout): the program's picture, its version and build date; while it
// waits for the user it sparkles now and then.
void RunAboutBox(QWidget* owner);
