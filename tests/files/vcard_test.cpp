/*
 * Checks vCard import and export against fixture files and inline text. ImportVCard reads a file
 * into a CardStore, files each card under a tab, and reports the count and any replaced characters
 * through RecordingUi; ExportVCard writes the store out. The fixtures cover versions 2.1, 3.0 and
 * 4.0 in UTF-8 and UTF-16. Other tests cover piecewise reading of a large file, card text
 * overflowing into notes, the folding and escaping of exported lines, and exported cards coming
 * back with the same text and notes.
 */
#include "files/vcard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_bytes.h"
#include "files/text_encoding.h"
#include "platform/ansi.h"
#include "recording_ui.h"

namespace {

// Each test gets a fresh UI and store. Import adds to the current store, so tests that import
// twice reset the store first.
struct VCardTest : ::testing::Test {
  RecordingUi ui;
  CardStore store;

  bool Import(const std::string& bytes, bool lastNameSort = false) {
    TempFile file(bytes);
    return Reported(ImportVCard(file.file, store, lastNameSort));
  }
  std::string Export() {
    TempFile file;
    EXPECT_TRUE(Reported(ExportVCard(file.file, store)));
    return file.Bytes();
  }
  // Tab numbers in these tests follow the first letter of the filed name, counting 'A' as 0: 5 is
  // 'F', 11 'L', 14 'O', 15 'P', 18 'S' and 22 'W'.
  const Card& Only(int tab) {
    EXPECT_EQ(TabCount(store, tab), 1) << "tab " << tab;
    return *TabFirst(store, tab);
  }
};

TEST_F(VCardTest, PhoneExportOfVersion21) {
  ASSERT_TRUE(Import(ContactFixture("phone-2.1.vcf")));
  const Card& card = Only(OtherTab);  // the name has no letter Windows-1252 can show
  EXPECT_EQ(card.Text, "??, ??\r\nMobile: +81 90 1234 5678\r\nWork fax: +81 3 1234 5678\r\nE-mail: taro@example.jp\r\n"
                       "Hauptstra\xDF" "e 5\r\nM\xFCnchen 80331\r\nDeutschland");
  EXPECT_EQ(card.Notes, "Gru\xDF aus K\xF6ln \x96 bis bald\r\n2. Zeile");
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"1 vCard(s) have been read"});
  EXPECT_EQ(ui.boxes, std::vector<std::string>{
                          "8 character(s) of the file have no place in the cards' character set and have been replaced by '?'"});
}

TEST_F(VCardTest, AddressBookExportOfVersion30) {
  const std::string utf8 = ContactFixture("address-book-3.0.vcf");
  // The same file in UTF-16, as some programs on other systems write it.
  std::string utf16 = "\xFF\xFE";
  for (char16_t unit : [&] {
         std::u16string units;
         for (std::size_t i = 0; i < utf8.size();) {
           char32_t cp;
           int length = DecodeUtf8Character(utf8, i, cp);
           units += static_cast<char16_t>(cp);
           i += length;
         }
         return units;
       }())
    utf16 += std::string{static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};

  for (const std::string& bytes : {utf8, utf16}) {
    store = CardStore();
    ASSERT_TRUE(Import(bytes));
    const Card& card = Only(14);
    EXPECT_EQ(card.Text, "O'Neil, Dr. Ann Marie\r\nAcme, Inc., Research\r\nHead of R&D\r\nMobile: (303) 555-0101\r\n"
                         "Assistant: 303 555 0199\r\nLab: +1 303 555 0150\r\nE-mail: ann.oneil@acme.example\r\n"
                         "Suite 4\r\n1 Long Road\r\nBuilding B\r\nBoulder, CO 80301\r\nUSA\r\nhttps://acme.example/ann");
    EXPECT_EQ(card.Notes, "Met at the fair, 2019.\r\nLikes tea; not coffee. Path C:\\temp and a folded end\r\n"
                          "Birthday: 1975-04-01");
  }
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(VCardTest, SeveralCardsOfVersion40WithMixedLineEnds) {
  ASSERT_TRUE(Import(ContactFixture("several-4.0.vcf")));
  EXPECT_EQ(Only(22).Text, "Wei\xDF, J\xFCrgen\r\nMobile: +49-170-555-0123\r\nWork: +49-30-555-0100\r\n"
                           "E-mail: juergen@example.de\r\nFriedrichstr. 1\r\nBerlin 10117\r\nGermany");
  EXPECT_EQ(Only(15).Text, "Plain Company Ltd\r\nPhone: 555 0000 111");
  EXPECT_EQ(Only(14).Text, "only@example.org");
  EXPECT_FALSE(Only(14).Notes);
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"3 vCard(s) have been read"});
}

