#include "files/csv.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "recording_ui.h"

namespace {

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
  for (const Case& c : cases) EXPECT_EQ(FormatCsvRecord(c.text, c.delimiter, c.quoting), c.record) << c.text;
}

TEST(Csv, ParseQuoted) {
  EXPECT_EQ(ParseCsvQuoted("\"John Smith\",\"Acme Inc\",\"Main St\""), "John Smith\r\nAcme Inc\r\nMain St\r\n");
  EXPECT_EQ(ParseCsvQuoted("Smith,John,,555"), "");
  EXPECT_EQ(ParseCsvQuoted("x\"a\"\"b\" y \"\""), "a\r\nb\r\n");  // doubled mark: next field; empty field: nothing
  EXPECT_EQ(ParseCsvQuoted("\"one\rtwo\""), "one\r\ntwo\r\n");
  EXPECT_EQ(ParseCsvQuoted("\"open"), "open");
}

TEST(Csv, ParseDelimited) {
  EXPECT_EQ(ParseCsvDelimited("Smith,John,,555", ','), "Smith\r\nJohn\r\n555");
  EXPECT_EQ(ParseCsvDelimited("\"Acme, Inc\",Boston", ','), "Acme, Inc\r\nBoston");
  EXPECT_EQ(ParseCsvDelimited(",a,", ','), "\r\na\r\n");
  EXPECT_EQ(ParseCsvDelimited("a\tb;c", '\t'), "a\r\nb;c");
  EXPECT_EQ(ParseCsvDelimited("a;b\rc", ';'), "a\r\nb\r\nc");
}

// The three routines one character at a time, as the format is defined.
std::string QuotedByCharacter(std::string_view record) {
  std::string text;
  bool inField = false;
  for (std::size_t i = 0; i < record.size(); ++i) {
    char c = record[i];
    if (!inField) {
      inField = c == '"';
    } else if (c == '"') {
      inField = false;
      if (record[i - 1] != '"') text += "\r\n";
    } else {
      text += c;
      if (c == '\r') text += '\n';
    }
  }
  return text;
}

std::string DelimitedByCharacter(std::string_view record, char delimiter) {
  std::string text;
  bool quoted = false;
  for (std::size_t i = 0; i < record.size(); ++i) {
    char c = record[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == delimiter && !quoted) {
      if (i == 0 || record[i - 1] != delimiter) text += "\r\n";
    } else {
      text += c;
      if (c == '\r') text += '\n';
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
  if (quoting && out.back() != '"') out += '"';
  return out + "\r\n";
}

TEST(Csv, RandomRecordsAsDefinedCharacterByCharacter) {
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
  EXPECT_EQ(Texts(OtherTab), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(TabNth(store, OtherTab, 2)->Number, 2);
  EXPECT_EQ(TabNth(store, OtherTab, 2)->TabLetter, '[');
  EXPECT_EQ(ui.statuses, std::vector<std::string>{"5 comma-delimited record(s) have been read"});
}

TEST_F(CsvTest, ImportDelimitedWithEachDelimiter) {
  settings.CsvImportNoQuotes = true;
  ASSERT_TRUE(Import("Smith,John,,555\r\n\"Acme, Inc\",Boston\r\n"));
  EXPECT_EQ(Texts(18), std::vector<std::string>{"Smith\r\nJohn\r\n555"});
  EXPECT_EQ(Texts(0), std::vector<std::string>{"Acme, Inc\r\nBoston"});

  store = CardStore();
  settings.CsvImportDelimiter = CsvSemicolon;
  ASSERT_TRUE(Import("1;Ann;Lee"));
  EXPECT_EQ(Texts(0), std::vector<std::string>{"1\r\nAnn\r\nLee"});
  store = CardStore();
  settings.CsvImportDelimiter = CsvTab;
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
  std::string split = std::string(1023, 's') + "\r";  // the cut would leave a lone CR
  ASSERT_TRUE(Import(across + "\r\n" + exact + "\r\nb,c\r\n" + split + "x\r\n"));
  EXPECT_EQ(Texts(0), std::vector<std::string>{std::string(1024, 'a')});
  EXPECT_EQ(Texts(4), std::vector<std::string>{exact});
  EXPECT_EQ(Texts(1), std::vector<std::string>{"b\r\nc"});
  EXPECT_EQ(Texts(18), std::vector<std::string>{std::string(1023, 's')});
  EXPECT_EQ(ui.statuses.back(), "4 comma-delimited record(s) have been read");
  EXPECT_EQ(ui.boxes, std::vector<std::string>{
                          "2 comma-delimited record(s) did not fit on a card and have been shortened to 1024 characters"});
}

// The cards made stay, but the file was not read whole.
TEST_F(CsvTest, NoRoomForMoreCardsKeepsWhatWasReadAndFails) {
  for (int i = 0; i < kMaxCardsInTab - 1; ++i) TabAppend(store, 0);
  EXPECT_FALSE(Import("\"a1\"\r\n\"b\"\r\n\"a2\"\r\n\"c\""));
  EXPECT_EQ(CardText(*TabNth(store, 0, kMaxCardsInTab)), "a1\r\n");
  EXPECT_EQ(Texts(1), std::vector<std::string>{"b\r\n"});
  EXPECT_EQ(TabCount(store, 2), 0);
  EXPECT_EQ(ui.boxes, std::vector<std::string>{"No memory to read the rest of comma-delimited file"});
  EXPECT_EQ(ui.statuses.back(), "2 comma-delimited record(s) have been read");
}

TEST_F(CsvTest, UnreadableFileFails) {
  std::FILE* directory = std::fopen("/", "rb");
  ASSERT_NE(directory, nullptr);
  EXPECT_FALSE(Reported(ImportCsv(directory, store, settings)));
  std::fclose(directory);
  EXPECT_TRUE(ui.statuses.empty());
}

TEST_F(CsvTest, ExportSkipsEmptyCardsAndRoundTrips) {
  const char* texts[] = {"Ann Lee\r\n555-1234", "", "Bob\r\n\r\nBoston", "zed"};
  for (int i = 0; i < 4; ++i) SetCardText(*TabAppend(store, i), texts[i]);
  EXPECT_EQ(Export(), "\"Ann Lee\",\"555-1234\"\r\n\"Bob\",\"Boston\"\r\n\"zed\"\r\n");
  EXPECT_EQ(ui.statuses.back(), "3 comma-delimited record(s) have been written");

  settings.CsvExportNoQuotes = true;
  settings.CsvExportDelimiter = CsvSemicolon;
  std::string bytes = Export();
  EXPECT_EQ(bytes, "Ann Lee;555-1234\r\nBob;Boston\r\nzed\r\n");
  store = CardStore();
  settings.CsvImportNoQuotes = true;
  settings.CsvImportDelimiter = CsvSemicolon;
  ASSERT_TRUE(Import(bytes));
  EXPECT_EQ(Texts(0), std::vector<std::string>{"Ann Lee\r\n555-1234"});
  EXPECT_EQ(Texts(1), std::vector<std::string>{"Bob\r\nBoston"});
}

}  // namespace
