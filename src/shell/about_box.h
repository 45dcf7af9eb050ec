#pragma once

class QWidget;

// The About box (command 64): the program's picture, its version and build date; while it
// waits for the user it sparkles now and then.
void RunAboutBox(QWidget* owner);
