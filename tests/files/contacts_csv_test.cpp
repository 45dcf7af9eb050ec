/*
 * Tests reading address-book CSV exports into cards and writing cards out in Google's layout.
 * ParseCsvRows splits bytes into rows of fields, and GuessCsvDelimiter picks the delimiter.
 * ImportContactsCsv turns each row into a card's Text and Notes and files the card by name.
 * Through RecordingUi it reports a status line and, when characters had to be replaced, a message
 * box.
 */
#include "files/contacts_csv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "recording_ui.h"

namespace {

TEST(ContactsCsv, RowsInTheStandardQuoting) {
  using Rows = std::vector<std::vector<std::string>>;
  // Doubled marks inside quotes become one mark, and a quoted line break stays in its field. A
  // line with nothing on it is no row, but a line holding only an empty quoted field is a row of
  // one empty field.
  EXPECT_EQ(ParseCsvRows("a,\"b,c\",\"say \"\"hi\"\"\"\r\n\r\nx,\"line\r\nbreak\",\n\"\"\n", ','),
            (Rows{{"a", "b,c", "say \"hi\""}, {"x", "line\r\nbreak", ""}, {""}}));
  // A lone CR ends a row too.
  EXPECT_EQ(ParseCsvRows("a;b\rc;\"d;e\"", ';'), (Rows{{"a", "b"}, {"c", "d;e"}}));
  // A mark in the middle of an unquoted field is kept as it is.
  EXPECT_EQ(ParseCsvRows("5\" disk\tx", '\t'), (Rows{{"5\" disk", "x"}}));
  // The quoted comma and the second line's four commas count for less than the first line's two
  // semicolons. With no delimiter in sight, a comma is taken.
  EXPECT_EQ(GuessCsvDelimiter("\"a,b\";c;d\n1,2,3,4,5"), ';');
  EXPECT_EQ(GuessCsvDelimiter("a\tb\tc,d"), '\t');
  EXPECT_EQ(GuessCsvDelimiter("name"), ',');
}

struct ContactsCsvTest : ::testing::Test {
  RecordingUi ui;
  CardStore store;

