/*
 * Reads contacts CSV into cards and writes cards out as contacts CSV. On import, the delimiter is
 * guessed from the header line. CsvReader splits rows, and Classify turns each header cell into a
 * Column that says which Contact field its cells feed, under which label, and for which address or
 * numbered group. ReadRow then fills one reused Contact per row, which ImportContactsCsv files
 * with FileContactCard as the decoded text grows. Export turns each card back into a Contact with
 * ContactOfCard and sizes the numbered columns to the most entries any contact has.
 */
#include "files/contacts_csv.h"

#include <algorithm>
#include <array>
#include <optional>

#include "files/byte_stream.h"
#include "files/text_encoding.h"
#include "platform/ansi.h"

namespace {

// How a column's cells go into a Contact: Skip drops them, PairLabel only labels the values of its
// group, and Other keeps the header as the label of a further fact.
enum class Field {
  Skip, Prefix, Given, Middle, Family, Suffix, FullName, Nickname, Organization, Department, Title,
  Phone, Email, Web, Note, Birthday, Address, PairLabel, PairValue, Other,
};

// Indexes the per-group part arrays, with kAddressParts as their size; a Formatted part, when a
// row has one, stands for the whole address.
enum AddressPart { PoBox, Extended, Street, Street2, Street3, City, Region, Postal, Country, Formatted, kAddressParts };

// What the header gives one column, worked out once and used for every row.
struct Column {
  Field field = Field::Other;
  std::string label;  // a phone's label; the header itself for Other
  std::string group;  // the address or numbered pair the column belongs to
  int part = 0;       // AddressPart
  // Set by ReadHeader to the group's index in first-seen order; it indexes pairLabels_ and
  // addresses_, so it must stay -1 for columns without a group.
  int number = -1;    // of its group among the groups of the header
};

// Lower case within Windows-1252, enough to compare headers.
char Lower(char c) {
  // Only ASCII A–Z and 0xC0–0xDE apart from 0xD7 move up by 0x20, e.g. 'A' (0x41) becomes 0x61;
  // every other byte stays as it is.
  auto b = static_cast<unsigned char>(c);
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) b += 0x20;
  return static_cast<char>(b);
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = Lower(c);
  return lower;
}

bool Contains(std::string_view text, std::string_view word) { return text.find(word) != std::string_view::npos; }

struct Named {
  const char* header;
  Field field;
  const char* label;
};

