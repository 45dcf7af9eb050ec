/*
 * Drives PrintEnvelopes and PrintLabels against a recording surface and progress, then compares
 * what each page received. The fixture fills a card store and builds a PrintJob from its settings
 * and page geometry. Page flattens one recorded page into position, text and font face, so whole
 * pages compare at once. Tests also check the surface's call sequence, the progress item names and
 * the message boxes the ui collects.
 */
#include <gtest/gtest.h>

#include "print/print_envelopes.h"
#include "recording_surface.h"
#include "recording_ui.h"
#include "store/card.h"

namespace {

using Texts = std::vector<std::string>;

struct EnvelopesTest : ::testing::Test {
  CardStore store;
  PrintSettings settings;
  RecordingSurface surface;
  RecordingProgress progress;
  RecordingUi ui;
  PageGeometry geometry;

  // contents -1 keeps every line of a card, and RangeTab limits the job to the cards of one tab.
  EnvelopesTest() {
    settings.mainFont = TestFont("Main", 10);
    settings.envelopeFont = TestFont("Envelope", 12);
    settings.contents = -1;
    settings.range = RangeTab;
  }
  void Add(int tab, const std::string& text) { SetCardText(*TabAppend(store, tab), text); }
  // Besides settings, store and geometry, the job carries tab 0, position 1, alignment 44, the
  // file name used in messages and a screen of 100 pixels per inch.
  PrintJob Job() { return PrintJob{settings, store, geometry, 0, 1, 44, "CARDS.QDR", 100}; }
  struct Placed {
    int x, y;
    std::string text, face;
    bool operator==(const Placed&) const = default;
  };
  // at() throws for a page the surface never recorded, which is why tests assert the page count
  // first.
  std::vector<Placed> Page(std::size_t n) {
    std::vector<Placed> placed;
    for (const auto& d : surface.pages.at(n)) placed.push_back({d.x, d.y, d.text, d.face});
    return placed;
  }
};

TEST_F(EnvelopesTest, ReturnAddressAtFromAndTheCardAtToOnePagePerCard) {
  SetReturnAddress(settings, "Ann Lee\r\n\r\nLyon");
  Add(0, "Bob Ray\r\n\r\n12 Elm St");
  Add(0, "Cy");
  Add(0, "Di");
  PrintEnvelopes(surface, progress, Job());
  ASSERT_EQ(surface.pages.size(), 3u);
  // The return address keeps its empty line and steps 12 units with the envelope font. The card's
  // empty line is dropped under the default options, and its lines step 10 with the main font.
  EXPECT_EQ(Page(0), (std::vector<Placed>{{50, -50, "Ann Lee", "Envelope"},
                                          {50, -62, "", "Envelope"},
                                          {50, -74, "Lyon", "Envelope"},
                                          {400, -200, "Bob Ray", "Main"},
                                          {400, -210, "12 Elm St", "Main"}}));
  EXPECT_EQ(Page(2).back(), (Placed{400, -200, "Di", "Main"}));
  EXPECT_EQ(Page(2).size(), 4u);
  EXPECT_EQ(surface.steps, (Texts{"StartDoc Envelope", "StartPage", "EndPage", "StartPage", "EndPage", "StartPage",
                                  "EndPage", "EndDoc"}));
  EXPECT_EQ(progress.items, (Texts{"Envelope A1", "Envelope A2", "Envelope A3"}));
}

TEST_F(EnvelopesTest, EmptyReturnAddressPrintsOnlyTheAddressee) {
  Add(0, "A\r\n\r\nB\r\nC\r\n\r\nD\r\nE");
  // With the default options the skipped empty lines don't count toward the four, as in the
  // SkipEmptyLines case of the line rules.
  settings.contents = 4;
  PrintEnvelopes(surface, progress, Job());
  EXPECT_EQ(surface.Texts(0), (Texts{"A", "B", "C", "D"}));
  for (const auto& placed : Page(0)) EXPECT_EQ(placed.face, "Main");
}

TEST_F(EnvelopesTest, PointsBeyondTheUnprintableStripCountFromThePaper) {
  // The default from point, 0.5 inch or 50 units, lies beyond this 25-unit strip and loses it,
  // giving 25. The to point, 10 units, lies inside the strip and keeps its value.
  geometry = {25, -25, 850, -1100};
  settings.toLeft = 0.1f;
  settings.toTop = 0.2f;
  const PagePoint from = EnvelopeFromPoint(settings, geometry);
  const PagePoint to = EnvelopeToPoint(settings, geometry);
  EXPECT_EQ(from.x, 25);
  EXPECT_EQ(from.y, -25);
  EXPECT_EQ(to.x, 10);
  EXPECT_EQ(to.y, -20);
}

TEST_F(EnvelopesTest, FailuresAndCancel) {
  Add(0, "a");
  Add(0, "b");
  // Only the second StartPage fails; the document is still ended and no AbortDoc is sent.
  surface.failStartPageAt = 2;
  PrintEnvelopes(surface, progress, Job());
  EXPECT_EQ(surface.steps, (Texts{"StartDoc Envelope", "StartPage", "EndPage", "StartPage", "EndDoc"}));
  EXPECT_EQ(ui.boxes, Texts{"Unable to start printing a new page"});

  surface = {};
  // progress isn't reset, so counting from the items already recorded puts the cancel on this
  // run's first card, whose page is still ended before the abort.
  progress.cancelAt = progress.items.size() + 1;
  PrintEnvelopes(surface, progress, Job());
  EXPECT_EQ(surface.steps, (Texts{"StartDoc Envelope", "StartPage", "EndPage", "AbortDoc"}));
}

TEST_F(EnvelopesTest, LabelsFillASheetFromTheNextLabelAndChangeSheets) {
  settings.labelColumns = 2;
  settings.labelRows = 3;
  settings.nextRow = 3;
  settings.nextColumn = 2;
  settings.labelLeft = 0.25f;
  settings.labelTop = 0.5f;
  settings.labelWidth = 2.5f;
  settings.labelHeight = 1.0f;
  settings.gapHorizontal = 0.125f;
  Add(0, "One\r\nfirst");
  Add(0, "Two");
  Add(0, "Three");
  PrintLabels(surface, progress, Job());
  ASSERT_EQ(surface.pages.size(), 2u);
  // Column 2 lies at 0.25 + 2.5 + 0.125 = 2.875 inches, cut to 287; row 3 lies at 0.5 + 2 × 1.0 =
  // 2.5 inches, or -250.
  EXPECT_EQ(Page(0), (std::vector<Placed>{{287, -250, "One", "Main"}, {287, -260, "first", "Main"}}));
  EXPECT_EQ(Page(1), (std::vector<Placed>{{25, -50, "Two", "Main"}, {287, -50, "Three", "Main"}}));
  EXPECT_EQ(surface.steps, (Texts{"StartDoc Label", "StartPage", "EndPage", "StartPage", "EndPage", "EndDoc"}));
  EXPECT_EQ(progress.items, (Texts{"Label A1", "Label A2", "Label A3"}));
  // The job leaves the next-label position in the settings unchanged.
  EXPECT_EQ(settings.nextRow, 3);
}

TEST_F(EnvelopesTest, DefaultLabelsPrintOnePerPageAndEndWithAnEmptyPage) {
  Add(0, "One");
  Add(0, "Two");
  PrintLabels(surface, progress, Job());
  ASSERT_EQ(surface.pages.size(), 3u);
  EXPECT_EQ(Page(0), (std::vector<Placed>{{0, 0, "One", "Main"}}));
  EXPECT_EQ(Page(1), (std::vector<Placed>{{0, 0, "Two", "Main"}}));
  EXPECT_TRUE(surface.pages[2].empty());

  // The current card alone: one label where the next one is, no sheet change.
  surface = {};
  settings.range = RangeCurrentCard;
  PrintLabels(surface, progress, Job());
  EXPECT_EQ(surface.pages.size(), 1u);
}

TEST(LabelPosition, InsideTheUnprintableStripKeepsItsValue) {
  const PageGeometry geometry{25, -25, 850, -1100};
  PrintSettings settings;
  settings.labelLeft = 0.1f;
  settings.labelTop = 0.1f;
  // Same rule as for envelope points: 10 units inside the strip stay, while 50 units beyond it
  // become 25.
  EXPECT_EQ(LabelPosition(settings, geometry, 1, 1).x, 10);
  EXPECT_EQ(LabelPosition(settings, geometry, 1, 1).y, -10);
  settings.labelLeft = 0.5f;
  settings.labelTop = 0.5f;
  EXPECT_EQ(LabelPosition(settings, geometry, 1, 1).x, 25);
  EXPECT_EQ(LabelPosition(settings, geometry, 1, 1).y, -25);
  // Float fields summed as they are: 0.7 + 0.1 is just under 0.8 and cuts to 79.
  settings.labelLeft = 0.1f;
  settings.labelWidth = 0.7f;
  EXPECT_EQ(LabelPosition(settings, PageGeometry{}, 2, 1).x, 79);
}

}  // namespace
