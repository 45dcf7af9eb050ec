/*
 * Tests the look of the cards: the mapping between the stored LogFont record and a QFont, the
 * Format menu's check marks, the style and alignment commands, the font and colour choosers, the
 * custom colour list, and how a saved file carries the look. The harness's files queues give each
 * dialog its answer in order, and std::nullopt means Cancel. Marks reads which Format items are
 * checked, by command number. Colours are kept as packed integers and converted with ColorOf and
 * RgbOf.
 */
#include <cstring>

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include "view/card_format.h"
#include "view/notebook_harness.h"

namespace {

// Builds a LogFont with only the face, height, weight and slant set. At most sizeof - 1 bytes are
// copied, so the last byte of FaceName is never written.
LogFont Font(const char* face, int height, int weight, bool italic = false) {
  LogFont font;
  font.Height = static_cast<std::int16_t>(height);
  font.Weight = static_cast<std::int16_t>(weight);
  font.Italic = italic ? 1 : 0;
  std::strncpy(font.FaceName, face, sizeof font.FaceName - 1);
  return font;
}

// Compares every byte of the two records, so a field that a QFont has no place for still counts.
bool Same(const LogFont& a, const LogFont& b) { return std::memcmp(&a, &b, sizeof(LogFont)) == 0; }

QByteArray Bytes(const QString& path) {
  QFile file(path);
  // An unreadable file gives empty bytes, so a later comparison fails instead of the test
  // stopping.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class CardFormatTest : public QObject {
  Q_OBJECT

  NotebookHarness h;
  QTemporaryDir dir;

  QString Path(const char* name) const { return dir.filePath(name); }
  // The Format menu's items that carry a check mark, by number.
  QList<int> Marks() const {
    QList<int> marks;
    // As the tests below show, the numbers are 41 Regular, 42 Bold, 43 Italic, 44 Left, 45 Right
    // and 46 Center.
    for (Command command : {Command::FormatRegular, Command::FormatBold, Command::FormatItalic, Command::FormatLeft,
                            Command::FormatRight, Command::FormatCenter})
      if (h.window->MenuAction(command)->isChecked()) marks << CommandNumber(command);
    return marks;
  }
  void SetFont(const LogFont& font) { SetCardFont(*h.notebook, font); }

 private slots:
  void init() { h.Start(); }
  void cleanup() { h.Stop(); }

  void startsRegularLeftInTheBuiltInFont() {
    QCOMPARE(Marks(), (QList<int>{41, 44}));
    // The built-in font is 11 pixels high, on a white card.
    QCOMPARE(h.Slot(0)->font().pixelSize(), 11);
    QCOMPARE(h.Slot(0)->palette().color(QPalette::Base), QColor(Qt::white));
    for (Command command : {Command::FormatRegular, Command::FormatBold, Command::FormatItalic, Command::FormatLeft,
                            Command::FormatRight, Command::FormatCenter, Command::FormatFont, Command::FormatColor})
      QVERIFY(h.window->CommandAvailable(command));
  }

  void recordAndFontMeanTheSame() {
    // Every field a font holds comes back; the others are kept from the record.
    LogFont odd = Font("DejaVu Serif", -17, 600, true);
    odd.Width = 2;
    odd.Escapement = 3;
    odd.Orientation = 4;
    odd.Underline = 1;
    odd.StrikeOut = 1;
    odd.CharSet = 0x31;
    odd.OutPrecision = 3;
    odd.ClipPrecision = 2;
    odd.Quality = 1;
    odd.PitchAndFamily = 0x22;
    const QFont font = CardFontOf(odd);
    // A negative Height is the letters' pixel height, so -17 gives 17 pixels.
    QCOMPARE(font.pixelSize(), 17);
    QCOMPARE(font.weight(), QFont::Weight(600));
    QVERIFY(font.italic() && font.underline() && font.strikeOut());
    // LogFontOf fills the fields a QFont cannot hold from odd, so the full round trip compares
    // equal.
    QVERIFY(Same(LogFontOf(font, odd), odd));

    // A positive height is the character cell: the letters are no taller than it.
    QVERIFY(QFontMetrics(CardFontOf(Font("DejaVu Sans", 20, 400))).height() <= 20);
    // An empty face is the desktop's fixed font, which can be made bold like any other.
    QCOMPARE(CardFontOf(LogFont{}).family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    SetFont(LogFont{});
    h.Run(Command::FormatBold);
    // Bold on the fixed font sets weight 700 and writes the resolved family, as QFontInfo reports
    // it, into FaceName.
    QCOMPARE(h.state.CardFont.Weight, std::int16_t(700));
    QCOMPARE(QString(h.state.CardFont.FaceName), QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family());
    QCOMPARE(Marks(), (QList<int>{42, 44}));

    // Colours keep red in the low byte: 0x00302010 is red 0x10, green 0x20, blue 0x30.
    QCOMPARE(ColorOf(0x00302010), QColor(0x10, 0x20, 0x30));
    QCOMPARE(RgbOf(QColor(0x10, 0x20, 0x30)), 0x00302010u);
  }

  void regularBoldAndItalic() {
    SetFont(Font("DejaVu Sans", -11, 800));
    // Weight 800 counts as bold for the mark.
    QCOMPARE(Marks(), (QList<int>{42, 44}));
    h.Run(Command::FormatBold);  // already bolder than bold
    QCOMPARE(h.state.CardFont.Weight, std::int16_t(800));
    QCOMPARE(Marks(), (QList<int>{42, 44}));
    h.Run(Command::FormatItalic);
    h.Run(Command::FormatRegular);
    QCOMPARE(h.state.CardFont.Weight, std::int16_t(400));
    QVERIFY(h.state.CardFont.Italic);  // Regular keeps the slant
    QCOMPARE(Marks(), (QList<int>{41, 43, 44}));
    QVERIFY(h.Slot(3)->font().italic());
    QCOMPARE(h.Slot(3)->font().weight(), QFont::Normal);
    const LogFont before = h.state.CardFont;
    h.Run(Command::FormatItalic);
    h.Run(Command::FormatItalic);
    // Italic twice turns the slant off and back on, leaving the record byte for byte as it was.
    QVERIFY(Same(h.state.CardFont, before));
    h.Run(Command::FormatRegular);  // Regular again: the menu's own flip of its mark is undone
    QCOMPARE(Marks(), (QList<int>{41, 43, 44}));
  }

  void alignmentReloadsTheCardsOnlyWhenItChanges() {
    h.SetText(0, 2, "Bob Brown");
    h.Slot(1)->setFocus();
    QTest::keyClicks(h.Slot(1), "!");
    QVERIFY(h.Slot(1)->document()->isUndoAvailable());
    h.Run(Command::FormatLeft);  // already left: the windows keep what they hold, the undo step included
    QVERIFY(h.Slot(1)->document()->isUndoAvailable());
    QCOMPARE(Marks(), (QList<int>{41, 44}));

    h.Run(Command::FormatCenter);
    QCOMPARE(CurrentAlignment(*h.notebook), int(AlignCenter));
    QCOMPARE(h.state.CardAlignment, int(AlignCenter));
    QCOMPARE(Marks(), (QList<int>{41, 46}));
    // The reload keeps the typed ! in the card but clears its undo history.
    QCOMPARE(h.Slot(1)->toPlainText(), QString("!Bob Brown"));
    QVERIFY(!h.Slot(1)->document()->isUndoAvailable());
    QVERIFY(h.Slot(1)->hasFocus());
    for (int slot = 0; slot < kSlotCount; ++slot)
      QCOMPARE(h.Slot(slot)->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    h.Run(Command::FormatRight);
    QCOMPARE(Marks(), (QList<int>{41, 45}));
    QCOMPARE(h.Slot(4)->document()->defaultTextOption().alignment(), Qt::AlignRight);
  }

  void fontAndColorChoosers() {
    h.Slot(2)->setFocus();
    // One cancelled answer each for the font chooser and then the colour chooser.
    h.files.fonts.push_back(std::nullopt);
    h.files.colors.push_back(std::nullopt);
    const LogFont before = h.state.CardFont;
    h.Run(Command::FormatFont);
    h.Run(Command::FormatColor);
    QVERIFY(Same(h.state.CardFont, before));  // cancelled: nothing changes
    // Defaults are a white card and black text.
    QCOMPARE(h.state.CardColor, RGB(255, 255, 255));
    QCOMPARE(h.state.TextColor, RGB(0, 0, 0));

    QFont chosen(QStringLiteral("DejaVu Serif"));
    chosen.setPixelSize(15);
    chosen.setWeight(QFont::Bold);
    chosen.setUnderline(true);
    h.files.fonts.push_back(FontChoice{chosen, QColor(0, 0, 128)});
    h.window->activateWindow();
    h.Run(Command::FormatFont);
    QCOMPARE(QString(h.state.CardFont.FaceName), QString("DejaVu Serif"));
    // The chosen 15-pixel size is stored as height -15, the negative letter height, and the
    // dialog's colour becomes the text colour.
    QCOMPARE(h.state.CardFont.Height, std::int16_t(-15));
    QVERIFY(h.state.CardFont.Underline);
    QCOMPARE(h.state.TextColor, RGB(0, 0, 128));
    QCOMPARE(Marks(), (QList<int>{42, 44}));
    QCOMPARE(h.Slot(5)->font().pixelSize(), 15);
    QCOMPARE(h.Slot(5)->palette().color(QPalette::Text), QColor(0, 0, 128));
    QVERIFY(h.Slot(2)->hasFocus());

    h.files.colors.push_back(QColor(255, 255, 192));
    h.Run(Command::FormatColor);
    QCOMPARE(h.state.CardColor, RGB(255, 255, 192));
    QCOMPARE(h.Slot(0)->palette().color(QPalette::Base), QColor(255, 255, 192));
    QVERIFY(h.Slot(2)->hasFocus());
  }

  void customColorsKeepTheCardColorsOfTheRun() {
    // Queues the colour answer and runs Format Color, so each call chooses one card colour.
    const auto choose = [this](std::uint32_t rgb) {
      h.files.colors.push_back(ColorOf(rgb));
      h.Run(Command::FormatColor);
    };
    QCOMPARE(h.state.CustomColors[0], 0u);  // all black at start
    choose(RGB(1, 1, 1));  // offered with white, the colour in use
    choose(RGB(2, 2, 2));
    choose(RGB(1, 1, 1));
    choose(RGB(3, 3, 3));  // offered with 1: it moves to the front, not twice in the list
    // Each choice puts the colour that was in use at the front of the list. White, then 1, then 2,
    // then 1 again, moved up without a duplicate, give 1, 2, white, and the fourth entry stays
    // zero.
    QCOMPARE(h.state.CustomColors[0], RGB(1, 1, 1));
    QCOMPARE(h.state.CustomColors[1], RGB(2, 2, 2));
    QCOMPARE(h.state.CustomColors[2], RGB(255, 255, 255));
    QCOMPARE(h.state.CustomColors[3], 0u);
  }

  void theFileCarriesTheLook() {
    LogFont odd = Font("DejaVu Serif", -13, 700, true);
    odd.Width = 5;
    odd.CharSet = 0x31;
    SetFont(odd);
    h.state.TextColor = RGB(0, 0, 128);
    h.state.CardColor = RGB(255, 255, 192);
    h.Run(Command::FormatCenter);
    // The file goes into a temporary directory, so the run leaves no files behind.
    h.files.files.push_back(FileDialogAnswer{Path("LOOK.QDR")});
    QVERIFY(h.Run(Command::FileSaveAs));

    // New keeps the look; opening brings the file's look back, marks included.
    QVERIFY(h.Run(Command::FileNew));
    QCOMPARE(CurrentAlignment(*h.notebook), int(AlignCenter));
    // Every part of the look is changed before opening, so each check below has to come from the
    // file.
    h.Run(Command::FormatLeft);
    h.Run(Command::FormatRegular);
    h.Run(Command::FormatItalic);
    h.files.colors.push_back(QColor(Qt::white));
    h.Run(Command::FormatColor);
    h.files.files.push_back(FileDialogAnswer{Path("LOOK.QDR")});
    h.Run(Command::FileOpen);
    QVERIFY(Same(h.state.CardFont, odd));
    QCOMPARE(h.state.CardColor, RGB(255, 255, 192));
    QCOMPARE(h.state.TextColor, RGB(0, 0, 128));
    // Bold, Italic and Center come back from the file's weight 700, slant and alignment.
    QCOMPARE(Marks(), (QList<int>{42, 43, 46}));
    QCOMPARE(h.Slot(0)->palette().color(QPalette::Base), QColor(255, 255, 192));
    QVERIFY(h.Slot(0)->font().italic());

    // Saved again, every look field is as it was read.
    h.files.files.push_back(FileDialogAnswer{Path("AGAIN.QDR")});
    QVERIFY(h.Run(Command::FileSaveAs));
    const QByteArray first = Bytes(Path("LOOK.QDR")), again = Bytes(Path("AGAIN.QDR"));
    // Only the bytes from offset 28 to 89 are compared, not the rest of the two files.
    QCOMPARE(again.mid(28, 92 - 28 - 2), first.mid(28, 92 - 28 - 2));

    // The desktop's fixed font travels as 50 zero bytes and comes back as that font.
    SetFont(LogFont{});
    h.files.files.push_back(FileDialogAnswer{Path("FIXED.QDR")});
    QVERIFY(h.Run(Command::FileSaveAs));
    QCOMPARE(Bytes(Path("FIXED.QDR")).mid(36, 50), QByteArray(50, '\0'));
    // A different font is set first, so it is the opened file, not the setting just made, that
    // must bring the fixed font back.
    SetFont(odd);
    h.files.files.push_back(FileDialogAnswer{Path("FIXED.QDR")});
    h.Run(Command::FileOpen);
    QVERIFY(Same(h.state.CardFont, LogFont{}));
    QCOMPARE(h.Slot(0)->font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());

    // Merging leaves the look in force alone.
    h.Run(Command::FormatLeft);
    h.files.files.push_back(FileDialogAnswer{Path("LOOK.QDR")});
    h.Run(Command::FileMerge);
    // Left stays in force after merging a file that was saved centred.
    QCOMPARE(CurrentAlignment(*h.notebook), int(AlignLeft));
  }
};

QTEST_MAIN(CardFormatTest)
#include "card_format_test.moc"