// Headers of the common layouts, in lower case (Windows-1252).
const Named kHeaders[] = {
    {"title", Field::Prefix, ""},  {"name prefix", Field::Prefix, ""},  {"prefix", Field::Prefix, ""},
    {"anrede", Field::Prefix, ""}, {"first name", Field::Given, ""},   {"given name", Field::Given, ""},
    {"vorname", Field::Given, ""}, {"first", Field::Given, ""},        {"middle name", Field::Middle, ""},
    {"additional name", Field::Middle, ""}, {"weitere vornamen", Field::Middle, ""},
    {"last name", Field::Family, ""}, {"family name", Field::Family, ""}, {"surname", Field::Family, ""},
    {"nachname", Field::Family, ""}, {"last", Field::Family, ""},     {"suffix", Field::Suffix, ""},
    {"name suffix", Field::Suffix, ""}, {"name", Field::FullName, ""}, {"display name", Field::FullName, ""},
    {"full name", Field::FullName, ""}, {"anzeigename", Field::FullName, ""}, {"nickname", Field::Nickname, ""},
    {"spitzname", Field::Nickname, ""}, {"company", Field::Organization, ""}, {"organization", Field::Organization, ""},
    {"organisation", Field::Organization, ""}, {"organization name", Field::Organization, ""},
    {"firma", Field::Organization, ""}, {"department", Field::Department, ""},
    {"organization department", Field::Department, ""}, {"abteilung", Field::Department, ""},
    {"job title", Field::Title, ""}, {"organization title", Field::Title, ""}, {"position", Field::Title, ""},
    {"birthday", Field::Birthday, ""}, {"geburtstag", Field::Birthday, ""}, {"notes", Field::Note, ""},
    {"note", Field::Note, ""}, {"notizen", Field::Note, ""},
    // Phones: Outlook (English, German), Thunderbird.
    {"business phone", Field::Phone, "Work"}, {"business phone 2", Field::Phone, "Work"},
    {"home phone", Field::Phone, "Home"}, {"home phone 2", Field::Phone, "Home"},
    {"mobile phone", Field::Phone, "Mobile"}, {"business fax", Field::Phone, "Work fax"},
    {"home fax", Field::Phone, "Home fax"}, {"other fax", Field::Phone, "Fax"}, {"other phone", Field::Phone, "Other"},
    {"pager", Field::Phone, "Pager"}, {"primary phone", Field::Phone, "Main"},
    {"company main phone", Field::Phone, "Company"}, {"car phone", Field::Phone, "Car"},
    {"assistant's phone", Field::Phone, "Assistant"}, {"callback", Field::Phone, "Callback"},
    {"radio phone", Field::Phone, "Radio"}, {"tty/tdd phone", Field::Phone, "TTY/TDD"},
    {"telefon gesch\xE4" "ftlich", Field::Phone, "Work"}, {"telefon gesch\xE4" "ftlich 2", Field::Phone, "Work"},
    {"telefon privat", Field::Phone, "Home"}, {"telefon privat 2", Field::Phone, "Home"},
    {"mobiltelefon", Field::Phone, "Mobile"}, {"mobiltelefon 2", Field::Phone, "Mobile"},
    {"fax gesch\xE4" "ftlich", Field::Phone, "Work fax"}, {"fax privat", Field::Phone, "Home fax"},
    {"weiteres fax", Field::Phone, "Fax"}, {"weiteres telefon", Field::Phone, "Other"},
    {"haupttelefon", Field::Phone, "Main"}, {"telefon firma", Field::Phone, "Company"},
    {"autotelefon", Field::Phone, "Car"}, {"telefon assistent", Field::Phone, "Assistant"},
    {"r\xFC" "ckmeldung", Field::Phone, "Callback"}, {"funktelefon", Field::Phone, "Radio"},
    {"telefon f\xFCr h\xF6rbehinderte", Field::Phone, "TTY/TDD"}, {"work phone", Field::Phone, "Work"},
    {"fax number", Field::Phone, "Fax"}, {"pager number", Field::Phone, "Pager"},
    {"mobile number", Field::Phone, "Mobile"},
    // Columns of groups, pictures and sorting helpers stay out.
    {"labels", Field::Skip, ""}, {"group membership", Field::Skip, ""}, {"categories", Field::Skip, ""},
    {"kategorien", Field::Skip, ""}, {"photo", Field::Skip, ""}, {"file as", Field::Skip, ""},
    {"initials", Field::Skip, ""}, {"initialen", Field::Skip, ""},
};

// Address columns: the address they belong to and their part.
struct AddressHeader {
  const char* header;
  const char* group;
  int part;
};
const AddressHeader kAddressHeaders[] = {
    {"stra\xDF" "e gesch\xE4" "ftlich", "work", Street}, {"stra\xDF" "e gesch\xE4" "ftlich 2", "work", Street2},
    {"stra\xDF" "e gesch\xE4" "ftlich 3", "work", Street3}, {"ort gesch\xE4" "ftlich", "work", City},
    {"region gesch\xE4" "ftlich", "work", Region}, {"postleitzahl gesch\xE4" "ftlich", "work", Postal},
    {"land/region gesch\xE4" "ftlich", "work", Country}, {"postfach gesch\xE4" "ftlich", "work", PoBox},
    {"stra\xDF" "e privat", "home", Street}, {"stra\xDF" "e privat 2", "home", Street2},
    {"stra\xDF" "e privat 3", "home", Street3}, {"ort privat", "home", City},
    {"bundesland/kanton privat", "home", Region}, {"region privat", "home", Region},
    {"postleitzahl privat", "home", Postal}, {"land/region privat", "home", Country},
    {"postfach privat", "home", PoBox}, {"weitere stra\xDF" "e", "other", Street},
    {"weitere stra\xDF" "e 2", "other", Street2}, {"weitere stra\xDF" "e 3", "other", Street3},
    {"weiterer ort", "other", City}, {"weitere region", "other", Region},
    {"weiteres bundesland/kanton", "other", Region}, {"weitere postleitzahl", "other", Postal},
    {"weiteres land/weitere region", "other", Country}, {"weiteres postfach", "other", PoBox},
};

