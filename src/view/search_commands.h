#pragma once

#include <cstddef>

class MainWindow;
class Notebook;

// Go To (38) and Search (39) in the main window's routing table. Search's dialog is modeless:
// the notebook stays usable while it is open, and a second Search only leaves it as it is.
void InstallSearchCommands(MainWindow& window, Notebook& notebook);

// Turns to card `number` of the tab of `tabLetter` and makes it the current card, with the
// focus in its card window (and its row selected in the contents view).
void TurnToCard(Notebook& notebook, char tabLetter, int number);
// Selects `length` characters from `offset` of the current card's text in its card window.
void SelectInCurrentCard(Notebook& notebook, std::size_t offset, int length);
// Both: where Go To and Search lead to a match in a card's text.
void GoToCard(Notebook& notebook, char tabLetter, int number, std::size_t offset, int length);
