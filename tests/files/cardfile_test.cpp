/*
 * Tests reading and writing Cardfile files against the card store. CrdFile builds input bytes by
 * hand, and the fixture writes them to a temporary file for ImportCardfile or reads back what
 * ExportCardfile wrote. RecordingUi keeps the status lines and message boxes each call shows.
 * ExchangeOptions chooses what the exported index line holds and whether an imported index line
 * stays as the card's first line.
 */
#include "files/cardfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_bytes.h"
#include "recording_ui.h"

namespace {

// One card for CrdFile: its index line, its text, and whether it is a picture card, which gets a
// block of another form in place of the text.
struct CrdCard {
  std::string index;
  std::string text;
  bool picture = false;
};

// A Cardfile file with the cards' data blocks after the index, in order.
std::string CrdFile(const std::vector<CrdCard>& cards) {
  std::string index = "MGC" + Word(static_cast<unsigned>(cards.size()));
  std::string data;
  // The header is 3 signature bytes and a 2-byte count. Each index entry is 52 bytes: 6 zero
  // bytes, a 4-byte offset, one zero byte and 41 bytes of index line. With two cards the first
  // block therefore begins at 5 + 52 * 2 = 109.
  unsigned offset = 5 + 52 * static_cast<unsigned>(cards.size());
  for (const CrdCard& card : cards) {
    std::string block = card.picture ? Word(6) + Zeros(6) + Word(0) + Zeros(2) : Word(0) + Word(static_cast<unsigned>(card.text.size())) + card.text;
    // The index line is padded with zeros to 41 bytes, so a test's index line must be no longer
    // than that.
    index += Zeros(6) + Dword(offset + static_cast<unsigned>(data.size())) + Zeros(1) + card.index + Zeros(41 - card.index.size());
    data += block;
  }
  return index + data;
}

struct CardfileTest : ::testing::Test {
  RecordingUi ui;
  CardStore store;
  ExchangeOptions settings;

  Card* Add(int tab, const char* text) {
    Card* card = TabAppend(store, tab);
    SetCardText(*card, text);
    return card;
  }
  bool Import(const std::string& bytes) {
    TempFile file(bytes);
    return Reported(ImportCardfile(file.file, store, settings));
  }
  std::string Export() {
    TempFile file;
    EXPECT_TRUE(Reported(ExportCardfile(file.file, store, settings)));
    return file.Bytes();
  }
  std::vector<std::string> Texts(int tab) {
    std::vector<std::string> texts;
    for (Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c)) texts.push_back(CardText(*c));
    return texts;
  }
};

TEST_F(CardfileTest, ExportLayoutByteForByte) {
  Add(1, "");
  Add(1, "  \r\nBob Jones\r\n555-1234");
  Add(OtherTab, "42");
  settings.CrdExportIndex = CrdIndexId;
  // The empty card is not written, so the count is 2. The first block starts at 109, and the
  // second at 109 + 4 + 23 = 136, after a 4-byte block header and 23 bytes of text. The ID index
  // skips the line of spaces and takes Bob Jones.
  std::string expected = Hex("4D 47 43 02 00") +
                         Zeros(6) + Hex("6D 00 00 00") + Zeros(1) + "Bob Jones" + Zeros(32) +
                         Zeros(6) + Hex("88 00 00 00") + Zeros(1) + "42" + Zeros(39) +
                         Hex("00 00 17 00") + "  \r\nBob Jones\r\n555-1234" +
                         Hex("00 00 02 00") + "42";
  EXPECT_EQ(Export(), expected);
  EXPECT_EQ(ui.statuses.back(), "2 cardfile card(s) have been written");
}