// "home street", "business postal code", "work zipcode", "other address po box", ...
bool ClassifyEnglishAddress(std::string_view h, Column& column) {
  // Each place ends with a blank, so the remainder after it is the part name alone.
  static const std::pair<const char*, const char*> kPlaces[] = {
      {"home ", "home"}, {"business ", "work"}, {"work ", "work"}, {"other ", "other"}};
  // Parts are compared whole, so "street 2" never takes the "street" entry and the order of this
  // table does not matter.
  static const std::pair<const char*, int> kParts[] = {
      {"street", Street}, {"street 2", Street2}, {"street 3", Street3}, {"address", Street},
      {"address 2", Street2}, {"address 3", Street3}, {"city", City}, {"state", Region},
      {"region", Region}, {"postal code", Postal}, {"zipcode", Postal}, {"zip code", Postal},
      {"zip", Postal}, {"country", Country}, {"country/region", Country}, {"address po box", PoBox},
      {"po box", PoBox}};
  for (const auto& [place, group] : kPlaces) {
    if (!h.starts_with(place)) continue;
    for (const auto& [part, index] : kParts)
      if (h.substr(std::string_view(place).size()) == part) {
        // The number is left at its default -1 here; ReadHeader assigns it from the group.
        column = {Field::Address, "", group, index};
        return true;
      }
  }
  return false;
}

// Google's numbered columns: "Phone 1 - Value" with "Phone 1 - Label", "Address 2 - City", ...
bool ClassifyNumbered(std::string_view h, std::string_view header, Column& column) {
  // Gets the lower-cased header for matching and the written one for labels; both are the same
  // length, so positions in one hold for the other.
  std::size_t dash = h.find(" - ");
  if (dash == std::string_view::npos) return false;
  std::string_view item = h.substr(0, dash), what = h.substr(dash + 3);
  // Drops the trailing digits and blanks: "phone 1" gives "phone"; an item of digits only gives an
  // empty kind.
  std::string_view kind = item.substr(0, item.find_last_not_of("0123456789 ") + 1);
  // The whole item ("phone 1") is the group, so "Phone 1 - Label" and "Phone 1 - Value" share one
  // number.
  column.group = std::string(item);
  bool labelColumn = what == "label" || what == "type";
  // Any header with " - " is settled here, so the keyword rules in Classify never see it; unknown
  // address parts are skipped, not kept as notes.
  if (kind == "address") {
    static const std::pair<const char*, int> kParts[] = {
        {"formatted", Formatted}, {"street", Street}, {"city", City}, {"po box", PoBox}, {"region", Region},
        {"postal code", Postal}, {"country", Country}, {"extended address", Extended}};
    column.field = Field::Skip;
    for (const auto& [name, part] : kParts)
      if (what == name) column = {Field::Address, "", std::string(item), part};
    return true;
  }
  if (kind == "organization") {
    column.field = what == "name" ? Field::Organization : what == "title" ? Field::Title
                 : what == "department" ? Field::Department : Field::Skip;
    return true;
  }
  if (labelColumn) {
    column.field = Field::PairLabel;
  } else if (what != "value") {
    column.field = Field::Skip;
  } else {
    column.field = kind == "phone" ? Field::Phone : kind == "e-mail" || kind == "email" ? Field::Email
                 : kind == "website" ? Field::Web : Field::PairValue;
    // The label without its number, e.g. "Phone 1 - Value": the last character before " 1" is 'e'
    // at index 4, giving "Phone"; it applies when the row's label cell is empty.
    column.label = std::string(header.substr(0, header.find_last_not_of("0123456789 ", dash - 1) + 1));
  }
  return true;
}

