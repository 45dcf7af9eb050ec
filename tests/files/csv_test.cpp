/*
 * Tests comma-delimited exchange at two levels. The three record routines are checked on fixed
 * cases, then on random records against plain character-by-character versions that state the
 * format. After that, ImportCsv and ExportCsv run through temporary files, with ExchangeOptions
 * choosing quoting, delimiter and header skipping, and RecordingUi keeping their status lines and
 * boxes.
 */
#include "files/csv.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "recording_ui.h"

namespace {

// Each wrapper fills its output with "left over" first, so a routine that appended instead of
// replacing would fail every case.
std::string ParseCsvQuoted(std::string_view record) {
  std::string text = "left over";
  ::ParseCsvQuoted(record, text);
  return text;
}
std::string ParseCsvDelimited(std::string_view record, char delimiter) {
  std::string text = "left over";
  ::ParseCsvDelimited(record, delimiter, text);
  return text;
}
std::string FormatCsvRecord(std::string_view text, char delimiter, bool quoting) {
  std::string record = "left over";
  ::FormatCsvRecord(text, delimiter, quoting, record);
  return record;
}

TEST(Csv, FormatRecord) {
  struct Case {
    const char* text;
    char delimiter;
    bool quoting;
    const char* record;
  } cases[] = {
      {"John Smith\r\nAcme Inc\r\n\r\nMain St", ',', true, "\"John Smith\",\"Acme Inc\",\"Main St\"\r\n"},
      {"John Smith\r\nAcme Inc\r\n\r\nMain St", '\t', false, "John Smith\tAcme Inc\tMain St\r\n"},
      {"\r\n\r\nName\r\n\r\n", ';', true, "\"Name\"\r\n"},
      {"say \"hi\"\r\nnext", ',', true, "\"say \"hi\",\"next\"\r\n"},  // a line ending in a quotation mark gets none added
      {"a, b\r\nc", ',', false, "a, b,c\r\n"},
      {"one\ntwo\rthree\r\r\n\nfour", ',', true, "\"onetwo\",\"three\",\"four\"\r\n"},  // only CR breaks a field
      {"\"quoted\"", ',', true, "\"\"quoted\"\r\n"},
  };
  // Blank lines between fields give no empty field, breaks before the first field and after the
  // last are dropped, and an LF on its own is dropped instead of breaking.
  for (const Case& c : cases) EXPECT_EQ(FormatCsvRecord(c.text, c.delimiter, c.quoting), c.record) << c.text;
}

TEST(Csv, ParseQuoted) {
  // Each quoted field ends with CR LF in the card. Text outside quotes is passed over, so an
  // unquoted record gives an empty card.
  EXPECT_EQ(ParseCsvQuoted("\"John Smith\",\"Acme Inc\",\"Main St\""), "John Smith\r\nAcme Inc\r\nMain St\r\n");
  EXPECT_EQ(ParseCsvQuoted("Smith,John,,555"), "");
  EXPECT_EQ(ParseCsvQuoted("x\"a\"\"b\" y \"\""), "a\r\nb\r\n");  // doubled mark: next field; empty field: nothing
  // Every kind of line break inside quotes becomes CR LF.
  EXPECT_EQ(ParseCsvQuoted("\"one\rtwo\ntri\r\nfour\""), "one\r\ntwo\r\ntri\r\nfour\r\n");
  // A field left open keeps its text but gets no closing CR LF.
  EXPECT_EQ(ParseCsvQuoted("\"open"), "open");
}

TEST(Csv, ParseDelimited) {
  // Two delimiters in a row give a single break, so the empty field vanishes. A delimiter at
  // either end still gives a break.
  EXPECT_EQ(ParseCsvDelimited("Smith,John,,555", ','), "Smith\r\nJohn\r\n555");
  // The marks are dropped, and the delimiter inside them is kept.
  EXPECT_EQ(ParseCsvDelimited("\"Acme, Inc\",Boston", ','), "Acme, Inc\r\nBoston");
  EXPECT_EQ(ParseCsvDelimited(",a,", ','), "\r\na\r\n");
  EXPECT_EQ(ParseCsvDelimited("a\tb;c", '\t'), "a\r\nb;c");
  // CR, LF or CR LF outside quotes each break like a delimiter.
  EXPECT_EQ(ParseCsvDelimited("a;b\rc", ';'), "a\r\nb\r\nc");
  EXPECT_EQ(ParseCsvDelimited("\"Main St\r\nBoston\";x\ny", ';'), "Main St\r\nBoston\r\nx\r\ny");
}

// The three routines one character at a time, as the format is defined.
std::string QuotedByCharacter(std::string_view record) {
  // Outside a field every character is skipped until a mark opens one. A closing mark adds CR LF
  // unless it directly follows another mark, so an empty field adds nothing. In x"a""b", the
  // second mark closes a and adds a break, the third opens the next field, and the fourth closes
  // b.
  std::string text;
  bool inField = false;
  for (std::size_t i = 0; i < record.size(); ++i) {
    char c = record[i];
    if (!inField) {
      inField = c == '"';
    } else if (c == '"') {
      inField = false;
      // i is at least 1 here, because a field can only be open after a mark has been read.
      if (record[i - 1] != '"') text += "\r\n";
    } else if (c == '\r' || c == '\n') {
      text += "\r\n";  // any line break inside a field is the card's CR LF
      // CR followed by LF is one break, not two.
      if (c == '\r' && i + 1 < record.size() && record[i + 1] == '\n') ++i;
    } else {
      text += c;
    }
  }
  return text;
}

std::string DelimitedByCharacter(std::string_view record, char delimiter) {
  std::string text;
  bool quoted = false;
  // Marks only toggle quoting and are dropped. A delimiter outside quotes adds a break unless the
  // character before it was also the delimiter, so in Smith,John,,555 the second comma of the pair
  // adds nothing.
  for (std::size_t i = 0; i < record.size(); ++i) {
    char c = record[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == delimiter && !quoted) {
      // The i == 0 test keeps a leading delimiter from reading before the start of the record.
      if (i == 0 || record[i - 1] != delimiter) text += "\r\n";
    } else if (c == '\r' || c == '\n') {
      text += "\r\n";
      if (c == '\r' && i + 1 < record.size() && record[i + 1] == '\n') ++i;
    } else {
      text += c;
    }
  }
  return text;
}

std::string FormatByCharacter(std::string_view text, char delimiter, bool quoting) {
  std::string out;
  if (quoting) out += '"';
  std::size_t i = 0;
  while (i < text.size() && (text[i] == '\r' || text[i] == '\n')) ++i;
  bool fieldBreak = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    // A CR only marks a break as pending, writing the field's closing mark unless one already ends
    // the output. The delimiter comes only when another character follows, so repeated and
    // trailing breaks leave no empty field.
    if (c == '\r') {
      if (quoting && out.back() != '"') out += '"';
      fieldBreak = true;
    } else if (c != '\n') {
      if (fieldBreak) {
        out += delimiter;
        if (quoting) out += '"';
        fieldBreak = false;
      }
      out += c;
    }
  }
  // A text ending in a mark gets no closing mark added. out is never empty here, because quoting
  // put a mark at its start.
  if (quoting && out.back() != '"') out += '"';
  return out + "\r\n";
}

