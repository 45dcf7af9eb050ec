/*
 * Qt tests of MainWindow built straight from AppState, CardStore and the geometry of a 7 by 16
 * font, without a harness. init gives each slot a fresh state and a new-file store, routes status
 * text into the window through QtUserInterface, and installs a dialog answerer. The answerer
 * records message-box texts and presses queued answers, Ok once none remain; cleanup unhooks all
 * of these. The tests cover command routing and enabling, toolbar and page clicks, menu texts and
 * keys, status-line help and boxes, closing with unsaved changes, settings toggles, help, the
 * about box and start-up file choice.
 */
#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/dialogs.h"
#include "platform/qt/qt_user_interface.h"
#include "shell/app_state.h"
#include "shell/binder_view.h"
#include "shell/menus.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/toolbar.h"
#include "store/card.h"

class MainWindowTest : public QObject {
  Q_OBJECT

  AppState state;
  CardStore store;
  // The statusText and clearStatus callbacks are wired to the window in init.
  QtUserInterface ui{"Quendry"};
  std::unique_ptr<MainWindow> window;
  QStringList boxes;
  QList<int> answers;  // message-box buttons to press, in order

  // The client area is a BinderView, which the file-state and count checks read.
  BinderView* View() { return static_cast<BinderView*>(window->ClientArea()); }

 private slots:
  void init() {
    // State and store are reset so that one slot's changes never reach the next; FillNewFile gives
    // the 27 * 6 cards that later checks count.
    state = AppState();
    ClearAllTabs(store);
    FillNewFile(store, 6);
    // This geometry gives a 534 by 430 client area, the same figures geometry_test computes for
    // this font.
    window = std::make_unique<MainWindow>(state, store, ComputeGeometry(ComputeLayoutUnits(7, 16, 0)));
    // The lambdas read window through this, so they always reach the window made by the latest
    // init.
    ui.statusText = [this](const QString& text) { window->ShowStatusText(text); };
    ui.clearStatus = [this] { window->ClearStatusText(); };
    SetUserInterface(&ui);
    boxes.clear();
    answers.clear();
    // Every dialog passes through this answerer: message-box texts are kept, and answers are taken
    // in order.
    SetDialogAnswerer([this](QDialog& d) {
      if (auto* box = qobject_cast<QMessageBox*>(&d)) boxes << box->text();
      return answers.isEmpty() ? int(QMessageBox::Ok) : answers.takeFirst();
    });
    window->show();
  }
  void cleanup() {
    window.reset();
    SetUserInterface(nullptr);
    SetDialogAnswerer({});
  }

  void clientAreaAndToolbarFromSevenBySixteenFont() {
    QCOMPARE(window->ClientArea()->size(), QSize(534, 430));
    // Toolbar button ids are 9000 plus position, so 9013 is position 13, the last of the 14 that
    // fit.
    QVERIFY(DlgItem(window.get(), 9013));
    QVERIFY(!DlgItem(window.get(), 9014));
    // QRect takes width and height; this is the Rect{496, 2, 532, 38} of the geometry test.
    QCOMPARE(DlgItem(window.get(), 9013)->geometry(), QRect(496, 2, 36, 36));
    QCOMPARE(window->ToolbarButtonAt(1)->ButtonCommand(), Command::FileOpen);
    // It may be made smaller, down to half, but never larger.
    QCOMPARE(window->maximumSize().width(), 534);
    // 267 is half of 534.
    QCOMPARE(window->minimumSize().width(), 267);
  }

  // SetCommandHandler takes a run function and an optional enabling rule; RouteCommand and the
  // menu action both reach it.
  void commandByNumberReachesItsHandler() {
    int runs = 0;
    bool allowed = true;
    // ++runs > 0 both counts the run and makes the handler report success.
    window->SetCommandHandler(Command::FileNew, [&] { return ++runs > 0; }, [&] { return allowed; });
    QVERIFY(window->RouteCommand(Command::FileNew));
    window->MenuAction(Command::FileNew)->trigger();
    QCOMPARE(runs, 2);
    allowed = false;  // an enabling rule that says no: nothing happens
    QVERIFY(!window->RouteCommand(Command::FileNew));
    QCOMPARE(runs, 2);
    // Commands whose code does not exist are greyed and do nothing.
    QVERIFY(!window->RouteCommand(Command::FilePrint));
    QVERIFY(!window->MenuAction(Command::FilePrint)->isEnabled());
    QVERIFY(!window->ToolbarButtonAt(3)->isEnabled());
    // A number that names no command is refused too.
    QVERIFY(!window->RouteCommand(Command(12345)));
  }