// A phone's label from the words of a header no table names ("Phone (Mobile)", "Handy", ...).
std::string PhoneLabelOfWords(std::string_view h) {
  bool fax = Contains(h, "fax");
  bool work = Contains(h, "work") || Contains(h, "business") || Contains(h, "gesch\xE4" "ft") || Contains(h, "office");
  bool home = Contains(h, "home") || Contains(h, "privat");
  // Mobile wins over fax and place; otherwise "Office Fax" gives "Work fax" and "Phone (Home)"
  // gives "Home".
  if (Contains(h, "mobil") || Contains(h, "cell") || Contains(h, "handy")) return "Mobile";
  if (fax) return work ? "Work fax" : home ? "Home fax" : "Fax";
  if (Contains(h, "pager")) return "Pager";
  return work ? "Work" : home ? "Home" : "Phone";
}

// Exact table names are tried first, then the address and numbered patterns, then keywords; the
// first rule that matches decides.
Column Classify(std::string_view written) {
  const std::string header(Trimmed(written));
  const std::string h = Lower(header);
  Column column;
  // Kept as the label for an Other column, so its facts read as "Header: value".
  column.label = header;
  for (const Named& named : kHeaders)
    if (h == named.header) return {named.field, named.label, "", 0};
  for (const AddressHeader& address : kAddressHeaders)
    if (h == address.header) return {Field::Address, "", address.group, address.part};
  // ClassifyEnglishAddress leaves `column` untouched when it fails, and ClassifyNumbered does too
  // when there is no " - ", so `column` still holds the Other default when both decline.
  if (ClassifyEnglishAddress(h, column) || ClassifyNumbered(h, header, column)) return column;
  // "E-mail Address" becomes Email, and "E-mail Type" or "E-mail Display Name" are skipped.
  if (Contains(h, "mail")) {
    // Outlook's columns beside each address: its type and display name.
    bool beside = Contains(h, "type") || Contains(h, "typ") || Contains(h, "display") || Contains(h, "angezeigt");
    return {beside ? Field::Skip : Field::Email, "", "", 0};
  }
  // Tested before phones, since "phonetic" contains "phone".
  if (Contains(h, "phonetic") || Contains(h, "yomi")) return {Field::Skip, "", "", 0};
  // "tel" and "cell" must be the whole header, so they are not found inside longer words.
  if (Contains(h, "phone") || Contains(h, "telefon") || Contains(h, "mobil") || Contains(h, "fax") ||
      Contains(h, "pager") || Contains(h, "handy") || h == "tel" || h == "cell")
    return {Field::Phone, PhoneLabelOfWords(h), "", 0};
  if (Contains(h, "web") || Contains(h, "url") || Contains(h, "homepage")) return {Field::Web, "", "", 0};
  if (Contains(h, "note") || Contains(h, "notiz")) return {Field::Note, "", "", 0};
  return column;
}

// Values address books write into columns nobody filled in.
bool IsPlaceholder(std::string_view value) {
  // Only the cell is lowered, so each placeholder must be written in lower case here;
  // "Unspecified" and "FALSE" both match.
  static const std::string_view kPlaceholders[] = {"0/0/00", "0.0.00", "00.00.00", "00.00.0000", "unspecified",
                                                   "nicht angegeben", "normal", "false", "falsch", "aus"};
  return std::any_of(std::begin(kPlaceholders), std::end(kPlaceholders), [&](std::string_view p) {
    // The sizes are compared first, so std::equal never reads past the shorter text.
    return p.size() == value.size() && std::equal(p.begin(), p.end(), value.begin(), [](char a, char b) { return a == Lower(b); });
  });
}

// Calls take(value) for each of the values of a cell: Google puts several in one, separated by " ::: ".
template <typename Take>
void EachValue(std::string_view cell, Take take) {
  // Each step jumps 5 past the separator. "a ::: b" gives "a", then start 6 gives "b", then start
  // 12 is past the end. Empty or blank pieces, and an empty cell, give no call.
  for (std::size_t start = 0; start <= cell.size();) {
    std::size_t end = std::min(cell.find(" ::: ", start), cell.size());
    if (std::string_view value = Trimmed(cell.substr(start, end - start)); !value.empty()) take(value);
    start = end + 5;
  }
}

// A row of a CSV text, its fields one after another in one buffer kept from row to row.
struct CsvRow {
  std::string chars;
  // Field i spans ends[i-1] (0 for the first) up to ends[i]; quotation marks are already removed.
  std::vector<std::size_t> ends;  // where each field ends in `chars`

