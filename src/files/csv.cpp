#include "files/csv.h"

#include <algorithm>

#include "files/byte_stream.h"
#include "files/cardfile.h"
#include "files/progress_cursor.h"
#include "platform/messages.h"

namespace {

// Reads a file record by record. A record ends at CR LF, or at the end of the file; it may be
// longer than a card holds, so none of the file is passed over unread.
class RecordReader {
 public:
  explicit RecordReader(std::FILE* file) : file_(file) {}

  // The next record, valid until the next call; false at the end of the file or on an error.
  bool Next(std::string_view& record) {
    for (std::size_t searched = 0;;) {
      std::string_view held(buffer_.data() + start_, buffer_.size() - start_);
      std::size_t end = held.find("\r\n", searched);
      if (end != std::string_view::npos) {
        record = held.substr(0, end);
        start_ += end + 2;
        return true;
      }
      searched = held.empty() ? 0 : held.size() - 1;  // a CR at the end may meet its LF
      if (!Fill()) {
        if (start_ == buffer_.size()) return false;
        record = std::string_view(buffer_).substr(start_);
        start_ = buffer_.size();
        return true;
      }
    }
  }
  bool Failed() const { return std::ferror(file_) != 0; }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;

  // Appends the next block of the file to what is held; false when nothing more came.
  bool Fill() {
    buffer_.erase(0, start_);
    start_ = 0;
    std::size_t held = buffer_.size();
    buffer_.resize(held + kBlock);
    std::size_t got = std::fread(buffer_.data() + held, 1, kBlock, file_);
    buffer_.resize(held + got);
    return got > 0;
  }

  std::FILE* file_;
  std::string buffer_;
  std::size_t start_ = 0;
};

// The first position from i that holds a, b or c, or the end.
std::size_t FindStop(std::string_view s, std::size_t i, char a, char b, char c) {
  while (i < s.size() && s[i] != a && s[i] != b && s[i] != c) ++i;
  return i;
}

// Appends field characters up to the first a, b or c (or the end) and returns where it stopped.
std::size_t AddFieldRun(std::string_view record, std::size_t i, char a, char b, char c, std::string& out) {
  std::size_t stop = FindStop(record, i, a, b, c);
  out.append(record, i, stop - i);
  return stop;
}

}  // namespace

char CsvDelimiter(int setting) { return setting == CsvTab ? '\t' : setting == CsvSemicolon ? ';' : ','; }

void ParseCsvQuoted(std::string_view record, std::string& out) {
  out.clear();
  for (std::size_t i = record.find('"'); i < record.size();) {
    // i is an opening quotation mark.
    std::size_t j = AddFieldRun(record, i + 1, '"', '\r', '\r', out);
    while (j < record.size() && record[j] == '\r') {
      out += "\r\n";
      j = AddFieldRun(record, j + 1, '"', '\r', '\r', out);
    }
    if (j >= record.size()) break;
    if (record[j - 1] != '"') out += "\r\n";
    i = record.find('"', j + 1);
  }
}

void ParseCsvDelimited(std::string_view record, char delimiter, std::string& out) {
  out.clear();
  bool inQuotes = false;
  for (std::size_t i = 0; i < record.size();) {
    i = AddFieldRun(record, i, '"', '\r', inQuotes ? '\r' : delimiter, out);
    if (i >= record.size()) break;
    char c = record[i];
    if (c == '"')
      inQuotes = !inQuotes;
    else if (c == '\r')
      out += "\r\n";
    else if (i == 0 || record[i - 1] != delimiter)
      out += "\r\n";
    ++i;
  }
}

void FormatCsvRecord(std::string_view text, char delimiter, bool quoting, std::string& out) {
  out.clear();
  if (quoting) out.push_back('"');
  auto closeField = [&] {
    if (quoting && out.back() != '"') out.push_back('"');
  };
  // A CR ends a field, the next character that is neither CR nor LF opens the next one; LFs
  // are dropped wherever they stand.
  bool fieldBreak = false;
  for (std::size_t i = std::min(text.find_first_not_of("\r\n"), text.size()); i < text.size();) {
    if (text[i] == '\r') {
      closeField();
      fieldBreak = true;
      ++i;
    } else if (text[i] == '\n') {
      ++i;
    } else {
      if (fieldBreak) {
        out.push_back(delimiter);
        if (quoting) out.push_back('"');
        fieldBreak = false;
      }
      std::size_t end = FindStop(text, i, '\r', '\n', '\n');
      out.append(text, i, end - i);
      i = end;
    }
  }
  closeField();
  out += "\r\n";
}

ReadOutcome ImportCsv(std::FILE* file, CardStore& store, const ExchangeOptions& options) {
  RecordReader reader(file);
  char delimiter = CsvDelimiter(options.CsvImportDelimiter);
  int taken = 0, created = 0, shortened = 0;
  ReadStatus status = ReadStatus::Read;
  std::string_view record;
  std::string text;
  while (reader.Next(record)) {
    if (options.CsvSkipHeader && taken == 0) {
      taken = 1;
      continue;
    }
    if (options.CsvImportNoQuotes)
      ParseCsvDelimited(record, delimiter, text);
    else
      ParseCsvQuoted(record, text);
    if (text.size() > kMaxCardText) {
      text.resize(kMaxCardText);
      if (text.back() == '\r') text.pop_back();  // its LF did not fit
      ++shortened;
    }
    Card* card = TabAppend(store, TabOfImportedText(text));
    if (!card) {
      status = ReadStatus::OutOfCards;
      break;
    }
    SetCardText(*card, text);
    ++taken;
    ++created;
    if (taken % 100 == 0) ShowStatus(925, {created});
  }
  if (reader.Failed()) return {.status = ReadStatus::Failed};
  return {.status = status, .countMessage = 925, .count = created, .shortened = shortened};
}

WriteOutcome ExportCsv(std::FILE* file, const CardStore& store, const ExchangeOptions& options) {
  char delimiter = CsvDelimiter(options.CsvExportDelimiter);
  bool quoting = !options.CsvExportNoQuotes;
  ProgressCursor cursor(TotalCardCount(store) / 10);
  FileWriter out(file);
  std::string record;
  int count = 0;
  for (int tab = 0; tab < kTabCount && !out.Failed(); ++tab)
    for (const Card* card = TabFirst(store, tab); card && !out.Failed(); card = TabNext(store, tab, card)) {
      // Every card is a block of its own in memory; asking for one a few places ahead hides
      // most of the wait for it.
      if (const Card* ahead = TabNth(store, tab, card->Number + 8)) __builtin_prefetch(ahead->Text.data());
      if (card->Text[0] == '\0') continue;
      cursor.Step(++count);
      FormatCsvRecord(card->Text, delimiter, quoting, record);
      out.Put(record.data(), record.size());
    }
  bool ok = out.Flush() && std::fflush(file) == 0;
  if (!ok) return {.status = WriteStatus::Failed};
  return {.countMessage = 926, .count = count};
}