TEST(Csv, RandomRecordsAsDefinedCharacterByCharacter) {
  // The fixed seed makes every run test the same 20000 records. The mark appears twice in the
  // alphabet so quoted stretches are common, records are 0 to 11 characters long, the delimiter
  // rotates and quoting alternates by round.
  std::mt19937 random(3);
  const char alphabet[] = {'a', 'b', ',', ';', '\t', '"', '"', '\r', '\n', ' '};
  for (int round = 0; round < 20000; ++round) {
    std::string s(random() % 12, ' ');
    for (char& c : s) c = alphabet[random() % sizeof alphabet];
    char delimiter = ",\t;"[round % 3];
    ASSERT_EQ(ParseCsvQuoted(s), QuotedByCharacter(s)) << s;
    ASSERT_EQ(ParseCsvDelimited(s, delimiter), DelimitedByCharacter(s, delimiter)) << s;
    ASSERT_EQ(FormatCsvRecord(s, delimiter, round % 2 == 0), FormatByCharacter(s, delimiter, round % 2 == 0)) << s;
  }
}

struct CsvTest : ::testing::Test {
  RecordingUi ui;
  CardStore store;
  ExchangeOptions settings;

  bool Import(const std::string& bytes) {
    TempFile file(bytes);
    return Reported(ImportCsv(file.file, store, settings));
  }
  std::string Export() {
    TempFile file;
    EXPECT_TRUE(Reported(ExportCsv(file.file, store, settings)));
    return file.Bytes();
  }
  std::vector<std::string> Texts(int tab) {
    std::vector<std::string> texts;
    for (Card* c = TabFirst(store, tab); c; c = TabNext(store, tab, c)) texts.push_back(CardText(*c));
    return texts;
  }
};