  std::size_t size() const { return ends.size(); }
  std::string_view operator[](std::size_t i) const {
    std::size_t start = i == 0 ? 0 : ends[i - 1];
    return std::string_view(chars).substr(start, ends[i] - start);
  }
};

// Rows in the standard CSV quoting, from text that may come piece by piece.
class CsvReader {
 public:
  explicit CsvReader(char delimiter) : delimiter_(delimiter) {}

  // Reads the row from `pos` into `row` and moves `pos` past it; empty lines are passed over.
  // False when the text holds no further whole row: at the end of the text (`last`) none is
  // left; before it the row may go on in text still to come, and `pos` stays at its start. (A
  // CR LF cut in two ends the row at the CR, and the LF gives an empty line.)
  bool Next(std::string_view text, std::size_t& pos, bool last, CsvRow& row) const {
    // Loops only to pass over empty lines; each pass parses one line from `pos`.
    for (;;) {
      // Text used up gives false even when `last` is set.
      if (pos == text.size()) return false;
      row.chars.clear();
      row.ends.clear();
      // quoted means inside quotation marks now; fieldQuoted means the current field began with
      // one, so a line of just "" still counts as a row.
      bool quoted = false, fieldQuoted = false;
      // Offset in row.chars where the current field begins.
      std::size_t i = pos, fieldStart = 0;
      for (;;) {
        if (quoted) {
          std::size_t quote = text.find('"', i);
          if (quote == std::string_view::npos) {
            // `pos` is left at the row's start, so the whole row is parsed again once more text
            // has come; a doubled mark cut between pieces is never misread.
            if (!last) return false;
            // At the end of the text, an unclosed quotation takes the rest as its field.
            row.chars.append(text, i);
            i = text.size();
            break;
          }
          row.chars.append(text, i, quote - i);
          i = quote + 1;
          // A doubled mark gives one mark and stays in the quotation; a single one closes it.
          if (i < text.size() && text[i] == '"')
            row.chars += text[i++];
          else
            quoted = false;
          continue;
        }
        // Plain characters are taken a run at a time, up to the next one that means something.
        std::size_t run = FindAny(text, stops_, i);
        row.chars.append(text, i, run - i);
        if (run == text.size()) {
          if (!last) return false;
          i = run;
          break;
        }
        char c = text[run];
        i = run + 1;
        // A mark opens quoting only as a field's first character; `ab"c` keeps its mark as text.
        if (c == '"' && row.chars.size() == fieldStart) {
          quoted = fieldQuoted = true;
        } else if (c == '"') {
          row.chars += c;
        } else if (c == delimiter_) {
          // The delimiter ends the field, and the next one starts at the current end of chars.
          row.ends.push_back(fieldStart = row.chars.size());
          fieldQuoted = false;
        } else {
          // CR LF counts as one line end; a lone CR or LF also ends the row.
          if (c == '\r' && i < text.size() && text[i] == '\n') ++i;
          break;
        }
      }
      row.ends.push_back(row.chars.size());
      pos = i;
      // An empty line gives no row.
      if (row.size() > 1 || !row.chars.empty() || fieldQuoted) return true;
    }
  }

 private:
  char delimiter_;
  // delimiter_ is declared first, so it is already set when this array is built, and stops_ after
  // it.
  const char stopChars_[4] = {'"', delimiter_, '\r', '\n'};  // the characters that mean something
  const ByteSet stops_{std::string_view(stopChars_, sizeof stopChars_)};
};

// The delimiter a header line uses most outside quotation marks; `whole` tells whether the text
// holds the line to its end.
char GuessDelimiter(std::string_view text, bool& whole) {
  // Counts only the first line, so later rows cannot sway the guess.
  int commas = 0, semicolons = 0, tabs = 0;
  bool quoted = false;
  whole = false;
  for (char c : text) {
    // A doubled mark toggles twice and leaves the state unchanged.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    // Only a line end outside quotation marks marks the header as whole.
    if (c == '\r' || c == '\n') {
      whole = true;
      break;
    }
    commas += c == ',';
    semicolons += c == ';';
    tabs += c == '\t';
  }
  // Semicolons need more than the commas and at least as many as the tabs: 3 commas and 3
  // semicolons give ','; no delimiter at all gives ','.
  if (semicolons > commas && semicolons >= tabs) return ';';
  return tabs > commas ? '\t' : ',';
}

