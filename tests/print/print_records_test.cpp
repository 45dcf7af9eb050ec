/*
 * Exercises PrintRecords and the ComputeRecordArea and PrintFont helpers behind it. PrintRecords
 * lays the cards of a tab, one card or the whole file down a page, one line per main-font height.
 * Tests read line positions, alignment and fonts off the recording surface. They also check the
 * document call sequence, the progress items and the message box for each failure.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "print/print_records.h"
#include "recording_surface.h"
#include "recording_ui.h"
#include "store/card.h"

namespace {

using Texts = std::vector<std::string>;

// A store, settings whose main font is 10 hundredths of an inch high (screen at 100 pixels
// per inch), and a letter sheet without unprintable strips: the record area runs from
// (75, -75) to (775, -1025).
struct RecordsTest : ::testing::Test {
  CardStore store;
  PrintSettings settings;
  RecordingSurface surface;
  RecordingProgress progress;
  RecordingUi ui;

  // Options 0 turns every option off, so empty lines print and neither notes nor attachments
  // follow.
  RecordsTest() {
    settings.mainFont = TestFont("Main", 10);
    settings.options = 0;
    settings.contents = -1;
    settings.range = RangeTab;
  }
  Card& Add(int tab, const std::string& text) {
    Card* card = TabAppend(store, tab);
    SetCardText(*card, text);
    return *card;
  }
  // Alignment 44 prints left; 46 and 45 take effect only with RetainAlignment.
  void Print(int tab = 0, int position = 1, int alignment = 44) {
    PrintRecords(surface, progress, PrintJob{settings, store, {}, tab, position, alignment, "CARDS.QDR", 100});
  }
  Texts Steps(std::initializer_list<const char*> steps) { return Texts(steps.begin(), steps.end()); }
};

// Carol sits in tab 1 and is left out.
TEST_F(RecordsTest, CardsFollowEachOtherTwoEmptyLinesApart) {
  Add(0, "Alice\r\nSmith");
  Add(0, "Bob");
  Add(1, "Carol");
  Print();
  ASSERT_EQ(surface.pages.size(), 1u);
  const auto& page = surface.pages[0];
  ASSERT_EQ(surface.Texts(0), (Texts{"Alice", "Smith", "Bob"}));
  EXPECT_EQ(page[0].y, -75);
  EXPECT_EQ(page[1].y, -85);
  // Smith sits at -85, then two 10-unit empty lines at -95 and -105 put Bob at -115.
  EXPECT_EQ(page[2].y, -115);
  EXPECT_EQ(page[0].x, 75);
  EXPECT_EQ(page[0].right, 775);
  EXPECT_EQ(page[0].align, TextAlign::Left);
  EXPECT_EQ(page[0].face, "Main");
  EXPECT_EQ(surface.steps, Steps({"StartDoc Record", "StartPage", "EndPage", "EndDoc"}));
  EXPECT_EQ(progress.items, (Texts{"Card A1", "Card A2"}));
  EXPECT_FALSE(progress.open);
}

// Each card begins a page, and the break after the last card leaves an empty third page.
TEST_F(RecordsTest, StartFromNewPageLeavesAFinalEmptyPage) {
  Add(0, "Alice");
  Add(0, "Bob");
  settings.options = StartFromNewPage;
  Print();
  ASSERT_EQ(surface.pages.size(), 3u);
  EXPECT_EQ(surface.Texts(0), Texts{"Alice"});
  EXPECT_EQ(surface.Texts(1), Texts{"Bob"});
  EXPECT_EQ(surface.pages[1][0].y, -75);
  EXPECT_TRUE(surface.pages[2].empty());

  // The current card alone never starts a page of its own.
  surface = {};
  settings.range = RangeCurrentCard;
  Print(0, 2);
  ASSERT_EQ(surface.pages.size(), 1u);
  EXPECT_EQ(surface.Texts(0), Texts{"Bob"});
}

// Tab 3 has no cards, yet one page is still started and ended.
TEST_F(RecordsTest, EmptyTabPrintsOneEmptyPageAndAnEmptyPlaceNothing) {
  Print(3);
  ASSERT_EQ(surface.pages.size(), 1u);
  EXPECT_TRUE(surface.pages[0].empty());
  EXPECT_EQ(surface.steps.back(), "EndDoc");

  surface = {};
  settings.range = RangeCurrentCard;
  Print(3, 1);
  ASSERT_EQ(surface.pages.size(), 1u);
  EXPECT_TRUE(surface.pages[0].empty());
}

TEST_F(RecordsTest, LongCardContinuesAtTheTopOfTheNextPage) {
  std::string text;
  for (int i = 1; i <= 120; ++i) text += std::to_string(i) + "\r\n";
  Add(0, text);
  Print();
  ASSERT_EQ(surface.pages.size(), 2u);
  ASSERT_EQ(surface.pages[0].size(), 95u);  // (1025 - 75) / 10 lines
  // The 95th line sits at -75 - 94 × 10 = -1015; a 96th, starting at -1025, would run past the
  // bottom of the area.
  EXPECT_EQ(surface.pages[0].back().y, -1015);
  EXPECT_EQ(surface.pages[1][0].text, "96");
  EXPECT_EQ(surface.pages[1][0].y, -75);
  // 120 lines in all; the final CRLF adds no line.
  EXPECT_EQ(surface.pages[1].size(), 25u);
}

TEST_F(RecordsTest, RetainAlignmentFollowsTheCards) {
  Add(0, "Alice");
  Print(0, 1, 46);
  EXPECT_EQ(surface.pages[0][0].align, TextAlign::Left);
  surface = {};
  settings.options = RetainAlignment;
  Print(0, 1, 46);
  EXPECT_EQ(surface.pages[0][0].align, TextAlign::Center);
  // Centered text still spans the full area from left to right.
  EXPECT_EQ(surface.pages[0][0].x, 75);
  EXPECT_EQ(surface.pages[0][0].right, 775);
  surface = {};
  Print(0, 1, 45);
  EXPECT_EQ(surface.pages[0][0].align, TextAlign::Right);
}

TEST_F(RecordsTest, NotesAndAttachmentsFollowTheCardAfterAnEmptyLine) {
  Card& card = Add(0, "Alice");
  card.Notes = "Call & write\r\n\r\nlater";
  Attachment plan;
  std::strcpy(plan.FileName, "C:\\DOCS\\PLAN.TXT");
  std::strcpy(plan.Description, "Plan");
  card.AttachmentBlock.push_back(plan);
  Add(0, "Bob");
  settings.options = PrintNotes | PrintAttachments | RetainAlignment;
  Print(0, 1, 45);
  const auto& page = surface.pages[0];
  ASSERT_EQ(surface.Texts(0), (Texts{"Alice", "Call & write", "", "later", "PLAN.TXT\tPlan", "Bob"}));
  EXPECT_EQ(page[1].y, -95);
  EXPECT_EQ(page[1].align, TextAlign::Left);  // notes are always left aligned
  // Notes begin at -95 after an empty line, and "later" sits at -115. After another empty line,
  // the attachment at -135 shows only the file name past its last backslash, a tab and the
  // description.
  EXPECT_EQ(page[4].y, -135);
  EXPECT_TRUE(page[4].tabs);
  // Two empty lines after the attachment, as between any cards, put Bob at -165.
  EXPECT_EQ(page[5].y, -165);
}

TEST_F(RecordsTest, WholeFileRunsThroughTheTabsInOrder) {
  Add(26, "x");
  Add(26, "y");
  Add(26, "z");
  Add(2, "c");
  settings.range = RangeFile;
  Print();
  // Tabs print in index order; tab 26 is named by the character that follows Z.
  EXPECT_EQ(progress.items, (Texts{"Card C1", "Card [1", "Card [2", "Card [3"}));
  EXPECT_EQ(surface.Texts(0), (Texts{"c", "x", "y", "z"}));
}

TEST_F(RecordsTest, CancelStopsAfterTheCardInProgressAndAbortsTheDocument) {
  Add(0, "a");
  Add(5, "b");
  Add(9, "c");
  settings.range = RangeFile;
  progress.cancelAt = 2;
  Print();
  EXPECT_EQ(progress.items, (Texts{"Card A1", "Card F1"}));
  // With the cancel on the second item, no further card is reported and the document is aborted
  // without ending its page.
  EXPECT_EQ(surface.steps, Steps({"StartDoc Record", "StartPage", "AbortDoc"}));
  EXPECT_FALSE(progress.open);
}

TEST_F(RecordsTest, FailuresShowTheirMessages) {
  Add(0, "a");
  progress.canOpen = false;
  Print();
  // When the progress window fails to open, the job stops before the surface is touched.
  EXPECT_TRUE(surface.steps.empty());

  progress.canOpen = true;
  surface.failStartDoc = true;
  Print();
  // A failed StartDoc sends nothing more to the surface and still closes progress.
  EXPECT_EQ(surface.steps, Steps({"StartDoc Record"}));
  EXPECT_FALSE(progress.open);

  surface = {};
  surface.failStartPageAt = 1;
  Print();
  EXPECT_EQ(surface.steps, Steps({"StartDoc Record", "StartPage", "EndDoc"}));

  // A page change that fails stops the job, which still ends the document.
  surface = {};
  surface.failEndPageAt = 1;
  settings.options = StartFromNewPage;
  // A second card forces the page change that fails.
  Add(0, "b");
  Print();
  EXPECT_EQ(surface.steps, Steps({"StartDoc Record", "StartPage", "EndPage", "EndDoc"}));
  EXPECT_EQ(progress.items.back(), "Card A1");

  EXPECT_EQ(ui.boxes, (Texts{"Unable to print file 'CARDS.QDR'", "Unable to start printing the document",
                             "Unable to start printing a new page", "Unable to end printing current page"}));
}

TEST(RecordArea, MarginsBeyondAndInsideTheUnprintableStrips) {
  const PageGeometry letter{25, -25, 850, -1100};
  PrintSettings settings;
  RecordArea area = ComputeRecordArea(settings, letter, 800, 1050);
  EXPECT_EQ(area.left, 50);
  EXPECT_EQ(area.top, -50);
  EXPECT_EQ(area.right, 750);
  EXPECT_EQ(area.bottom, -1000);

  settings.marginLeft = settings.marginTop = settings.marginRight = settings.marginBottom = 0.1f;
  area = ComputeRecordArea(settings, letter, 800, 1050);
  EXPECT_EQ(area.left, 10);
  EXPECT_EQ(area.top, -10);
  EXPECT_EQ(area.right, 825);
  EXPECT_EQ(area.bottom, -1075);
}

TEST(PrintFont, ScreenPixelsBecomeHundredthsOfAnInch) {
  EXPECT_EQ(PrintFont(TestFont("F", -16), 96).Height, -16);  // 1600 / 96 = 16.67, cut toward zero
  EXPECT_EQ(PrintFont(TestFont("F", 24), 120).Height, 20);
  EXPECT_EQ(PrintFont(TestFont("F", -16), 96).FaceName, std::string("F"));
}

}  // namespace
