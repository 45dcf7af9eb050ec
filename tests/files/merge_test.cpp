#include "files/merge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_bytes.h"
#include "files/native_file.h"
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

// Merging whole native files through the reader.
struct MergeFileTest : MergeTest {
  FileState state;

  // A native file of cards with these texts; cards whose text ends in '*' carry an attachment
  // and notes.
  std::string FileOf(const std::vector<std::pair<int, std::string>>& cards) {
    CardStore other;
    for (const auto& [tab, text] : cards) {
      Card* card = TabAppend(other, tab);
      SetCardText(*card, text);
      if (text.back() == '*') {
        card->Notes = "notes of " + text;
        card->AttachmentBlock.resize(1);
        card->AttachmentBlock[0].FileName[0] = 'f';
        card->Reserved19 = 19;
      }
    }
    FileState look;
    look.CardColor = RGB(255, 0, 0);
    look.settings.CardsPerPage = 1;
    TempFile file;
    EXPECT_TRUE(Reported(WriteCardFile(file.file, other, look, look.settings)));
    return file.Bytes();
  }
  bool MergeFile(const std::string& bytes) {
    ui.statuses.clear();
    TempFile file(bytes);
    return Reported(ReadCardFile(file.file, store, state, state.settings, true));
  }
};

TEST_F(MergeFileTest, CountsOnlyAddedCardsAndKeepsTheLook) {
  Add(0, "Ann");
  Add(1, "Bob");
  Card* carl = Add(2, "Carl*");
  carl->Notes = "old notes";
  carl->AttachmentBlock.resize(3);
  ui.mergeAnswers = {1, 3, 1};
  std::string file = FileOf({{0, "ann"}, {1, "BOB"}, {2, "carl*"}, {3, "Dora"}, {OtherTab, "42"}});
  ASSERT_TRUE(MergeFile(file));

  EXPECT_EQ(ui.statuses, std::vector<std::string>{"2 business card(s) have been merged"});
  EXPECT_EQ(Texts(0), std::vector<std::string>{"ann"});
  EXPECT_EQ(Texts(1), std::vector<std::string>{"Bob"});
  EXPECT_EQ(Texts(3), std::vector<std::string>{"Dora"});
  EXPECT_EQ(Texts(OtherTab), std::vector<std::string>{"42"});
  // The replaced card stays in its place and takes everything else from the file.
  EXPECT_EQ(carl, TabFirst(store, 2));
  EXPECT_EQ(CardText(*carl), "carl*");
  EXPECT_EQ(carl->Notes, "notes of carl*");
  EXPECT_EQ(carl->AttachmentCount(), 1);
  EXPECT_EQ(carl->Reserved19, 19u);
  EXPECT_EQ(carl->TabLetter, 'C');
  // The file's look is not taken; its header is the one last read.
  EXPECT_EQ(state.CardColor, RGB(255, 255, 255));
  EXPECT_EQ(state.settings.CardsPerPage, 3);
  EXPECT_EQ(state.Header.SavedCardColor, RGB(255, 0, 0));
}

// A skipped card's attachments and notes are read past, so the next card comes out whole.
TEST_F(MergeFileTest, SkippedCardsAreReadPast) {
  Add(0, "ann*");
  ui.mergeAnswers = {3};
  ASSERT_TRUE(MergeFile(FileOf({{0, "ANN*"}, {0, "amy*"}})));
  EXPECT_EQ(Texts(0), (std::vector<std::string>{"ann*", "amy*"}));
  EXPECT_EQ(TabNth(store, 0, 2)->Notes, "notes of amy*");
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"1 business card(s) have been merged"});
}

TEST_F(MergeFileTest, EveryReadAsksAfresh) {
  Add(0, "Ann");
  ui.mergeAnswers = {30, 30};
  std::string file = FileOf({{0, "ann"}});
  ASSERT_TRUE(MergeFile(file));
  ASSERT_TRUE(MergeFile(file));
  EXPECT_EQ(ui.mergeQuestions.size(), 2u);

  // Also an open in between starts afresh; a file with duplicates of its own meets them.
  store = CardStore();
  ui.mergeAnswers = {2};
  ASSERT_TRUE(MergeFile(FileOf({{0, "ann"}, {0, "ANN"}})));
  EXPECT_EQ(ui.mergeQuestions.size(), 3u);
  EXPECT_EQ(Texts(0), (std::vector<std::string>{"ANN", "ann"}));
}

TEST_F(MergeFileTest, DuplicatesByLastNameWhenThatFilingIsOn) {
  state.settings.LastNameSort = true;
  Add(18, "John Smith\r\nAcme");
  ui.mergeAnswers = {1};
  ASSERT_TRUE(MergeFile(FileOf({{12, "Mr. John Smith\r\nAcme"}})));
  EXPECT_EQ(Texts(18), std::vector<std::string>{"Mr. John Smith\r\nAcme"});
}

TEST_F(MergeFileTest, OldFilesAreRefused) {
  std::string file = FileOf({{0, "Ann"}});
  file[4] = 1;  // version 1
  EXPECT_FALSE(MergeFile(file));
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Please convert the file to new .QDR format before merging"});
  EXPECT_EQ(TotalCardCount(store), 0);
}

// A store that can take no more cards fails the merge instead of dropping cards unseen.
TEST_F(MergeFileTest, FullStoreFails) {
  for (int i = 0; i < kMaxCardsInTab; ++i) TabAppend(store, 1);
  EXPECT_FALSE(MergeFile(FileOf({{0, "Ann"}, {1, "Bob"}, {2, "Carl"}})));
  EXPECT_EQ(Texts(0), std::vector<std::string>{"Ann"});
  EXPECT_EQ(TabCount(store, 2), 0);
}

// The cards merged before a failure stay, so the store no longer matches any file on disk.
TEST_F(MergeFileTest, BrokenOffMergeCountsAsChangeOnlyWhenSomethingCame) {
  std::string file = FileOf({{0, "Ann"}, {1, "Bob"}});
  EXPECT_FALSE(MergeFile(file.substr(0, file.size() - 8)));
  EXPECT_EQ(Texts(0), std::vector<std::string>{"Ann"});
  EXPECT_TRUE(state.FileModified);

  state.FileModified = false;
  EXPECT_FALSE(MergeFile(file.substr(0, 100)));
  EXPECT_FALSE(state.FileModified);
}

}  // namespace