TEST_F(CsvTest, ImportQuoted) {
  ASSERT_TRUE(Import("\"John Smith\",\"Acme Inc\",\"Main St\"\r\n\r\nSmith,John,,555\r\n\"zed\"\r\n\"last\""));
  EXPECT_EQ(Texts(9), std::vector<std::string>{"John Smith\r\nAcme Inc\r\nMain St\r\n"});
  EXPECT_EQ(Texts(25), std::vector<std::string>{"zed\r\n"});
  EXPECT_EQ(Texts(11), std::vector<std::string>{"last\r\n"});
  // The blank line and the unquoted record are records too, but they give empty cards. These are
  // filed under the other tab with letter [ and numbered in order, and with "last", read without a
  // line end, that makes five records.
  EXPECT_EQ(Texts(OtherTab), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(TabNth(store, OtherTab, 2)->Number, 2);
  EXPECT_EQ(TabNth(store, OtherTab, 2)->TabLetter, '[');
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"5 comma-delimited record(s) have been read"});
}

TEST_F(CsvTest, ImportDelimitedWithEachDelimiter) {
  settings.CsvImportNoQuotes = true;
  // With CsvImportNoQuotes, records are split at delimiters, and the quoted comma stays in its
  // field.
  ASSERT_TRUE(Import("Smith,John,,555\r\n\"Acme, Inc\",Boston\r\n"));
  EXPECT_EQ(Texts(18), std::vector<std::string>{"Smith\r\nJohn\r\n555"});
  EXPECT_EQ(Texts(0), std::vector<std::string>{"Acme, Inc\r\nBoston"});

  store = CardStore();
  settings.CsvImportDelimiter = CsvSemicolon;
  ASSERT_TRUE(Import("1;Ann;Lee"));
  EXPECT_EQ(Texts(0), std::vector<std::string>{"1\r\nAnn\r\nLee"});
  store = CardStore();
  settings.CsvImportDelimiter = CsvTab;
  // Only the chosen delimiter splits, so the comma stays inside x,y.
  ASSERT_TRUE(Import("bob\tx,y"));
  EXPECT_EQ(Texts(1), std::vector<std::string>{"bob\r\nx,y"});
}

TEST_F(CsvTest, SkipHeader) {
  settings.CsvSkipHeader = true;
  settings.CsvImportNoQuotes = true;
  std::string file = "Name,Phone\r\n";
  for (int i = 0; i < 100; ++i) file += "n" + std::to_string(i) + "\r\n";
  ASSERT_TRUE(Import(file));
  EXPECT_EQ(TabCount(store, 13), 100);
  // The header line is neither stored nor counted. A status line appears at 99 records and again
  // at the end, and an empty file still reports 0.
  EXPECT_EQ(ui.statuses, (std::vector<std::string>{"99 comma-delimited record(s) have been read",
                                                   "100 comma-delimited record(s) have been read"}));
  ui.statuses.clear();
  store = CardStore();
  ASSERT_TRUE(Import(""));
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"0 comma-delimited record(s) have been read"});
}

// A record longer than a card holds keeps its first 1024 characters, the rest of the file is
// still read, and the shortened cards are counted.
TEST_F(CsvTest, LongRecordsAreShortenedAndTheRestIsRead) {
  settings.CsvImportNoQuotes = true;
  std::string exact(1024, 'e');
  std::string across(65535, 'a');  // its CR ends the first block read, its LF begins the next
  std::string split = "\"" + std::string(1023, 's') + "\r\nx\"";  // the cut would leave a lone CR
  // The 65535 a's put their CR on the last byte of the first 64 KB block. The record of exactly
  // 1024 characters is kept whole and not counted as shortened; the a's and the split record are,
  // which is the 2 in the box.
  ASSERT_TRUE(Import(across + "\r\n" + exact + "\r\nb,c\r\n" + split + "\r\n"));
  EXPECT_EQ(Texts(0), std::vector<std::string>{std::string(1024, 'a')});
  EXPECT_EQ(Texts(4), std::vector<std::string>{exact});
  EXPECT_EQ(Texts(1), std::vector<std::string>{"b\r\nc"});
  // Cutting at 1024 would leave a CR without its LF, so only the 1023 s's are kept.
  EXPECT_EQ(Texts(18), std::vector<std::string>{std::string(1023, 's')});
  EXPECT_EQ(ui.statuses.back(), "4 comma-delimited record(s) have been read");
  EXPECT_EQ(ui.boxes, std::vector<std::string>{
                          "2 comma-delimited record(s) did not fit on a card and have been shortened to 1024 characters"});
}