TEST_F(VCardTest, LastNameFilingPutsTheFamilyNameLast) {
  // With last-name filing, the text puts the given name first, the family name picks the tab, and
  // the suffix left off the text goes into the notes. Without it, family name, given name and
  // suffix are joined by commas, still under 'S'.
  ASSERT_TRUE(Import("BEGIN:VCARD\nVERSION:3.0\nN:Smith;John;;;Jr.\nEND:VCARD\n", true));
  EXPECT_EQ(Only(18).Text, "John Smith");
  EXPECT_EQ(Only(18).Notes, "Name: John Smith Jr.");
  store = CardStore();
  ASSERT_TRUE(Import("BEGIN:VCARD\nVERSION:3.0\nN:Smith;John;;;Jr.\nEND:VCARD\n", false));
  EXPECT_EQ(Only(18).Text, "Smith, John, Jr.");
}

// A large file is read a piece at a time; folded lines, soft line breaks and line ends of every
// kind come out the same wherever a piece ends.
TEST_F(VCardTest, LargeFileReadsLikeASmallOne) {
  // The four line ends rotate card by card. The X-PAD line's length, i * 7919 % 61 (0 to 60),
  // shifts where the pieces of the file fall relative to the folded TEL line and the
  // quoted-printable soft breaks.
  const char* ends[] = {"\r\n", "\n", "\r", "\r\r\n"};
  std::string file;
  const int count = 8000;
  for (int i = 0; i < count; ++i) {
    const std::string end = ends[i % 4], n = std::to_string(i);
    file += "BEGIN:VCARD" + end + "VERSION:2.1" + end + "N:Family" + n + ";Given" + end + "X-PAD:" +
            std::string(i * 7919 % 61, 'x') + end + "TEL;CELL:555 01" + end + " 23 " + n + end +
            "NOTE;ENCODING=QUOTED-PRINTABLE:fir=" + end + "st=" + end + "line " + n + "=" + end + "=0D=0Asecond" + end +
            "END:VCARD" + end;
  }
  ASSERT_GT(file.size(), 1000000u);
  ASSERT_TRUE(Import(file));
  ASSERT_EQ(TabCount(store, 5), count);
  int i = 0;
  for (const Card* card = TabFirst(store, 5); card; card = TabNext(store, 5, card), ++i) {
    const std::string n = std::to_string(i);
    // Unfolding drops the line end and one leading space, giving "555 0123 n". The soft breaks
    // join "first" and "line", and =0D=0A gives the second note line.
    ASSERT_EQ(card->Text, "Family" + n + ", Given\r\nMobile: 555 0123 " + n);
    ASSERT_EQ(card->Notes, "firstline " + n + "\r\nsecond");
  }
}

// What a card has no room for goes into its notes, after the note, so nothing is lost.
TEST_F(VCardTest, WhatDoesNotFitGoesIntoTheNotes) {
  std::string file = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Long Card\r\nNOTE:the note\r\n";
  for (int i = 0; i < 30; ++i) file += "URL:https://example.com/" + std::string(40, static_cast<char>('a' + i % 26)) + "\r\n";
  ASSERT_TRUE(Import(file + "END:VCARD\r\n"));
  const Card& card = Only(11);
  EXPECT_LE(card.Text.size(), static_cast<std::size_t>(kMaxCardText));
  // Each URL is 20 characters of prefix plus 40 letters, 60 in all, and takes 62 bytes of the card
  // with its CR LF after the 9 characters of "Long Card"; this gives how many URLs fit.
  int onCard = static_cast<int>((card.Text.size() - 9) / 62);  // CR LF and a 60-character address each
  ASSERT_TRUE(card.Notes);
  // The first URL left off the card, with letter 'a' + onCard, follows the note, and each of the
  // 30 - onCard moved URLs brings one line feed.
  EXPECT_TRUE(card.Notes->starts_with("the note\r\nhttps://example.com/" + std::string(40, static_cast<char>('a' + onCard))))
      << *card.Notes;
  EXPECT_EQ(std::count(card.Notes->begin(), card.Notes->end(), '\n'), 30 - onCard);
}