// A row of blank cells, as ",,," gives, holds no contact.
bool IsEmpty(const CsvRow& row) {
  for (std::size_t i = 0; i < row.size(); ++i)
    if (!Trimmed(row[i]).empty()) return false;
  return true;
}

// Reads contacts row by row from a contacts CSV text that may come piece by piece, into one
// contact kept from row to row.
class ContactsReader {
 public:
  // The next contact of the text from `pos` (see CsvReader::Next).
  bool Next(std::string_view text, std::size_t& pos, bool last, Contact& contact) {
    // The delimiter is guessed once, from the header line at the first call's `pos`.
    if (!csv_) {
      bool whole;
      char delimiter = GuessDelimiter(text.substr(pos), whole);
      // Without the whole header line, text still to come could change the guess, so it waits.
      if (!whole && !last) return false;
      csv_.emplace(delimiter);
    }
    // columns_ stays empty until the header row is read; a row always has at least one field, so
    // this happens once.
    if (columns_.empty()) {
      if (!csv_->Next(text, pos, last, row_)) return false;
      ReadHeader();
    }
    while (csv_->Next(text, pos, last, row_))
      if (!IsEmpty(row_)) {
        ReadRow(contact);
        return true;
      }
    return false;
  }

 private:
  void ReadHeader() {
    std::vector<std::string> groups;
    for (std::size_t i = 0; i < row_.size(); ++i) {
      Column& column = columns_.emplace_back(Classify(row_[i]));
      if (column.group.empty()) continue;
      auto known = std::find(groups.begin(), groups.end(), column.group);
      // For a new group this is groups.size(), the index it takes once pushed.
      column.number = static_cast<int>(known - groups.begin());
      if (known == groups.end()) groups.push_back(column.group);
    }
    // One slot per group, reused for every row.
    pairLabels_.resize(groups.size());
    addresses_.resize(groups.size());
  }

  void ReadRow(Contact& c);

  std::optional<CsvReader> csv_;  // once the header line has been read
  CsvRow row_;
  std::vector<Column> columns_;
  // Per group, for the row being read: its pair's label, its address parts.
  std::vector<std::string_view> pairLabels_;
  // The views point into row_, so they hold only while ReadRow works on the current row.
  std::vector<std::array<std::string_view, kAddressParts>> addresses_;
  // Emptied at the end of each row.
  std::vector<int> addressOrder_;  // groups in the order their addresses begin in the row
};

// Overwrites an entry left from an earlier contact instead of allocating a new one.
void Put(std::vector<LabelledValue>& list, std::size_t& count, std::string_view label, std::string_view value) {
  LabelledValue& entry = NextEntry(list, count);
  entry.label = label;
  entry.value = value;
}

