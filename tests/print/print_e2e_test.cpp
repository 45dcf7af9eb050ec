// Printing for real: run by cups_print_test.sh, which starts a private print server whose
// default printer keeps each job's PDF in $PRINT_OUT and answers IPP at $PRINT_IPP_URI.

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "outside/tab_dialog.h"
#include "pdf_words.h"
#include "platform/qt/dialogs.h"
#include "print/painter_surface.h"
#include "print/print_commands.h"
#include "print/print_job.h"
#include "recording_ui.h"
#include "shell/app_state.h"
#include "shell/main_window.h"
#include "store/card.h"

namespace {

// Builds a LogFont of weight 400 whose face name is copied and cut to fit FaceName.
LogFont Font(const char* face, int height) {
  LogFont font;
  font.Height = static_cast<std::int16_t>(height);
  font.Weight = 400;
  qstrncpy(font.FaceName, face, sizeof font.FaceName);
  return font;
}

// The line height a font gets on paper, in points.
double LinePoints(const LogFont& font) {
  // Measures through the same PainterSurface and PrintFont path that printing uses, at 96 dots per
  // inch, so the expected spacing follows the installed font.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  PainterSurface surface(printer);
  surface.SelectFont(PrintFont(font, 96));
  return surface.LineHeight() * 0.72;
}

// A job's PDF, once the print server has handed it to the printer.
QString WaitForJob(int job) {
  const QString path = qEnvironmentVariable("PRINT_OUT") + QString("/job-%1.pdf").arg(job);
  // Polls every 100 ms for up to 300 tries; the path is returned even if the file never appears,
  // and the test then fails on a PDF with no pages.
  for (int i = 0; i < 300 && !QFileInfo::exists(path); ++i) QTest::qWait(100);
  return path;
}

QStringList CompletedJobNames() {
  QProcess ipp;
  // Asks the print server over IPP for its completed jobs and collects every job-name value from
  // the verbose output.
  ipp.start("ipptool", {"-tv", qEnvironmentVariable("PRINT_IPP_URI"), "get-completed-jobs.test"});
  ipp.waitForFinished(30000);
  QStringList names;
  static const QRegularExpression name(R"(job-name \(nameWithoutLanguage\) = (.*))");
  for (const QString& line : QString::fromUtf8(ipp.readAllStandardOutput()).split('\n'))
    if (const auto m = name.match(line); m.hasMatch()) names << m.captured(1).trimmed();
  return names;
}

// The print system lists `count` finished jobs, one of them named `name`.
void ExpectJobNamed(const QString& name, int count) {
  const QStringList names = CompletedJobNames();
  // Jobs add up across the tests, so the count is the number printed so far.
  QCOMPARE(names.size(), count);
  QVERIFY2(names.contains(name), qPrintable(names.join(", ")));
}

void ExpectAt(const PdfLine& line, const QString& text, double left, double top) {
  QCOMPARE(line.text, text);
  // One point of slack on each edge.
  QVERIFY2(std::abs(line.left - left) <= 1.0, qPrintable(QString("%1: left %2, not %3").arg(text).arg(line.left).arg(left)));
  QVERIFY2(std::abs(line.top - top) <= 1.0, qPrintable(QString("%1: top %2, not %3").arg(text).arg(line.top).arg(top)));
}

}  // namespace

class PrintEndToEndTest : public QObject {
  Q_OBJECT
  AppState state;
  CardStore store;
  std::unique_ptr<MainWindow> window;
  // Counts the jobs printed so far; the next PDF is awaited under the next number.
  int jobs = 0;

  // Print ▸ the dialog's `page` ▸ Print.
  void Print(int page) {
    // The answerer shows the requested tab of the print dialog and clicks the control with id 20,
    // then returns the dialog's result.
    SetDialogAnswerer([page](QDialog& d) {
      TabDlgShowPage(&d, page);
      DlgItemAs<QPushButton>(&d, 20)->click();
      return d.result();
    });
    window->RouteCommand(Command::FilePrint);
    // Cleared, so later dialogs are not answered by this script.
    SetDialogAnswerer({});
  }

