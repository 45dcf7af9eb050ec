#pragma once

class MainWindow;
class Notebook;

// The Options menu's dialogs: Configure Toolbar (51), Preferences (52) and Information (53).
void InstallOptionsCommands(MainWindow& window, Notebook& notebook);