TEST_F(CardfileTest, ExportIndexChoices) {
  Add(1, "a");
  Add(1, "b");
  Add(1, std::string(50, 'x').append("\r\nrest").c_str());
  for (int i = 0; i < 99; ++i) Add(OtherTab, "");
  Add(OtherTab, "other");
  // The index text of entry i starts 11 bytes into its 52-byte entry and runs to the first zero
  // byte.
  auto indexLine = [](const std::string& bytes, int i) { return std::string(bytes.c_str() + 5 + 52 * i + 11); };

  settings.CrdExportIndex = CrdIndexNumber;
  std::string bytes = Export();
  // By number, the index is the tab's letter followed by the card's place in its tab, in two
  // digits or more. The third card under tab 1 is B03, and the 99 blank cards before "other" make
  // it card 100 of the other tab.
  EXPECT_EQ(indexLine(bytes, 2), "B03");
  EXPECT_EQ(indexLine(bytes, 3), "[100");
  settings.CrdExportIndex = CrdIndexId;
  // By ID, the 50-character first line is cut to 40.
  EXPECT_EQ(indexLine(Export(), 2), std::string(40, 'x'));
  settings.CrdExportIndex = CrdIndexNone;
  bytes = Export();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes.substr(5 + 52 * i + 11, 41), Zeros(41));
}

TEST_F(CardfileTest, BlankCardsAreNotExported) {
  for (int i = 0; i < 162; ++i) Add(i % kTabCount, "");
  Add(0, "a");
  Add(5, "f");
  Add(OtherTab, "@");
  std::string bytes = Export();
  // Of 165 cards only the 3 with text are written. The first block begins at 5 + 52 * 3 = 161, and
  // each block is a 4-byte header plus one character.
  EXPECT_EQ(bytes.substr(3, 2), Word(3));
  EXPECT_EQ(bytes.substr(5 + 6, 4), Dword(161));
  EXPECT_EQ(bytes.size(), 161u + 3 * 5);
}

TEST_F(CardfileTest, ImportSkipsPicturesAndFilesByIndexLine) {
  std::string file = CrdFile({{"Smith, John", "Main office"},
                              {"Picture", "", true},
                              {"3M Company", "x"},
                              {"#1 Fan", "y"},
                              {"_temp", "z"},
                              {"", "no index"},
                              {"\xC1ngel", "w"}});
  settings.StoreIndexText = true;
  ASSERT_TRUE(Import(file));
  // With StoreIndexText the index line becomes the card's first line, and the card is filed by
  // that line. "3M Company" goes under M and "#1 Fan" under F, while "_temp" and the empty index
  // go to the other tab.
  EXPECT_EQ(Texts(18), std::vector<std::string>{"Smith, John\r\nMain office"});
  EXPECT_EQ(Texts(12), std::vector<std::string>{"3M Company\r\nx"});
  EXPECT_EQ(Texts(5), std::vector<std::string>{"#1 Fan\r\ny"});
  EXPECT_EQ(Texts(13), std::vector<std::string>{"\xC1ngel\r\nw"});  // Á is passed over
  EXPECT_EQ(Texts(OtherTab), (std::vector<std::string>{"_temp\r\nz", "no index"}));
  EXPECT_EQ(Texts(15), std::vector<std::string>{});
  // The picture card is not read, which is why the P tab stays empty and the count is 6 of 7.
  EXPECT_EQ(ui.statuses.back(), "6 cardfile card(s) have been read (out of 7)");

  store = CardStore();
  settings.StoreIndexText = false;
  ASSERT_TRUE(Import(file));
  EXPECT_EQ(Texts(18), std::vector<std::string>{"Main office"});
  // Without the index text the card keeps only its data, yet it is still filed by the index line
  // and keeps that letter.
  EXPECT_EQ(TabNth(store, 18, 1)->TabLetter, 'S');
  EXPECT_EQ(TabNth(store, OtherTab, 2)->Number, 2);
}

TEST_F(CardfileTest, LongTextsKeepWhatACardHolds) {
  std::string text(2000, 't');
  settings.StoreIndexText = true;
  ASSERT_TRUE(Import(CrdFile({{"Index", text}, {"", text}})));
  // A card holds 1024 characters; the 7 of Index and its line break leave room for 1017 of the
  // text.
  EXPECT_EQ(CardText(*TabFirst(store, 8)), "Index\r\n" + std::string(1017, 't'));
  EXPECT_EQ(CardText(*TabFirst(store, OtherTab)), std::string(1024, 't'));
}