 private slots:
  void initTestCase() {
    // Two cards in tab 0, the first of them two lines long, and one card in tab 1.
    SetCardText(*TabAppend(store, 0), "Alice Smith\r\n12 Elm St");
    SetCardText(*TabAppend(store, 0), "Amy & Co");
    SetCardText(*TabAppend(store, 1), "Bob Ray");
    state.Print.mainFont = Font("DejaVu Sans", -20);
    state.Print.envelopeFont = Font("DejaVu Serif", -16);
    state.Print.contents = -1;
    state.Print.options = 0;
    // One-inch margins, so printing starts 72 points from the left and top.
    state.Print.marginLeft = state.Print.marginTop = 1.0f;
    window = std::make_unique<MainWindow>(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0)));
    InstallPrintCommands(*window, state, store);
  }

  void recordsPrintOnTheDefaultPrinter() {
    state.Print.range = RangeFile;
    RecordingUi ui;
    Print(1);
    // No message box was shown, so printing met no error.
    QVERIFY(ui.boxes.empty());
    const PdfPages pages = ReadPdfLines(WaitForJob(++jobs));
    QCOMPARE(pages.size(), 1);
    const double h = LinePoints(state.Print.mainFont);
    QCOMPARE(pages[0].size(), 4);
    ExpectAt(pages[0][0], "Alice Smith", 72, 72);
    ExpectAt(pages[0][1], "12 Elm St", 72, 72 + h);
    ExpectAt(pages[0][2], "Amy & Co", 72, 72 + 4 * h);
    ExpectAt(pages[0][3], "Bob Ray", 72, 72 + 7 * h);
    ExpectJobNamed("Record", jobs);
  }

  void envelopesPrintOnePerCard() {
    state.Print.range = RangeTab;
    state.CurrentTab = 0;
    // The blank middle line of the address is kept, so Lyon sits two envelope lines below Ann Lee.
    SetReturnAddress(state.Print, "Ann Lee\r\n\r\nLyon");
    Print(2);
    const PdfPages pages = ReadPdfLines(WaitForJob(++jobs));
    QCOMPARE(pages.size(), 2);
    const double from = LinePoints(state.Print.envelopeFont), to = LinePoints(state.Print.mainFont);
    QCOMPARE(pages[0].size(), 4);
    // The return address starts at half an inch (36 points) and the recipient at 4 by 2 inches
    // (288, 144).
    ExpectAt(pages[0][0], "Ann Lee", 36, 36);
    ExpectAt(pages[0][1], "Lyon", 36, 36 + 2 * from);
    ExpectAt(pages[0][2], "Alice Smith", 288, 144);
    ExpectAt(pages[0][3], "12 Elm St", 288, 144 + to);
    // Only the two cards of tab 0 print, one envelope each.
    ExpectAt(pages[1][2], "Amy & Co", 288, 144);
    ExpectJobNamed("Envelope", jobs);
  }

  void labelsFillASheetFromTheNextLabel() {
    PrintSettings& s = state.Print;
    s.range = RangeFile;
    s.labelColumns = s.labelRows = 2;
    // Printing starts at the last label of a 2 by 2 sheet: left 0.5 + 3 + 0.25 = 3.75 in = 270 pt,
    // top 0.75 + 1.5 + 0.25 = 2.5 in = 180 pt; the sheet is then full, and the next cards start a
    // new sheet at its first label.
    s.nextRow = s.nextColumn = 2;
    s.labelWidth = 3.0f;
    s.labelHeight = 1.5f;
    s.gapHorizontal = s.gapVertical = 0.25f;
    s.labelLeft = 0.5f;
    s.labelTop = 0.75f;
    Print(3);
    const PdfPages pages = ReadPdfLines(WaitForJob(++jobs));
    QCOMPARE(pages.size(), 2);
    ExpectAt(pages[0][0], "Alice Smith", 270, 180);
    ExpectAt(pages[1][0], "Amy & Co", 36, 54);
    ExpectAt(pages[1][1], "Bob Ray", 270, 54);
    // The next free label is saved for the following run.
    QCOMPARE(s.nextRow, std::int16_t(2));
    ExpectJobNamed("Label", jobs);
  }

  void printerSetupPrintsToAFile() {
    QTemporaryDir folder;
    const QString pdf = folder.filePath("cards.pdf");
    SetDialogAnswerer([&](QDialog& d) {
      auto* dialog = qobject_cast<QPrintDialog*>(&d);
      // The setup dialog points its printer at a PDF file, so the next print goes there rather
      // than to the print server.
      if (dialog) dialog->printer()->setOutputFileName(pdf);
      return int(QDialog::Accepted);
    });
    window->RouteCommand(Command::FilePrinterSetup);
    state.Print.range = RangeCurrentCard;
    state.CurrentTab = 1;
    Print(1);
    const PdfPages pages = ReadPdfLines(pdf);
    QCOMPARE(pages.size(), 1);
    // Only the current card, the one in tab 1, prints.
    ExpectAt(pages[0][0], "Bob Ray", 72, 72);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  PrintEndToEndTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "print_e2e_test.moc"
