#pragma once

#include <memory>

class MainWindow;
class QPrinter;
struct AppState;
struct CardStore;

// File ▸ Print (15) and File ▸ Printer setup (16).

// What the two commands keep for the run: the printer chosen in Printer setup (none until it
// has run), given to every later job, and the page the Print Setup dialog last closed on.
struct PrintCommandState {
  std::unique_ptr<QPrinter> printer;
  int lastPrintPage = 0;
};

// Runs the Print Setup dialog and prints the page it closed on: on the printer of Printer
// setup, else the print system's default printer, else (no printer at all) into a PDF file the
// user names. 931 on the status line when the file has no card, whatever the dialog's answer.
void PrintCommand(MainWindow& window, AppState& state, const CardStore& store, PrintCommandState& print);
// The desktop's printer dialog (printer, print to file, paper, orientation); the choice is
// kept for the run, and the next setup starts from it.
void PrinterSetupCommand(MainWindow& window, PrintCommandState& print);

void InstallPrintCommands(MainWindow& window, AppState& state, const CardStore& store);