TEST_F(CardfileTest, LinesOfOtherWritersEndInCrLf) {
  settings.StoreIndexText = true;
  std::string lone;
  for (int i = 0; i < 300; ++i) lone += "abc\n";  // 1500 characters once each line ends in CR LF
  ASSERT_TRUE(Import(CrdFile({{"Index", "one\ntwo\rthree\r\nfour"}, {"", lone}})));
  EXPECT_EQ(CardText(*TabFirst(store, 8)), "Index\r\none\r\ntwo\r\nthree\r\nfour");
  // What does not fit ends with a whole line break or none.
  std::string expected;
  for (int i = 0; i < 205; ++i) expected += "abc\r\n";
  // 204 whole lines fill 1020 characters, and the next abc brings the text to 1023. The CR that
  // would be the 1024th character is dropped along with its LF.
  EXPECT_EQ(CardText(*TabFirst(store, OtherTab)), expected.substr(0, 1023));
}

TEST_F(CardfileTest, RoundTrip) {
  Add(2, "Carl\r\nline 2\r\n");
  Add(2, "carla");
  Add(25, "Zed \xE9t\xE9");
  settings.CrdExportIndex = CrdIndexId;
  std::string bytes = Export();
  CardStore original = std::move(store);
  store = CardStore();
  // The index line is not stored a second time, so the texts come back as they were, in the same
  // tabs and order.
  settings.StoreIndexText = false;
  ASSERT_TRUE(Import(bytes));
  for (int tab = 0; tab < kTabCount; ++tab) {
    ASSERT_EQ(TabCount(store, tab), TabCount(original, tab));
    for (int n = 1; n <= TabCount(store, tab); ++n) EXPECT_EQ(CardText(*TabNth(store, tab, n)), CardText(*TabNth(original, tab, n)));
  }
}

TEST_F(CardfileTest, RefusedFiles) {
  EXPECT_FALSE(Import("RRG" + Word(1)));
  EXPECT_FALSE(Import("MGC" + Word(0)));
  EXPECT_EQ(ui.boxes, (std::vector<std::string>{
                          "Unsupported cardfile format. Please save .CRD file using Cardfile 3.0 format.", "Empty cardfile"}));
  EXPECT_FALSE(Import("MG"));
  // A file too short for a header fails without a status line.
  EXPECT_TRUE(ui.statuses.empty());
}

// Entries whose data lies outside the file fail the read; the cards before them stay.
TEST_F(CardfileTest, DataOutsideTheFileIsRefused) {
  std::string good = CrdFile({{"Alpha", "a"}, {"Beta", "b"}});
  std::string offsetOutside = good;
  // The second entry's offset is set far past the end of the file.
  offsetOutside.replace(5 + 52 + 6, 4, Dword(0xFFFFFFF0u));
  std::string textOutside = good;
  // The length word of the last block, just before its one character, is made far longer than what
  // remains of the file.
  textOutside.replace(textOutside.size() - 3, 2, Word(60000));
  for (const std::string& bytes : {offsetOutside, textOutside}) {
    store = CardStore();
    EXPECT_FALSE(Import(bytes));
    EXPECT_EQ(TotalCardCount(store), 1);
    EXPECT_EQ(CardText(*TabFirst(store, 0)), "Alpha\r\na");
  }
  // Every cut of a good file, down to an empty one, must fail rather than read past its end.
  for (std::size_t size = 0; size < good.size(); ++size) {
    store = CardStore();
    EXPECT_FALSE(Import(good.substr(0, size))) << size;
  }
}

// One letter can hold only so many cards: the read stops there with a message of its own, like
// a comma-delimited file that overfills the store, and the cards before stay.
TEST_F(CardfileTest, OverfullTabStopsTheReadWithItsOwnMessage) {
  std::vector<CrdCard> cards(kMaxCardsInTab + 1, CrdCard{"Ann", "x"});
  cards.push_back({"Bob", "y"});
  EXPECT_FALSE(Import(CrdFile(cards)));
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"Too many cards under one letter to read the rest of Cardfile file"});
  // Every card files under A. The tab stops at kMaxCardsInTab, and Bob is never reached.
  EXPECT_EQ(TabCount(store, 0), kMaxCardsInTab);
  EXPECT_TRUE(TabIsEmpty(store, 1));
}

}  // namespace