  // Pressing a button shows its help on the status line until release, and the click runs the
  // command. Once toolbarDialogPlace is set, a click reports the button's position instead of
  // running it.
  void toolbarButtonsRunTheirCommandOrGoToTheToolbarDialog() {
    QList<int> run;
    window->SetCommandHandler(Command::FileOpen, [&] { run << 12; return true; });
    QAbstractButton* open = window->ToolbarButtonAt(1);
    QVERIFY(open->isEnabled());
    QTest::mousePress(open, Qt::LeftButton);
    QCOMPARE(window->StatusText(), QString("Open a file"));  // help while held down
    QTest::mouseRelease(open, Qt::LeftButton);
    QVERIFY(!window->StatusHoldsMessage());
    QCOMPARE(run, QList<int>{12});

    QList<int> placed;
    window->toolbarDialogPlace = [&](int position) { placed << position; };
    open->click();
    QCOMPARE(placed, QList<int>{1});
    QCOMPARE(run, QList<int>{12});  // the command did not run
  }

  // A plain click on a page turns a page, and a Shift click goes to the prior or next filled card.
  // The last click at x = 261 falls between the left page's right edge, 259, and the right page's
  // left edge, 275.
  void clicksOnThePagesTurnThem() {
    QList<Command> run;
    for (Command command : {Command::ViewPriorPage, Command::ViewNextPage, Command::PrevFilledCard, Command::NextFilledCard})
      window->SetCommandHandler(command, [&run, command] { run << command; return true; });
    const Geometry& g = window->Layout();
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(g.LeftPageRect.left + 5, g.PageTop + 5));
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(g.RightPageRect.left + 5, g.PageTop + 5));
    QTest::mouseClick(View(), Qt::LeftButton, Qt::ShiftModifier, QPoint(g.LeftPageRect.left + 5, g.PageTop + 5));
    QTest::mouseClick(View(), Qt::LeftButton, Qt::ShiftModifier, QPoint(g.RightPageRect.left + 5, g.PageTop + 5));
    QTest::mouseClick(View(), Qt::LeftButton, {}, QPoint(g.LeftPageRect.right + 2, g.PageTop + 3));  // the gap: nothing
    QCOMPARE(run, (QList<Command>{Command::ViewPriorPage, Command::ViewNextPage, Command::PrevFilledCard,
                                  Command::NextFilledCard}));
  }

  void menuTextsSeparatorsAndKeys() {
    QStringList bar;
    for (QAction* popup : window->menuBar()->actions()) bar << popup->text();
    QCOMPARE(bar, (QStringList{"&File", "&Edit", "&Card", "&View", "Fo&rmat", "&Options", "&Help"}));
    auto items = [this](int popup) {
      QStringList texts;
      // Separators appear as "-" so the lists read like the menus.
      for (QAction* action : window->Popup(popup)->actions()) texts << (action->isSeparator() ? "-" : action->text());
      return texts;
    };
    QCOMPARE(items(FilePopup), (QStringList{"&New\tCtrl+N", "&Open\tCtrl+O", "-", "&Save\tCtrl+S", "Save &As...",
                                            "&Merge...\tCtrl+M", "-", "&Print...\tCtrl+P", "P&rinter setup...", "-",
                                            "Sor&t", "-", "E&xit\tAlt+F4"}));
    QCOMPARE(items(EditPopup), (QStringList{"&Undo\tAlt+BkSp", "-", "Cu&t\tShift+Del", "&Copy\tCtrl+Ins",
                                            "&Paste\tShift+Ins", "C&lear\tCtrl+Del", "Select &all\tCtrl+Enter", "-",
                                            "&Attachments...\tF4"}));
    QCOMPARE(items(CardPopup), (QStringList{"&Insert\tCtrl+I", "&Append\tCtrl+A", "D&uplicate", "De&lete\tCtrl+D", "-",
                                            "&Dial\tF5"}));
    QCOMPARE(items(ViewPopup), (QStringList{"&Contents\tF2", "&Expand\tCtrl +", "Co&llapse\tCtrl -", "-",
                                            "&Prior Page\tPgUp", "&Next Page\tPgDn", "&First Page\tCtrl+Home",
                                            "L&ast Page\tCtrl+End", "-", "&Goto...\tF6", "-", "&Search...\tF3"}));
    QCOMPARE(items(FormatPopup), (QStringList{"&Regular\tCtrl+R", "&Bold\tCtrl+B", "&Italic", "-", "&Left", "&Right",
                                              "&Center", "-", "&Font...\tCtrl+F", "-", "&Color..."}));
    QCOMPARE(items(OptionsPopup), (QStringList{"&Toolbar...\tF7", "&Preferences...\tF8", "&Information...\tF9", "-",
                                               "&Save settings on Exit", "-", "&Always on top"}));
    QCOMPARE(items(HelpPopup), (QStringList{"&Index", "&Search", "&Using Help", "-", "&About Quendry..."}));

    // Cut also answers Ctrl+X, besides the key shown in its text.
    QCOMPARE(window->MenuAction(Command::EditCut)->shortcuts(),
             (QList<QKeySequence>{QKeySequence("Shift+Del"), QKeySequence("Ctrl+X")}));
    QCOMPARE(window->MenuAction(Command::FileExit)->shortcuts(), QList<QKeySequence>{QKeySequence("Alt+F4")});
    // Ctrl + is bound to the keypad plus.
    QCOMPARE(window->MenuAction(Command::ViewExpand)->shortcuts().value(0),
             QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)));
    QCOMPARE(window->MenuAction(Command::NextFilledCard)->shortcuts(), QList<QKeySequence>{QKeySequence("Shift+PgDown")});
    // Regular and Left start checked.
    QVERIFY(window->MenuAction(Command::FormatRegular)->isChecked());
    QVERIFY(window->MenuAction(Command::FormatLeft)->isChecked());
  }

  void keysRunTheirCommands() {
    int runs = 0;
    window->SetCommandHandler(Command::ViewNextPage, [&] { return ++runs > 0; });
    // Keys reach commands only while the window is active, hence the wait. PageUp has no handler
    // set here.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_PageDown);
    QCOMPARE(runs, 1);
    QTest::keyClick(window.get(), Qt::Key_PageUp);  // no code for 34: nothing
    QCOMPARE(runs, 1);
  }

  // Hovering a popup's title shows that popup's help, or clears the line when the popup has none.
  // Hovering an item shows the item's help, and closing the menu clears it.
  void menuHelpOnTheStatusLine() {
    window->Popup(ViewPopup)->menuAction()->hover();
    QCOMPARE(window->StatusText(), QString("View cards commands"));
    window->Popup(CardPopup)->menuAction()->hover();  // the Card popup has none
    QVERIFY(!window->StatusHoldsMessage());
    window->Popup(FilePopup)->menuAction()->hover();
    QCOMPARE(window->StatusText(), QString("File manipulation commands"));
    window->MenuAction(Command::FileMerge)->hover();
    QCOMPARE(window->StatusText(), QString("Merge another Quendry file with current one"));
    window->MenuAction(Command::AlwaysOnTop)->hover();
    QVERIFY(!window->StatusHoldsMessage());
    window->MenuAction(Command::CardDial)->hover();
    emit window->Popup(CardPopup)->aboutToHide();  // the menu closes
    QVERIFY(!window->StatusHoldsMessage());
  }

  void statusLineBoxes() {
    window->ShowCharCount(42);
    window->ShowAttachmentCount(-1);  // redraws the remembered number
    QCOMPARE(View()->CharCount(), 42);
    QCOMPARE(View()->AttachmentCount(), 0);
    window->ShowAttachmentCount(3);
    // -1 keeps the last char count, 42.
    window->ShowCharCount(-1);
    QCOMPARE(View()->CharCount(), 42);
    QCOMPARE(View()->AttachmentCount(), 3);
    // The file-state text follows the state flags as they are read, and RO wins over * when both
    // are set.
    QCOMPARE(View()->FileStateText(), QString());
    state.FileModified = true;
    QCOMPARE(View()->FileStateText(), QString("*"));
    state.FileReadOnly = true;
    QCOMPARE(View()->FileStateText(), QString("RO"));
    // What the box shows is drawn: red on light grey.
    const Rect box = window->Layout().StateBox;
    // Grabs the drawn view and looks for any strongly red pixel inside the box.
    const QImage picture = View()->grab().toImage();
    bool red = false;
    for (int x = box.left; x < box.right; ++x)
      for (int y = box.top; y < box.bottom; ++y) red = red || (picture.pixelColor(x, y).red() > 200 && picture.pixelColor(x, y).green() < 80);
    QVERIFY(red);
  }

  // Cancel keeps the window open. Yes with no FileSave handler keeps it open as well. Yes with a
  // handler that reports success closes the window and empties the store.
  void closeWithUnsavedChanges() {
    state.FileModified = true;
    answers = {QMessageBox::Cancel};
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(TotalCardCount(store), 27 * 6);  // the cards stay
    QCOMPARE(boxes, QStringList{"Save changes for file 'UNTITLED.QDR'?"});

    answers = {QMessageBox::Yes};  // no save in this program yet: it cannot pretend to have saved
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());

    bool saved = false;
    // return saved = true both records the call and reports success.
    window->SetCommandHandler(Command::FileSave, [&] { return saved = true; });
    answers = {QMessageBox::Yes};
    QVERIFY(window->close());
    QVERIFY(saved);
    QCOMPARE(TotalCardCount(store), 0);
  }

  void closeWithoutChangesAsksNothing() {
    // FileExit closes at once when nothing is modified.
    QVERIFY(window->RouteCommand(Command::FileExit));
    QVERIFY(!window->isVisible());
    QVERIFY(boxes.isEmpty());
  }

  // Save settings starts checked; triggering the menu item and routing the command each flip the
  // setting and the check mark together.
  void saveSettingsOnExitFlipsWithItsCheckMark() {
    QVERIFY(window->MenuAction(Command::OptionsSaveSettings)->isChecked());
    window->MenuAction(Command::OptionsSaveSettings)->trigger();
    QVERIFY(!state.settings.SaveSettings);
    QVERIFY(!window->MenuAction(Command::OptionsSaveSettings)->isChecked());
    window->RouteCommand(Command::OptionsSaveSettings);
    QVERIFY(state.settings.SaveSettings);
    QVERIFY(window->MenuAction(Command::OptionsSaveSettings)->isChecked());
  }

  // Routing AlwaysOnTop twice sets and then clears the stay-on-top flag, and the window is still
  // shown after its flags change.
  void alwaysOnTop() {
    window->RouteCommand(Command::AlwaysOnTop);
    QVERIFY(state.settings.AlwaysOnTop);
    QVERIFY(window->MenuAction(Command::AlwaysOnTop)->isChecked());
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(window->isVisible());
    window->RouteCommand(Command::AlwaysOnTop);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
  }

  // Every menu command and accelerator needs a cmdN anchor in the bundled help index. The help
  // window's search must then narrow the topic list to the two titles that contain "all tabs".
  void helpIndexCoversEveryCommand() {
    QFile index(":/help/index.html");
    QVERIFY(index.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(index.readAll());
    for (const MenuCommand& item : MenuCommands())
      QVERIFY2(html.contains(QString("name=\"cmd%1\"").arg(CommandNumber(item.command))), item.text);
    for (const Accelerator& key : Accelerators()) {
      const int number = CommandNumber(key.command);
      QVERIFY2(html.contains(QString("name=\"cmd%1\"").arg(number)), qPrintable(QString::number(number)));
    }
    QVERIFY(window->RouteCommand(Command::HelpSearch));
    QWidget* help = nullptr;
    // The help window is found among the top-level widgets by its object name.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->objectName() == "HelpWindow") help = top;
    QVERIFY(help && help->isVisible());
    help->findChild<QLineEdit*>()->setText("all tabs");  // the search
    QStringList found;
    auto* topics = help->findChild<QListWidget*>();
    for (int i = 0; i < topics->count(); ++i)
      if (!topics->item(i)->isHidden()) found << topics->item(i)->text();
    QCOMPARE(found, (QStringList{"Collapse all tabs", "Expand all tabs"}));
    help->close();
  }

  void aboutBox() {
    QString version;
    QSize picture;
    // The answerer reads the version text (id 105) and the picture size (label 101), then closes
    // with button 104.
    SetDialogAnswerer([&](QDialog& d) {
      version = GetDlgItemText(&d, 105);
      picture = DlgItemAs<QLabel>(&d, 101)->pixmap().size();
      DlgItemAs<QAbstractButton>(&d, 104)->click();
      return d.result();
    });
    QVERIFY(window->RouteCommand(Command::HelpAbout));
    QCOMPARE(version, QString("Version v3.1, last compiled: Sat Aug 19 13:52:46 1995"));
    QCOMPARE(picture, QSize(300, 200));
  }

  // A '-' before the name sets read-only and, with no dot in the name, .QDR is added; this
  // command-line file wins over the last saved one.
  void startupFile() {
    QTemporaryDir dir;
    Settings settings;
    settings.AutoLoadLastFile = true;
    settings.LastSavedFile = dir.filePath("LAST.QDR").toStdString();
    // The command line wins over the last saved file.
    StartupFile file = ChooseStartupFile(ParseCommandLine({"+25", "-" + dir.filePath("CARDS").toStdString()}), settings);
    QCOMPARE(QString::fromStdString(file.name), dir.filePath("CARDS.QDR"));
    QVERIFY(file.readOnly);

    int opened = 0;
    state.CurrentFileName = "UNTITLED.QDR";
    // A missing file shows a box, keeps the name and read-only flag, and never calls the open
    // callback.
    QVERIFY(!OpenStartupFile(state, file, [&] { ++opened; }));
    QCOMPARE(boxes, QStringList{QString("Can not open '%1', file does not exists").arg(dir.filePath("CARDS.QDR"))});
    QCOMPARE(state.CurrentFileName, std::string("UNTITLED.QDR"));
    QVERIFY(!state.FileReadOnly);

    // Creating the file, even empty, is enough for OpenStartupFile to succeed and call the
    // callback once.
    QFile(dir.filePath("CARDS.QDR")).open(QIODevice::WriteOnly);
    QVERIFY(OpenStartupFile(state, file, [&] { ++opened; }));
    QCOMPARE(opened, 1);
    QCOMPARE(QString::fromStdString(state.CurrentFileName), dir.filePath("CARDS.QDR"));
    QVERIFY(state.FileReadOnly);

    // With an empty command line, AutoLoadLastFile alone decides whether the last saved file is
    // chosen.
    QCOMPARE(ChooseStartupFile(ParseCommandLine({}), settings).name, settings.LastSavedFile);
    settings.AutoLoadLastFile = false;
    QVERIFY(ChooseStartupFile(ParseCommandLine({}), settings).name.empty());
  }

  // A saved position is used only when it is not 0, 0 and lies inside the screen: (1, 767) fits
  // 1024 by 768, while left 1024 is past the right edge.
  void savedPositionOnlyInsideTheScreen() {
    Settings settings;
    QVERIFY(!UseSavedPosition(settings, 1024, 768));  // 0, 0: the desktop places it
    settings.WindowLeft = 1;
    settings.WindowTop = 767;
    QVERIFY(UseSavedPosition(settings, 1024, 768));
    settings.WindowLeft = 1024;
    QVERIFY(!UseSavedPosition(settings, 1024, 768));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
