#include "files/csv.h"

#include <algorithm>

#include "files/byte_stream.h"
#include "files/cardfile.h"
#include "files/progress_cursor.h"
#include "files/text_encoding.h"
#include "platform/messages.h"
#include "platform/text_utils.h"

namespace {

constexpr ByteSet kLineBreaks("\r\n");

// Reads a file record by record, in the cards' Windows-1252 whatever the file's encoding. A
// record ends at a line end (CR LF, LF, CR, or CR CR LF as some programs write it), or at the
// end of the file; it may be longer than a card holds, so none of the file is passed over
// unread. A line break inside quotation marks belongs to the field when a quotation mark
// further on closes that field; quotation marks that close nothing (the format writes a card's
// own marks as they are) leave the line break ending the record.
class RecordReader {
 public:
  explicit RecordReader(std::FILE* file) : file_(file) {}

  // The next record, valid until the next call; false at the end of the file or on an error.
  bool Next(std::string_view& record) {
    if (start_ >= kBlock) {
      buffer_.erase(0, start_);
      start_ = 0;
    }
    if (!Have(start_)) return false;
    bool quoted = false;
    for (std::size_t i = start_;;) {
      // Quotation marks only matter by their number before a line break: inside or outside a field.
      std::size_t stop = LineBreakFrom(i);
      quoted ^= QuotationMarks(i, stop) % 2 == 1;
      if (stop == buffer_.size()) {
        if (!More()) break;
        i = stop;
        continue;
      }
      std::size_t end = LineEnd(stop);
      if (quoted && ClosedFurtherOn(end)) {
        i = end;
        continue;
      }
      record = std::string_view(buffer_).substr(start_, stop - start_);
      start_ = end;
      return true;
    }
    record = std::string_view(buffer_).substr(start_);
    start_ = buffer_.size();
    return true;
  }
  bool Failed() const { return file_.Failed(); }
  int Replaced() const { return file_.Replaced(); }

 private:
  static constexpr std::size_t kBlock = 64 * 1024;
  // How far a quoted field may run across line breaks.
  static constexpr std::size_t kLongestQuotedField = 64 * 1024;

  // Whether position i is held, reading on as needed.
  bool Have(std::size_t i) {
    while (i >= buffer_.size())
      if (!More()) return false;
    return true;
  }

  // Appends the next block of the file; false once the file has no more.
  bool More() {
    std::size_t held = buffer_.size();
    return file_.Append(buffer_) || buffer_.size() > held;
  }

  // The first CR or LF held from i, or the end of what is held.
  std::size_t LineBreakFrom(std::size_t i) const { return FindAny(buffer_, kLineBreaks, i); }

  // How many quotation marks the held bytes from i to end hold; a loop the compiler can widen.
  std::size_t QuotationMarks(std::size_t i, std::size_t end) const {
    std::size_t count = 0;
    for (const char* p = buffer_.data() + i; p < buffer_.data() + end; ++p) count += *p == '"';
    return count;
  }

  // The position after the line end that starts at i.
  std::size_t LineEnd(std::size_t i) {
    if (buffer_[i] == '\n') return i + 1;
    std::size_t j = i + 1;
    while (Have(j) && buffer_[j] == '\r') ++j;
    return Have(j) && buffer_[j] == '\n' ? j + 1 : i + 1;
  }

  // Whether the next single quotation mark from i ends a field: a delimiter, a line end or the
  // end of the file follows it, blanks aside. Doubled marks stand for one inside the field.
  bool ClosedFurtherOn(std::size_t i) {
    for (std::size_t j = i; j - i < kLongestQuotedField && Have(j); ++j) {
      if (buffer_[j] != '"') continue;
      if (Have(j + 1) && buffer_[j + 1] == '"') {
        ++j;
        continue;
      }
      std::size_t k = j + 1;
      while (Have(k) && buffer_[k] == ' ') ++k;
      return !Have(k) || std::string_view(",;\t\r\n").find(buffer_[k]) != std::string_view::npos;
    }
    return false;
  }

  DecodedFile file_;
  std::string buffer_;
  std::size_t start_ = 0;
};

// A line break inside a field (CR LF, CR or LF) becomes the card's CR LF; returns the position
// after it.
std::size_t AddLineBreak(std::string_view record, std::size_t i, std::string& out) {
  out += "\r\n";
  return record[i] == '\r' && i + 1 < record.size() && record[i + 1] == '\n' ? i + 2 : i + 1;
}

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

}  // namespace

char CsvDelimiter(int setting) { return setting == CsvTab ? '\t' : setting == CsvSemicolon ? ';' : ','; }

void ParseCsvQuoted(std::string_view record, std::string& out) {
  // Written straight into `out`, which a record cannot outgrow: only a lone CR or LF gives two
  // bytes for one.
  out.resize(2 * record.size());
  char* text = out.data();
  // In a record without line breaks, as most are, a field's bytes are taken as they stand.
  bool breaks = record.find('\r') != std::string_view::npos || record.find('\n') != std::string_view::npos;
  for (std::size_t i = record.find('"'); i < record.size(); i = record.find('"', i + 1)) {
    // i opens a field and the next quotation mark closes it.
    std::size_t close = std::min(record.find('"', i + 1), record.size());
    std::string_view field = record.substr(i + 1, close - i - 1);
    text = breaks ? CopyWithCrLf(field, text) : std::copy(field.begin(), field.end(), text);
    if (close == record.size()) break;
    if (!field.empty()) text = std::copy_n("\r\n", 2, text);
    i = close;
  }
  out.resize(text - out.data());
}

void ParseCsvDelimited(std::string_view record, char delimiter, std::string& out) {
  out.clear();
  bool inQuotes = false;
  for (std::size_t i = 0; i < record.size();) {
    std::size_t stop = i;
    while (stop < record.size() && record[stop] != '"' && !IsLineBreak(record[stop]) &&
           (inQuotes || record[stop] != delimiter))
      ++stop;
    out.append(record, i, stop - i);
    i = stop;
    if (i >= record.size()) break;
    char c = record[i];
    if (IsLineBreak(c)) {
      i = AddLineBreak(record, i, out);
      continue;
    }
    if (c == '"')
      inQuotes = !inQuotes;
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
      std::size_t end = FindAny(text, kLineBreaks, i);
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
  return {.status = status, .countMessage = 925, .count = created, .shortened = shortened, .replaced = reader.Replaced()};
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
