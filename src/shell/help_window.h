#pragma once

class QWidget;

// The program's help: its own HTML pages in a window of their own, with an index of every
// command, a search over the topics and a page on using the help window.
enum HelpRequest { HelpIndex, HelpSearch, HelpUsing };

// Opens (or brings forward) the help window at what was asked for; false when the pages are
// missing from the program.
bool ShowHelp(QWidget* owner, HelpRequest request);
