/*
 * Connects File ▸ Print and File ▸ Printer setup to the print code. InstallPrintCommands creates
 * one PrintCommandState that both handlers share. Printer setup fills its QPrinter, and every
 * later job or preview copies that printer's choices into a fresh QPrinter. PrintCommand runs the
 * setup dialog, whose preview redraws through PreviewPage. It then picks a printer with JobPrinter
 * and sends the job through PrintPage to the records, envelopes or labels code.
 */
#include "print/print_commands.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>

#include "platform/messages.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/common_dialogs.h"
#include "platform/qt/dialogs.h"
#include "print/painter_surface.h"
#include "print/print_envelopes.h"
#include "print/print_progress_dialog.h"
#include "print/print_records.h"
#include "print/print_setup_dialog.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "store/card.h"

namespace {

int ScreenPixelsPerInch() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

PrintJob JobOf(const AppState& state, const CardStore& store, const PrintSettings& settings, const QPrinter& printer) {
  // The geometry comes from the job's printer, so it follows the paper chosen for that printer.
  return PrintJob{settings, store, PageGeometryOf(printer), state.CurrentTab, state.CurrentPosition(),
                  state.CardAlignment, state.CurrentFileName, ScreenPixelsPerInch()};
}

void PrintPage(int page, PrintSurface& surface, PrintProgress& progress, const PrintJob& job) {
  if (page == PrintSetupDialog::EnvelopesPage)
    PrintEnvelopes(surface, progress, job);
  else if (page == PrintSetupDialog::LabelsPage)
    PrintLabels(surface, progress, job);
  else
    PrintRecords(surface, progress, job);
}

// The printer of the job: Printer setup's choice, else the default printer; with no printer
// on the machine, a PDF file named by the user (none when the user cancels).
// Gives a job's printer the choices of Printer setup, when it has run.
void UsePrinterChoice(const PrintCommandState& print, QPrinter& printer) {
  // Without a kept printer, the job keeps QPrinter's defaults.
  if (!print.printer) return;
  printer.setPrinterName(print.printer->printerName());
  printer.setOutputFileName(print.printer->outputFileName());
  printer.setPageLayout(print.printer->pageLayout());
  printer.setDuplex(print.printer->duplex());
  printer.setCopyCount(print.printer->copyCount());
  printer.setColorMode(print.printer->colorMode());
}

std::unique_ptr<QPrinter> JobPrinter(MainWindow& window, const AppState& state, const PrintCommandState& print) {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  UsePrinterChoice(print, *printer);
  // With a kept printer, or any printer installed, the job goes to that printer or the default
  // one; only a machine with no printer at all asks for a file.
  if (print.printer || !QPrinterInfo::availablePrinters().isEmpty()) return printer;
  FileDialogRequest request;
  request.title = "Print to File";
  request.filters = {{"PDF files (*.PDF)", "*.pdf"}};
  request.defaultSuffix = "pdf";
  const QFileInfo file(FromAnsi(state.CurrentFileName));
  // The suggested file sits beside the card file, with .pdf in place of its last suffix: cards.crd
  // suggests cards.pdf in the same folder.
  request.directory = file.absolutePath() + "/" + file.completeBaseName() + ".pdf";
  const auto answer = GetSaveFileName(&window, request);
  if (!answer) return nullptr;
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(answer->path);
  return printer;
}

void PreviewPage(MainWindow& window, const AppState& state, const CardStore& store, const PrintCommandState& print,
                 const PrintSettings& settings, int page, QWidget* over) {
  QPrinter printer(QPrinter::HighResolution);
  UsePrinterChoice(print, printer);
  QPrintPreviewDialog preview(&printer, over);
  // The preview calls this for each redraw, so each call builds a new surface and progress dialog.
  // The references it captures stay valid because the preview runs modally inside this function.
  QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
    PainterSurface surface(*target);
    PrintProgressDialog progress(&window);
    // The job uses the settings the dialog hands over, not state.Print.
    PrintPage(page, surface, progress, JobOf(state, store, settings, *target));
  });
  RunModalDialog(preview);
}

}  // namespace

void PrintCommand(MainWindow& window, AppState& state, const CardStore& store, PrintCommandState& print) {
  PrintSetupDialog dialog(
      state.Print, print.lastPrintPage, state.CardFont, state.settings.ThreeDDialogs,
      [&](const PrintSettings& settings, int page) { PreviewPage(window, state, store, print, settings, page, &dialog); },
      &window);
  const int page = RunModalDialog(dialog);
  if (TotalCardCount(store) == 0) {
    ShowStatus(931);
    return;
  }
  // Any answer outside the records-to-labels pages ends the command without printing.
  if (page < PrintSetupDialog::RecordsPage || page > PrintSetupDialog::LabelsPage) return;
  const std::unique_ptr<QPrinter> printer = JobPrinter(window, state, print);
  // A null printer here means the user cancelled the PDF file choice.
  if (!printer) return;
  if (!printer->isValid()) {
    ShowMessage(932, MB_OK | MB_ICONEXCLAMATION);
    return;
  }
  PainterSurface surface(*printer);
  PrintProgressDialog progress(&window);
  PrintPage(page, surface, progress, JobOf(state, store, state.Print, *printer));
}

void PrinterSetupCommand(MainWindow& window, PrintCommandState& print) {
  // A printer chosen earlier that the print system no longer offers cannot be set up.
  if (print.printer && print.printer->outputFileName().isEmpty() &&
      !QPrinterInfo::availablePrinterNames().contains(print.printer->printerName())) {
    ShowMessage(939, MB_OK | MB_ICONEXCLAMATION);
    print.printer.reset();
    return;
  }
  if (!print.printer) print.printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // The dialog edits the kept printer itself, so its choices reach later jobs through
  // UsePrinterChoice.
  QPrintDialog dialog(print.printer.get(), &window);
  dialog.setWindowTitle("Printer Setup");
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  RunModalDialog(dialog);
}

void InstallPrintCommands(MainWindow& window, AppState& state, const CardStore& store) {
  // Shared by the two handlers, so both see the same kept printer and last page.
  auto print = std::make_shared<PrintCommandState>();
  window.SetCommandHandler(Command::FilePrint, [&window, &state, &store, print] {
    PrintCommand(window, state, store, *print);
    return true;
  });
  window.SetCommandHandler(Command::FilePrinterSetup, [&window, print] {
    PrinterSetupCommand(window, *print);
    return true;
  });
}