void ContactsReader::ReadRow(Contact& c) {
  ContactEntries entries;
  // Empties the contact and its counts; EndContact cuts the lists to those counts at the end.
  StartContact(c, entries);

  // A short row leaves its last columns empty, and cells beyond the header are ignored.
  const std::size_t cells = std::min(columns_.size(), row_.size());
  std::fill(pairLabels_.begin(), pairLabels_.end(), std::string_view());
  // Labels are read in a pass of their own, so a value column gets its label even when it comes
  // before the label column.
  for (std::size_t i = 0; i < cells; ++i)
    if (columns_[i].field == Field::PairLabel) {
      std::string_view label = Trimmed(row_[i]);
      // "* Mobile" becomes "Mobile".
      if (label.starts_with("* ")) label.remove_prefix(2);  // Google marks the primary entry
      pairLabels_[columns_[i].number] = label;
    }
  // Held until every cell is read, so it follows the organisation whichever column comes first.
  std::string_view department;
  for (std::size_t i = 0; i < cells; ++i) {
    const Column& col = columns_[i];
    const std::string_view value = Trimmed(row_[i]);
    if (value.empty()) continue;
    // The row's own pair label wins; ungrouped columns (number -1) use the header's label.
    const std::string_view label =
        col.number >= 0 && !pairLabels_[col.number].empty() ? pairLabels_[col.number] : std::string_view(col.label);
    switch (col.field) {
      case Field::Skip: case Field::PairLabel: break;
      // A later column of the same field overwrites an earlier one.
      case Field::Prefix: c.prefix = value; break;
      case Field::Given: c.given = value; break;
      case Field::Middle: c.middle = value; break;
      case Field::Family: c.family = value; break;
      case Field::Suffix: c.suffix = value; break;
      case Field::FullName: c.formattedName = value; break;
      case Field::Organization: c.organization = value; break;
      case Field::Department: department = value; break;
      case Field::Title: c.title = value; break;
      case Field::Note:
        // Several note columns are joined line by line.
        if (!c.note.empty()) c.note += "\r\n";
        c.note += value;
        break;
      case Field::Nickname: Put(c.more, entries.more, "Nickname", value); break;
      case Field::Birthday:
        if (!IsPlaceholder(value)) Put(c.more, entries.more, "Birthday", value);
        break;
      case Field::Phone:
        EachValue(value,
                  [&](std::string_view v) { Put(c.phones, entries.phones, label.empty() ? "Phone" : label, v); });
        break;
      case Field::Email:
        EachValue(value, [&](std::string_view v) { Put(c.emails, entries.emails, "", v); });
        break;
      case Field::Web:
        EachValue(value, [&](std::string_view v) { NextEntry(c.urls, entries.urls) = v; });
        break;
      case Field::Address: {
        // The group's first column in this row clears the parts left from the previous row.
        auto& address = addresses_[col.number];
        if (std::find(addressOrder_.begin(), addressOrder_.end(), col.number) == addressOrder_.end()) {
          addressOrder_.push_back(col.number);
          address.fill({});
        }
        address[col.part] = value;
        break;
      }
      case Field::PairValue:
        EachValue(value, [&](std::string_view v) { Put(c.more, entries.more, label, v); });
        break;
      case Field::Other:
        if (!IsPlaceholder(value)) Put(c.more, entries.more, col.label, value);
        break;
    }
  }
  if (!department.empty()) {
    if (!c.organization.empty()) c.organization += ", ";
    c.organization += department;
  }
  // Addresses follow the order in which their first column appeared.
  for (int group : addressOrder_) {
    const auto& a = addresses_[group];
    std::vector<std::string>& lines = NextEntry(c.addresses, entries.addresses);
    // A formatted address is kept as one line, and the separate parts are ignored.
    if (!a[Formatted].empty())
      lines.assign(1, std::string(a[Formatted]));
    else
      SetAddressLines(lines, {a[PoBox], a[Extended], a[Street], a[Street2], a[Street3]}, a[City], a[Region], a[Postal],
                      a[Country]);
  }
  // Cleared here, so the next row starts with no addresses.
  addressOrder_.clear();
  EndContact(c, entries);
}