// The cards made stay, but the file was not read whole.
TEST_F(CsvTest, NoRoomForMoreCardsKeepsWhatWasReadAndFails) {
  for (int i = 0; i < kMaxCardsInTab - 1; ++i) TabAppend(store, 0);
  // Tab 0 is one card short of full. a1 takes the last place and b goes under B; a2 finds no room
  // and stops the read, so c is never reached.
  EXPECT_FALSE(Import("\"a1\"\r\n\"b\"\r\n\"a2\"\r\n\"c\""));
  EXPECT_EQ(CardText(*TabNth(store, 0, kMaxCardsInTab)), "a1\r\n");
  EXPECT_EQ(Texts(1), std::vector<std::string>{"b\r\n"});
  EXPECT_EQ(TabCount(store, 2), 0);
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"No memory to read the rest of comma-delimited file"});
  EXPECT_EQ(ui.statuses.back(), "2 comma-delimited record(s) have been read");
}

TEST_F(CsvTest, UnreadableFileFails) {
  // Opening the root folder succeeds here but reading it fails, so the import fails before any
  // record is counted.
  std::FILE* directory = std::fopen("/", "rb");
  ASSERT_NE(directory, nullptr);
  EXPECT_FALSE(Reported(ImportCsv(directory, store, settings)));
  std::fclose(directory);
  EXPECT_TRUE(ui.statuses.empty());
}

// Other programs end lines with LF, CR or CR CR LF, and put line breaks inside quoted fields;
// every card holds CR LF.
TEST_F(CsvTest, RecordsEndAtEveryKindOfLineEnd) {
  struct Case {
    const char* name;
    const char* file;
  } cases[] = {
      {"CR LF", "\"Ann\",\"555\"\r\n\"Bob\"\r\n"},
      {"LF", "\"Ann\",\"555\"\n\"Bob\"\n"},
      {"CR", "\"Ann\",\"555\"\r\"Bob\""},
      {"CR CR LF", "\"Ann\",\"555\"\r\r\n\"Bob\"\r\r\n"},
      {"mixed", "\"Ann\",\"555\"\n\"Bob\"\r\n"},
  };
  for (const Case& c : cases) {
    store = CardStore();
    ASSERT_TRUE(Import(c.file)) << c.name;
    // Every kind of line end gives the same two cards, and CR CR LF is one end, not an empty
    // record in between.
    EXPECT_EQ(Texts(0), std::vector<std::string>{"Ann\r\n555\r\n"}) << c.name;
    EXPECT_EQ(Texts(1), std::vector<std::string>{"Bob\r\n"}) << c.name;
    EXPECT_EQ(TotalCardCount(store), 2) << c.name;
  }
}

TEST_F(CsvTest, QuotedLineBreaksStayInTheirCard) {
  // Inside quotes, LF, CR and CR LF all become CR LF and keep the record going.
  ASSERT_TRUE(Import("\"Ann\",\"1 Main St\r\nBoston\",\"555\"\n\"Bob\",\"a\nb\rc\"\r\n"));
  EXPECT_EQ(Texts(0), std::vector<std::string>{"Ann\r\n1 Main St\r\nBoston\r\n555\r\n"});
  EXPECT_EQ(Texts(1), std::vector<std::string>{"Bob\r\na\r\nb\r\nc\r\n"});

  store = CardStore();
  settings.CsvImportNoQuotes = true;
  // Without quoting mode, the marks still hold the line break inside one field.
  ASSERT_TRUE(Import("Ann,\"1 Main St\nBoston\",555\nBob"));
  EXPECT_EQ(Texts(0), std::vector<std::string>{"Ann\r\n1 Main St\r\nBoston\r\n555"});
  EXPECT_EQ(Texts(1), std::vector<std::string>{"Bob"});
}

