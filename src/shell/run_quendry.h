#pragma once

class QApplication;

// The card program from start to end: settings, screen check, layout, main window, an empty
// file, the file of the command line, the message loop, and the settings again at exit.
// Returns the exit code.
int RunQuendry(QApplication& app);