// One field in the standard quoting, in UTF-8.
void AddField(std::string& out, std::string_view ansi, bool first) {
  // Every field but the first gets a comma before it.
  if (!first) out += ',';
  std::string text = AnsiToUtf8(ansi);
  // A field is quoted only when it holds a comma, a quotation mark or a line break.
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out += '"';
  for (char c : text) {
    // A mark inside a quoted field is written twice.
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace

std::vector<std::vector<std::string>> ParseCsvRows(std::string_view text, char delimiter) {
  std::vector<std::vector<std::string>> rows;
  const CsvReader reader(delimiter);
  CsvRow row;
  // With `last` set, every row up to the end is returned, an unclosed quotation included.
  for (std::size_t pos = 0; reader.Next(text, pos, true, row);) {
    std::vector<std::string>& fields = rows.emplace_back();
    for (std::size_t i = 0; i < row.size(); ++i) fields.emplace_back(row[i]);
  }
  return rows;
}

char GuessCsvDelimiter(std::string_view text) {
  bool whole;
  return GuessDelimiter(text, whole);
}

ReadOutcome ImportContactsCsv(std::FILE* file, CardStore& store, bool lastNameSort) {
  // The file is decoded and read a block at a time; `text` holds what is decoded and not yet read.
  DecodedFile decoded(file);
  ContactsReader reader;
  Contact contact;
  CardBuffers buffers;
  std::string text;
  int count = 0;
  // An unfinished row is parsed again from its start, so waiting until the text doubles keeps
  // those repeats few.
  std::size_t wanted = 0;  // a row left unfinished is read again only once the text has doubled
  for (bool last = false; !last;) {
    // Append returns false once the file is used up; its text is still taken in this pass.
    last = !decoded.Append(text);
    if (last && decoded.Failed()) return {.status = ReadStatus::Failed};
    // Skips parsing while the unfinished row has not yet got enough new text to be worth trying
    // again.
    if (text.size() < wanted && !last) continue;
    std::size_t pos = 0;
    while (reader.Next(text, pos, last, contact)) {
      // The cards made so far stay, and the count says how many.
      if (!FileContactCard(contact, store, lastNameSort, buffers))
        return {.status = ReadStatus::NoRoomForCards, .countMessage = 973, .count = count, .replaced = decoded.Replaced()};
      ++count;
    }
    // Keeps only the unfinished row, so `pos` restarts at 0 for the next block.
    text.erase(0, pos);
    // E.g. 1000 bytes left unfinished means waiting for 2000; nothing left means parsing right
    // away.
    wanted = 2 * text.size();
  }
  return {.countMessage = 973, .count = count, .replaced = decoded.Replaced()};
}

WriteOutcome ExportContactsCsv(std::FILE* file, const CardStore& store) {
  std::vector<Contact> contacts;
  // Starting at 1 writes one pair of each kind even when no contact has one.
  std::size_t emails = 1, phones = 1, webs = 1;
  for (int tab = 0; tab < kTabCount; ++tab)
    for (const Card* card = TabFirst(store, tab); card; card = TabNext(store, tab, card)) {
      // Cards without text give no row.
      if (card->Text.empty()) continue;
      // All contacts are built before writing, since the header needs the largest counts.
      contacts.push_back(ContactOfCard(card->Text, card->Notes));
      emails = std::max(emails, contacts.back().emails.size());
      phones = std::max(phones, contacts.back().phones.size());
      webs = std::max(webs, contacts.back().urls.size());
    }

  std::string out = "First Name,Middle Name,Last Name,Name Prefix,Name Suffix,Organization Name,Organization Title,Notes";
  // E.g. "Phone", 2 gives ",Phone 1 - Label,Phone 1 - Value,Phone 2 - Label,Phone 2 - Value".
  auto numbered = [&](const char* kind, std::size_t count) {
    for (std::size_t i = 1; i <= count; ++i)
      out += std::string(",") + kind + " " + std::to_string(i) + " - Label," + kind + " " + std::to_string(i) + " - Value";
  };
  numbered("E-mail", emails);
  numbered("Phone", phones);
  numbered("Website", webs);
  out += "\r\n";

  FileWriter writer(file);
  for (const Contact& c : contacts) {
    AddField(out, c.given, true);
    for (const std::string* field : {&c.middle, &c.family, &c.prefix, &c.suffix, &c.organization, &c.title, &c.note})
      AddField(out, *field, false);
    // Missing entries become empty fields, so every row has as many fields as the header.
    for (std::size_t i = 0; i < emails; ++i) {
      AddField(out, i < c.emails.size() ? c.emails[i].label : "", false);
      AddField(out, i < c.emails.size() ? c.emails[i].value : "", false);
    }
    for (std::size_t i = 0; i < phones; ++i) {
      AddField(out, i < c.phones.size() ? c.phones[i].label : "", false);
      AddField(out, i < c.phones.size() ? c.phones[i].value : "", false);
    }
    for (std::size_t i = 0; i < webs; ++i) {
      // Websites carry no label, so their label field stays empty.
      AddField(out, "", false);
      AddField(out, i < c.urls.size() ? c.urls[i] : "", false);
    }
    out += "\r\n";
    // The header is still in `out` at the first row and goes out with it.
    writer.Put(out.data(), out.size());
    out.clear();
  }
  // With no contacts this writes the header alone; otherwise `out` is empty.
  writer.Put(out.data(), out.size());
  // The writer's buffer and the C stream must both flush for the write to count.
  if (!writer.Flush() || std::fflush(file) != 0) return {.status = WriteStatus::Failed};
  return {.countMessage = 974, .count = static_cast<int>(contacts.size())};
}