  bool Import(const std::string& bytes, bool lastNameSort = false) {
    TempFile file(bytes);
    return Reported(ImportContactsCsv(file.file, store, lastNameSort));
  }
};

// Exports of the common address books, each written for these tests in that program's layout,
// delimiter and encoding.
TEST_F(ContactsCsvTest, LayoutsOfTheCommonAddressBooks) {
  struct Expected {
    int tab;
    std::string text;
    std::optional<std::string> notes;
  };
  // replaced is the number the file's box should report as turned into '?', or 0 when no box is
  // expected.
  struct Case {
    const char* file;
    std::vector<Expected> cards;
    int replaced;
  } cases[] = {
      {"google.csv",
       {{7,
         "Hopper, Dr. Grace\r\nNavy, US\r\nRear Admiral\r\nMobile: 555 0101\r\nMobile: 555 0102\r\n"
         "Work Fax: 555 0199\r\nE-mail: grace@navy.example\r\n10 Harbor Rd\r\nArlington, VA 22201\r\nhttps://grace.example",
         "Wrote the first \"compiler\".\r\nSecond line.\r\nNickname: Amazing Grace\r\nBirthday: 1906-12-09\r\n"
         "Ship: USS Example"},
        {15, "Plain Shop\r\nPhone: 555 7777 888", std::nullopt}},
       0},
      {"outlook-en.csv",
       {{15,
         "Public, Mr. John Q., Jr.\r\nAcme Ltd., Sales\r\nManager\r\nWork fax: 555-010-0100\r\nWork: 555-010-0101\r\n"
         "Mobile: 555-010-0102\r\nE-mail: john.public@acme.example\r\n1 Main St\r\nSpringfield, IL 62701\r\n"
         "United States of America",
         std::nullopt}},
       0},
      {"outlook-de.csv",
       {{22,
         "Wei\xDF, Frau J\xFCrgen\r\nM\xFCller & S\xF6hne GmbH\r\nGesch\xE4" "ftsf\xFChrerin\r\nWork: +49 221 555010\r\n"
         "Mobile: +49 170 5550123\r\nE-mail: j.weiss@example.de\r\nK\xF6nigstra\xDF" "e 12\r\nK\xF6ln 50667\r\nDeutschland",
         "Gr\xFC\xDF" "e an die Familie"}},
       0},
      {"thunderbird.csv",
       {{OtherTab, "???????, ????\r\nWork: +7 495 555-01-23\r\nE-mail: anna@example.ru\r\n??????\r\n??????", std::nullopt},
        {OtherTab,
         "\xD6" "berg, \xC5sa\r\nHome: +46 8 555 012 34\r\nE-mail: asa@example.se\r\nE-mail: asa.private@example.se\r\n"
         "Storgatan 1\r\nStockholm 111 22\r\nSweden",
         "Birth Year: 1980\r\nBirth Month: 5\r\nBirth Day: 17"}},
       34},
      {"macos-address-book.csv",
       {{1, "Berners, Tim\r\nWeb Ltd\r\nMobile: +44 20 5550 0000\r\nWork: +44 20 5550 0001\r\nE-mail: tim@example.org\r\n"
            "1 Web Way\r\nLondon EC1A 1AA",
         "Spouse: Nancy"}},
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    store = CardStore();
    ui.statuses.clear();
    ui.boxes.clear();
    ASSERT_TRUE(Import(ContactFixture(c.file)));
    EXPECT_EQ(TotalCardCount(store), c.cards.size());
    std::vector<int> seen(kTabCount);
    for (const Expected& e : c.cards) {
      // seen counts the cards already checked under each tab, so TabNth, which counts from 1,
      // takes them in the expected order.
      const Card* card = TabNth(store, e.tab, ++seen[e.tab]);
      ASSERT_NE(card, nullptr);
      EXPECT_EQ(card->Text, e.text);
      EXPECT_EQ(card->Notes, e.notes);
    }
    EXPECT_EQ(ui.statuses, std::vector<std::string>{std::to_string(c.cards.size()) + " contact(s) have been read"});
    EXPECT_EQ(ui.boxes.size(), c.replaced ? 1u : 0u);
    if (c.replaced) {
      EXPECT_EQ(ui.boxes[0], std::to_string(c.replaced) +
                                 " character(s) of the file have no place in the cards' character set and have been replaced by '?'");
    }
  }
}

// A file is read a block of 64 KB at a time: a row that a block's end cuts, wherever it cuts it
// (between CR and LF, between doubled quotation marks, inside a quoted line break), reads whole.
TEST_F(ContactsCsvTest, RowsCutByTheEndOfAReadingBlock) {
  const std::string header = "Name,Notes\r\n", cutRow = "Cut,\"say \"\"hi\"\"\r\nagain\"\r\n";
  for (std::size_t cut = 0; cut <= cutRow.size(); ++cut) {
    SCOPED_TRACE(cut);
    // cutRow is placed to start at 64 KB minus cut. The filler rows add up to exactly filler
    // bytes, with the first row taking the remainder of 16. With cut 0, filler is 65524, which
    // gives 4095 rows and a first row of 20 bytes.
    const std::size_t filler = 64 * 1024 - cut - header.size(), rows = filler / 16;
    std::string file = header + "Filler," + std::string(7 + filler % 16, 'x') + "\r\n";
    for (std::size_t i = 1; i < rows; ++i) file += "Filler,xxxxxxx\r\n";
    file += cutRow + "Tail,end\r\n";
    store = CardStore();
    ASSERT_TRUE(Import(file));
    // Filler rows go under F, the cut row under C with its quoted notes whole, and Tail under T.
    EXPECT_EQ(TabCount(store, 5), static_cast<int>(rows));
    ASSERT_EQ(TabCount(store, 2), 1);
    EXPECT_EQ(TabFirst(store, 2)->Text, "Cut");
    EXPECT_EQ(TabFirst(store, 2)->Notes, "say \"hi\"\r\nagain");
    ASSERT_EQ(TabCount(store, 19), 1);
    EXPECT_EQ(TabFirst(store, 19)->Notes, "end");
  }
}

// The export is in Google's layout, in UTF-8, and what it holds comes back on the cards.
TEST_F(ContactsCsvTest, ExportInGooglesLayoutReadsBack) {
  SetCardText(*TabAppend(store, 18), "Smith, John\r\nMobile: 555 123 4567\r\nWork: 555 765 4321\r\njohn@example.com\r\nM\xFCnchen, \"Mitte\"");
  Card* other = TabAppend(store, 0);
  SetCardText(*other, "Ann Lee");
  other->Notes = "one\r\ntwo";
  TabAppend(store, 1);  // empty: not written

  TempFile file;
  ASSERT_TRUE(Reported(ExportContactsCsv(file.file, store)));
  EXPECT_EQ(ui.statuses.back(), "2 contact(s) have been written");
  const std::string bytes = file.Bytes();
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
            "First Name,Middle Name,Last Name,Name Prefix,Name Suffix,Organization Name,Organization Title,Notes,"
            "E-mail 1 - Label,E-mail 1 - Value,Phone 1 - Label,Phone 1 - Value,Phone 2 - Label,Phone 2 - Value,"
            "Website 1 - Label,Website 1 - Value");
  // A name without a comma is split into first and last names, and the notes keep their line break
  // inside quotes.
  EXPECT_NE(bytes.find("\r\nAnn,,Lee,,,,,\"one\r\ntwo\",,,,,,,,\r\n"), std::string::npos) << bytes;
  // A labelled phone fills a phone pair and a bare address the e-mail value. A line that fits
  // neither goes to Notes, written in UTF-8 with its marks doubled.
  EXPECT_NE(bytes.find("John,,Smith,,,,,\"M\xC3\xBCnchen, \"\"Mitte\"\"\",,john@example.com,Mobile,555 123 4567,Work,555 765 4321,,\r\n"),
            std::string::npos)
      << bytes;

  store = CardStore();
  ASSERT_TRUE(Import(bytes));
  // Read back, the address gains its E-mail label and the leftover line stays in Notes, while Ann
  // Lee comes back under L as Lee, Ann.
  EXPECT_EQ(TabFirst(store, 18)->Text, "Smith, John\r\nMobile: 555 123 4567\r\nWork: 555 765 4321\r\nE-mail: john@example.com");
  EXPECT_EQ(TabFirst(store, 18)->Notes, "M\xFCnchen, \"Mitte\"");
  EXPECT_EQ(TabFirst(store, 11)->Text, "Lee, Ann");
  EXPECT_EQ(TabFirst(store, 11)->Notes, "one\r\ntwo");
}

}  // namespace
