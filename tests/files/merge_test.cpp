#include "files/merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_ui.h"
#include "store/collation.h"

namespace {

struct MergeTest : ::testing::Test {
  RecordingUi ui;
  CardStore store;
  MergeState merge;

  void SetUp() override { SetCollationLocale("en_US"); }
  void TearDown() override { SetCollationLocale({}); }

  Card* Add(int tab, const char* text) {
    Card* card = TabAppend(store, tab);
    SetCardText(*card, text);
    return card;
  }
  // Merges one card the way the reader does: the target takes the incoming text.
  MergeTarget Merge(const char* text) {
    MergeTarget target = FindMergeTarget(store, text, merge);
    if (target.card) SetCardText(*target.card, text);
    return target;
  }
  std::vector<std::string> Texts(int tab) {
    std::vector<std::string> texts;
    for (Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c)) texts.push_back(CardText(*c));
    return texts;
  }
};

TEST_F(MergeTest, NewCardsGoToTheEndOfTheirTabWithoutAQuestion) {
  Add(18, "Sam");
  Merge("smith\r\n555-1234");
  Merge("smith\r\n555-9999");  // same first line, other number: not a duplicate
  Merge("");
  EXPECT_EQ(Texts(18), (std::vector<std::string>{"Sam", "smith\r\n555-1234", "smith\r\n555-9999"}));
  EXPECT_EQ(Texts(OtherTab), std::vector<std::string>{""});
  EXPECT_TRUE(ui.mergeQuestions.empty());
}

TEST_F(MergeTest, AnswersToDuplicates) {
  Add(18, "Sam");
  Add(18, "Sue");
  Card* smith = Add(18, "Smith");
  Add(18, "Stan");

  ui.mergeAnswers = {1, 2, 3};
  MergeTarget replaced = Merge("  \r\nSMITH");  // leading blanks count: not a duplicate
  EXPECT_FALSE(replaced.skip);
  EXPECT_TRUE(ui.mergeQuestions.empty());

  replaced = Merge("SMITH");
  EXPECT_EQ(replaced.card, smith);
  EXPECT_EQ(ui.mergeQuestions, std::vector<std::string>{"SMITH"});

  MergeTarget added = Merge("smith");  // "Add new": before the duplicate, which moves to fourth
  EXPECT_EQ(added.card, TabNth(store, 18, 3));
  EXPECT_EQ(smith->Number, 4);

  MergeTarget skipped = Merge("Smith");
  EXPECT_TRUE(skipped.skip);
  EXPECT_EQ(skipped.card, nullptr);
  EXPECT_EQ(Texts(18), (std::vector<std::string>{"Sam", "Sue", "smith", "SMITH", "Stan", "  \r\nSMITH"}));
  EXPECT_EQ(merge.MergeChoice, 3);
}

TEST_F(MergeTest, AnswerForAllIsNotAskedAgain) {
  Add(0, "Ann");
  Add(1, "Bob");
  ui.mergeAnswers = {30};
  EXPECT_TRUE(Merge("ann").skip);
  EXPECT_TRUE(Merge("BOB").skip);
  EXPECT_FALSE(Merge("Carl").skip);
  EXPECT_EQ(ui.mergeQuestions.size(), 1u);
  EXPECT_EQ(Texts(2), std::vector<std::string>{"Carl"});
}

TEST_F(MergeTest, BlankCardsAreDuplicatesOfEachOther) {
  Add(OtherTab, "");
  Add(OtherTab, "");
  ui.mergeAnswers = {2, 10};
  Merge("");
  Merge("");
  EXPECT_EQ(TabCount(store, OtherTab), 3);
  EXPECT_EQ(ui.mergeQuestions, (std::vector<std::string>{"", ""}));
}

TEST_F(MergeTest, ByLastNameDuplicatesCompareFromTheKeyOn) {
  merge.lastNameSort = true;
  Card* smith = Add(18, "John Smith\r\nAcme");
  ui.mergeAnswers = {1};
  EXPECT_EQ(Merge("Mr. John Smith\r\nACME").card, smith);
  EXPECT_EQ(ui.mergeQuestions, std::vector<std::string>{"Mr. John Smith"});
}

// With no answer to be had (no dialog), the walk goes on and the card is added.
TEST_F(MergeTest, NoAnswerLooksFurther) {
  Add(0, "Ann");
  ui.mergeAnswers = {0};
  MergeTarget target = Merge("ANN");
  EXPECT_EQ(target.card, TabNth(store, 0, 2));
  EXPECT_EQ(merge.MergeChoice, 0);
}

TEST_F(MergeTest, NoRoomIsNotASkip) {
  for (int i = 0; i < kMaxCardsInTab; ++i) Add(0, "");
  MergeTarget target = Merge("Ann");
  EXPECT_EQ(target.card, nullptr);
  EXPECT_FALSE(target.skip);
}

}  // namespace