// A card's own quotation marks are written as they are, so a record may leave a mark open; a
// mark that closes nothing further on does not join the next record to it.
TEST_F(CsvTest, OpenQuotationMarksDoNotSwallowRecords) {
  const char* texts[] = {"Ann \"the boss", "Bob 5\"", "Cy"};
  for (int i = 0; i < 3; ++i) SetCardText(*TabAppend(store, i), texts[i]);
  // The texts' own marks are written unchanged, so the marks in the file do not pair up as
  // quoting. The read must still give three cards, with Cy intact.
  std::string bytes = Export();
  store = CardStore();
  ASSERT_TRUE(Import(bytes));
  EXPECT_EQ(TotalCardCount(store), 3);
  EXPECT_EQ(Texts(2), std::vector<std::string>{"Cy\r\n"});

  store = CardStore();
  settings.CsvImportNoQuotes = true;
  // In delimited mode the mark after 5 is never closed on its line, yet Bob's record is still read
  // on its own.
  ASSERT_TRUE(Import("Ann 5\" disk,x\nBob,555\nCy\n"));
  EXPECT_EQ(Texts(1), std::vector<std::string>{"Bob\r\n555"});
  EXPECT_EQ(TotalCardCount(store), 3);
}

// The same card from a file in each encoding; characters Windows-1252 has no room for become
// '?' and are counted.
TEST_F(CsvTest, EncodingsAreRecognised) {
  const std::string utf8 = "\"M\xC3\xBCller Stra\xC3\x9F" "e\",\"\xE2\x82\xAC 5\"\r\n";
  const std::string ansi = "M\xFCller Stra\xDF" "e\r\n\x80 5\r\n";
  auto utf16 = [](bool little) {
    const char16_t units[] = u"\uFEFF\"M\u00FCller Stra\u00DFe\",\"\u20AC 5\"\r\n";
    std::string bytes;
    for (char16_t u : std::u16string_view(units)) {
      // Each UTF-16 unit, the byte-order mark included, is written low byte first or high byte
      // first.
      char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8);
      bytes += little ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
  };
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"Windows-1252", "\"M\xFCller Stra\xDF" "e\",\"\x80 5\"\r\n"},
      {"UTF-8", utf8},
      {"UTF-8 with mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-16 LE", utf16(true)},
      {"UTF-16 BE", utf16(false)},
  };
  for (const Case& c : cases) {
    store = CardStore();
    ui.boxes.clear();
    ASSERT_TRUE(Import(c.file)) << c.name;
    // All five files give the same Windows-1252 card under M, with no box.
    EXPECT_EQ(Texts(12), std::vector<std::string>{ansi}) << c.name;
    EXPECT_TRUE(ui.boxes.empty()) << c.name;
  }

  store = CardStore();
  ASSERT_TRUE(Import("\"\xE5\xB1\xB1\xE7\x94\xB0 Taro\",\"Caf\xC3\xA9 \xF0\x9F\x98\x80\"\n"));
  // Each character with no place in Windows-1252 becomes a single '?', the four-byte sequence as
  // well, which makes the 3 the box reports. The card files under T.
  EXPECT_EQ(Texts(19), std::vector<std::string>{"?? Taro\r\nCaf\xE9 ?\r\n"});
  EXPECT_EQ(ui.boxes, std::vector<std::string>{
                          "3 character(s) of the file have no place in the cards' character set and have been replaced by '?'"});
}

TEST_F(CsvTest, ExportSkipsEmptyCardsAndRoundTrips) {
  const char* texts[] = {"Ann Lee\r\n555-1234", "", "Bob\r\n\r\nBoston", "zed"};
  for (int i = 0; i < 4; ++i) SetCardText(*TabAppend(store, i), texts[i]);
  // The empty card is skipped, and the blank line inside Bob's text leaves no empty field.
  EXPECT_EQ(Export(), "\"Ann Lee\",\"555-1234\"\r\n\"Bob\",\"Boston\"\r\n\"zed\"\r\n");
  EXPECT_EQ(ui.statuses.back(), "3 comma-delimited record(s) have been written");

  settings.CsvExportNoQuotes = true;
  settings.CsvExportDelimiter = CsvSemicolon;
  std::string bytes = Export();
  EXPECT_EQ(bytes, "Ann Lee;555-1234\r\nBob;Boston\r\nzed\r\n");
  store = CardStore();
  settings.CsvImportNoQuotes = true;
  settings.CsvImportDelimiter = CsvSemicolon;
  // Read back with the same delimiter and no quoting, the cards return without the blank line.
  ASSERT_TRUE(Import(bytes));
  EXPECT_EQ(Texts(0), std::vector<std::string>{"Ann Lee\r\n555-1234"});
  EXPECT_EQ(Texts(1), std::vector<std::string>{"Bob\r\nBoston"});
}

}  // namespace