// Cards go out as vCard 3.0 that other programs read field by field, and come back exactly.
TEST_F(VCardTest, ExportedCardsComeBackExactly) {
  // The cases cover commas, semicolons, backslashes and quotes that need escapes, a labelled
  // number, leading spaces and blank lines, Windows-1252 characters that must become UTF-8, and a
  // text of only spaces.
  const std::pair<std::string, std::optional<std::string>> cards[] = {
      {"Smith, John\r\nAcme Inc.\r\nMobile: (303) 555-1234\r\njohn@acme.example\r\n1 Main St; Boston\r\nback\\slash",
       "Met in 2019,\r\n\r\nlikes \"tea\""},
      {"Ann Lee\r\nOffice: 555 1234 567\r\n  indented line  \r\n\r\n", std::nullopt},
      {"@home\r\n" + std::string(200, '\xE9') + " \x80 end", std::string(90, 'n')},
      {"   ", std::nullopt},
  };
  for (int i = 0; i < 4; ++i) {
    Card* card = TabAppend(store, i);
    SetCardText(*card, cards[i].first);
    card->Notes = cards[i].second;
  }
  TabAppend(store, 5);  // an empty card is not written

  const std::string bytes = Export();
  EXPECT_EQ(ui.statuses.back(), "4 vCard(s) have been written");
  // Every exported line ends in CR LF and holds at most 75 bytes, so long values must be folded.
  for (std::size_t start = 0; start < bytes.size();) {
    std::size_t end = bytes.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - start, 75u) << bytes.substr(start, end - start);
    start = end + 2;
  }
  EXPECT_TRUE(IsUtf8(bytes));
  std::string unfolded = bytes;
  // Removing each CR LF plus one space undoes the folding before whole property lines are searched
  // for.
  for (std::size_t fold; (fold = unfolded.find("\r\n ")) != std::string::npos;) unfolded.erase(fold, 3);
  for (const char* line : {"FN:Smith\\, John\r\n", "N:Smith;John;;;\r\n", "TEL;TYPE=CELL:(303) 555-1234\r\n",
                           "EMAIL;TYPE=INTERNET:john@acme.example\r\n",
                           "NOTE:Acme Inc.\\n1 Main St\\; Boston\\nback\\\\slash\\n\\nMet in 2019\\,\\n\\nlikes \"tea\"\r\n",
                           "item1.TEL;TYPE=VOICE:555 1234 567\r\nitem1.X-ABLabel:Office\r\n"})
    EXPECT_NE(unfolded.find(line), std::string::npos) << line;

  CardStore exported = std::move(store);
  store = CardStore();
  ASSERT_TRUE(Import(bytes));
  for (int i = 0; i < 4; ++i) {
    const Card& card = *TabFirst(exported, i);
    const Card* back = nullptr;
    // The imported copy may be filed under a different tab from the one it was exported from, so
    // it is found by its text in any tab.
    for (int tab = 0; tab < kTabCount && !back; ++tab)
      for (Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c))
        if (c->Text == card.Text) back = c;
    ASSERT_NE(back, nullptr) << card.Text;
    EXPECT_EQ(back->Notes, card.Notes) << card.Text;
  }
}

// Once another program has changed what it shows of a card, the card is made from the fields.
TEST_F(VCardTest, ChangedElsewhereIsReadFromTheFields) {
  // Exported from tab 18; only the first place the number appears in the bytes is then changed.
  SetCardText(*TabAppend(store, 18), "Smith, John\r\nWork: 555 1234 567");
  std::string bytes = Export();
  bytes.replace(bytes.find("555 1234 567"), 12, "555 9999 000");
  store = CardStore();
  ASSERT_TRUE(Import(bytes));
  EXPECT_EQ(Only(18).Text, "Smith, John\r\nWork: 555 9999 000");
}

}  // namespace
